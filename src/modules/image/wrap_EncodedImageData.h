#ifndef VEMO_IMAGE_WRAP_ENCODEDIMAGEDATA_H
#define VEMO_IMAGE_WRAP_ENCODEDIMAGEDATA_H

#include "core/runtime.h"
#include "image/EncodedImageData.h"
#include "image/ImageData.h"

namespace vemo
{
namespace image
{

EncodedImageData *luax_checkencodedimagedata(lua_State *L, int idx);
int luaopen_encodedimagedata(lua_State *L);

// Encodes t in the format named by the string at idx and pushes the result: shared by
// ImageData:encode and vemo.image.newEncodedImageData.
int w_encode(lua_State *L, ImageData *t, int idx);

} // image
} // vemo

#endif
