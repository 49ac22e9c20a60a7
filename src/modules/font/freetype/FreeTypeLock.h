#ifndef VEMO_FONT_FREETYPE_FREETYPELOCK_H
#define VEMO_FONT_FREETYPE_FREETYPELOCK_H

#include <mutex>

namespace vemo
{
namespace font
{
namespace freetype
{

// FreeType wants the faces of one library opened and closed one at a time, and the library
// itself used by one thread at a time: every FreeType call of the process holds this lock.
std::mutex &freeTypeMutex();

} // freetype
} // font
} // vemo

#endif
