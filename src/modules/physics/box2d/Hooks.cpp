// Stand-ins for the joint half of the module; its own definitions replace these when
// it is linked in. Kept apart from the opener so the compiler cannot fold them.
#include "Hooks.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

extern const luaL_Reg joint_functions[] __attribute__((weak)) = {{nullptr, nullptr}};
extern const lua_CFunction joint_types[] __attribute__((weak)) = {nullptr};

} // box2d
} // physics
} // vemo
