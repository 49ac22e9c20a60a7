#ifndef VEMO_PHYSICS_WRAP_CONTACT_H
#define VEMO_PHYSICS_WRAP_CONTACT_H

#include "box2d/Contact.h"
#include "wrap_Physics.h"

#include <new>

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
inline void luax_pushcontact(lua_State *L, int metatable, World *world, const ContactPoint &p)
{
	if (metatable != 0)
	{
		// What luax_newtype makes, the metatable taken from the stack. The proxy comes
		// first: should it fail, no Contact is left behind.
		UserdataProxy *u = (UserdataProxy *) lua_newuserdata(L, sizeof(UserdataProxy));
		u->flags = PHYSICS_CONTACT_T;
		u->data = nullptr;
		u->own = true;
		lua_pushvalue(L, metatable);
		lua_setmetatable(L, -2);
		u->data = new (std::nothrow) Contact(world, p);
		if (u->data == nullptr)
			luaL_error(L, "Out of memory.");
		return;
	}
	Contact *c = new (std::nothrow) Contact(world, p);
	if (c == nullptr)
		luaL_error(L, "Out of memory.");
	luax_newtype(L, "Contact", PHYSICS_CONTACT_T, c, true);
}

int luaopen_contact(lua_State *L);

} // box2d
} // physics
} // vemo

#endif
