// Image data on SDL surfaces: decoding, blank images, pixel access and pasting.
#include "boot/resources.h"
#include "core/Exception.h"
#include "image/sdl/Image.h"
#include "image/sdl/ImageData.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace vemo;
using vemo::image::pixel;
using SdlImageData = vemo::image::sdl::ImageData;

namespace
{

// Fixtures are found beside this source through __FILE__: tests/image/imagedata_test.cpp leads to
// tests/image/decode/rgba.png. If the compiler was given a relative path the result is relative
// too, and the working directory matters.
std::string fixture(const std::string &name)
{
	std::string here = __FILE__;
	return here.substr(0, here.rfind('/')) + "/decode/" + name;
}

// A file that cannot be opened records a failure and yields an empty vector. EXPECT is used
// because gtest's ASSERT macros return without a value and so do not compile in a function that
// returns one.
std::vector<char> readfile(const std::string &path)
{
	std::ifstream in(path, std::ios::binary);
	EXPECT_TRUE(in.good()) << path;
	return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The pattern make_fixtures.py draws.
pixel pattern(int x, int y)
{
	// For x and y from 0 to 3 no channel wraps: pattern(3, 3) is 49, 50, 49, 105. A larger picture
	// would need other factors.
	return pixel{(unsigned char) (16 * x + 1), (unsigned char) (16 * y + 2), (unsigned char) (40 + x * y),
				 (unsigned char) (255 - 10 * (x + 4 * y))};
}

// The palette index runs along the diagonals: (1, 0) has index 1 and gives 60, 195, 30, 255. Index
// 0 gives all zeros when keyed, otherwise 0, 255, 30, 255.
pixel paletted(int x, int y, bool keyed)
{
	int i = (x + y) % 4;
	if (keyed && i == 0)
		return pixel{0, 0, 0, 0};
	return pixel{(unsigned char) (60 * i), (unsigned char) (255 - 60 * i), 30, 255};
}

::testing::AssertionResult same(pixel want, pixel got)
{
	// The comparison is of raw bytes, so the colour of a fully transparent pixel has to match as
	// well.
	if (std::memcmp(&want, &got, sizeof(pixel)) == 0)
		return ::testing::AssertionSuccess();
	return ::testing::AssertionFailure() << "want " << (int) want.r << "," << (int) want.g << "," << (int) want.b
										 << "," << (int) want.a << " got " << (int) got.r << "," << (int) got.g << ","
										 << (int) got.b << "," << (int) got.a;
}

// Holds one reference and releases it at the end of the scope.
template <typename T>
struct Ref
{
	T *p;
	// The pointer is taken without a retain: the Ref takes over the reference its object was
	// created with. Do not copy a Ref, since each copy would release that one reference again.
	explicit Ref(T *p) : p(p) {}
	~Ref()
	{
		if (p)
			p->release();
	}
	T *operator->() const { return p; }
	T *get() const { return p; }
};

// Only the library's Exception is turned into text; anything else thrown goes on to gtest and
// fails the test. The fallback text never begins with an expected message, so a missing throw also
// fails the callers' checks.
std::string message(const std::function<void()> &f)
{
	try
	{
		f();
	}
	catch (const Exception &e)
	{
		return e.what();
	}
	return "(nothing thrown)";
}

} // anonymous namespace

TEST(ImageDecode, FixturesGiveTheirPixels)
{
	struct Case
	{
		const char *file;
		pixel (*expect)(int, int);
	};
	const Case cases[] = {
		{"rgba.png", pattern},
		{"rgb.png", [](int x, int y) { pixel p = pattern(x, y); p.a = 255; return p; }},
		// The transparent index ends up fully transparent, colour included.
		{"palette.png", [](int x, int y) { return paletted(x, y, true); }},
		{"palette.gif", [](int x, int y) { return paletted(x, y, false); }},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.file);
		std::vector<char> bytes = readfile(fixture(c.file));
		Ref<MemoryData> data(new MemoryData(bytes.data(), (int) bytes.size()));
		// Declared after data, so it is destroyed first and the encoded bytes outlive the image.
		Ref<SdlImageData> img(new SdlImageData(data.get()));
		ASSERT_EQ(4, img->getWidth());
		ASSERT_EQ(4, img->getHeight());
		EXPECT_EQ(64, img->getSize());
		for (int y = 0; y < 4; y++)
			for (int x = 0; x < 4; x++)
				EXPECT_TRUE(same(c.expect(x, y), img->getPixel(x, y))) << x << "," << y;
		// The data is only read: nobody kept a reference to it.
		EXPECT_EQ(1, data->getReferenceCount());
	}
}

TEST(ImageDecode, MemoryLayoutIsRedInTheHighByte)
{
	std::vector<char> bytes = readfile(fixture("rgba.png"));
	Ref<MemoryData> data(new MemoryData(bytes.data(), (int) bytes.size()));
	Ref<SdlImageData> img(new SdlImageData(data.get()));
	const uint32_t *words = (const uint32_t *) img->getData();
	for (int y = 0; y < 4; y++)
	{
		for (int x = 0; x < 4; x++)
		{
			pixel p = pattern(x, y);
			// Red is widened before the shift because a promoted int would overflow from 128 up.
			// Pixel (0, 0) is 1, 2, 40, 255 and gives 0x010228FF.
			uint32_t want = (uint32_t) p.r << 24 | p.g << 16 | p.b << 8 | p.a;
			EXPECT_EQ(want, words[y * 4 + x]) << x << "," << y;
		}
	}
}

// Every built-in picture decodes to what SDL_image itself makes of it.
TEST(ImageDecode, BuiltInPicturesMatchSdlImage)
{
	int pictures = 0;
	for (const Resource *r = resources; r->name != nullptr; r++)
	{
		std::string name = r->name;
		// The length test comes first: for a shorter name, size() - 4 would wrap around to a huge
		// position.
		if (name.size() < 4 || name.compare(name.size() - 4, 4, "_png") != 0)
			continue;
		SCOPED_TRACE(name);
		pictures++;
		Ref<MemoryData> data(new MemoryData((void *) r->data, r->size));
		Ref<SdlImageData> img(new SdlImageData(data.get()));

		// The final 1 has SDL_image close the stream, so only the surface is left to free.
		SDL_Surface *oracle = IMG_Load_RW(SDL_RWFromConstMem(r->data, r->size), 1);
		ASSERT_NE(nullptr, oracle);
		ASSERT_EQ(oracle->w, img->getWidth());
		ASSERT_EQ(oracle->h, img->getHeight());
		SDL_LockSurface(oracle);
		int wrong = 0;
		for (int y = 0; y < oracle->h; y++)
		{
			for (int x = 0; x < oracle->w; x++)
			{
				Uint8 *at = (Uint8 *) oracle->pixels + y * oracle->pitch + x * oracle->format->BytesPerPixel;
				Uint32 v = 0;
				// Copies just the bytes one pixel has, 3 for a 24-bit picture, into a zeroed word.
				// This also avoids unaligned reads.
				std::memcpy(&v, at, oracle->format->BytesPerPixel);
				pixel want;
				SDL_GetRGBA(v, oracle->format, &want.r, &want.g, &want.b, &want.a);
				pixel got = img->getPixel(x, y);
				// wrong grows only on a mismatch, because && stops early, so at most three pixels
				// are reported for each picture.
				if (std::memcmp(&want, &got, sizeof(pixel)) != 0 && wrong++ < 3)
					ADD_FAILURE() << same(want, got).message() << " at " << x << "," << y;
			}
		}
		SDL_UnlockSurface(oracle);
		SDL_FreeSurface(oracle);
	}
	// The exact count keeps the loop from passing with nothing compared; it has to change along
	// with the set of "_png" resources.
	EXPECT_EQ(24, pictures);
}

TEST(ImageDecode, UndecodableBytesThrow)
{
	std::vector<char> junk = readfile(fixture("junk.bin"));
	std::vector<char> png = readfile(fixture("rgba.png"));
	struct Case
	{
		const char *what;
		void *data;
		int size;
	};
	// The 40 bytes of the cut-off png hold the signature and the whole header chunk (8 + 25 = 33)
	// but no pixel data, so the failure comes after the format is recognised.
	const Case cases[] = {
		{"junk", junk.data(), (int) junk.size()},
		{"a cut-off png", png.data(), 40},
		{"empty", junk.data(), 0},
		{"null", nullptr, 0},
	};
	Ref<image::sdl::Image> module(new image::sdl::Image());
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		Ref<MemoryData> data(new MemoryData(c.data, c.size));
		// Position 0 means the message begins with this text. The delete runs only if the
		// constructor wrongly succeeds, and then keeps the object from leaking.
		EXPECT_EQ(0u, message([&] { delete new SdlImageData(data.get()); }).find("Could not decode image"));
		// The module hands on the same text.
		EXPECT_EQ(0u, message([&] { module->newImageData(data.get())->release(); }).find("Could not decode image"));
	}
}

TEST(ImageBlank, SizesAndContents)
{
	// A zero side is valid and gives no bytes. A width of 16383 makes rows of 65532 bytes, which
	// still fit the 16-bit pitch of an SDL surface.
	const int sizes[][2] = {{4, 3}, {1, 1}, {0, 0}, {0, 5}, {7, 0}, {16383, 1}};
	for (auto &s : sizes)
	{
		SCOPED_TRACE(std::to_string(s[0]) + "x" + std::to_string(s[1]));
		Ref<SdlImageData> img(new SdlImageData(s[0], s[1]));
		EXPECT_EQ(s[0], img->getWidth());
		EXPECT_EQ(s[1], img->getHeight());
		EXPECT_EQ(s[0] * s[1] * 4, img->getSize());
		const unsigned char *b = (const unsigned char *) img->getData();
		int nonzero = 0;
		for (int i = 0; i < img->getSize(); i++)
			nonzero += b[i] != 0;
		EXPECT_EQ(0, nonzero);
	}
}

TEST(ImageBlank, RefusedSizesThrow)
{
	// 20000 pixels need 80000 bytes a row, too many for that pitch. 65536 x 65536 wraps to 0 in 32
	// bits, so a check on the product alone would take it for an empty image.
	const int sizes[][2] = {{-1, 1}, {1, -1}, {INT_MIN, INT_MIN}, {20000, 1}, {1, 70000}, {65536, 65536}, {INT_MAX, 2}};
	for (auto &s : sizes)
	{
		SCOPED_TRACE(std::to_string(s[0]) + "x" + std::to_string(s[1]));
		EXPECT_NE("(nothing thrown)", message([&] { delete new SdlImageData(s[0], s[1]); }));
	}
}

TEST(ImageBlank, ModuleCopiesGivenPixels)
{
	uint32_t words[6] = {0x01020304, 0x05060708, 0, 0xFFFFFFFF, 0x10203040, 0x0A0B0C0D};
	Ref<image::sdl::Image> module(new image::sdl::Image());
	Ref<image::ImageData> img(module->newImageData(3, 2, words));
	EXPECT_EQ(0, std::memcmp(words, img->getData(), sizeof(words)));
	// Pixel (1, 1) is word 1 * 3 + 1 = 4, 0x10203040, read from the high byte down.
	EXPECT_TRUE(same(pixel{0x10, 0x20, 0x30, 0x40}, img->getPixel(1, 1)));
	EXPECT_STREQ("vemo.image.sdl", module->getName());
}

TEST(ImagePixels, RoundTripAndBounds)
{
	Ref<SdlImageData> img(new SdlImageData(3, 2));
	img->setPixel(2, 1, pixel{1, 2, 3, 4});
	EXPECT_TRUE(same(pixel{1, 2, 3, 4}, img->getPixel(2, 1)));
	EXPECT_TRUE(same(pixel{0, 0, 0, 0}, img->getPixel(1, 1)));
	// Word 5, little-endian bytes a, b, g, r.
	const unsigned char *b = (const unsigned char *) img->getData();
	EXPECT_EQ(4, b[20]);
	EXPECT_EQ(3, b[21]);
	EXPECT_EQ(2, b[22]);
	EXPECT_EQ(1, b[23]);

	const int outside[][2] = {{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {INT_MAX, 0}, {INT_MIN, INT_MIN}};
	for (auto &o : outside)
	{
		SCOPED_TRACE(std::to_string(o[0]) + "," + std::to_string(o[1]));
		EXPECT_FALSE(img->inside(o[0], o[1]));
		EXPECT_EQ(0u, message([&] { img->getPixel(o[0], o[1]); }).find("Pixel ("));
		EXPECT_EQ(0u, message([&] { img->setPixel(o[0], o[1], pixel{9, 9, 9, 9}); }).find("Pixel ("));
	}
	// The refused writes must not have reached the one pixel that was set.
	EXPECT_TRUE(same(pixel{1, 2, 3, 4}, img->getPixel(2, 1)));
}

TEST(ImagePaste, ExtremeRectanglesAreClippedQuickly)
{
	Ref<SdlImageData> src(new SdlImageData(2, 2));
	Ref<SdlImageData> dst(new SdlImageData(2, 2));
	// Red numbers the pixels 1 to 4 in row order, and the opaque alpha tells a pasted pixel from a
	// blank one.
	for (int i = 0; i < 4; i++)
		src->setPixel(i % 2, i / 2, pixel{(unsigned char) (i + 1), 0, 0, 255});

	// Rectangles this large would take forever if every pixel of them were tested.
	dst->paste(src.get(), 0, 0, 0, 0, INT_MAX, INT_MAX);
	for (int i = 0; i < 4; i++)
		EXPECT_EQ(i + 1, dst->getPixel(i % 2, i / 2).r);

	Ref<SdlImageData> dst2(new SdlImageData(2, 2));
	// None of these three touches a pixel: the first spans INT_MIN to -2 in its first pair's
	// coordinates, the second starts far past the edge, and the third has a negative width. Adding
	// INT_MAX to INT_MAX as ints would overflow.
	dst2->paste(src.get(), INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
	dst2->paste(src.get(), INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
	dst2->paste(src.get(), -1, -1, 0, 0, INT_MIN, 5);
	for (int i = 0; i < 4; i++)
		EXPECT_EQ(0, dst2->getPixel(i % 2, i / 2).a);

	// The far corner only.
	dst2->paste(src.get(), INT_MIN + 1, INT_MIN + 1, INT_MIN + 2, INT_MIN + 2, INT_MAX, INT_MAX);
	// The paste above draws nothing: INT_MIN + 1 + INT_MAX is 0, so it ends at -1. This one starts
	// at (1, 1) on both sides, which leaves a single pixel, the one with red 4.
	dst2->paste(src.get(), 1, 1, 1, 1, INT_MAX, INT_MAX);
	EXPECT_EQ(4, dst2->getPixel(1, 1).r);
	EXPECT_EQ(0, dst2->getPixel(0, 0).a);
}

TEST(ImageEncode, EmptyContainerOfTheFormat)
{
	Ref<SdlImageData> img(new SdlImageData(2, 2));
	Ref<image::EncodedImageData> e(img->encode(image::EncodedImageData::FORMAT_BMP));
	EXPECT_EQ(nullptr, e->getData());
	EXPECT_EQ(0, e->getSize());
	EXPECT_EQ(image::EncodedImageData::FORMAT_BMP, e->getFormat());
	// Starts as null so that a failed lookup shows up as a mismatch below and not as a read of an
	// unset pointer.
	const char *name = nullptr;
	EXPECT_TRUE(image::EncodedImageData::getConstant(image::EncodedImageData::FORMAT_TGA, name));
	EXPECT_STREQ("tga", name);
	image::EncodedImageData::Format f;
	// Both directions of the lookup report an unknown value by returning false: "png" names no
	// format here, and 0 is not a format either.
	EXPECT_FALSE(image::EncodedImageData::getConstant("png", f));
	EXPECT_FALSE(image::EncodedImageData::getConstant((image::EncodedImageData::Format) 0, name));
}
