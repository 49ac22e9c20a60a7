#include "wrap_Source.h"

#include "null/Audio.h"

#include "boot/embedded.h"
#include "boot/openers.h"

#include <cstdio>
#include <mutex>

VEMO_EMBEDDED(audio_lua)

namespace vemo
{
namespace audio
{

namespace null
{
Audio *instance = nullptr;
} // null

using null::instance;

namespace
{

// The instance the functions call; a Lua error once a game has given the module's
// reference back by hand and the instance is gone.
Audio *checkModule(lua_State *L)
{
	return luax_checkmodule(L, instance, "audio");
}

// stop, pause, resume and rewind act on every source only when given no argument at all.
template <void (Audio::*all)(), void (Source::*one)()>
int allOrOne(lua_State *L)
{
	if (lua_gettop(L) == 0)
		(checkModule(L)->*all)();
	else
		(luax_checksource(L, 1)->*one)();
	return 0;
}

// The listener's vectors of n floats: set from arguments 1 to n, got as n results.
template <int n, void (Audio::*set)(float *)>
int setVector(lua_State *L)
{
	float v[n];
	for (int i = 0; i < n; i++)
		v[i] = luax_checkfloat(L, i + 1);
	(checkModule(L)->*set)(v);
	return 0;
}

template <int n, void (Audio::*get)(float *) const>
int getVector(lua_State *L)
{
	float v[n] = {};
	(checkModule(L)->*get)(v);
	for (float f : v)
		lua_pushnumber(L, f);
	return n;
}

int pushSoundData(lua_State *L, sound::SoundData *data)
{
	if (data == nullptr)
		lua_pushnil(L);
	else
		luax_newtype(L, "SoundData", SOUND_SOUND_DATA_T, data, true);
	return 1;
}

} // anonymous namespace

int w_getNumSources(lua_State *L)
{
	lua_pushinteger(L, checkModule(L)->getNumSources());
	return 1;
}

int w_newSource1(lua_State *L)
{
	Audio *audio = checkModule(L);
	Source *s = nullptr;
	if (luax_istype(L, 1, SOUND_SOUND_DATA_T))
	{
		sound::SoundData *data = luax_totype<sound::SoundData>(L, 1, "SoundData", SOUND_SOUND_DATA_T);
		luax_catchexcept(L, [&]() { s = audio->newSource(data); });
	}
	else if (luax_istype(L, 1, SOUND_DECODER_T))
	{
		sound::Decoder *decoder = luax_totype<sound::Decoder>(L, 1, "Decoder", SOUND_DECODER_T);
		luax_catchexcept(L, [&]() { s = audio->newSource(decoder); });
	}
	else
		return luax_error(L, "No matching overload");
	luax_newtype(L, "Source", AUDIO_SOURCE_T, s, true);
	return 1;
}

int w_play(lua_State *L)
{
	Source *s = luax_checksource(L, 1);
	checkModule(L)->play(s);
	return 0;
}

int w_stop(lua_State *L)
{
	return allOrOne<&Audio::stop, &Source::stop>(L);
}

int w_pause(lua_State *L)
{
	return allOrOne<&Audio::pause, &Source::pause>(L);
}

int w_resume(lua_State *L)
{
	return allOrOne<&Audio::resume, &Source::resume>(L);
}

int w_rewind(lua_State *L)
{
	return allOrOne<&Audio::rewind, &Source::rewind>(L);
}

int w_setVolume(lua_State *L)
{
	checkModule(L)->setVolume(luax_checkfloat(L, 1));
	return 0;
}

int w_getVolume(lua_State *L)
{
	lua_pushnumber(L, checkModule(L)->getVolume());
	return 1;
}

int w_setPosition(lua_State *L)
{
	return setVector<3, &Audio::setPosition>(L);
}

int w_getPosition(lua_State *L)
{
	return getVector<3, &Audio::getPosition>(L);
}

int w_setOrientation(lua_State *L)
{
	return setVector<6, &Audio::setOrientation>(L);
}

int w_getOrientation(lua_State *L)
{
	return getVector<6, &Audio::getOrientation>(L);
}

int w_setVelocity(lua_State *L)
{
	return setVector<3, &Audio::setVelocity>(L);
}

int w_getVelocity(lua_State *L)
{
	return getVector<3, &Audio::getVelocity>(L);
}

int w_record(lua_State *L)
{
	checkModule(L)->record();
	return 0;
}

int w_getRecordedData(lua_State *L)
{
	return pushSoundData(L, checkModule(L)->getRecordedData());
}

int w_stopRecording(lua_State *L)
{
	if (luax_optboolean(L, 1, true))
		return pushSoundData(L, checkModule(L)->stopRecording(true));
	checkModule(L)->stopRecording(false);
	return 0;
}

} // audio
} // vemo

using namespace vemo;
using namespace vemo::audio;

extern "C" int luaopen_vemo_audio(lua_State *L)
{
	static const luaL_Reg functions[] = {
		{"getNumSources", w_getNumSources},
		{"newSource1", w_newSource1},
		{"play", w_play},
		{"stop", w_stop},
		{"pause", w_pause},
		{"resume", w_resume},
		{"rewind", w_rewind},
		{"setVolume", w_setVolume},
		{"getVolume", w_getVolume},
		{"setPosition", w_setPosition},
		{"getPosition", w_getPosition},
		{"setOrientation", w_setOrientation},
		{"getOrientation", w_getOrientation},
		{"setVelocity", w_setVelocity},
		{"getVelocity", w_getVelocity},
		{"record", w_record},
		{"getRecordedData", w_getRecordedData},
		{"stopRecording", w_stopRecording},
		{nullptr, nullptr},
	};
	static const lua_CFunction types[] = {
		luaopen_source,
		nullptr,
	};

	// Unlike the other modules, a failure to make the instance is printed, not raised.
	null::Audio *audio = nullptr;
	{
		// The instance dies under the garbage-collection lock when another state's last
		// proxy of it is collected: holding that lock here, a retain never revives it.
		struct GCHold
		{
			GCHold() { luax_gclock(); }
			~GCHold() { luax_gcunlock(); }
		} gc;
		std::lock_guard<std::recursive_mutex> lock(luax_modulemutex());
		if (instance != nullptr)
			instance->retain();
		else
		{
			try
			{
				instance = new null::Audio();
			}
			catch (const std::exception &e)
			{
				printf("%s\n", e.what());
				fflush(stdout);
			}
		}
		audio = instance;
	}
	if (audio == nullptr)
		return luax_error(L, "Could not open any audio module.");

	luax_register_module(L, WrappedModule(audio, "audio", MODULE_T, functions, types));

	if (luaL_loadbuffer(L, (const char *) embedded::audio_lua, embedded::audio_lua_size, "audio.lua") == 0)
		lua_call(L, 0, 0);
	return 0;
}
