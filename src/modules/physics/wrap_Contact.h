#ifndef VEMO_PHYSICS_WRAP_CONTACT_H
#define VEMO_PHYSICS_WRAP_CONTACT_H

#include "box2d/Contact.h"
#include "wrap_Physics.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

Contact *luax_checkcontact(lua_State *L, int idx);
ProxyBinding<Contact, luax_checkcontact> bindingOf(Contact *);
// Pushes a new Contact of p, owned by its proxy; metatable is the stack index of the
// Contact metatable, or 0 when L has not registered the type. Raises "Out of memory.".
void luax_pushcontact(lua_State *L, int metatable, World *world, const ContactPoint &p);
int luaopen_contact(lua_State *L);

} // box2d
} // physics
} // vemo

#endif
