/*
 * Defines the drawing modes as enums and declares the string maps that translate them to and from
 * script names. Each enum's closing MAX_ENUM value sizes its map type, and the overloaded
 * getConstant pairs are the public way to look a mode up. The tables behind them are private
 * statics shared by the whole process.
 */
#ifndef VEMO_GRAPHICS_GRAPHICS_H
#define VEMO_GRAPHICS_GRAPHICS_H

#include "core/Module.h"
#include "core/StringMap.h"

namespace vemo
{
namespace graphics
{

// The graphics module: the enumerations scripts see by name live here, apart from the
// renderer that draws with them.
class Graphics : public Module
{
public:
	// Numbering starts at 1, so a zeroed variable matches no mode; the other enums here do the
	// same.
	enum DrawMode
	{
		DRAW_LINE = 1,
		DRAW_FILL,
		// One past the last mode, not a mode itself: 3 here, with line as 1 and fill as 2. New
		// modes go above it so that it stays the largest.
		DRAW_MAX_ENUM
	};

	enum AlignMode
	{
		ALIGN_LEFT = 1,
		ALIGN_CENTER,
		ALIGN_RIGHT,
		// Comes to 4, as there are three alignments.
		ALIGN_MAX_ENUM
	};

	enum BlendMode
	{
		BLEND_ALPHA = 1,
		BLEND_ADDITIVE,
		BLEND_MAX_ENUM
	};

	enum ColorMode
	{
		COLOR_MODULATE = 1,
		COLOR_REPLACE,
		COLOR_MAX_ENUM
	};

	enum LineStyle
	{
		LINE_ROUGH = 1,
		LINE_SMOOTH,
		LINE_MAX_ENUM
	};

	enum PointStyle
	{
		POINT_ROUGH = 1,
		POINT_SMOOTH,
		POINT_MAX_ENUM
	};

	virtual ~Graphics() {}

	// Name to value; the overload below goes from value to name. Callers need a variable of the
	// exact enum type for out, since that selects the table.
	static bool getConstant(const char *in, DrawMode &out);
	static bool getConstant(DrawMode in, const char *&out);
	static bool getConstant(const char *in, AlignMode &out);
	static bool getConstant(AlignMode in, const char *&out);
	static bool getConstant(const char *in, BlendMode &out);
	static bool getConstant(BlendMode in, const char *&out);
	static bool getConstant(const char *in, ColorMode &out);
	static bool getConstant(ColorMode in, const char *&out);
	static bool getConstant(const char *in, LineStyle &out);
	static bool getConstant(LineStyle in, const char *&out);
	static bool getConstant(const char *in, PointStyle &out);
	static bool getConstant(PointStyle in, const char *&out);

	// The second argument is the enum's MAX_ENUM, one above its largest value.
	typedef StringMap<DrawMode, DRAW_MAX_ENUM> DrawModeMap;
	typedef StringMap<AlignMode, ALIGN_MAX_ENUM> AlignModeMap;
	typedef StringMap<BlendMode, BLEND_MAX_ENUM> BlendModeMap;
	typedef StringMap<ColorMode, COLOR_MAX_ENUM> ColorModeMap;
	typedef StringMap<LineStyle, LINE_MAX_ENUM> LineStyleMap;
	typedef StringMap<PointStyle, POINT_MAX_ENUM> PointStyleMap;

private:
	// Each array is the source for the map declared after it.
	static const DrawModeMap::Entry drawModeEntries[];
	static const DrawModeMap drawModes;
	static const AlignModeMap::Entry alignModeEntries[];
	static const AlignModeMap alignModes;
	static const BlendModeMap::Entry blendModeEntries[];
	static const BlendModeMap blendModes;
	static const ColorModeMap::Entry colorModeEntries[];
	static const ColorModeMap colorModes;
	static const LineStyleMap::Entry lineStyleEntries[];
	static const LineStyleMap lineStyles;
	static const PointStyleMap::Entry pointStyleEntries[];
	static const PointStyleMap pointStyles;
};

} // graphics
} // vemo

#endif
