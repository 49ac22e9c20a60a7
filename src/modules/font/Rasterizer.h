#ifndef VEMO_FONT_RASTERIZER_H
#define VEMO_FONT_RASTERIZER_H

#include "core/Object.h"
#include "font/GlyphData.h"

namespace vemo
{
namespace font
{

// A source of glyphs at one size; every metric is in whole pixels.
class Rasterizer : public Object
{
public:
	Rasterizer();
	virtual ~Rasterizer();

	virtual int getHeight() const;
	virtual int getAdvance() const;
	virtual int getAscent() const;
	virtual int getDescent() const;

	// Distance between lines.
	virtual int getLineHeight() const = 0;
	// A new GlyphData for the code, count 1, owned by the caller. Throws Exception when
	// the glyph cannot be made.
	virtual GlyphData *getGlyphData(unsigned short glyph) const = 0;
	virtual int getNumGlyphs() const = 0;

protected:
	int advance;
	int ascent;
	int descent;
	int height;
};

} // font
} // vemo

#endif
