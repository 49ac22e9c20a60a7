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

int w_Contact_getSeparation(lua_State *L)
{
	Contact *t = luax_checkcontact(L, 1);
	lua_pushnumber(L, t->getSeparation());
	return 1;
}

int w_Contact_getFriction(lua_State *L)
{
	Contact *t = luax_checkcontact(L, 1);
	lua_pushnumber(L, t->getFriction());
	return 1;
}

int w_Contact_getRestitution(lua_State *L)
{
	Contact *t = luax_checkcontact(L, 1);
	lua_pushnumber(L, t->getRestitution());
	return 1;
}

namespace
{

const luaL_Reg functions[] = {
	{"getPosition", w_Contact_getPosition},
	{"getVelocity", w_Contact_getVelocity},
	{"getNormal", w_Contact_getNormal},
	{"getSeparation", w_Contact_getSeparation},
	{"getFriction", w_Contact_getFriction},
	{"getRestitution", w_Contact_getRestitution},
	{nullptr, nullptr},
};

} // anonymous namespace

int luaopen_contact(lua_State *L)
{
	return luax_register_type(L, "Contact", functions);
}

} // box2d
} // physics
} // vemo
