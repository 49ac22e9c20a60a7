// The fixed name maps, the enumeration maps and the type table.
#include "core/EnumMap.h"
#include "core/StringMap.h"
#include "core/types.h"
#include "audio/Source.h"
#include "event/Event.h"
#include "filesystem/File.h"
#include "graphics/Graphics.h"
#include "graphics/Image.h"
#include "image/EncodedImageData.h"
#include "joystick/Joystick.h"
#include "keyboard/Keyboard.h"
#include "mouse/Mouse.h"
#include "physics/Joint.h"
#include "physics/Shape.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace vemo;

namespace
{

// OUT is 3, the first value that does not fit a map of size 3.
enum Colour { NONE, RED, GREEN, OUT };

TEST(StringMap, FindsByNameAndByValue)
{
	const StringMap<Colour, 3>::Entry entries[] = {{"red", RED}, {"green", GREEN}};
	StringMap<Colour, 3> map(entries);

	Colour c = NONE;
	EXPECT_TRUE(map.find("red", c));
	EXPECT_EQ(RED, c);
	EXPECT_TRUE(map.find("green", c));
	EXPECT_EQ(GREEN, c);

	const char *name = nullptr;
	EXPECT_TRUE(map.find(GREEN, name));
	EXPECT_STREQ("green", name);
	// NONE is within bounds but has no entry, so the look-up by value has to notice an empty
	// place.
	EXPECT_FALSE(map.find(NONE, name));

	c = GREEN;
	EXPECT_FALSE(map.find("blue", c));
	EXPECT_EQ(GREEN, c) << "a miss leaves the caller's value alone";
	// Neither a shorter nor a longer key may match "red"; the comparison has to cover the whole
	// name.
	EXPECT_FALSE(map.find("re", c)) << "a prefix is no match";
	EXPECT_FALSE(map.find("redd", c));
}

TEST(StringMap, ValueOutOfBoundsIsReportedButStillFoundByName)
{
	const StringMap<Colour, 3>::Entry entries[] = {{"red", RED}};
	StringMap<Colour, 3> map(entries);

	// add() reports a value out of bounds on standard output, so the output is captured to check
	// its exact text.
	testing::internal::CaptureStdout();
	bool added = map.add("out", OUT);
	std::string printed = testing::internal::GetCapturedStdout();

	EXPECT_FALSE(added);
	EXPECT_EQ("\nConstant out out of bounds with 3!\n", printed);
	Colour c = NONE;
	// A false result from add() does not mean the name was dropped: it is stored for look-ups by
	// name, and only the way from value to name is missing.
	EXPECT_TRUE(map.find("out", c));
	EXPECT_EQ(OUT, c);
	const char *name = nullptr;
	EXPECT_FALSE(map.find(OUT, name));
}

// The hash starts at 5381 and, for each byte, multiplies by 33 and adds the byte. For "a" that is
// 177573 + 97 = 177670; for the byte 0xE9, taken as signed, it is 177573 - 23 = 177550. Reading
// bytes as unsigned would move names with high bytes to other slots.
TEST(StringMap, Djb2HashesSignedBytes)
{
	EXPECT_EQ(5381u, (StringMap<Colour, 3>::djb2("")));
	EXPECT_EQ(5381u * 33 + 'a', (StringMap<Colour, 3>::djb2("a")));
	// A byte of 0xE9 counts as -23.
	EXPECT_EQ(5381u * 33 - 23u, (StringMap<Colour, 3>::djb2("\xE9")));
}

// A map of size 1 has two records, and two names for the same value fill both. Looking up an
// absent name must still end, although no empty record is left to stop the probing.
TEST(StringMap, FullMapStoresNothingMore)
{
	const StringMap<Colour, 1>::Entry entries[] = {{"a", NONE}, {"b", NONE}};
	StringMap<Colour, 1> map(entries);
	EXPECT_FALSE(map.add("c", NONE)) << "both records are taken";
	Colour c = RED;
	EXPECT_FALSE(map.find("c", c));
	EXPECT_TRUE(map.find("a", c));
}

// Names no map holds, among them near misses of real ones.
const char *const unknownNames[] = {"", "x", "Imag", "Images", "image ", "fil", "fill ", "KP0", "kp", "nil",
	"lshift2", "\xE9", "a very long name that no enumeration has", "Object\x01"};

// The hashed look-up gives what the scan in slot order gives, for every name of the map and
// for the unknown ones.
template <typename T, unsigned SIZE>
void expectHashedFindAsScan(const StringMap<T, SIZE> &map, const typename StringMap<T, SIZE>::Entry *entries,
	size_t count, const char *what)
{
	std::vector<const char *> names(std::begin(unknownNames), std::end(unknownNames));
	for (size_t i = 0; i < count; i++)
		names.push_back(entries[i].key);
	for (const char *name : names)
	{
		// Both results start at the same value, so after a miss the comparison also shows whether
		// either look-up wrote to its output.
		T hashed = (T) 0, scanned = (T) 0;
		bool foundHashed = map.find(name, hashed);
		bool foundScanned = map.findInSlotOrder(name, scanned);
		EXPECT_EQ(foundScanned, foundHashed) << what << " " << name;
		EXPECT_EQ(scanned, hashed) << what << " " << name;
	}
}

TEST(StringMap, HashedFindAnswersAsTheScanForEveryMap)
{
	using event::Event;
	using filesystem::File;
	using joystick::Joystick;
	using keyboard::Keyboard;
	using mouse::Mouse;
	// The count limits the reads of entries in the helper, so it must not exceed the length of the
	// table passed with it.
	expectHashedFindAsScan(types, typeEntries, TYPE_MAX_ENUM, "types");
	expectHashedFindAsScan(Event::types, Event::typeEntries, std::size(Event::typeEntries), "event types");
	expectHashedFindAsScan(Event::buttons, Event::buttonEntries, std::size(Event::buttonEntries), "event buttons");
	expectHashedFindAsScan(Event::keys, Event::keyEntries, std::size(Event::keyEntries), "event keys");
	expectHashedFindAsScan(Keyboard::keys, Keyboard::keyEntries, std::size(Keyboard::keyEntries), "keys");
	expectHashedFindAsScan(Mouse::buttons, Mouse::buttonEntries, std::size(Mouse::buttonEntries), "buttons");
	expectHashedFindAsScan(Joystick::hats, Joystick::hatEntries, std::size(Joystick::hatEntries), "hats");
	expectHashedFindAsScan(File::modes, File::modeEntries, File::MODE_MAX_ENUM, "file modes"); // one name a mode
}

// The maps a class keeps to itself, through its look-ups: every name that a value gives
// leads back to that value, and unknown names are not found.
template <typename T>
void expectRoundTrips(int count, const char *what)
{
	for (int v = 0; v < count; v++)
	{
		const char *name = nullptr;
		// Values without a name are skipped; this test asks only that the names given out lead
		// back.
		if (!T::getConstant((typename T::Value) v, name))
			continue;
		// back starts at a value other than v: 1 when v is 0, otherwise 0. A look-up that returned
		// true without writing its output would fail the comparison below.
		typename T::Value back = (typename T::Value) (v == 0 ? 1 : 0);
		EXPECT_TRUE(T::getConstant(name, back)) << what << " " << name;
		EXPECT_EQ(v, (int) back) << what << " " << name;
	}
	for (const char *name : unknownNames)
	{
		// The last value serves as the marker here, so a miss that wrote 0 to the output would be
		// noticed in an enumeration of two or more values.
		typename T::Value untouched = (typename T::Value) (count - 1);
		EXPECT_FALSE(T::getConstant(name, untouched)) << what << " " << name;
		EXPECT_EQ(count - 1, (int) untouched) << what << " " << name;
	}
}

// Binds one class and one of its enumerations together. Graphics overloads getConstant for several
// enumerations, and expectRoundTrips needs a single Value type to choose between them.
template <typename C, typename V>
struct Lookup
{
	typedef V Value;
	static bool getConstant(const char *in, V &out) { return C::getConstant(in, out); }
	static bool getConstant(V in, const char *&out) { return C::getConstant(in, out); }
};

TEST(StringMap, PrivateMapsFindEveryNameTheyGive)
{
	using graphics::Graphics;
	using graphics::Image;
	// The MAX_ENUM values are exclusive upper bounds, so an enumerator added before one of them is
	// covered without a change here.
	expectRoundTrips<Lookup<Graphics, Graphics::DrawMode>>(Graphics::DRAW_MAX_ENUM, "draw modes");
	expectRoundTrips<Lookup<Graphics, Graphics::AlignMode>>(Graphics::ALIGN_MAX_ENUM, "align modes");
	expectRoundTrips<Lookup<Graphics, Graphics::BlendMode>>(Graphics::BLEND_MAX_ENUM, "blend modes");
	expectRoundTrips<Lookup<Graphics, Graphics::ColorMode>>(Graphics::COLOR_MAX_ENUM, "color modes");
	expectRoundTrips<Lookup<Graphics, Graphics::LineStyle>>(Graphics::LINE_MAX_ENUM, "line styles");
	expectRoundTrips<Lookup<Graphics, Graphics::PointStyle>>(Graphics::POINT_MAX_ENUM, "point styles");
	expectRoundTrips<Lookup<Image, Image::FilterMode>>(Image::FILTER_MAX_ENUM, "filter modes");
	expectRoundTrips<Lookup<Image, Image::WrapMode>>(Image::WRAP_MAX_ENUM, "wrap modes");
	expectRoundTrips<Lookup<image::EncodedImageData, image::EncodedImageData::Format>>(
		image::EncodedImageData::FORMAT_MAX_ENUM, "formats");
	expectRoundTrips<Lookup<audio::Source, audio::Source::Type>>(audio::Source::TYPE_MAX_ENUM, "source types");
	expectRoundTrips<Lookup<physics::Shape, physics::Shape::Type>>(physics::Shape::SHAPE_MAX_ENUM, "shape types");
	expectRoundTrips<Lookup<physics::Joint, physics::Joint::Type>>(physics::Joint::JOINT_MAX_ENUM, "joint types");
}

// Small maps of random names collide often, fill up, wrap around the end of the records and
// repeat names; the hashed look-up still gives the scan's answer.
TEST(StringMap, HashedFindAnswersAsTheScanUnderCollisions)
{
	// The fixed seed gives the same sequence on each run, so a failing round can be repeated.
	std::mt19937 random(22);
	std::vector<std::string> pool;
	for (int i = 0; i < 64; i++)
	{
		std::string name;
		// One to three letters from a to d allow only 4 + 16 + 64 = 84 names, so 64 draws are
		// likely to contain repeats.
		for (int n = 1 + (int) (random() % 3); n > 0; n--)
			name += (char) ('a' + random() % 4);
		pool.push_back(name);
	}
	// Bytes above 0x7F bring the signed hashing into the comparison as well.
	pool.push_back("\xE9\x80");
	enum Slot { S0, S1, S2, S3, S4, S5, S6, S7 }; // S4 and above are out of the map's bounds
	for (int round = 0; round < 300; round++)
	{
		typedef StringMap<Slot, 4> Map; // 8 records
		// "red" cannot come from the pool, whose letters stop at d, so it holds a record of its
		// own from the start.
		const Map::Entry first[] = {{"red", S1}};
		Map map(first);
		// Values 4 and 5 make add() print its out-of-bounds message; the output is captured and
		// dropped to keep the test log readable.
		testing::internal::CaptureStdout();
		// Up to 9 more names follow "red", so as many as 10 are offered to 8 records. Some rounds
		// leave the map nearly empty and others try to overfill it.
		for (int n = (int) (random() % 10); n > 0; n--)
			map.add(pool[random() % pool.size()].c_str(), (Slot) (random() % 6));
		testing::internal::GetCapturedStdout();
		for (const std::string &name : pool)
		{
			Slot hashed = S0, scanned = S0;
			// The scan in slot order is the reference. The value is compared too, because a
			// repeated name can be stored with different values and both look-ups must pick the
			// same one.
			EXPECT_EQ(map.findInSlotOrder(name.c_str(), scanned), map.find(name.c_str(), hashed)) << name;
			EXPECT_EQ(scanned, hashed) << name;
		}
	}
}

// 600 lies beyond the bounds of both map sizes used below, 8 and 512.
enum Framework { F0, F1, F2, F3, F600 = 600 };
enum Platform { P0, P1, P2, P3, P600 = 600 };

TEST(EnumMap, BothDirectionsWithinBounds)
{
	// The second pair joins different numbers, 2 and 3, so a map that mixed up its two directions
	// would not pass.
	const EnumMap<Framework, Platform, 8>::Entry entries[] = {{F1, P1}, {F2, P3}};
	EnumMap<Framework, Platform, 8> map(entries);

	Framework f = F0;
	EXPECT_TRUE(map.find(P3, f));
	EXPECT_EQ(F2, f);
	Platform p = P0;
	EXPECT_TRUE(map.find(F2, p));
	EXPECT_EQ(P3, p);

	// 0 is within bounds but has no entry, 8 is the first value past the end and -1 lies below the
	// range. Each must miss in both directions and leave the output as it was.
	for (int v : {0, 8, -1})
	{
		Framework ff = F3;
		Platform pp = P2;
		EXPECT_FALSE(map.find((Platform) v, ff)) << v;
		EXPECT_FALSE(map.find((Framework) v, pp)) << v;
		EXPECT_EQ(F3, ff);
		EXPECT_EQ(P2, pp);
	}
}

// Each direction is indexed by the value being looked up. F3 is 3 and fits into 512 places, so it
// can give back P600; 600 does not fit as an index, so the way back finds nothing.
TEST(EnumMap, OneSideOutOfRangeStillMapsTheOtherWay)
{
	const EnumMap<Framework, Platform, 512>::Entry entries[] = {{F3, P600}};
	EnumMap<Framework, Platform, 512> map(entries);
	Platform p = P0;
	EXPECT_TRUE(map.find(F3, p));
	EXPECT_EQ(P600, p);
	Framework f = F0;
	EXPECT_FALSE(map.find(P600, f));
}

TEST(Types, NamesAndNumbers)
{
	struct { const char *name; Type type; } cases[] = {
		{"Invalid", INVALID_ID}, {"Object", OBJECT_ID}, {"FontData", FONT_FONT_DATA_ID},
		{"Decoder", SOUND_DECODER_ID}, {"Thread", THREAD_THREAD_ID}, {"sound", MODULE_SOUND_ID},
	};
	for (auto &c : cases)
	{
		Type t = INVALID_ID;
		EXPECT_TRUE(types.find(c.name, t)) << c.name;
		EXPECT_EQ(c.type, t) << c.name;
		const char *name = nullptr;
		EXPECT_TRUE(types.find(c.type, name));
		EXPECT_STREQ(c.name, name);
	}
	// These numbers are fixed on purpose: inserting or removing a type ahead of them shifts the
	// numbers and fails here.
	EXPECT_EQ(6, FONT_FONT_DATA_ID);
	EXPECT_EQ(21, SOUND_DECODER_ID);
	EXPECT_EQ(39, TYPE_MAX_ENUM);
	Type t = OBJECT_ID;
	EXPECT_FALSE(types.find("Nothing", t));
	EXPECT_FALSE(types.find("object", t)) << "names are case-sensitive";
}

// a.contains(b) asks whether a holds the bits of b. A derived type carries its ancestors' bits
// along with its own, so a circle shape contains a shape but not the other way round.
TEST(Types, BitsHoldEveryAncestor)
{
	EXPECT_TRUE(PHYSICS_CIRCLE_SHAPE_T.contains(PHYSICS_SHAPE_T));
	EXPECT_TRUE(PHYSICS_CIRCLE_SHAPE_T.contains(OBJECT_T));
	EXPECT_FALSE(PHYSICS_SHAPE_T.contains(PHYSICS_CIRCLE_SHAPE_T));
	EXPECT_TRUE(GRAPHICS_IMAGE_T.contains(GRAPHICS_DRAWABLE_T));
	EXPECT_FALSE(GRAPHICS_QUAD_T.contains(GRAPHICS_DRAWABLE_T));
	EXPECT_TRUE(MODULE_IMAGE_T.contains(MODULE_T));
	EXPECT_TRUE(FONT_FONT_DATA_T.contains(DATA_T));
	// Decoder has its own bit only.
	EXPECT_EQ(TypeBits(1u << 21, 0), SOUND_DECODER_T);
	EXPECT_FALSE(SOUND_DECODER_T.contains(OBJECT_T));
	// Types past 31 live in the second word.
	EXPECT_EQ(TypeBits(1u << 1 | 1u << 3, 1u << (38 - 32)), MODULE_SOUND_T);
	for (int i = 0; i < TYPE_MAX_ENUM; i++)
	{
		EXPECT_TRUE(typeBits((Type) i).contains(TypeBits::of((Type) i))) << i;
		// With 39 types, the second word uses bits 0 to 6 for types 32 to 38; anything from bit 7
		// up would belong to no type.
		EXPECT_EQ(0u, typeBits((Type) i).words[1] >> 7) << i;
	}
}

} // anonymous namespace
