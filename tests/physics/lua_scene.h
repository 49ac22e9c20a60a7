// Scenes written in Lua and run through vemo.physics, for tests that build the same
// scene on Box2D directly.
#ifndef VEMO_TESTS_PHYSICS_LUA_SCENE_H
#define VEMO_TESTS_PHYSICS_LUA_SCENE_H

#include "boot/openers.h"

#include <gtest/gtest.h>

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

#include <string>
#include <vector>

// Runs scene after `require('vemo.physics') local P = vemo.physics`; the scene returns
// a list of numbers, which come back in order.
inline std::vector<double> runLuaScene(const std::string &scene)
{
	lua_State *L = luaL_newstate();
	luaL_openlibs(L);
	luaopen_vemo(L);
	std::string chunk = "require('vemo.physics') local P = vemo.physics\n" + scene;
	std::vector<double> out;
	if (luaL_dostring(L, chunk.c_str()) != 0)
	{
		ADD_FAILURE() << lua_tostring(L, -1);
		lua_close(L);
		return out;
	}
	for (int i = 1; i <= (int) lua_objlen(L, -1); ++i)
	{
		lua_rawgeti(L, -1, i);
		out.push_back(lua_tonumber(L, -1));
		lua_pop(L, 1);
	}
	lua_close(L);
	return out;
}

#endif
