// The key vocabulary: every name, its value and its SDL key symbol, as each of the four
// maps that hold it answers (the keyboard's and the event module's own copies).
#include "event/Event.h"
#include "event/sdl/Event.h"
#include "keyboard/Keyboard.h"
#include "keyboard/sdl/Keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vemo::keyboard::Keyboard;

namespace
{

// Checks the key maps against a table built here, one row per key with its name, value and SDL
// symbol. checkKeys sends each row from name to key and back, then from key to symbol and back,
// while checkRefused feeds names, values and symbols that no key owns. Both are templates over the
// two map types, so the same checks serve the keyboard's pair of maps and the event module's.
struct KeyRow
{
	std::string name;
	int value;
	int sym;
};

// The vocabulary written out independently of the code's list: runs of names whose
// values and SDL symbols both rise by one.
std::vector<KeyRow> expectedKeys()
{
	std::vector<KeyRow> rows;
	// value and sym are the lambda's own copies and count up inside one call. run(32, 58, ...)
	// gives ":" 32 and 58, ";" 33 and 59, and so on to "@" with 38 and 64.
	auto run = [&](int value, int sym, std::vector<std::string> names) {
		for (auto &n : names)
			rows.push_back({n, value++, sym++});
	};
	const char *named[] = {"backspace", "tab", "clear", "return", "pause", "escape"};
	// The symbols jump here (9 to 12, 13 to 19), so they are paired by index instead of using run.
	const int namedSyms[] = {8, 9, 12, 13, 19, 27};
	for (int i = 0; i < 6; i++)
		rows.push_back({named[i], i + 1, namedSyms[i]});
	// Each character's own code is its symbol. With no percent sign in the string, "$" is 11 with
	// symbol 36 and "&" is 12 with symbol 38: the values stay dense while the symbols skip 37.
	const char *punct = " !\"#$&'()*+,-./";
	for (int i = 0; punct[i]; i++)
		rows.push_back({std::string(1, punct[i]), 7 + i, (unsigned char) punct[i]});
	for (int i = 0; i < 10; i++)
		rows.push_back({std::string(1, (char) ('0' + i)), 22 + i, 48 + i});
	run(32, 58, {":", ";", "<", "=", ">", "?", "@"});
	run(39, 91, {"[", "\\", "]", "^", "_", "`"});
	for (int i = 0; i < 26; i++)
		rows.push_back({std::string(1, (char) ('a' + i)), 45 + i, 97 + i});
	rows.push_back({"delete", 71, 127});
	for (int i = 0; i < 10; i++)
		rows.push_back({"kp" + std::to_string(i), 72 + i, 256 + i});
	run(82, 266, {"kp.", "kp/", "kp*", "kp-", "kp+", "kpenter", "kp="});
	run(89, 273, {"up", "down", "right", "left", "insert", "home", "end", "pageup", "pagedown"});
	for (int i = 0; i < 15; i++)
		rows.push_back({"f" + std::to_string(i + 1), 98 + i, 282 + i});
	run(113, 300,
		{"numlock", "capslock", "scrollock", "rshift", "lshift", "rctrl", "lctrl", "ralt", "lalt",
		 "rmeta", "lmeta", "lsuper", "rsuper", "mode", "compose", "help", "print", "sysreq",
		 "break", "menu", "power", "euro", "undo"});
	return rows;
}

template <typename NameMap, typename SymMap>
void checkKeys(const NameMap &names, const SymMap &syms)
{
	std::vector<KeyRow> rows = expectedKeys();
	// Values run from 1 without a gap, so the row count equals the last value: "undo" is 113 + 22
	// = 135. A key added to the table has to change this number too.
	ASSERT_EQ(rows.size(), 135u);
	for (const KeyRow &row : rows)
	{
		SCOPED_TRACE("key \"" + row.name + "\"");
		Keyboard::Key key = Keyboard::KEY_INVALID;
		ASSERT_TRUE(names.find(row.name.c_str(), key));
		EXPECT_EQ((int) key, row.value);
		const char *back = nullptr;
		ASSERT_TRUE(names.find(key, back));
		EXPECT_EQ(std::string(back), row.name);

		SDLKey sym = SDLK_UNKNOWN;
		ASSERT_TRUE(syms.find(key, sym));
		EXPECT_EQ((int) sym, row.sym);
		Keyboard::Key fromSym = Keyboard::KEY_INVALID;
		ASSERT_TRUE(syms.find(sym, fromSym));
		EXPECT_EQ(fromSym, key);
	}
}

template <typename NameMap, typename SymMap>
void checkRefused(const NameMap &names, const SymMap &syms)
{
	// Case matters, there is no percent key, and only "scrollock" names scroll lock.
	for (const char *name : {"esc", "Escape", "ESCAPE", "scrolllock", "%", "", "  ", "kp enter",
							 "space", "f16", "kp10", "left shift"})
	{
		// The output starts as a real key rather than KEY_INVALID, so a miss that reset it to
		// KEY_INVALID would be noticed.
		Keyboard::Key key = Keyboard::KEY_LEFT;
		EXPECT_FALSE(names.find(name, key)) << '"' << name << '"';
		EXPECT_EQ(key, Keyboard::KEY_LEFT) << "a miss must leave the output alone";
	}
	// 0 and 136 lie just outside the valid range of 1 to 135; the others probe far above it and
	// below zero.
	for (int value : {0, 136, 511, 512, -1})
	{
		const char *name = nullptr;
		EXPECT_FALSE(names.find((Keyboard::Key) value, name)) << value;
		SDLKey sym;
		EXPECT_FALSE(syms.find((Keyboard::Key) value, sym)) << value;
	}
	// SDL's key symbol 0, its world keys and the symbols between the runs have no key.
	std::vector<int> unmapped = {0, 1, 7, 10, 11, 14, 20, 26, 28, 31, 37, 65, 90, 123, 126,
								 128, 297, 298, 299, 323, 511};
	for (int sym = 160; sym <= 255; sym++)
		unmapped.push_back(sym);
	for (int sym : unmapped)
	{
		Keyboard::Key key;
		EXPECT_FALSE(syms.find((SDLKey) sym, key)) << sym;
	}
}

} // namespace

TEST(keyboard_keys, KeyboardMapsHoldEveryKey)
{
	checkKeys(Keyboard::keys, vemo::keyboard::sdl::Keyboard::keys);
}

TEST(keyboard_keys, EventMapsHoldEveryKey)
{
	checkKeys(vemo::event::Event::keys, vemo::event::sdl::Event::keys);
}

TEST(keyboard_keys, KeyboardMapsRefuseOtherNamesAndSymbols)
{
	checkRefused(Keyboard::keys, vemo::keyboard::sdl::Keyboard::keys);
}

TEST(keyboard_keys, EventMapsRefuseOtherNamesAndSymbols)
{
	checkRefused(vemo::event::Event::keys, vemo::event::sdl::Event::keys);
}

TEST(keyboard_keys, GetConstantBothWays)
{
	Keyboard::Key key;
	// A single space is a key name of its own, the first of the punctuation run, hence value 7.
	ASSERT_TRUE(Keyboard::getConstant(" ", key));
	EXPECT_EQ((int) key, 7);
	const char *name = nullptr;
	ASSERT_TRUE(Keyboard::getConstant(Keyboard::KEY_UNDO, name));
	EXPECT_STREQ(name, "undo");
	EXPECT_FALSE(Keyboard::getConstant("Undo", key));
}
