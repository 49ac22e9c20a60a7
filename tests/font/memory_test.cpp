// Fonts whose glyphs cannot fit in memory.
#include "boot/resources.h"
#include "core/Exception.h"
#include "core/Data.h"
#include "font/freetype/TrueTypeRasterizer.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <chrono>
#include <string>

using namespace vemo;

TEST(FontMemory, HugeSizesAreRefusedBeforeAnyGlyphIsRendered)
{
	const Resource *vera = nullptr;
	for (const Resource *r = resources; r->name != nullptr; r++)
		if (std::string(r->name) == "_vera_ttf")
			vera = r;
	ASSERT_NE(nullptr, vera);

	FT_Library library;
	ASSERT_EQ(0, FT_Init_FreeType(&library));
	MemoryData *data = new MemoryData((void *) vera->data, (int) vera->size);

	for (int size : {4096, 8192, 65535})
	{
		auto start = std::chrono::steady_clock::now();
		// Stays as it is if the constructor succeeds, which then fails the comparison below.
		std::string what = "(nothing thrown)";
		try
		{
			font::freetype::TrueTypeRasterizer r(library, data, size);
		}
		catch (const Exception &e)
		{
			what = e.what();
		}
		double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		EXPECT_EQ("TrueTypeFont Loading error: size " + std::to_string(size) + " is too large for memory\n", what);
		// Measuring is loading a few outlines; rendering even one glyph at 8192 takes longer.
		EXPECT_LT(seconds, 1.0) << size;
		// A constructor that throws never runs its own destructor, so a reference it took must be
		// dropped before the exception leaves; 1 is the test's own.
		EXPECT_EQ(1, data->getReferenceCount()) << size;
	}

	{
		// Size 200 is still accepted. The block destroys the rasterizer before the data is
		// released and the library it was built on is shut down.
		font::freetype::TrueTypeRasterizer ok(library, data, 200);
		EXPECT_EQ(2, data->getReferenceCount());
	}

	data->release();
	FT_Done_FreeType(library);
}
