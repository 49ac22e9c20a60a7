/*
 * Builds the table of key names by expanding VEMO_KEYS, so a key added to that list gets both
 * lookups without a change here.
 */
#include "Keyboard.h"

namespace vemo
{
namespace keyboard
{

#define VEMO_KEY_ENTRY(id, name) {name, Keyboard::KEY_##id},
const Keyboard::KeyMap::Entry Keyboard::keyEntries[Keyboard::KEY_COUNT] = {VEMO_KEYS(VEMO_KEY_ENTRY)};
#undef VEMO_KEY_ENTRY

const Keyboard::KeyMap Keyboard::keys(Keyboard::keyEntries);

bool Keyboard::getConstant(const char *in, Key &out)
{
	return keys.find(in, out);
}

bool Keyboard::getConstant(Key in, const char *&out)
{
	return keys.find(in, out);
}

} // keyboard
} // vemo
