/*
 * Defines the list of keys and the key type made from it, with no dependence on SDL. VEMO_KEYS
 * applies the macro it is given once to each key; the enum below is one such use, and the tables
 * in the source files are others. Since they all expand the same list, a key cannot be in one
 * table and absent from another.
 */
#ifndef VEMO_KEYBOARD_KEYBOARD_H
#define VEMO_KEYBOARD_KEYBOARD_H

#include "core/Module.h"
#include "core/StringMap.h"

#include <cstdint>

// Every key a script can name, in value order (the first is 1). Each entry is the
// enumerator's suffix, which is also the suffix of the matching SDL 1.2 key symbol,
// and the key's name. Every module that handles keys builds its own tables from it.
#define VEMO_KEYS(X)                                                                               \
	X(BACKSPACE, "backspace") X(TAB, "tab") X(CLEAR, "clear") X(RETURN, "return")                  \
	X(PAUSE, "pause") X(ESCAPE, "escape")                                                          \
	X(SPACE, " ") X(EXCLAIM, "!") X(QUOTEDBL, "\"") X(HASH, "#") X(DOLLAR, "$")                    \
	X(AMPERSAND, "&") X(QUOTE, "'") X(LEFTPAREN, "(") X(RIGHTPAREN, ")") X(ASTERISK, "*")          \
	X(PLUS, "+") X(COMMA, ",") X(MINUS, "-") X(PERIOD, ".") X(SLASH, "/")                          \
	X(0, "0") X(1, "1") X(2, "2") X(3, "3") X(4, "4")                                              \
	X(5, "5") X(6, "6") X(7, "7") X(8, "8") X(9, "9")                                              \
	X(COLON, ":") X(SEMICOLON, ";") X(LESS, "<") X(EQUALS, "=") X(GREATER, ">")                    \
	X(QUESTION, "?") X(AT, "@")                                                                    \
	X(LEFTBRACKET, "[") X(BACKSLASH, "\\") X(RIGHTBRACKET, "]") X(CARET, "^")                      \
	X(UNDERSCORE, "_") X(BACKQUOTE, "`")                                                           \
	X(a, "a") X(b, "b") X(c, "c") X(d, "d") X(e, "e") X(f, "f") X(g, "g") X(h, "h") X(i, "i")      \
	X(j, "j") X(k, "k") X(l, "l") X(m, "m") X(n, "n") X(o, "o") X(p, "p") X(q, "q") X(r, "r")      \
	X(s, "s") X(t, "t") X(u, "u") X(v, "v") X(w, "w") X(x, "x") X(y, "y") X(z, "z")                \
	X(DELETE, "delete")                                                                            \
	X(KP0, "kp0") X(KP1, "kp1") X(KP2, "kp2") X(KP3, "kp3") X(KP4, "kp4")                          \
	X(KP5, "kp5") X(KP6, "kp6") X(KP7, "kp7") X(KP8, "kp8") X(KP9, "kp9")                          \
	X(KP_PERIOD, "kp.") X(KP_DIVIDE, "kp/") X(KP_MULTIPLY, "kp*") X(KP_MINUS, "kp-")               \
	X(KP_PLUS, "kp+") X(KP_ENTER, "kpenter") X(KP_EQUALS, "kp=")                                   \
	X(UP, "up") X(DOWN, "down") X(RIGHT, "right") X(LEFT, "left") X(INSERT, "insert")              \
	X(HOME, "home") X(END, "end") X(PAGEUP, "pageup") X(PAGEDOWN, "pagedown")                      \
	X(F1, "f1") X(F2, "f2") X(F3, "f3") X(F4, "f4") X(F5, "f5") X(F6, "f6") X(F7, "f7")            \
	X(F8, "f8") X(F9, "f9") X(F10, "f10") X(F11, "f11") X(F12, "f12") X(F13, "f13")                \
	X(F14, "f14") X(F15, "f15")                                                                    \
	X(NUMLOCK, "numlock") X(CAPSLOCK, "capslock") X(SCROLLOCK, "scrollock")                        \
	X(RSHIFT, "rshift") X(LSHIFT, "lshift") X(RCTRL, "rctrl") X(LCTRL, "lctrl")                    \
	X(RALT, "ralt") X(LALT, "lalt") X(RMETA, "rmeta") X(LMETA, "lmeta")                            \
	X(LSUPER, "lsuper") X(RSUPER, "rsuper") X(MODE, "mode") X(COMPOSE, "compose")                  \
	X(HELP, "help") X(PRINT, "print") X(SYSREQ, "sysreq") X(BREAK, "break") X(MENU, "menu")        \
	X(POWER, "power") X(EURO, "euro") X(UNDO, "undo")

namespace vemo
{
namespace keyboard
{

// Holds what does not depend on how keys are read: their values, their names and the lookups
// between the two. The lookups are static, so names can be converted without a keyboard object.
class Keyboard : public Module
{
public:
// Pastes the suffix onto KEY_, so X(KP0, "kp0") becomes KEY_KP0, and ignores the name. The comma
// belongs to the macro because the list puts nothing between its entries.
#define VEMO_KEY_ENUMERATOR(id, name) KEY_##id,
	enum Key : uint32_t
	{
		// Kept outside the list, so it gets no name and no SDL symbol.
		KEY_INVALID = 0,
		// Values follow the order of the list: KEY_BACKSPACE is 1 and KEY_TAB is 2. A key inserted
		// in the middle renumbers those after it.
		VEMO_KEYS(VEMO_KEY_ENUMERATOR)
		KEY_MAX_ENUM
	};
#undef VEMO_KEY_ENUMERATOR

	// Values start at 1 and KEY_MAX_ENUM is one past the last, so a list of three keys would give
	// 4 - 1 = 3.
	static const unsigned KEY_COUNT = KEY_MAX_ENUM - 1;
	typedef StringMap<Key, 512> KeyMap;

	virtual ~Keyboard() {}

	// The result tells whether the name is known; w_isDown reads out only when it is true.
	static bool getConstant(const char *in, Key &out);
	static bool getConstant(Key in, const char *&out);

	static const KeyMap::Entry keyEntries[KEY_COUNT];
	// Constructed from keyEntries, which the source file defines just before it, so the rows come
	// first.
	static const KeyMap keys;
};

} // keyboard
} // vemo

#endif
