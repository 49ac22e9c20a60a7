/*
 * Ties the names scripts use for the graphics modes to their enum values. Each enum has an array
 * of name and value pairs and a StringMap built from it, and the getConstant overloads search that
 * map in either direction. A new mode therefore needs both an enumerator in the header and a row
 * here.
 */
#include "graphics/Graphics.h"

namespace vemo
{
namespace graphics
{

// The class declares this array without a length, which becomes known only with this definition,
// so the map built from it follows.
const Graphics::DrawModeMap::Entry Graphics::drawModeEntries[] = {
	{"line", Graphics::DRAW_LINE},
	{"fill", Graphics::DRAW_FILL},
};
const Graphics::DrawModeMap Graphics::drawModes(Graphics::drawModeEntries);

// Each row carries its own value, so rows need not follow the enum's order: "right" is 3 although
// it stands before "center", which is 2.
const Graphics::AlignModeMap::Entry Graphics::alignModeEntries[] = {
	{"left", Graphics::ALIGN_LEFT},
	{"right", Graphics::ALIGN_RIGHT},
	{"center", Graphics::ALIGN_CENTER},
};
const Graphics::AlignModeMap Graphics::alignModes(Graphics::alignModeEntries);

const Graphics::BlendModeMap::Entry Graphics::blendModeEntries[] = {
	{"alpha", Graphics::BLEND_ALPHA},
	{"additive", Graphics::BLEND_ADDITIVE},
};
const Graphics::BlendModeMap Graphics::blendModes(Graphics::blendModeEntries);

// Also not in enum order: "replace" is 2 and "modulate" is 1.
const Graphics::ColorModeMap::Entry Graphics::colorModeEntries[] = {
	{"replace", Graphics::COLOR_REPLACE},
	{"modulate", Graphics::COLOR_MODULATE},
};
const Graphics::ColorModeMap Graphics::colorModes(Graphics::colorModeEntries);

const Graphics::LineStyleMap::Entry Graphics::lineStyleEntries[] = {
	{"smooth", Graphics::LINE_SMOOTH},
	{"rough", Graphics::LINE_ROUGH},
};
const Graphics::LineStyleMap Graphics::lineStyles(Graphics::lineStyleEntries);

const Graphics::PointStyleMap::Entry Graphics::pointStyleEntries[] = {
	{"smooth", Graphics::POINT_SMOOTH},
	{"rough", Graphics::POINT_ROUGH},
};
const Graphics::PointStyleMap Graphics::pointStyles(Graphics::pointStyleEntries);

// The type of the first argument picks the direction and the enum type picks the map: a string
// with a DrawMode gives the value, a DrawMode with a string pointer gives the name. The result is
// whatever find reports.
bool Graphics::getConstant(const char *in, DrawMode &out) { return drawModes.find(in, out); }
bool Graphics::getConstant(DrawMode in, const char *&out) { return drawModes.find(in, out); }
bool Graphics::getConstant(const char *in, AlignMode &out) { return alignModes.find(in, out); }
bool Graphics::getConstant(AlignMode in, const char *&out) { return alignModes.find(in, out); }
bool Graphics::getConstant(const char *in, BlendMode &out) { return blendModes.find(in, out); }
bool Graphics::getConstant(BlendMode in, const char *&out) { return blendModes.find(in, out); }
bool Graphics::getConstant(const char *in, ColorMode &out) { return colorModes.find(in, out); }
bool Graphics::getConstant(ColorMode in, const char *&out) { return colorModes.find(in, out); }
bool Graphics::getConstant(const char *in, LineStyle &out) { return lineStyles.find(in, out); }
bool Graphics::getConstant(LineStyle in, const char *&out) { return lineStyles.find(in, out); }
bool Graphics::getConstant(const char *in, PointStyle &out) { return pointStyles.find(in, out); }
bool Graphics::getConstant(PointStyle in, const char *&out) { return pointStyles.find(in, out); }

} // graphics
} // vemo
