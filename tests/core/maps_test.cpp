// The fixed name maps, the enumeration maps and the type table.
#include "core/EnumMap.h"
#include "core/StringMap.h"
#include "core/types.h"

#include <gtest/gtest.h>

#include <string>

using namespace vemo;

namespace
{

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
	EXPECT_FALSE(map.find(NONE, name));

	c = GREEN;
	EXPECT_FALSE(map.find("blue", c));
	EXPECT_EQ(GREEN, c) << "a miss leaves the caller's value alone";
	EXPECT_FALSE(map.find("re", c)) << "a prefix is no match";
	EXPECT_FALSE(map.find("redd", c));
}

TEST(StringMap, ValueOutOfBoundsIsReportedButStillFoundByName)
{
	const StringMap<Colour, 3>::Entry entries[] = {{"red", RED}};
	StringMap<Colour, 3> map(entries);

	testing::internal::CaptureStdout();
	bool added = map.add("out", OUT);
	std::string printed = testing::internal::GetCapturedStdout();

	EXPECT_FALSE(added);
	EXPECT_EQ("\nConstant out out of bounds with 3!\n", printed);
	Colour c = NONE;
	EXPECT_TRUE(map.find("out", c));
	EXPECT_EQ(OUT, c);
	const char *name = nullptr;
	EXPECT_FALSE(map.find(OUT, name));
}

TEST(StringMap, Djb2HashesSignedBytes)
{
	EXPECT_EQ(5381u, (StringMap<Colour, 3>::djb2("")));
	EXPECT_EQ(5381u * 33 + 'a', (StringMap<Colour, 3>::djb2("a")));
	// A byte of 0xE9 counts as -23.
	EXPECT_EQ(5381u * 33 - 23u, (StringMap<Colour, 3>::djb2("\xE9")));
}

TEST(StringMap, FullMapStoresNothingMore)
{
	const StringMap<Colour, 1>::Entry entries[] = {{"a", NONE}, {"b", NONE}};
	StringMap<Colour, 1> map(entries);
	EXPECT_FALSE(map.add("c", NONE)) << "both records are taken";
	Colour c = RED;
	EXPECT_FALSE(map.find("c", c));
	EXPECT_TRUE(map.find("a", c));
}

enum Framework { F0, F1, F2, F3, F600 = 600 };
enum Platform { P0, P1, P2, P3, P600 = 600 };

TEST(EnumMap, BothDirectionsWithinBounds)
{
	const EnumMap<Framework, Platform, 8>::Entry entries[] = {{F1, P1}, {F2, P3}};
	EnumMap<Framework, Platform, 8> map(entries);

	Framework f = F0;
	EXPECT_TRUE(map.find(P3, f));
	EXPECT_EQ(F2, f);
	Platform p = P0;
	EXPECT_TRUE(map.find(F2, p));
	EXPECT_EQ(P3, p);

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
	EXPECT_EQ(6, FONT_FONT_DATA_ID);
	EXPECT_EQ(21, SOUND_DECODER_ID);
	EXPECT_EQ(39, TYPE_MAX_ENUM);
	Type t = OBJECT_ID;
	EXPECT_FALSE(types.find("Nothing", t));
	EXPECT_FALSE(types.find("object", t)) << "names are case-sensitive";
}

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
		EXPECT_EQ(0u, typeBits((Type) i).words[1] >> 7) << i;
	}
}

} // anonymous namespace
