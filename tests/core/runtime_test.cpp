// The Lua binding runtime: proxies, type checks, registration, helpers and references.
#include "boot/openers.h"
#include "core/Reference.h"
#include "core/runtime.h"

#include <gtest/gtest.h>

extern "C" {
#include <lualib.h>
}

#include <string>

using namespace vemo;

namespace
{

int destroyed = 0;

struct Thing : public Object
{
	~Thing() override { ++destroyed; }
};

struct FakeModule : public Module
{
	~FakeModule() override { ++destroyed; }
	const char *getName() const override { return "vemo.fake.test"; }
};

int w_newImage(lua_State *L)
{
	luax_newtype(L, "Image", GRAPHICS_IMAGE_T, new Thing(), true);
	return 1;
}

int w_newQuad(lua_State *L)
{
	luax_newtype(L, "Quad", GRAPHICS_QUAD_T, new Thing(), true);
	return 1;
}

int w_checkImage(lua_State *L)
{
	luax_checktype<Thing>(L, 1, "Image", GRAPHICS_IMAGE_T);
	lua_pushboolean(L, 1);
	return 1;
}

int w_isDrawable(lua_State *L)
{
	luax_pushboolean(L, luax_istype(L, 1, GRAPHICS_DRAWABLE_T));
	return 1;
}

int w_argc(lua_State *L)
{
	luax_assert_argc(L, 1, 2);
	return 0;
}

int w_argcmin(lua_State *L)
{
	luax_assert_argc(L, 2);
	return 0;
}

int w_optboolean(lua_State *L)
{
	luax_pushboolean(L, luax_optboolean(L, 1, true));
	return 1;
}

int w_needfunction(lua_State *L)
{
	luax_assert_function(L, 1);
	return 0;
}

int w_throws(lua_State *L)
{
	luax_catchexcept(L, [] { throw Exception("Could not %s %d%%", "open", 5); });
	return 0;
}

int w_badregistry(lua_State *L)
{
	luax_getregistry(L, (Registry) 7);
	return 1;
}

int w_convert(lua_State *L)
{
	luax_convobj(L, 1, "nothing", "here");
	return 1;
}

const luaL_Reg image_methods[] = {{"twice", [](lua_State *L) {
	luax_checktype<Thing>(L, 1, "Image", GRAPHICS_IMAGE_T);
	lua_pushinteger(L, 2);
	return 1;
}}, {nullptr, nullptr}};

class Runtime : public testing::Test
{
protected:
	lua_State *L = nullptr;

	void SetUp() override
	{
		destroyed = 0;
		L = luaL_newstate();
		luaL_openlibs(L);
		lua_pushcfunction(L, luaopen_vemo);
		lua_call(L, 0, 0);
		luax_register_type(L, "Image", image_methods);
		luax_register_type(L, "Quad", nullptr);
		const luaL_Reg functions[] = {
			{"newImage", w_newImage}, {"newQuad", w_newQuad}, {"checkImage", w_checkImage},
			{"isDrawable", w_isDrawable}, {"argc", w_argc}, {"argcmin", w_argcmin},
			{"optboolean", w_optboolean}, {"needfunction", w_needfunction}, {"throws", w_throws},
			{"badregistry", w_badregistry}, {"convert", w_convert}, {nullptr, nullptr},
		};
		luaL_register(L, "t", functions);
		lua_pop(L, 1);
	}

	void TearDown() override
	{
		if (L)
			lua_close(L);
	}

	// Runs a chunk; answers what it returned as a string, or the error message without
	// the position that Lua puts in front of it.
	std::string run(const char *code)
	{
		if (luaL_loadstring(L, code) != 0 || lua_pcall(L, 0, 1, 0) != 0)
		{
			std::string err = lua_tostring(L, -1);
			lua_pop(L, 1);
			const char prefix[] = "[string \"";
			if (err.compare(0, sizeof(prefix) - 1, prefix) == 0)
			{
				size_t end = err.find("\"]:");
				end = err.find(": ", end);
				err = err.substr(end + 2);
			}
			return "error: " + err;
		}
		std::string out = lua_isnil(L, -1) ? "nil" : luaL_checkstring(L, -1);
		lua_pop(L, 1);
		return out;
	}
};

TEST_F(Runtime, WrongValuesAreLuaErrors)
{
	const char *notproxies[] = {"nil", "1", "'x'", "{}", "print", "t.newImage and nil"};
	for (const char *v : notproxies)
	{
		std::string code = std::string("t.checkImage(") + v + ")";
		EXPECT_EQ("error: Incorrect parameter type: expected userdata.", run(code.c_str())) << v;
	}
	// A full userdata that is not ours (an io file) and a proxy of another type.
	EXPECT_EQ("error: Incorrect parameter type: expected Image", run("t.checkImage(io.stdout)"));
	EXPECT_EQ("error: Incorrect parameter type: expected Image", run("t.checkImage(t.newQuad())"));
	EXPECT_EQ("error: Incorrect parameter type: expected Image", run("t.checkImage(vemo._star_png)"));
	EXPECT_EQ("true", run("return tostring(t.checkImage(t.newImage()))"));
	EXPECT_EQ("false", run("return tostring(t.isDrawable(io.stdout))"));
	EXPECT_EQ("false", run("return tostring(t.isDrawable(newproxy(true)))"));
	EXPECT_EQ("true", run("return tostring(t.isDrawable(t.newImage()))"));
}

// Another library's userdata of a proxy's size, whose bytes read as an Image proxy.
int w_newForeign(lua_State *L)
{
	static Thing thing;
	UserdataProxy *u = (UserdataProxy *) lua_newuserdata(L, sizeof(UserdataProxy));
	u->flags = GRAPHICS_IMAGE_T;
	u->data = &thing;
	u->own = false;
	lua_newtable(L);
	lua_setmetatable(L, -2);
	return 1;
}

TEST_F(Runtime, RegistryKeysCannotMakeAForeignUserdataOurs)
{
	lua_register(L, "newForeign", w_newForeign);
	const char *games[] = {
		"debug.getregistry()[{}] = true",
		"debug.getregistry()[setmetatable({}, {__index = {}})] = true",
		"debug.getregistry()[getmetatable(foreign)] = true",
		"debug.getregistry()[getmetatable(foreign)] = getmetatable(t.newImage())",
	};
	for (const char *game : games)
	{
		run((std::string("foreign = newForeign() ") + game).c_str());
		EXPECT_EQ("error: Incorrect parameter type: expected Image", run("t.checkImage(foreign)")) << game;
		EXPECT_EQ("false", run("return tostring(t.isDrawable(foreign))")) << game;
		EXPECT_EQ("true", run("return tostring(t.checkImage(t.newImage()))")) << game;
	}
}

TEST_F(Runtime, LightUserdataIsNoProxy)
{
	lua_getglobal(L, "t");
	lua_getfield(L, -1, "checkImage");
	lua_pushlightuserdata(L, this);
	EXPECT_NE(0, lua_pcall(L, 1, 0, 0));
	EXPECT_STREQ("Incorrect parameter type: expected userdata.", lua_tostring(L, -1));
	lua_pop(L, 2);
}

TEST_F(Runtime, TypeNamesAndTypeOf)
{
	EXPECT_EQ("Image Image", run("local i = t.newImage() return i:type() .. ' ' .. tostring(i)"));
	EXPECT_EQ("true true false false false",
		run("local i = t.newImage() return table.concat({tostring(i:typeOf('Drawable')), "
			"tostring(i:typeOf('Object')), tostring(i:typeOf('Quad')), tostring(i:typeOf('Nonsense')), "
			"tostring(i:typeOf('Invalid'))}, ' ')"));
	EXPECT_EQ("2", run("return tostring(t.newImage():twice())"));
	std::string err = run("t.newImage():typeOf()");
	EXPECT_EQ(0u, err.find("error: bad argument #1 to 'typeOf' (string expected")) << err;
	EXPECT_EQ("error: Incorrect parameter type: expected userdata.",
		run("local i = t.newImage() return i.typeOf(5, 'Image')"));
	EXPECT_EQ("error: Incorrect parameter type: expected Object",
		run("local i = t.newImage() return i.typeOf(io.stdout, 'Image')"));
}

TEST_F(Runtime, CollectionReleasesOnlyOwnedObjects)
{
	run("local i = t.newImage() i = nil collectgarbage() collectgarbage()");
	EXPECT_EQ(1, destroyed);

	Thing *kept = new Thing();
	luax_newtype(L, "Image", GRAPHICS_IMAGE_T, kept, false);
	lua_pop(L, 1);
	lua_gc(L, LUA_GCCOLLECT, 0);
	EXPECT_EQ(1, destroyed);
	EXPECT_EQ(1, kept->getReferenceCount());
	kept->release();
	EXPECT_EQ(2, destroyed);
}

TEST_F(Runtime, ACollectedProxyIsNoLongerThatType)
{
	EXPECT_EQ("error: Attempt to use a destroyed Image.",
		run("local i = t.newImage() getmetatable(i).__gc(i) return t.checkImage(i)"));
	EXPECT_EQ("false", run("local i = t.newImage() getmetatable(i).__gc(i) return tostring(t.isDrawable(i))"));
	EXPECT_EQ("error: Attempt to use a destroyed Image.",
		run("local i = t.newImage() getmetatable(i).__gc(i) getmetatable(i).__gc(i) return i:twice()"));
	EXPECT_EQ(3, destroyed);
}

TEST_F(Runtime, RegisteringATypeLaterFillsExistingProxies)
{
	luax_newtype(L, "Later", OBJECT_T, new Thing(), true);
	lua_setglobal(L, "later");
	EXPECT_EQ("nil", run("return getmetatable(later).twice"));
	luax_register_type(L, "Later", image_methods);
	EXPECT_EQ("function", run("return type(later.type)"));
	EXPECT_EQ("Later", run("return later:type()"));
}

TEST_F(Runtime, ArgumentHelpers)
{
	EXPECT_EQ("error: Incorrect number of arguments. Got [3], expected [1-2]", run("t.argc(1, 2, 3)"));
	EXPECT_EQ("error: Incorrect number of arguments. Got [0], expected [1-2]", run("t.argc()"));
	EXPECT_EQ("nil", run("t.argc(1)"));
	EXPECT_EQ("error: Incorrect number of arguments. Got [1], expected at least [2]", run("t.argcmin(1)"));
	EXPECT_EQ("error: Argument must be of type \"function\".", run("t.needfunction({})"));
	EXPECT_EQ("nil", run("t.needfunction(print)"));
	EXPECT_EQ("true true true false true",
		run("return table.concat({tostring(t.optboolean(0)), tostring(t.optboolean('false')), "
			"tostring(t.optboolean(nil)), tostring(t.optboolean(false)), tostring(t.optboolean(true))}, ' ')"));
}

TEST_F(Runtime, ExceptionsBecomePlainLuaErrors)
{
	EXPECT_EQ("error: Could not open 5%", run("t.throws()"));
	EXPECT_EQ("error: Attempted to use invalid registry.", run("t.badregistry()"));
	EXPECT_EQ("error: Could not find vemo.nothing!", run("t.convert(1)"));
	EXPECT_EQ("error: Could not find global vemo!", run("vemo = nil t.convert(1)"));
}

TEST_F(Runtime, PrintStack)
{
	lua_settop(L, 0);
	lua_pushnil(L);
	lua_pushnumber(L, 2);
	testing::internal::CaptureStdout();
	luax_printstack(L);
	EXPECT_EQ("1 - nil\n2 - number\n", testing::internal::GetCapturedStdout());
	lua_settop(L, 0);
}

TEST_F(Runtime, InsistCreatesTablesOnce)
{
	luax_insistvemo(L, "_modules");
	const void *first = lua_topointer(L, -1);
	lua_pop(L, 1);
	luax_getregistry(L, REGISTRY_MODULES);
	EXPECT_EQ(first, lua_topointer(L, -1));
	lua_pop(L, 1);
	EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(Runtime, ModuleSharedByTwoStates)
{
	static FakeModule *instance = nullptr;
	auto open = [](lua_State *S) {
		luax_moduleinstance(S, instance, [] { return new FakeModule(); });
		const luaL_Reg fns[] = {{"newImage", w_newImage}, {nullptr, nullptr}};
		WrappedModule w;
		w.module = instance;
		w.name = "fake";
		w.flags = MODULE_T;
		w.functions = fns;
		luax_register_module(S, w);
	};
	open(L);
	lua_State *second = luaL_newstate();
	luaL_openlibs(second);
	open(second);
	EXPECT_EQ(2, instance->getReferenceCount());
	EXPECT_EQ("function", run("return type(vemo.fake.newImage)"));
	lua_close(second);
	EXPECT_EQ(1, instance->getReferenceCount());
	EXPECT_EQ(0, destroyed);
	lua_close(L);
	L = nullptr;
	EXPECT_EQ(1, destroyed);
	instance = nullptr;
}

TEST_F(Runtime, ReferenceLivesInTheRegistry)
{
	run("f = function() return 'called' end");
	lua_getglobal(L, "f");
	Reference *r = luax_refif(L, LUA_TFUNCTION);
	ASSERT_NE(nullptr, r);
	EXPECT_EQ(0, lua_gettop(L));

	// A game that writes integer keys of the global table cannot reach the value.
	run("f = nil for i = 0, 10 do _G[i] = 'clobbered' end collectgarbage()");
	r->push();
	const void *a = lua_topointer(L, -1);
	lua_call(L, 0, 1);
	EXPECT_STREQ("called", lua_tostring(L, -1));
	lua_pop(L, 1);
	r->push();
	r->push();
	EXPECT_EQ(lua_topointer(L, -1), lua_topointer(L, -2));
	EXPECT_EQ(a, lua_topointer(L, -1));
	lua_pop(L, 2);

	r->unref();
	r->push();
	EXPECT_TRUE(lua_isnil(L, -1));
	lua_pop(L, 1);
	delete r;

	// A value of another type is popped and not kept; nil makes an empty reference.
	lua_pushnumber(L, 4);
	EXPECT_EQ(nullptr, luax_refif(L, LUA_TFUNCTION));
	EXPECT_EQ(0, lua_gettop(L));
	lua_pushnil(L);
	Reference empty(L);
	EXPECT_TRUE(empty.isEmpty());
	EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(Runtime, ReleasedReferenceKeyIsReused)
{
	lua_pushstring(L, "a");
	Reference *a = new Reference(L);
	lua_pushstring(L, "b");
	Reference b(L);
	a->push();
	EXPECT_STREQ("a", lua_tostring(L, -1));
	lua_pop(L, 1);
	delete a;
	lua_pushstring(L, "c");
	Reference c(L);
	c.push();
	b.push();
	EXPECT_STREQ("c", lua_tostring(L, -2));
	EXPECT_STREQ("b", lua_tostring(L, -1));
	lua_pop(L, 2);
}

} // anonymous namespace
