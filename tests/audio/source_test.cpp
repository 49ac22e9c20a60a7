// Sources cannot be made from Lua (nothing decodes sound), so their methods are driven
// here on a source made natively.
#include "audio/null/Audio.h"
#include "audio/null/Source.h"
#include "audio/wrap_Source.h"

#include "boot/openers.h"

#include <gtest/gtest.h>

extern "C" {
#include <lualib.h>
}

#include <string>

using namespace vemo;

namespace
{

// Each test gets a fresh Lua state with the engine loaded and one native Source in the global s.
// Changes a chunk makes to s therefore last for the rest of that test but do not reach the next
// one.
class Sources : public testing::Test
{
protected:
	lua_State *L = nullptr;

	void SetUp() override
	{
		L = luaL_newstate();
		luaL_openlibs(L);
		luax_preload(L, luaopen_vemo, "vemo");
		lua_pushcfunction(L, luaopen_vemo);
		lua_call(L, 0, 0);
		ASSERT_EQ(0, luaL_dostring(L, "require('vemo.audio')"));
		// The proxy owns the new Source, so nothing here releases it; closing the state in
		// TearDown does.
		luax_newtype(L, "Source", AUDIO_SOURCE_T, new audio::null::Source(), true);
		lua_setglobal(L, "s");
	}

	void TearDown() override { lua_close(L); }

	// Runs a chunk in protected mode and returns its single result as text, or "error: " and the
	// message when loading or running fails. A chunk has to return a string or a number, because
	// luaL_checkstring runs outside the protected call.
	std::string run(const char *chunk)
	{
		if (luaL_loadstring(L, chunk) != 0 || lua_pcall(L, 0, 1, 0) != 0)
		{
			std::string err = lua_tostring(L, -1);
			lua_pop(L, 1);
			// Lua puts the position in front of a message, so [string "s.play(1)"]:1: text is cut
			// down to text. The tests can then compare messages without the chunk's own source in
			// them.
			if (err.compare(0, 9, "[string \"") == 0)
				err = err.substr(err.find(": ") + 2);
			return "error: " + err;
		}
		std::string out = luaL_checkstring(L, -1);
		lua_pop(L, 1);
		return out;
	}
};

TEST_F(Sources, KeepPitchVolumeAndLoopingAsFloats)
{
	EXPECT_EQ("1 1 false", run("return s:getPitch() .. ' ' .. s:getVolume() .. ' ' .. tostring(s:isLooping())"));
	// 0.5 is exact in a float, but 0.1 is not: it comes back as the nearest float, printed by Lua
	// with 14 significant digits.
	EXPECT_EQ("0.5 0.10000000149012", run("s:setPitch(0.5) s:setVolume(0.1) return s:getPitch() .. ' ' .. s:getVolume()"));
	// 1e300 is beyond the range of a float and ends up as infinity.
	EXPECT_EQ("inf", run("s:setPitch(1e300) return tostring(s:getPitch())"));
	// Looping is taken by Lua truth.
	const char *truth[][2] = {{"true", "true"}, {"1", "true"}, {"'no'", "true"}, {"false", "false"}, {"nil", "false"}};
	for (auto &c : truth)
	{
		std::string chunk = std::string("s:setLooping(") + c[0] + ") return tostring(s:isLooping())";
		EXPECT_EQ(c[1], run(chunk.c_str())) << c[0];
	}
	// A missing argument counts as nil, hence false.
	EXPECT_EQ("false", run("s:setLooping() return tostring(s:isLooping())"));
}

TEST_F(Sources, AreSilentAndStatic)
{
	EXPECT_EQ("ok", run("s:play() s:pause() s:resume() s:rewind() s:stop() return 'ok'"));
	EXPECT_EQ("true true", run("return tostring(s:isStopped()) .. ' ' .. tostring(s:isStatic())"));
	EXPECT_EQ("Source Source", run("return s:type() .. ' ' .. tostring(s)"));
	// The module's functions take the source too, one at a time.
	EXPECT_EQ("ok", run("vemo.audio.play(s) vemo.audio.stop(s) vemo.audio.pause(s) vemo.audio.resume(s) "
	                    "vemo.audio.rewind(s) return 'ok'"));
}

TEST_F(Sources, RefuseWhatIsNoSource)
{
	// A value that is no userdata gets a message of its own; a userdata of another type, even one
	// made by Lua's io library, is told which type was expected.
	EXPECT_EQ("error: Incorrect parameter type: expected userdata.", run("s.getPitch(1)"));
	EXPECT_EQ("error: Incorrect parameter type: expected Source", run("s.getPitch(vemo._star_png)"));
	EXPECT_EQ("error: Incorrect parameter type: expected Source", run("s.play(io.stdout)"));
	// Finding the text at position 0 checks the start of the message only.
	EXPECT_EQ(0u, run("s:setPitch('high')").find("error: bad argument #1 to 'setPitch' (number expected"));
	// A proxy whose object was given back carries none.
	EXPECT_EQ("error: Attempt to use a destroyed Source.",
		run("getmetatable(s).__gc(s) return s:getPitch()"));
}

// copy() hands out the same object with one more reference, so the count is 2 and both pointers
// need their own release.
TEST(NullAudio, CopyIsTheSameSource)
{
	audio::null::Source *s = new audio::null::Source();
	audio::Source *c = s->copy();
	EXPECT_EQ(s, c);
	EXPECT_EQ(2, s->getReferenceCount());
	c->release();
	s->release();
}

TEST(NullAudio, AnswersNothing)
{
	audio::null::Audio a;
	// The 9s are markers: a getter that wrote anything to the array would change one of them.
	float v[6] = {9, 9, 9, 9, 9, 9};
	a.getPosition(v);
	a.getOrientation(v);
	a.getVelocity(v);
	for (float f : v)
		EXPECT_EQ(9.0f, f);
	EXPECT_EQ(0, a.getNumSources());
	EXPECT_EQ(0, a.getMaxSources());
	EXPECT_FALSE(a.canRecord());
	EXPECT_EQ(nullptr, a.getRecordedData());
	EXPECT_EQ(nullptr, a.stopRecording(true));
	EXPECT_EQ(nullptr, a.stopRecording(false));
	EXPECT_STREQ("vemo.audio.null", a.getName());
	audio::Source *s = a.newSource((sound::SoundData *) nullptr);
	EXPECT_TRUE(s->isStatic());
	s->release();

	const char *name = nullptr;
	audio::Source::Type t;
	EXPECT_TRUE(audio::Source::getConstant("stream", t));
	EXPECT_EQ(audio::Source::TYPE_STREAM, t);
	EXPECT_TRUE(audio::Source::getConstant(audio::Source::TYPE_STATIC, name));
	EXPECT_STREQ("static", name);
	EXPECT_FALSE(audio::Source::getConstant("loud", t));
}

} // anonymous namespace
