/*
 * Exposes physics bodies to Lua as a table of methods. A call from a script lands in a table
 * entry, which is either a template instance built around a member function of Body or one of the
 * hand-written functions here. The hand-written force and impulse functions share one helper that
 * checks the body, reads the numbers and picks an overload by argument count. No world lock is
 * taken in this code, since argument checks may raise Lua errors and a WorldLock scope must not be
 * left that way.
 */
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

namespace
{

// A vector applied at the centre of mass (x, y) or at a world point (x, y, px, py).
int applyVector(lua_State *L, void (Body::*atCentre)(float, float), void (Body::*atPoint)(float, float, float, float))
{
	Body *t = luax_checkbody(L, 1);
	float x = luax_checkfloat(L, 2);
	float y = luax_checkfloat(L, 3);
	// The count includes the body itself: 3 is body, x, y, and 5 adds px and py. With 4 or 6
	// values neither branch runs, so the error is raised before anything is applied to the body.
	int n = lua_gettop(L);
	if (n == 3)
		(t->*atCentre)(x, y);
	else if (n == 5)
	{
		float px = luax_checkfloat(L, 4);
		float py = luax_checkfloat(L, 5);
		(t->*atPoint)(x, y, px, py);
	}
	else
		return luaL_error(L, "Wrong number of parameters.");
	return 0;
}

} // anonymous namespace

int w_Body_applyImpulse(lua_State *L)
{
	// The same overloaded name is passed twice; applyVector's parameter types select the two-float
	// version first and the four-float version second.
	return applyVector(L, &Body::applyImpulse, &Body::applyImpulse);
}

int w_Body_applyForce(lua_State *L)
{
	return applyVector(L, &Body::applyForce, &Body::applyForce);
}

int w_Body_destroy(lua_State *L)
{
	return luax_destroyproxy(L, 1, "Body", PHYSICS_BODY_T);
}

namespace
{

// applyImpulse and applyForce have their own functions because their argument count varies. The
// null pair marks the end of the list, so new entries belong above it.
const luaL_Reg functions[] = {
	{"getX", getter<Body, &Body::getX>},
	{"getY", getter<Body, &Body::getY>},
	{"getAngle", getter<Body, &Body::getAngle>},
	{"getPosition", getter<Body, &Body::getPosition>},
	{"getLinearVelocity", getter<Body, &Body::getLinearVelocity>},
	{"getWorldCenter", getter<Body, &Body::getWorldCenter>},
	{"getLocalCenter", getter<Body, &Body::getLocalCenter>},
	{"getAngularVelocity", getter<Body, &Body::getAngularVelocity>},
	{"getMass", getter<Body, &Body::getMass>},
	{"getInertia", getter<Body, &Body::getInertia>},
	{"getAngularDamping", getter<Body, &Body::getAngularDamping>},
	{"getLinearDamping", getter<Body, &Body::getLinearDamping>},
	{"applyImpulse", w_Body_applyImpulse},
	{"applyTorque", setter<Body, &Body::applyTorque>},
	{"applyForce", w_Body_applyForce},
	{"setX", setter<Body, &Body::setX>},
	{"setY", setter<Body, &Body::setY>},
	{"setLinearVelocity", setter<Body, &Body::setLinearVelocity>},
	{"setAngle", setter<Body, &Body::setAngle>},
	{"setAngularVelocity", setter<Body, &Body::setAngularVelocity>},
	{"setPosition", setter<Body, &Body::setPosition>},
	{"setMassFromShapes", method<Body, &Body::setMassFromShapes>},
	{"setMass", setter<Body, &Body::setMass>},
	{"setInertia", setter<Body, &Body::setInertia>},
	{"setAngularDamping", setter<Body, &Body::setAngularDamping>},
	{"setLinearDamping", setter<Body, &Body::setLinearDamping>},
	{"getWorldPoint", method<Body, &Body::getWorldPoint>},
	{"getWorldVector", method<Body, &Body::getWorldVector>},
	{"getLocalPoint", method<Body, &Body::getLocalPoint>},
	{"getLocalVector", method<Body, &Body::getLocalVector>},
	{"getLinearVelocityFromWorldPoint", method<Body, &Body::getLinearVelocityFromWorldPoint>},
	{"getLinearVelocityFromLocalPoint", method<Body, &Body::getLinearVelocityFromLocalPoint>},
	{"isBullet", getter<Body, &Body::isBullet>},
	{"setBullet", setter<Body, &Body::setBullet>},
	{"isStatic", getter<Body, &Body::isStatic>},
	{"isDynamic", getter<Body, &Body::isDynamic>},
	{"isFrozen", getter<Body, &Body::isFrozen>},
	{"isSleeping", getter<Body, &Body::isSleeping>},
	{"setAllowSleeping", setter<Body, &Body::setAllowSleeping>},
	{"putToSleep", method<Body, &Body::putToSleep>},
	{"wakeUp", method<Body, &Body::wakeUp>},
	{"setFixedRotation", setter<Body, &Body::setFixedRotation>},
	{"getFixedRotation", getter<Body, &Body::getFixedRotation>},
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
