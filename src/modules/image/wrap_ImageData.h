#ifndef VEMO_IMAGE_WRAP_IMAGEDATA_H
#define VEMO_IMAGE_WRAP_IMAGEDATA_H

#include "core/runtime.h"
#include "image/ImageData.h"

#include <climits>

namespace vemo
{
namespace image
{

ImageData *luax_checkimagedata(lua_State *L, int idx);
int luaopen_imagedata(lua_State *L);

// An integer argument clamped to the range of int: a huge coordinate or size stays
// huge instead of wrapping around into a small one.
inline int luax_checkint(lua_State *L, int idx)
{
	lua_Integer v = luaL_checkinteger(L, idx);
	return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : (int) v;
}

inline int luax_optint(lua_State *L, int idx, int def)
{
	return lua_isnoneornil(L, idx) ? def : luax_checkint(L, idx);
}

} // image
} // vemo

#endif
