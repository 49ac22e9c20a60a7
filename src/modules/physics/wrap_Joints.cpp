// The physics module's joint constructors.
#include "wrap_Joint.h"

#include "wrap_Body.h"

namespace vemo
{
namespace physics
{
namespace box2d
{

namespace
{

// Makes a joint of kind T under its world's lock and pushes it under its type, owned by
// the proxy; a joint the engine refuses is a Lua error with its reason.
template <typename T, typename... Arguments>
int pushNewJoint(lua_State *L, const char *name, TypeBits type, World *world, const Arguments &...arguments)
{
	T *j = nullptr;
	// The lock lives only as long as the lambda, so it is gone before the proxy is pushed, also
	// when the constructor of T throws.
	luax_catchexcept(L, [&]() {
		WorldLock lock(world);
		j = new T(arguments...);
	});
	// UserdataProxy holds an Object pointer, hence the cast.
	luax_newtype(L, name, type, (Object *) j, true);
	return 1;
}

} // anonymous namespace

// The argument checks all run before the joint exists, so a bad argument leaves nothing to free.
// The world to lock is taken from the first body.
int w_newDistanceJoint(lua_State *L)
{
	// Called only for its check: the joint is constructed directly, not through the module
	// instance.
	luax_checkphysics(L);
	Body *body1 = luax_checkbody(L, 1);
	Body *body2 = luax_checkbody(L, 2);
	float x1 = luax_checkfloat(L, 3);
	float y1 = luax_checkfloat(L, 4);
	float x2 = luax_checkfloat(L, 5);
	float y2 = luax_checkfloat(L, 6);
	return pushNewJoint<DistanceJoint>(L, "DistanceJoint", PHYSICS_DISTANCE_JOINT_T, body1->getWorld(), body1, body2,
		x1, y1, x2, y2);
}

int w_newMouseJoint(lua_State *L)
{
	luax_checkphysics(L);
	Body *body = luax_checkbody(L, 1);
	float x = luax_checkfloat(L, 2);
	float y = luax_checkfloat(L, 3);
	return pushNewJoint<MouseJoint>(L, "MouseJoint", PHYSICS_MOUSE_JOINT_T, body->getWorld(), body, x, y);
}

int w_newRevoluteJoint(lua_State *L)
{
	luax_checkphysics(L);
	Body *body1 = luax_checkbody(L, 1);
	Body *body2 = luax_checkbody(L, 2);
	float x = luax_checkfloat(L, 3);
	float y = luax_checkfloat(L, 4);
	return pushNewJoint<RevoluteJoint>(L, "RevoluteJoint", PHYSICS_REVOLUTE_JOINT_T, body1->getWorld(), body1, body2, x, y);
}

// Four numbers are required after the bodies, and they reach the PrismaticJoint constructor in the
// order in which they are read.
int w_newPrismaticJoint(lua_State *L)
{
	luax_checkphysics(L);
	Body *body1 = luax_checkbody(L, 1);
	Body *body2 = luax_checkbody(L, 2);
	float x = luax_checkfloat(L, 3);
	float y = luax_checkfloat(L, 4);
	float ax = luax_checkfloat(L, 5);
	float ay = luax_checkfloat(L, 6);
	return pushNewJoint<PrismaticJoint>(L, "PrismaticJoint", PHYSICS_PRISMATIC_JOINT_T, body1->getWorld(), body1, body2,
		x, y, ax, ay);
}

// Takes two bodies, the ground points (gx1, gy1) and (gx2, gy2), then the points (x1, y1) and (x2,
// y2). With these ten arguments the ratio is 1; an eleventh replaces it.
int w_newPulleyJoint(lua_State *L)
{
	luax_checkphysics(L);
	Body *body1 = luax_checkbody(L, 1);
	Body *body2 = luax_checkbody(L, 2);
	float gx1 = luax_checkfloat(L, 3);
	float gy1 = luax_checkfloat(L, 4);
	float gx2 = luax_checkfloat(L, 5);
	float gy2 = luax_checkfloat(L, 6);
	float x1 = luax_checkfloat(L, 7);
	float y1 = luax_checkfloat(L, 8);
	float x2 = luax_checkfloat(L, 9);
	float y2 = luax_checkfloat(L, 10);
	float ratio = luax_optfloat(L, 11, 1.0f);
	// pushNewJoint keeps references to these temporary vectors, which is sound because they live
	// until the whole call has returned.
	return pushNewJoint<PulleyJoint>(L, "PulleyJoint", PHYSICS_PULLEY_JOINT_T, body1->getWorld(), body1, body2,
		b2Vec2(gx1, gy1), b2Vec2(gx2, gy2), b2Vec2(x1, y1), b2Vec2(x2, y2), ratio);
}

// Takes joints, not bodies, of whatever kind luax_checkjoint accepts; the world comes from the
// first one.
int w_newGearJoint(lua_State *L)
{
	luax_checkphysics(L);
	Joint *joint1 = luax_checkjoint(L, 1);
	Joint *joint2 = luax_checkjoint(L, 2);
	float ratio = luax_optfloat(L, 3, 1.0f);
	return pushNewJoint<GearJoint>(L, "GearJoint", PHYSICS_GEAR_JOINT_T, joint1->getWorld(), joint1, joint2, ratio);
}

} // box2d
} // physics
} // vemo
