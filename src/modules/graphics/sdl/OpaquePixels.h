#ifndef VEMO_GRAPHICS_SDL_OPAQUEPIXELS_H
#define VEMO_GRAPHICS_SDL_OPAQUEPIXELS_H

#include <SDL/SDL.h>

#include <memory>
#include <vector>

namespace vemo
{
namespace graphics
{
namespace sdl
{

// The opaque pixels of a source surface that blit blends itself, cut ahead of time to the
// screen's 5, 6 and 5 bits. At alpha 255 SDL's blend gives each channel of the source cut
// to the screen's bits, plus one when the bits cut off are all ones and the cut value is
// below the screen's: the cut pixel and the channels that may take the one are kept per
// pixel, so an opaque pixel costs three comparisons instead of a blend. Made from the
// pixels as they are; whoever changes them makes it again.
class OpaquePixels
{
public:
	// Empty when blit would not blend src itself, or src has no run of opaque pixels long
	// enough to gain from this.
	explicit OpaquePixels(const SDL_Surface *src);

	// src's, or null when they would be empty or there is no memory for them: blit then
	// blends every pixel of src, with the same bytes.
	static std::unique_ptr<OpaquePixels> of(const SDL_Surface *src);

	bool empty() const { return rows.empty(); }

	// The carry bit of an opaque pixel.
	static constexpr Uint16 OPAQUE_BIT = 0x8000;

	// How blit draws a row of the source.
	enum RowKind : unsigned char
	{
		ROW_BLENDED, // as it did without this
		ROW_MIXED,   // block by block: the opaque blocks cut, the others blended
		ROW_OPAQUE,  // every pixel opaque: all cut
	};

	int getWidth() const { return width; }
	int getHeight() const { return height; }
	RowKind getRow(int y) const { return (RowKind) rows[y]; }
	// The number of rows from y on, y included, of y's kind.
	int getRun(int y) const { return runs[y]; }
	// Row y from column x: the cut pixels, and per pixel the channels' bits (0x0800, 0x0020,
	// 0x0001) that may take the one, with 0x8000 when the pixel is opaque.
	const Uint16 *getCut(int x, int y) const { return cut.data() + (size_t) y * width + x; }
	const Uint16 *getCarry(int x, int y) const { return carry.data() + (size_t) y * width + x; }

private:
	int width = 0;
	int height = 0;
	std::vector<unsigned char> rows;
	std::vector<int> runs;
	std::vector<Uint16> cut;
	std::vector<Uint16> carry;
};

} // sdl
} // graphics
} // vemo

#endif
