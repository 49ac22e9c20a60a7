// The vertices a quad keeps besides its viewport.
#include "graphics/sdl/Quad.h"

#include <gtest/gtest.h>

#include <cmath>

using vemo::graphics::sdl::Quad;

namespace
{

void expectVertex(const Quad::Vertex &v, float x, float y, float s, float t)
{
	EXPECT_FLOAT_EQ(x, v.x);
	EXPECT_FLOAT_EQ(y, v.y);
	EXPECT_FLOAT_EQ(s, v.s);
	EXPECT_FLOAT_EQ(t, v.t);
	EXPECT_EQ(255, v.r);
	EXPECT_EQ(255, v.a);
}

} // anonymous namespace

TEST(GraphicsQuad, VerticesHoldPositionsAndTextureCoordinates)
{
	Quad q({16, 32, 8, 4}, 64, 64);
	Quad::Viewport v = q.getViewport();
	EXPECT_EQ(16, v.x);
	EXPECT_EQ(32, v.y);
	EXPECT_EQ(8, v.w);
	EXPECT_EQ(4, v.h);
	const Quad::Vertex *vx = q.getVertices();
	// Corners run top left, bottom left, bottom right, top right. Positions start at 0 whatever
	// the viewport's x and y, which enter only s and t: 16 / 64 = 0.25 to (16 + 8) / 64 = 0.375,
	// and 32 / 64 = 0.5 to 36 / 64 = 0.5625.
	expectVertex(vx[0], 0, 0, 0.25f, 0.5f);
	expectVertex(vx[1], 0, 4, 0.25f, 0.5625f);
	expectVertex(vx[2], 8, 4, 0.375f, 0.5625f);
	expectVertex(vx[3], 8, 0, 0.375f, 0.5f);
}

TEST(GraphicsQuad, FlipsSwapTextureCoordinatesAndAccumulate)
{
	Quad q({16, 32, 8, 4}, 64, 64);
	// Fetched once and read after each flip and setViewport below, so both must rewrite the
	// vertices in place.
	const Quad::Vertex *vx = q.getVertices();
	q.flip(true, true);
	expectVertex(vx[0], 0, 0, 0.375f, 0.5625f);
	expectVertex(vx[2], 8, 4, 0.25f, 0.5f);
	expectVertex(vx[1], 0, 4, 0.375f, 0.5f);
	expectVertex(vx[3], 8, 0, 0.25f, 0.5625f);
	// Flipping the same way again restores the quad.
	q.flip(true, true);
	expectVertex(vx[0], 0, 0, 0.25f, 0.5f);
	expectVertex(vx[2], 8, 4, 0.375f, 0.5625f);
	// The first argument swaps s, the second t; positions stay put.
	q.flip(false, true);
	expectVertex(vx[0], 0, 0, 0.25f, 0.5625f);
	expectVertex(vx[1], 0, 4, 0.25f, 0.5f);
	expectVertex(vx[3], 8, 0, 0.375f, 0.5625f);

	// A new viewport discards the flips.
	q.flip(true, false);
	// The 64 x 64 source size is kept from construction: 32 / 64 = 0.5.
	q.setViewport({0, 0, 32, 64});
	expectVertex(vx[0], 0, 0, 0, 0);
	expectVertex(vx[2], 32, 64, 0.5f, 1);
}

TEST(GraphicsQuad, ASourceSizeOfZeroIsNoError)
{
	Quad q({1, 2, 3, 4}, 0, 0);
	// 1 / 0 in floats is infinity, while 0 / 0 below is NaN.
	EXPECT_TRUE(std::isinf(q.getVertices()[0].s));
	EXPECT_TRUE(std::isinf(q.getVertices()[2].t));
	Quad z({0, 0, 3, 4}, 0, 0);
	EXPECT_TRUE(std::isnan(z.getVertices()[0].s));
}
