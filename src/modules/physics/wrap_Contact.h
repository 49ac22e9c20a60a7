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
int luaopen_contact(lua_State *L);

} // box2d
} // physics
} // vemo

#endif
