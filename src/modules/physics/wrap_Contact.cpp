#include "wrap_Contact.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

Contact *luax_checkcontact(lua_State *L, int idx)
{
	return luax_checkalive<Contact>(L, idx, "Contact", PHYSICS_CONTACT_T);
}

int w_Contact_getPosition(lua_State *L)
{
	Contact *t = luax_checkcontact(L, 1);
	luax_assert_argc(L, 1, 1);
	return t->getPosition(L);
}

int w_Contact_getVelocity(lua_State *L)
{
	Contact *t = luax_checkcontact(L, 1);
	luax_assert_argc(L, 1, 1);
	return t->getVelocity(L);
}

int w_Contact_getNormal(lua_State *L)
{
	Contact *t = luax_checkcontact(L, 1);
	luax_assert_argc(L, 1, 1);
	return t->getNormal(L);
}

namespace
{

// The collector meets one Contact for every point a callback received, so it gets a
// finaliser of its own that does what every proxy's does, minus the registry look-up
// that proves a userdata is a proxy: carrying this metatable (upvalue 1) proves it.
int w_Contact_gc(lua_State *L)
{
	if (lua_type(L, 1) != LUA_TUSERDATA || lua_objlen(L, 1) != sizeof(UserdataProxy) || !lua_getmetatable(L, 1))
		return 0;
	bool carriesContactMetatable = lua_rawequal(L, -1, lua_upvalueindex(1)) != 0;
	lua_pop(L, 1);
	UserdataProxy *p = (UserdataProxy *) lua_touserdata(L, 1);
	if (carriesContactMetatable && p->own && p->data != nullptr)
	{
		luax_gclock();
		p->data->release();
		luax_gcunlock();
		p->data = nullptr;
	}
	return 0;
}

const luaL_Reg functions[] = {
	{"getPosition", w_Contact_getPosition},
	{"getVelocity", w_Contact_getVelocity},
	{"getNormal", w_Contact_getNormal},
	{"getSeparation", getter<Contact, &Contact::getSeparation>},
	{"getFriction", getter<Contact, &Contact::getFriction>},
	{"getRestitution", getter<Contact, &Contact::getRestitution>},
	{nullptr, nullptr},
};

} // anonymous namespace

int luaopen_contact(lua_State *L)
{
	luax_register_type(L, "Contact", functions);
	luaL_getmetatable(L, "Contact");
	lua_pushvalue(L, -1);
	lua_pushcclosure(L, w_Contact_gc, 1);
	lua_setfield(L, -2, "__gc");
	lua_pop(L, 1);
	return 0;
}

} // box2d
} // physics
} // vemo
