/*
 * Gives Lua the functions to pump, poll, wait for and push events. Outgoing messages become a type
 * name followed by values that depend on the type; pushed events are read from arguments back into
 * a message. The module does the SDL work, and each call uses a message on its own stack.
 */
#include "wrap_Event.h"

#include "core/runtime.h"

namespace vemo
{
namespace event
{

sdl::Event *instance = nullptr;
// A string literal cannot be a template argument, so the name needs an array of its own.
const char moduleName[] = "event";
typedef ModuleOpener<sdl::Event, instance, moduleName> Opener;

int pushMessage(lua_State *L, const Event::Message &m)
{
	const char *type = nullptr, *name = nullptr;
	// Names are looked up before anything is pushed, so a result of 0 leaves the Lua stack
	// untouched.
	if (!Event::getConstant(m.type, type))
		return 0;

	switch (m.type)
	{
	case Event::TYPE_KEY_PRESSED:
	case Event::TYPE_KEY_RELEASED:
		if (!Event::getConstant(m.keyboard.key, name))
			return 0;
		lua_pushstring(L, type);
		lua_pushstring(L, name);
		if (m.type == Event::TYPE_KEY_RELEASED)
			return 2;
		lua_pushinteger(L, m.keyboard.unicode);
		return 3;
	case Event::TYPE_MOUSE_PRESSED:
	case Event::TYPE_MOUSE_RELEASED:
		if (!Event::getConstant(m.mouse.button, name))
			return 0;
		lua_pushstring(L, type);
		lua_pushinteger(L, m.mouse.x);
		lua_pushinteger(L, m.mouse.y);
		lua_pushstring(L, name);
		return 4;
	case Event::TYPE_JOYSTICK_PRESSED:
	case Event::TYPE_JOYSTICK_RELEASED:
		lua_pushstring(L, type);
		lua_pushinteger(L, m.joystick.index);
		lua_pushinteger(L, m.joystick.button);
		return 3;
	case Event::TYPE_FOCUS:
		lua_pushstring(L, type);
		luax_pushboolean(L, m.focus);
		return 2;
	case Event::TYPE_QUIT:
		lua_pushstring(L, type);
		return 1;
	default:
		return 0;
	}
}

bool toMessage(lua_State *L, Event::Message &m)
{
	const char *type = luaL_checkstring(L, 1);
	// An unknown name gives false, whereas a missing or wrongly typed argument raises a Lua error.
	if (!Event::getConstant(type, m.type))
		return false;

	switch (m.type)
	{
	case Event::TYPE_KEY_PRESSED:
	case Event::TYPE_KEY_RELEASED:
		if (!Event::getConstant(luaL_checkstring(L, 2), m.keyboard.key))
			return false;
		if (m.type == Event::TYPE_KEY_PRESSED)
			m.keyboard.unicode = (uint16_t) luaL_optinteger(L, 3, 0);
		return true;
	case Event::TYPE_MOUSE_PRESSED:
	case Event::TYPE_MOUSE_RELEASED:
		// The button is argument 2 here, ahead of x and y, while pushMessage returns x and y
		// first.
		if (!Event::getConstant(luaL_checkstring(L, 2), m.mouse.button))
			return false;
		// Negative values wrap: -1 becomes 4294967295, and the SDL event then carries 65535.
		m.mouse.x = (uint32_t) luaL_checkinteger(L, 3);
		m.mouse.y = (uint32_t) luaL_checkinteger(L, 4);
		return true;
	case Event::TYPE_JOYSTICK_PRESSED:
	case Event::TYPE_JOYSTICK_RELEASED:
		m.joystick.index = (uint32_t) luaL_checkinteger(L, 2);
		m.joystick.button = (uint32_t) luaL_checkinteger(L, 3);
		return true;
	case Event::TYPE_FOCUS:
		m.focus = luax_toboolean(L, 2);
		return true;
	case Event::TYPE_QUIT:
		return true;
	default:
		return false;
	}
}

int w_pump(lua_State *L)
{
	Opener::loaded(L)->pump();
	return 0;
}

static int w_poll_iterator(lua_State *L)
{
	sdl::Event *module = Opener::loaded(L);
	Event::Message m;
	while (module->poll(m))
	{
		// A message without a Lua name must be skipped, because returning no values would end the
		// game's for loop with events still queued.
		int n = pushMessage(L, m);
		if (n > 0)
			return n;
	}
	return 0;
}

int w_poll(lua_State *L)
{
	// The iterator keeps no state and ignores the loop's arguments, so the function alone is
	// enough.
	lua_pushcfunction(L, w_poll_iterator);
	return 1;
}

int w_wait(lua_State *L)
{
	sdl::Event *module = Opener::loaded(L);
	Event::Message m;
	// No results can also mean that an event of no interest ended the wait.
	if (!module->wait(m))
		return 0;
	return pushMessage(L, m);
}

int w_push(lua_State *L)
{
	sdl::Event *module = Opener::loaded(L);
	Event::Message m;
	if (!toMessage(L, m))
	{
		luax_pushboolean(L, false);
		return 1;
	}
	// False here means that the module could not convert the message or SDL did not queue it.
	luax_pushboolean(L, module->push(m));
	return 1;
}

static const luaL_Reg functions[] = {
	{"pump", w_pump},
	{"poll", w_poll},
	{"wait", w_wait},
	{"push", w_push},
	{nullptr, nullptr},
};

} // event
} // vemo

// The unmangled name follows Lua's rule for a module called vemo.event, with dots turned into
// underscores.
extern "C" int luaopen_vemo_event(lua_State *L)
{
	return vemo::event::Opener::open(L, vemo::event::functions);
}
