// N circles falling into a walled box, 600 steps of 1/60 s, every body's position read
// each frame: once through vemo.physics from Lua, once on Box2D directly, without a
// contact callback, with one that counts every point (and takes no arguments), and with
// one that takes the shapes' values and the Contact as well. Rounds alternate which
// side runs first; prints the median times, the median of the rounds' ratios and
// whether both ran the same simulation.
//
//   physics_bench [N] [rounds]
#include "boot/openers.h"
#include "../../support/physics/circle_scene.h"

#include <box2d/box2d.h>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using namespace circlescene;

const int STEPS = 600;

double now()
{
	using namespace std::chrono;
	return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// --- through Lua ---------------------------------------------------------------------

// Run after the scene is built (circlescene::LUA).
const char *SCRIPT = R"lua(
local events = 0
if callbacks then
	local count
	if takesContact then
		count = function(a, b, contact) events = events + 1 end
	else
		count = function() events = events + 1 end
	end
	w:setCallbacks(count, count, count)
end
local sum = 0
local t0 = bench_clock()
for s = 1, steps do
	w:update(1 / 60)
	for i = 1, n do
		local x, y = bodies[i]:getPosition()
		sum = sum + x + y
	end
end
local t = bench_clock() - t0
local final = {}
for i = 1, n do
	local x, y = bodies[i]:getPosition()
	final[2 * i - 1], final[2 * i] = x, y
end
return t, final, events, collectgarbage("count")
)lua";

int bench_clock(lua_State *L)
{
	lua_pushnumber(L, now());
	return 1;
}

enum Mode
{
	NO_CALLBACK,
	COUNTING,
	TAKING_CONTACT,
};

double runLua(int n, Mode mode, std::vector<double> &final, long &events)
{
	lua_State *L = luaL_newstate();
	luaL_openlibs(L);
	lua_getglobal(L, "package");
	lua_getfield(L, -1, "preload");
	lua_pushcfunction(L, luaopen_vemo_physics);
	lua_setfield(L, -2, "vemo.physics");
	lua_pop(L, 2);
	lua_pushcfunction(L, bench_clock);
	lua_setglobal(L, "bench_clock");

	std::string chunk = std::string("local n, callbacks, steps, takesContact = ...\n"
	                                "require('vemo.physics') local P = vemo.physics\n") +
	                    LUA + SCRIPT;
	if (luaL_loadstring(L, chunk.c_str()) != 0)
	{
		fprintf(stderr, "%s\n", lua_tostring(L, -1));
		exit(1);
	}
	lua_pushinteger(L, n);
	lua_pushboolean(L, mode != NO_CALLBACK);
	lua_pushinteger(L, STEPS);
	lua_pushboolean(L, mode == TAKING_CONTACT);
	if (lua_pcall(L, 4, 4, 0) != 0)
	{
		fprintf(stderr, "%s\n", lua_tostring(L, -1));
		exit(1);
	}
	double t = lua_tonumber(L, -4);
	final.assign(2 * n, 0.0);
	for (int i = 0; i < 2 * n; ++i)
	{
		lua_rawgeti(L, -3, i + 1);
		final[i] = lua_tonumber(L, -1);
		lua_pop(L, 1);
	}
	events = (long) lua_tonumber(L, -2);
	lua_close(L);
	return t;
}

// --- on Box2D directly -----------------------------------------------------------------

// Counts contact points begun, continuing and ended, as a game's callback would see them.
class Listener : public b2ContactListener
{
public:
	long events = 0;

	void PreSolve(b2Contact *contact, const b2Manifold *oldManifold) override
	{
		b2PointState s1[b2_maxManifoldPoints], s2[b2_maxManifoldPoints];
		b2GetPointStates(s1, s2, oldManifold, contact->GetManifold());
		for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
			events += s2[i] != b2_nullState;
		for (int i = 0; i < oldManifold->pointCount; ++i)
			events += s1[i] == b2_removeState;
	}

	void EndContact(b2Contact *contact) override
	{
		events += contact->GetManifold()->pointCount;
	}
};

double runBox2D(int n, Mode mode, std::vector<double> &final, long &events)
{
	b2World world(b2Vec2(0.0f, 300.0f / METER));
	Listener listener;
	if (mode != NO_CALLBACK)
		world.SetContactListener(&listener);

	std::vector<b2Body *> bodies = buildOnBox2D(world, n);

	volatile double sum = 0;
	double t0 = now();
	for (int s = 0; s < STEPS; ++s)
	{
		world.Step(1.0f / 60.0f, 10, 10);
		for (b2Body *b : bodies)
		{
			const b2Vec2 &p = b->GetPosition();
			sum = sum + METER * p.x + METER * p.y;
		}
	}
	double t = now() - t0;
	final.assign(2 * n, 0.0);
	for (int i = 0; i < n; ++i)
	{
		final[2 * i] = METER * bodies[i]->GetPosition().x;
		final[2 * i + 1] = METER * bodies[i]->GetPosition().y;
	}
	events = listener.events;
	return t;
}

double median(std::vector<double> v)
{
	std::sort(v.begin(), v.end());
	size_t m = v.size() / 2;
	return v.size() % 2 ? v[m] : 0.5 * (v[m - 1] + v[m]);
}

} // anonymous namespace

int main(int argc, char **argv)
{
	int n = argc > 1 ? atoi(argv[1]) : 500;
	int rounds = argc > 2 ? atoi(argv[2]) : 5;
	if (argc > 3)
	{
		// One side alone, for a profiler: "vemo", "vemo-contact" or "box2d", with callbacks.
		std::vector<double> f;
		long e = 0;
		std::string side = argv[3];
		double t = side == "box2d" ? runBox2D(n, COUNTING, f, e)
		                           : runLua(n, side == "vemo" ? COUNTING : TAKING_CONTACT, f, e);
		printf("%s %.3f s\n", argv[3], t);
		return 0;
	}
	printf("%d circles, %d steps, median of %d alternating rounds\n", n, STEPS, rounds);
	const struct
	{
		Mode mode;
		const char *name;
	} modes[] = {{NO_CALLBACK, "without callbacks"}, {COUNTING, "counting callback"},
	             {TAKING_CONTACT, "callback with Contact"}};
	for (const auto &m : modes)
	{
		std::vector<double> lua, box2d, ratios;
		std::vector<double> a, b;
		long ea = 0, eb = 0;
		for (int r = 0; r < rounds; ++r)
		{
			double tl, tb;
			if (r % 2 == 0)
			{
				tl = runLua(n, m.mode, a, ea);
				tb = runBox2D(n, m.mode, b, eb);
			}
			else
			{
				tb = runBox2D(n, m.mode, b, eb);
				tl = runLua(n, m.mode, a, ea);
			}
			lua.push_back(tl);
			box2d.push_back(tb);
			ratios.push_back(tl / tb);
		}
		double diff = 0;
		for (size_t i = 0; i < a.size(); ++i)
			diff = std::max(diff, std::fabs(a[i] - b[i]));
		printf("%-22s vemo %.3f s  Box2D %.3f s  ratio %.3f  max position difference %g px  events %ld / %ld\n",
			m.name, median(lua), median(box2d), median(ratios), diff, ea, eb);
	}
	return 0;
}
