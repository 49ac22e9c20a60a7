#include "wrap_Body.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

Body *luax_checkbody(lua_State *L, int idx)
{
	return luax_checkalive<Body>(L, idx, "Body", PHYSICS_BODY_T);
}

int w_Body_getX(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	lua_pushnumber(L, t->getX());
	return 1;
}

int w_Body_getY(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	lua_pushnumber(L, t->getY());
	return 1;
}

int w_Body_getAngle(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	lua_pushnumber(L, t->getAngle());
	return 1;
}

int w_Body_getAngularVelocity(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	lua_pushnumber(L, t->getAngularVelocity());
	return 1;
}

int w_Body_getMass(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	lua_pushnumber(L, t->getMass());
	return 1;
}

int w_Body_getInertia(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	lua_pushnumber(L, t->getInertia());
	return 1;
}

int w_Body_getAngularDamping(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	lua_pushnumber(L, t->getAngularDamping());
	return 1;
}

int w_Body_getLinearDamping(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	lua_pushnumber(L, t->getLinearDamping());
	return 1;
}

int w_Body_getPosition(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float x, y;
	t->getPosition(x, y);
	lua_pushnumber(L, x);
	lua_pushnumber(L, y);
	return 2;
}

int w_Body_getLinearVelocity(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float x, y;
	t->getLinearVelocity(x, y);
	lua_pushnumber(L, x);
	lua_pushnumber(L, y);
	return 2;
}

int w_Body_getWorldCenter(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float x, y;
	t->getWorldCenter(x, y);
	lua_pushnumber(L, x);
	lua_pushnumber(L, y);
	return 2;
}

int w_Body_getLocalCenter(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float x, y;
	t->getLocalCenter(x, y);
	lua_pushnumber(L, x);
	lua_pushnumber(L, y);
	return 2;
}

int w_Body_getWorldPoint(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float x = luax_checkfloat(L, 2);
	float y = luax_checkfloat(L, 3);
	float rx, ry;
	t->getWorldPoint(x, y, rx, ry);
	lua_pushnumber(L, rx);
	lua_pushnumber(L, ry);
	return 2;
}

int w_Body_getWorldVector(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float x = luax_checkfloat(L, 2);
	float y = luax_checkfloat(L, 3);
	float rx, ry;
	t->getWorldVector(x, y, rx, ry);
	lua_pushnumber(L, rx);
	lua_pushnumber(L, ry);
	return 2;
}

int w_Body_getLocalPoint(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float x = luax_checkfloat(L, 2);
	float y = luax_checkfloat(L, 3);
	float rx, ry;
	t->getLocalPoint(x, y, rx, ry);
	lua_pushnumber(L, rx);
	lua_pushnumber(L, ry);
	return 2;
}

int w_Body_getLocalVector(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float x = luax_checkfloat(L, 2);
	float y = luax_checkfloat(L, 3);
	float rx, ry;
	t->getLocalVector(x, y, rx, ry);
	lua_pushnumber(L, rx);
	lua_pushnumber(L, ry);
	return 2;
}

int w_Body_getLinearVelocityFromWorldPoint(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float x = luax_checkfloat(L, 2);
	float y = luax_checkfloat(L, 3);
	float rx, ry;
	t->getLinearVelocityFromWorldPoint(x, y, rx, ry);
	lua_pushnumber(L, rx);
	lua_pushnumber(L, ry);
	return 2;
}

int w_Body_getLinearVelocityFromLocalPoint(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float x = luax_checkfloat(L, 2);
	float y = luax_checkfloat(L, 3);
	float rx, ry;
	t->getLinearVelocityFromLocalPoint(x, y, rx, ry);
	lua_pushnumber(L, rx);
	lua_pushnumber(L, ry);
	return 2;
}

int w_Body_setX(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float v = luax_checkfloat(L, 2);
	t->setX(v);
	return 0;
}

int w_Body_setY(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float v = luax_checkfloat(L, 2);
	t->setY(v);
	return 0;
}

int w_Body_setAngle(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float v = luax_checkfloat(L, 2);
	t->setAngle(v);
	return 0;
}

int w_Body_setAngularVelocity(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float v = luax_checkfloat(L, 2);
	t->setAngularVelocity(v);
	return 0;
}

int w_Body_setLinearDamping(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float v = luax_checkfloat(L, 2);
	t->setLinearDamping(v);
	return 0;
}

int w_Body_setAngularDamping(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float v = luax_checkfloat(L, 2);
	t->setAngularDamping(v);
	return 0;
}

int w_Body_setInertia(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float v = luax_checkfloat(L, 2);
	luax_catchexcept(L, [&]() { t->setInertia(v); });
	return 0;
}

int w_Body_applyTorque(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float v = luax_checkfloat(L, 2);
	t->applyTorque(v);
	return 0;
}

int w_Body_setLinearVelocity(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float x = luax_checkfloat(L, 2);
	float y = luax_checkfloat(L, 3);
	t->setLinearVelocity(x, y);
	return 0;
}

int w_Body_setPosition(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float x = luax_checkfloat(L, 2);
	float y = luax_checkfloat(L, 3);
	t->setPosition(x, y);
	return 0;
}

int w_Body_applyImpulse(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float x = luax_checkfloat(L, 2);
	float y = luax_checkfloat(L, 3);
	int n = lua_gettop(L);
	if (n == 3)
		t->applyImpulse(x, y);
	else if (n == 5)
	{
		float px = luax_checkfloat(L, 4);
		float py = luax_checkfloat(L, 5);
		t->applyImpulse(x, y, px, py);
	}
	else
		return luaL_error(L, "Wrong number of parameters.");
	return 0;
}

int w_Body_applyForce(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float x = luax_checkfloat(L, 2);
	float y = luax_checkfloat(L, 3);
	int n = lua_gettop(L);
	if (n == 3)
		t->applyForce(x, y);
	else if (n == 5)
	{
		float px = luax_checkfloat(L, 4);
		float py = luax_checkfloat(L, 5);
		t->applyForce(x, y, px, py);
	}
	else
		return luaL_error(L, "Wrong number of parameters.");
	return 0;
}

int w_Body_setMassFromShapes(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	luax_catchexcept(L, [&]() { t->setMassFromShapes(); });
	return 0;
}

int w_Body_setMass(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	float x = luax_checkfloat(L, 2);
	float y = luax_checkfloat(L, 3);
	float m = luax_checkfloat(L, 4);
	float i = luax_checkfloat(L, 5);
	luax_catchexcept(L, [&]() { t->setMass(x, y, m, i); });
	return 0;
}

int w_Body_isBullet(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	luax_pushboolean(L, t->isBullet());
	return 1;
}

int w_Body_isStatic(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	luax_pushboolean(L, t->isStatic());
	return 1;
}

int w_Body_isDynamic(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	luax_pushboolean(L, t->isDynamic());
	return 1;
}

int w_Body_isFrozen(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	luax_pushboolean(L, t->isFrozen());
	return 1;
}

int w_Body_isSleeping(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	luax_pushboolean(L, t->isSleeping());
	return 1;
}

int w_Body_getFixedRotation(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	luax_pushboolean(L, t->getFixedRotation());
	return 1;
}

int w_Body_setBullet(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	t->setBullet(luax_toboolean(L, 2));
	return 0;
}

int w_Body_setAllowSleeping(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	t->setAllowSleeping(luax_toboolean(L, 2));
	return 0;
}

int w_Body_setFixedRotation(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	t->setFixedRotation(luax_toboolean(L, 2));
	return 0;
}

int w_Body_putToSleep(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	t->putToSleep();
	return 0;
}

int w_Body_wakeUp(lua_State *L)
{
	Body *t = luax_checkbody(L, 1);
	t->wakeUp();
	return 0;
}

int w_Body_destroy(lua_State *L)
{
	return luax_destroyproxy(L, 1, "Body", PHYSICS_BODY_T);
}

namespace
{

const luaL_Reg functions[] = {
	{"getX", w_Body_getX},
	{"getY", w_Body_getY},
	{"getAngle", w_Body_getAngle},
	{"getPosition", w_Body_getPosition},
	{"getLinearVelocity", w_Body_getLinearVelocity},
	{"getWorldCenter", w_Body_getWorldCenter},
	{"getLocalCenter", w_Body_getLocalCenter},
	{"getAngularVelocity", w_Body_getAngularVelocity},
	{"getMass", w_Body_getMass},
	{"getInertia", w_Body_getInertia},
	{"getAngularDamping", w_Body_getAngularDamping},
	{"getLinearDamping", w_Body_getLinearDamping},
	{"applyImpulse", w_Body_applyImpulse},
	{"applyTorque", w_Body_applyTorque},
	{"applyForce", w_Body_applyForce},
	{"setX", w_Body_setX},
	{"setY", w_Body_setY},
	{"setLinearVelocity", w_Body_setLinearVelocity},
	{"setAngle", w_Body_setAngle},
	{"setAngularVelocity", w_Body_setAngularVelocity},
	{"setPosition", w_Body_setPosition},
	{"setMassFromShapes", w_Body_setMassFromShapes},
	{"setMass", w_Body_setMass},
	{"setInertia", w_Body_setInertia},
	{"setAngularDamping", w_Body_setAngularDamping},
	{"setLinearDamping", w_Body_setLinearDamping},
	{"getWorldPoint", w_Body_getWorldPoint},
	{"getWorldVector", w_Body_getWorldVector},
	{"getLocalPoint", w_Body_getLocalPoint},
	{"getLocalVector", w_Body_getLocalVector},
	{"getLinearVelocityFromWorldPoint", w_Body_getLinearVelocityFromWorldPoint},
	{"getLinearVelocityFromLocalPoint", w_Body_getLinearVelocityFromLocalPoint},
	{"isBullet", w_Body_isBullet},
	{"setBullet", w_Body_setBullet},
	{"isStatic", w_Body_isStatic},
	{"isDynamic", w_Body_isDynamic},
	{"isFrozen", w_Body_isFrozen},
	{"isSleeping", w_Body_isSleeping},
	{"setAllowSleeping", w_Body_setAllowSleeping},
	{"putToSleep", w_Body_putToSleep},
	{"wakeUp", w_Body_wakeUp},
	{"setFixedRotation", w_Body_setFixedRotation},
	{"getFixedRotation", w_Body_getFixedRotation},
	{"destroy", w_Body_destroy},
	{nullptr, nullptr},
};

} // anonymous namespace

int luaopen_body(lua_State *L)
{
	return luax_register_type(L, "Body", functions);
}

} // box2d
} // physics
} // vemo
