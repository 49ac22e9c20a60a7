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

// Pushes a new joint under its type, owned by the proxy.
template <typename T>
int pushJoint(lua_State *L, T *joint, const char *name, TypeBits type)
{
	luax_newtype(L, name, type, (Object *) joint, true);
	return 1;
}

} // anonymous namespace

int w_newDistanceJoint(lua_State *L)
{
	luax_checkphysics(L);
	Body *body1 = luax_checkbody(L, 1);
	Body *body2 = luax_checkbody(L, 2);
	float x1 = luax_checkfloat(L, 3);
	float y1 = luax_checkfloat(L, 4);
	float x2 = luax_checkfloat(L, 5);
	float y2 = luax_checkfloat(L, 6);
	DistanceJoint *j = nullptr;
	luax_catchexcept(L, [&]() { WorldLock lock(body1->getWorld()); j = new DistanceJoint(body1, body2, x1, y1, x2, y2); });
	return pushJoint(L, j, "DistanceJoint", PHYSICS_DISTANCE_JOINT_T);
}

int w_newMouseJoint(lua_State *L)
{
	luax_checkphysics(L);
	Body *body = luax_checkbody(L, 1);
	float x = luax_checkfloat(L, 2);
	float y = luax_checkfloat(L, 3);
	MouseJoint *j = nullptr;
	luax_catchexcept(L, [&]() { WorldLock lock(body->getWorld()); j = new MouseJoint(body, x, y); });
	return pushJoint(L, j, "MouseJoint", PHYSICS_MOUSE_JOINT_T);
}

int w_newRevoluteJoint(lua_State *L)
{
	luax_checkphysics(L);
	Body *body1 = luax_checkbody(L, 1);
	Body *body2 = luax_checkbody(L, 2);
	float x = luax_checkfloat(L, 3);
	float y = luax_checkfloat(L, 4);
	RevoluteJoint *j = nullptr;
	luax_catchexcept(L, [&]() { WorldLock lock(body1->getWorld()); j = new RevoluteJoint(body1, body2, x, y); });
	return pushJoint(L, j, "RevoluteJoint", PHYSICS_REVOLUTE_JOINT_T);
}

int w_newPrismaticJoint(lua_State *L)
{
	luax_checkphysics(L);
	Body *body1 = luax_checkbody(L, 1);
	Body *body2 = luax_checkbody(L, 2);
	float x = luax_checkfloat(L, 3);
	float y = luax_checkfloat(L, 4);
	float ax = luax_checkfloat(L, 5);
	float ay = luax_checkfloat(L, 6);
	PrismaticJoint *j = nullptr;
	luax_catchexcept(L, [&]() { WorldLock lock(body1->getWorld()); j = new PrismaticJoint(body1, body2, x, y, ax, ay); });
	return pushJoint(L, j, "PrismaticJoint", PHYSICS_PRISMATIC_JOINT_T);
}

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
	PulleyJoint *j = nullptr;
	luax_catchexcept(L, [&]() {
		WorldLock lock(body1->getWorld());
		j = new PulleyJoint(body1, body2, b2Vec2(gx1, gy1), b2Vec2(gx2, gy2), b2Vec2(x1, y1),
		                    b2Vec2(x2, y2), ratio);
	});
	return pushJoint(L, j, "PulleyJoint", PHYSICS_PULLEY_JOINT_T);
}

int w_newGearJoint(lua_State *L)
{
	luax_checkphysics(L);
	Joint *joint1 = luax_checkjoint(L, 1);
	Joint *joint2 = luax_checkjoint(L, 2);
	float ratio = luax_optfloat(L, 3, 1.0f);
	GearJoint *j = nullptr;
	luax_catchexcept(L, [&]() { WorldLock lock(joint1->getWorld()); j = new GearJoint(joint1, joint2, ratio); });
	return pushJoint(L, j, "GearJoint", PHYSICS_GEAR_JOINT_T);
}

} // box2d
} // physics
} // vemo
