// Joints driven through vemo.physics against the same scenes built on Box2D directly:
// limits, motors, springs, pulleys, mouse and gear joints must move the bodies exactly
// as the engine does, with every value scaled by the meter where it should be.
#include "../lua_scene.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

#include <cmath>
#include <string>
#include <vector>

namespace
{

// Runs each scene twice, as a Lua script through runLuaScene and as Box2D calls, and compares the
// two lists of samples. Both sides step equally often, sample on the same steps and append the
// same values in the same order, so a change to one loop must be repeated in the other. Positions,
// translations and linear joint speeds are converted from metres to pixels on the Box2D side;
// angles, forces and torques are compared as they are.
const float METER = 30.0f;
const float DT = 1.0f / 60.0f;
// The world's step: the same iteration counts as vemo's.
const int VELOCITY_ITERATIONS = 10;
const int POSITION_ITERATIONS = 10;

// A world as vemo makes it: the gravity in metres, and first of all its ground body.
struct Scene
{
	// The world owns the bodies and joints it creates and frees them with itself, so the plain
	// pointers in these tests are never deleted.
	b2World world;
	b2Body *ground;

	explicit Scene(float gx, float gy) : world(b2Vec2(gx / METER, gy / METER))
	{
		// A default definition is a static body at the origin, without rotation.
		b2BodyDef def;
		ground = world.CreateBody(&def);
	}

	b2Body *staticBody(float x, float y)
	{
		b2BodyDef def;
		def.position.Set(x / METER, y / METER);
		return world.CreateBody(&def);
	}

	// The inertia about the centre, which is the origin here.
	b2Body *body(float x, float y, float mass, float inertia)
	{
		b2BodyDef def;
		def.type = b2_dynamicBody;
		def.position.Set(x / METER, y / METER);
		b2Body *b = world.CreateBody(&def);
		// The body has no fixtures, so its mass and inertia come entirely from this data. Box2D
		// reads the inertia about the body's origin, and with the centre at zero no shift is
		// applied to it.
		b2MassData md;
		md.mass = mass;
		md.center.SetZero();
		md.I = inertia;
		b->SetMassData(&md);
		return b;
	}

	void step() { world.Step(DT, VELOCITY_ITERATIONS, POSITION_ITERATIONS); }
};

b2Vec2 px(float x, float y)
{
	return b2Vec2(x / METER, y / METER);
}

void expectSame(const std::vector<double> &lua, const std::vector<double> &engine)
{
	// Stops here on unequal lengths, because the loop indexes both lists by the size of the first.
	ASSERT_EQ(lua.size(), engine.size());
	for (size_t i = 0; i < lua.size(); ++i)
		EXPECT_NEAR(lua[i], engine[i], 1e-4 + 1e-5 * std::fabs(engine[i])) << "value " << i;
}

TEST(PhysicsJointsEngine, RevoluteMotorAgainstItsLimit)
{
	std::vector<double> lua = runLuaScene(R"(
		local w = P.newWorld(-3000, -3000, 3000, 3000, 0, 300, true)
		local ground = P.newBody(w, 0, 0)
		local bob = P.newBody(w, 60, 0, 2, 0.5)
		local j = P.newRevoluteJoint(ground, bob, 0, 0)
		j:setLimits(-0.5, 1)
		j:setLimitsEnabled(true)
		j:setMotorSpeed(-1)
		j:setMaxMotorTorque(5)
		j:setMotorEnabled(true)
		local out = {}
		for i = 1, 120 do
			w:update(1 / 60)
			if i % 20 == 0 then
				local fx, fy = j:getReactionForce()
				for _, v in ipairs({j:getJointAngle(), j:getJointSpeed(), j:getMotorTorque(), fx, fy,
						j:getReactionTorque(), bob:getX(), bob:getY()}) do
					out[#out + 1] = v
				end
			end
		end
		return out
	)");

	// Gravity of 300 pixels per second squared becomes 10 m/s2, so the 2 kg bob, 2 m from the
	// pivot, turns it with 2 x 10 x 2 = 40 at the start. The motor may use 5 against that.
	Scene s(0, 300);
	// Stands for the script's own ground body, which is separate from the one the Scene
	// constructor makes.
	b2Body *ground = s.staticBody(0, 0);
	b2Body *bob = s.body(60, 0, 2, 0.5f);
	b2RevoluteJointDef def;
	def.Initialize(ground, bob, px(0, 0));
	b2RevoluteJoint *j = (b2RevoluteJoint *) s.world.CreateJoint(&def);
	j->SetLimits(-0.5f, 1.0f);
	j->EnableLimit(true);
	j->SetMotorSpeed(-1.0f);
	j->SetMaxMotorTorque(5.0f);
	j->EnableMotor(true);
	std::vector<double> engine;
	for (int i = 1; i <= 120; ++i)
	{
		s.step();
		if (i % 20 == 0)
		{
			// Box2D stores the impulse of the last step and multiplies it by the inverse time
			// step, so 1 / DT = 60 turns it into a force.
			b2Vec2 f = j->GetReactionForce(1.0f / DT);
			for (float v : {j->GetJointAngle(), j->GetJointSpeed(), j->GetMotorTorque(1.0f / DT), f.x, f.y,
			                j->GetReactionTorque(1.0f / DT), bob->GetPosition().x * METER,
			                bob->GetPosition().y * METER})
				engine.push_back(v);
		}
	}
	// A sample holds eight values, so size - 8 is the first value of the last sample, the joint
	// angle.
	expectSame(lua, engine);
	// The pendulum swings down against a weak motor and comes to rest on the upper limit.
	EXPECT_NEAR(lua[lua.size() - 8], 1.0, 0.05);
}

TEST(PhysicsJointsEngine, PrismaticMotorOnAnIncline)
{
	std::vector<double> lua = runLuaScene(R"(
		local w = P.newWorld(-3000, -3000, 3000, 3000, 0, 300, true)
		local ground = P.newBody(w, 0, 0)
		local slider = P.newBody(w, 30, 30, 1, 1)
		local j = P.newPrismaticJoint(ground, slider, 30, 30, 0.6, 0.8)
		j:setLimits(-30, 90)
		j:setMotorSpeed(-0.5)
		j:setMaxMotorForce(4)
		j:setMotorEnabled(true)
		local out = {}
		for i = 1, 120 do
			w:update(1 / 60)
			if i == 60 then j:setMotorSpeed(3) j:setMaxMotorForce(40) end
			if i % 20 == 0 then
				local fx, fy = j:getReactionForce()
				for _, v in ipairs({j:getJointTranslation(), j:getJointSpeed(), j:getMotorForce(), fx, fy,
						slider:getX(), slider:getY(), slider:getAngle()}) do
					out[#out + 1] = v
				end
			end
		end
		return out
	)");

	Scene s(0, 300);
	b2Body *ground = s.staticBody(0, 0);
	b2Body *slider = s.body(30, 30, 1, 1);
	b2PrismaticJointDef def;
	// The axis is already of unit length (0.36 + 0.64 = 1), so translations along it are plain
	// distances.
	def.Initialize(ground, slider, px(30, 30), b2Vec2(0.6f, 0.8f));
	// The script never switches the limits on, yet it relies on them, so the joint is created with
	// them enabled. These first bounds are replaced before any step is taken.
	def.enableLimit = true;
	def.lowerTranslation = 0.0f;
	def.upperTranslation = 100.0f;
	b2PrismaticJoint *j = (b2PrismaticJoint *) s.world.CreateJoint(&def);
	// In metres the bounds are -1 and 3.
	j->SetLimits(-30.0f / METER, 90.0f / METER);
	// Motor speed is given in metres per second on both sides, without the meter, although the
	// joint speed read back below is scaled to pixels.
	j->SetMotorSpeed(-0.5f);
	// Gravity pulls along the axis with 1 x 10 x 0.8 = 8, so a motor limited to 4 only slows the
	// slide. The later limit of 40 is enough to drive the slider.
	j->SetMaxMotorForce(4.0f);
	j->EnableMotor(true);
	std::vector<double> engine;
	for (int i = 1; i <= 120; ++i)
	{
		s.step();
		// Changed after step 60, as in the script, so step 61 is the first to use the new motor.
		if (i == 60)
		{
			j->SetMotorSpeed(3.0f);
			j->SetMaxMotorForce(40.0f);
		}
		if (i % 20 == 0)
		{
			b2Vec2 f = j->GetReactionForce(1.0f / DT);
			for (float v : {j->GetJointTranslation() * METER, j->GetJointSpeed() * METER,
			                j->GetMotorForce(1.0f / DT), f.x, f.y, slider->GetPosition().x * METER,
			                slider->GetPosition().y * METER, slider->GetAngle()})
				engine.push_back(v);
		}
	}
	// The last sample starts at size - 8 with the translation in pixels: 3 m x 30 = 90.
	expectSame(lua, engine);
	// It ends held at the upper limit, 90 pixels along the axis.
	EXPECT_NEAR(lua[lua.size() - 8], 90.0, 0.5);
}

TEST(PhysicsJointsEngine, DistanceSpringAndRigidChain)
{
	std::vector<double> lua = runLuaScene(R"(
		local w = P.newWorld(-3000, -3000, 3000, 3000, 0, 300, true)
		local ground = P.newBody(w, 0, 0)
		local bob = P.newBody(w, 0, 60, 1, 1)
		local tail = P.newBody(w, 30, 60, 0.5, 0.2)
		local spring = P.newDistanceJoint(ground, bob, 0, 0, 0, 60)
		spring:setFrequency(2)
		spring:setDamping(0.2)
		local rod = P.newDistanceJoint(bob, tail, 0, 60, 30, 60)
		local out = {}
		for i = 1, 120 do
			w:update(1 / 60)
			if i % 20 == 0 then
				local fx, fy = rod:getReactionForce()
				for _, v in ipairs({bob:getX(), bob:getY(), tail:getX(), tail:getY(), fx, fy}) do
					out[#out + 1] = v
				end
			end
		end
		return out
	)");

	Scene s(0, 300);
	b2Body *ground = s.staticBody(0, 0);
	b2Body *bob = s.body(0, 60, 1, 1);
	b2Body *tail = s.body(30, 60, 0.5f, 0.2f);
	b2DistanceJointDef def;
	def.Initialize(ground, bob, px(0, 0), px(0, 60));
	b2DistanceJoint *spring = (b2DistanceJoint *) s.world.CreateJoint(&def);
	float k, d;
	// Turns 2 Hz and a damping ratio of 0.2 into stiffness and damping. The static ground counts
	// as no mass, so the bob's 1 kg decides: k = (2 pi x 2)^2, about 158, and d = 2 x 0.2 x 12.57,
	// about 5.
	b2LinearStiffness(k, d, 2.0f, 0.2f, ground, bob);
	spring->SetStiffness(k);
	spring->SetDamping(d);
	// Initialize sets both length bounds to the 2 m between the anchors, which makes the joint
	// rigid. The bounds have to be spread apart before the stiffness has any effect.
	spring->SetMinLength(0.0f);
	spring->SetMaxLength(100000.0f);
	// The definition can be reused because Initialize overwrites the bodies, anchors and lengths,
	// and the stiffness was set on the spring itself. The rod therefore stays rigid at 1 m.
	def.Initialize(bob, tail, px(0, 60), px(30, 60));
	b2DistanceJoint *rod = (b2DistanceJoint *) s.world.CreateJoint(&def);
	std::vector<double> engine;
	for (int i = 1; i <= 120; ++i)
	{
		s.step();
		if (i % 20 == 0)
		{
			b2Vec2 f = rod->GetReactionForce(1.0f / DT);
			for (float v : {bob->GetPosition().x * METER, bob->GetPosition().y * METER,
			                tail->GetPosition().x * METER, tail->GetPosition().y * METER, f.x, f.y})
				engine.push_back(v);
		}
	}
	expectSame(lua, engine);
}

TEST(PhysicsJointsEngine, PulleyUnderGravity)
{
	std::vector<double> lua = runLuaScene(R"(
		local w = P.newWorld(-3000, -3000, 3000, 3000, 0, 300, true)
		local a = P.newBody(w, 0, 90, 3, 1)
		local b = P.newBody(w, 100, 90, 1, 1)
		local j = P.newPulleyJoint(a, b, 0, 0, 100, 0, 0, 90, 100, 90, 2)
		local out = {}
		for i = 1, 60 do
			w:update(1 / 60)
			if i % 15 == 0 then
				local fx, fy = j:getReactionForce()
				for _, v in ipairs({j:getLength1(), j:getLength2(), a:getY(), b:getY(), fx, fy}) do
					out[#out + 1] = v
				end
			end
		end
		return out
	)");

	Scene s(0, 300);
	b2Body *a = s.body(0, 90, 3, 1);
	b2Body *b = s.body(100, 90, 1, 1);
	b2PulleyJointDef def;
	// Both ropes start 90 pixels, or 3 m, long. With ratio 2 the constant is 3 + 2 x 3 = 9, the 9
	// used in the maximum lengths below.
	def.Initialize(a, b, px(0, 0), px(100, 0), px(0, 90), px(100, 90), 2.0f);
	b2PulleyJoint *j = (b2PulleyJoint *) s.world.CreateJoint(&def);
	// Box2D 2.4's pulley has no maximum lengths: each rope is bounded by a distance
	// joint from the ground body, at most constant - 2 x ratio = 5 m on the first side
	// and (constant - 2) / ratio = 3.5 m on the second. The heavy body reaches its bound
	// after 45 steps.
	const float maxLengths[2] = {9.0f - 2.0f * 2.0f, (9.0f - 2.0f) / 2.0f};
	b2Body *hung[2] = {a, b};
	b2Vec2 groundAnchors[2] = {def.groundAnchorA, def.groundAnchorB};
	for (int i = 0; i < 2; ++i)
	{
		b2DistanceJointDef rope;
		rope.bodyA = s.ground;
		rope.bodyB = hung[i];
		// The ground body sits at the origin unrotated, so a world anchor is also its local
		// anchor.
		rope.localAnchorA = groundAnchors[i];
		rope.localAnchorB.SetZero();
		// With no stiffness and a minimum of zero the joint does nothing until the body reaches
		// the maximum, then holds it like a taut rope.
		rope.minLength = 0.0f;
		rope.maxLength = maxLengths[i];
		rope.length = maxLengths[i];
		// Box2D's solver works through joints one after another, so the order of creation can
		// affect the results: the pulley first, then the first and second rope.
		s.world.CreateJoint(&rope);
	}
	std::vector<double> engine;
	for (int i = 1; i <= 60; ++i)
	{
		s.step();
		if (i % 15 == 0)
		{
			b2Vec2 f = j->GetReactionForce(1.0f / DT);
			for (float v : {j->GetCurrentLengthA() * METER, j->GetCurrentLengthB() * METER,
			                a->GetPosition().y * METER, b->GetPosition().y * METER, f.x, f.y})
				engine.push_back(v);
		}
	}
	// Six values per sample, so size - 6 is the first rope's length at step 60 and size - 12 the
	// same at step 45.
	expectSame(lua, engine);
	// Held at the first rope's maximum length, 150 pixels, once it got there.
	EXPECT_NEAR(lua[lua.size() - 6], 150.0, 0.2);
	EXPECT_NEAR(lua[lua.size() - 12], 150.0, 0.2);
}

TEST(PhysicsJointsEngine, MouseJointPull)
{
	std::vector<double> lua = runLuaScene(R"(
		local w = P.newWorld(-3000, -3000, 3000, 3000, 0, 0, true)
		local b = P.newBody(w, 0, 0, 2, 1)
		local j = P.newMouseJoint(b, 0, 0)
		j:setTarget(90, 30)
		local out = {}
		for i = 1, 60 do
			w:update(1 / 60)
			if i % 10 == 0 then
				local fx, fy = j:getReactionForce()
				for _, v in ipairs({b:getX(), b:getY(), fx, fy}) do out[#out + 1] = v end
			end
		end
		return out
	)");

	// Box2D 2.4's own mouse joint, tuned as vemo's: 5 Hz, damping ratio 0.7, the
	// maximum force 1000 times the mass.
	Scene s(0, 0);
	b2Body *b = s.body(0, 0, 2, 1);
	b2MouseJointDef def;
	def.bodyA = s.ground;
	def.bodyB = b;
	// The joint grips the body at the point where the target lies on creation. Starting at the
	// centre and moving the target afterwards pulls without a lever arm; creating it at (90, 30)
	// would grip the body far off its centre.
	def.target = px(0, 0);
	def.maxForce = 2000.0f;
	// For the 2 kg body this gives a stiffness of about 1974. At the starting distance of 3.16 m
	// the spring alone would ask for some 6240, so the maximum force caps the first pull.
	b2LinearStiffness(def.stiffness, def.damping, 5.0f, 0.7f, s.ground, b);
	b2MouseJoint *j = (b2MouseJoint *) s.world.CreateJoint(&def);
	j->SetTarget(px(90, 30));
	std::vector<double> engine;
	for (int i = 1; i <= 60; ++i)
	{
		s.step();
		if (i % 10 == 0)
		{
			b2Vec2 f = j->GetReactionForce(1.0f / DT);
			for (float v : {b->GetPosition().x * METER, b->GetPosition().y * METER, f.x, f.y})
				engine.push_back(v);
		}
	}
	// Four values per sample: size - 4 is the body's last x, which must have come close to the
	// target's 90.
	expectSame(lua, engine);
	EXPECT_NEAR(lua[lua.size() - 4], 90.0, 1.0);
}

TEST(PhysicsJointsEngine, GearCouplesTwoJoints)
{
	std::vector<double> lua = runLuaScene(R"(
		local w = P.newWorld(-3000, -3000, 3000, 3000, 0, 0, true)
		local ground = P.newBody(w, 0, 0)
		local wheel = P.newBody(w, 0, 0, 1, 1)
		local rack = P.newBody(w, 60, 0, 1, 1)
		local r = P.newRevoluteJoint(ground, wheel, 0, 0)
		local p = P.newPrismaticJoint(ground, rack, 60, 0, 0, 1)
		p:setLimitsEnabled(false)
		local g = P.newGearJoint(r, p, 0.5)
		r:setMotorSpeed(2)
		r:setMaxMotorTorque(50)
		r:setMotorEnabled(true)
		local out = {}
		for i = 1, 60 do
			w:update(1 / 60)
			if i % 10 == 0 then
				local fx, fy = g:getReactionForce()
				for _, v in ipairs({wheel:getAngle(), rack:getY(), p:getJointTranslation(), fx, fy,
						g:getReactionTorque()}) do
					out[#out + 1] = v
				end
			end
		end
		return out
	)");

	Scene s(0, 0);
	b2Body *ground = s.staticBody(0, 0);
	b2Body *wheel = s.body(0, 0, 1, 1);
	b2Body *rack = s.body(60, 0, 1, 1);
	b2RevoluteJointDef rdef;
	rdef.Initialize(ground, wheel, px(0, 0));
	b2RevoluteJoint *r = (b2RevoluteJoint *) s.world.CreateJoint(&rdef);
	b2PrismaticJointDef pdef;
	pdef.Initialize(ground, rack, px(60, 0), b2Vec2(0, 1));
	pdef.enableLimit = true;
	pdef.upperTranslation = 100.0f;
	b2PrismaticJoint *p = (b2PrismaticJoint *) s.world.CreateJoint(&pdef);
	// The rack moves towards negative translation, so the lower limit, 0 by default, would hold it
	// at its start. Switching the limit off matches the script's setLimitsEnabled(false).
	p->EnableLimit(false);
	b2GearJointDef gdef;
	gdef.joint1 = r;
	gdef.joint2 = p;
	// A gear ties together the second bodies of its two joints, which is why both joints were made
	// with the ground first and the moving body second.
	gdef.bodyA = wheel;
	gdef.bodyB = rack;
	gdef.ratio = 0.5f;
	b2GearJoint *g = (b2GearJoint *) s.world.CreateJoint(&gdef);
	r->SetMotorSpeed(2.0f);
	// Through the gear the rack moves 2 m per radian, so its 1 kg adds 4 to the wheel's inertia of
	// 1. A torque of 50 then gives 10 rad/s2, and the motor reaches 2 rad/s after about 0.2 s, or
	// 12 steps.
	r->SetMaxMotorTorque(50.0f);
	r->EnableMotor(true);
	std::vector<double> engine;
	for (int i = 1; i <= 60; ++i)
	{
		s.step();
		if (i % 10 == 0)
		{
			b2Vec2 f = g->GetReactionForce(1.0f / DT);
			for (float v : {wheel->GetAngle(), rack->GetPosition().y * METER,
			                p->GetJointTranslation() * METER, f.x, f.y, g->GetReactionTorque(1.0f / DT)})
				engine.push_back(v);
		}
	}
	// In the last of the six-value samples size - 6 is the wheel's angle and size - 4 the
	// translation in pixels, which must go back to metres before the ratio applies.
	expectSame(lua, engine);
	// angle + 0.5 x translation (metres) stays 0: the rack runs at -4 m/s, -120 px/s.
	EXPECT_NEAR(lua[lua.size() - 6] + 0.5 * lua[lua.size() - 4] / METER, 0.0, 1e-3);
}

} // anonymous namespace
