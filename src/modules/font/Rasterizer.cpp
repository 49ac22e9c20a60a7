/*
 * Stores the metrics shared by all rasterisers; they start at 0, and one a subclass's constructor
 * leaves unset stays 0.
 */
#include "Rasterizer.h"

namespace vemo
{
namespace font
{

Rasterizer::Rasterizer() : advance(0), ascent(0), descent(0), height(0)
{
}

Rasterizer::~Rasterizer()
{
}

int Rasterizer::getHeight() const
{
	return height;
}

int Rasterizer::getAdvance() const
{
	return advance;
}

int Rasterizer::getAscent() const
{
	return ascent;
}

int Rasterizer::getDescent() const
{
	return descent;
}

} // font
} // vemo
