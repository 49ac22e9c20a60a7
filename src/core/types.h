/*
 * Numbers the types known to the Lua binding and gives them bit sets that answer "is a" without
 * walking a class tree. TypeBits::of turns a Type into a single bit, and the _T constants of
 * derived types join that bit with their parent's set. A proxy carries such a set in its flags,
 * and the type checks ask whether it contains the wanted one. Script-side names reach the same
 * numbers through the types map.
 */
#ifndef VEMO_CORE_TYPES_H
#define VEMO_CORE_TYPES_H

#include "StringMap.h"

#include <cstdint>

namespace vemo
{

// A value doubles as a bit position in TypeBits, so the numbers must stay below 64, the room in
// two 32-bit words.
enum Type
{
	INVALID_ID = 0,
	OBJECT_ID,
	DATA_ID,
	MODULE_ID,
	FILESYSTEM_FILE_ID,
	FILESYSTEM_FILE_DATA_ID,
	FONT_FONT_DATA_ID,
	FONT_GLYPH_DATA_ID,
	FONT_RASTERIZER_ID,
	GRAPHICS_DRAWABLE_ID,
	GRAPHICS_IMAGE_ID,
	GRAPHICS_QUAD_ID,
	GRAPHICS_GLYPH_ID,
	GRAPHICS_FONT_ID,
	GRAPHICS_PARTICLE_SYSTEM_ID,
	GRAPHICS_SPRITE_BATCH_ID,
	GRAPHICS_VERTEX_BUFFER_ID,
	IMAGE_IMAGE_DATA_ID,
	IMAGE_ENCODED_IMAGE_DATA_ID,
	AUDIO_SOURCE_ID,
	SOUND_SOUND_DATA_ID,
	SOUND_DECODER_ID,
	PHYSICS_WORLD_ID,
	PHYSICS_CONTACT_ID,
	PHYSICS_BODY_ID,
	PHYSICS_SHAPE_ID,
	PHYSICS_CIRCLE_SHAPE_ID,
	PHYSICS_POLYGON_SHAPE_ID,
	PHYSICS_JOINT_ID,
	PHYSICS_MOUSE_JOINT_ID,
	PHYSICS_DISTANCE_JOINT_ID,
	PHYSICS_PRISMATIC_JOINT_ID,
	PHYSICS_REVOLUTE_JOINT_ID,
	PHYSICS_PULLEY_JOINT_ID,
	PHYSICS_GEAR_JOINT_ID,
	THREAD_THREAD_ID,
	MODULE_FILESYSTEM_ID,
	MODULE_IMAGE_ID,
	MODULE_SOUND_ID,
	// Must stay last: its value, 39 here, counts the values above and sizes the map and its entry
	// table.
	TYPE_MAX_ENUM
};

// A set of 39 bits: a type's own bit joined with those of all its ancestors, so
// "is a" is a containment test.
struct TypeBits
{
	// words[0] holds the bits of types 0 to 31, words[1] those from 32 up.
	uint32_t words[2];

	// The empty set, which every set contains.
	constexpr TypeBits() : words{0, 0} {}
	constexpr TypeBits(uint32_t lo, uint32_t hi) : words{lo, hi} {}

	static constexpr TypeBits of(Type t)
	{
		// Each test guards its shift, since shifting a 32-bit value by 32 or more is undefined.
		// PHYSICS_PRISMATIC_JOINT_ID (31) gives {1u << 31, 0} and PHYSICS_REVOLUTE_JOINT_ID (32)
		// gives {0, 1}.
		return TypeBits(t < 32 ? (1u << t) : 0u, t >= 32 ? (1u << (t - 32)) : 0u);
	}
	constexpr TypeBits operator|(TypeBits o) const
	{
		return TypeBits(words[0] | o.words[0], words[1] | o.words[1]);
	}
	// True when every bit of o is in this set.
	constexpr bool contains(TypeBits o) const
	{
		// Not symmetric: in the low word DATA_T is 6 and FILESYSTEM_FILE_DATA_T is 38. 38 & 6 is
		// 6, so file data is Data; 6 & 38 is also 6, not 38, so the reverse fails.
		return (words[0] & o.words[0]) == o.words[0] && (words[1] & o.words[1]) == o.words[1];
	}
	constexpr bool operator==(TypeBits o) const
	{
		return words[0] == o.words[0] && words[1] == o.words[1];
	}
};

// Bit 0, not the empty set, so none of the sets below contains it.
constexpr TypeBits INVALID_T = TypeBits::of(INVALID_ID);
constexpr TypeBits OBJECT_T = TypeBits::of(OBJECT_ID);
constexpr TypeBits DATA_T = TypeBits::of(DATA_ID) | OBJECT_T;
constexpr TypeBits MODULE_T = TypeBits::of(MODULE_ID) | OBJECT_T;

constexpr TypeBits FILESYSTEM_FILE_T = TypeBits::of(FILESYSTEM_FILE_ID) | OBJECT_T;
constexpr TypeBits FILESYSTEM_FILE_DATA_T = TypeBits::of(FILESYSTEM_FILE_DATA_ID) | DATA_T;

constexpr TypeBits FONT_FONT_DATA_T = TypeBits::of(FONT_FONT_DATA_ID) | DATA_T;
constexpr TypeBits FONT_GLYPH_DATA_T = TypeBits::of(FONT_GLYPH_DATA_ID) | DATA_T;
constexpr TypeBits FONT_RASTERIZER_T = TypeBits::of(FONT_RASTERIZER_ID) | OBJECT_T;

constexpr TypeBits GRAPHICS_DRAWABLE_T = TypeBits::of(GRAPHICS_DRAWABLE_ID) | OBJECT_T;
// Inherits through two levels: bits 10, 9 and 1, so an image passes as a drawable and as an
// object.
constexpr TypeBits GRAPHICS_IMAGE_T = TypeBits::of(GRAPHICS_IMAGE_ID) | GRAPHICS_DRAWABLE_T;
constexpr TypeBits GRAPHICS_QUAD_T = TypeBits::of(GRAPHICS_QUAD_ID) | OBJECT_T;
constexpr TypeBits GRAPHICS_GLYPH_T = TypeBits::of(GRAPHICS_GLYPH_ID) | GRAPHICS_DRAWABLE_T;
constexpr TypeBits GRAPHICS_FONT_T = TypeBits::of(GRAPHICS_FONT_ID) | OBJECT_T;
constexpr TypeBits GRAPHICS_PARTICLE_SYSTEM_T = TypeBits::of(GRAPHICS_PARTICLE_SYSTEM_ID) | GRAPHICS_DRAWABLE_T;
constexpr TypeBits GRAPHICS_SPRITE_BATCH_T = TypeBits::of(GRAPHICS_SPRITE_BATCH_ID) | GRAPHICS_DRAWABLE_T;
constexpr TypeBits GRAPHICS_VERTEX_BUFFER_T = TypeBits::of(GRAPHICS_VERTEX_BUFFER_ID) | GRAPHICS_DRAWABLE_T;

constexpr TypeBits IMAGE_IMAGE_DATA_T = TypeBits::of(IMAGE_IMAGE_DATA_ID) | DATA_T;
constexpr TypeBits IMAGE_ENCODED_IMAGE_DATA_T = TypeBits::of(IMAGE_ENCODED_IMAGE_DATA_ID) | DATA_T;

constexpr TypeBits AUDIO_SOURCE_T = TypeBits::of(AUDIO_SOURCE_ID) | OBJECT_T;
constexpr TypeBits SOUND_SOUND_DATA_T = TypeBits::of(SOUND_SOUND_DATA_ID) | DATA_T;
constexpr TypeBits SOUND_DECODER_T = TypeBits::of(SOUND_DECODER_ID);

constexpr TypeBits PHYSICS_WORLD_T = TypeBits::of(PHYSICS_WORLD_ID) | OBJECT_T;
constexpr TypeBits PHYSICS_CONTACT_T = TypeBits::of(PHYSICS_CONTACT_ID) | OBJECT_T;
constexpr TypeBits PHYSICS_BODY_T = TypeBits::of(PHYSICS_BODY_ID) | OBJECT_T;
constexpr TypeBits PHYSICS_SHAPE_T = TypeBits::of(PHYSICS_SHAPE_ID) | OBJECT_T;
constexpr TypeBits PHYSICS_CIRCLE_SHAPE_T = TypeBits::of(PHYSICS_CIRCLE_SHAPE_ID) | PHYSICS_SHAPE_T;
constexpr TypeBits PHYSICS_POLYGON_SHAPE_T = TypeBits::of(PHYSICS_POLYGON_SHAPE_ID) | PHYSICS_SHAPE_T;
constexpr TypeBits PHYSICS_JOINT_T = TypeBits::of(PHYSICS_JOINT_ID) | OBJECT_T;
constexpr TypeBits PHYSICS_MOUSE_JOINT_T = TypeBits::of(PHYSICS_MOUSE_JOINT_ID) | PHYSICS_JOINT_T;
constexpr TypeBits PHYSICS_DISTANCE_JOINT_T = TypeBits::of(PHYSICS_DISTANCE_JOINT_ID) | PHYSICS_JOINT_T;
constexpr TypeBits PHYSICS_PRISMATIC_JOINT_T = TypeBits::of(PHYSICS_PRISMATIC_JOINT_ID) | PHYSICS_JOINT_T;
constexpr TypeBits PHYSICS_REVOLUTE_JOINT_T = TypeBits::of(PHYSICS_REVOLUTE_JOINT_ID) | PHYSICS_JOINT_T;
constexpr TypeBits PHYSICS_PULLEY_JOINT_T = TypeBits::of(PHYSICS_PULLEY_JOINT_ID) | PHYSICS_JOINT_T;
constexpr TypeBits PHYSICS_GEAR_JOINT_T = TypeBits::of(PHYSICS_GEAR_JOINT_ID) | PHYSICS_JOINT_T;

constexpr TypeBits THREAD_THREAD_T = TypeBits::of(THREAD_THREAD_ID) | OBJECT_T;

// Bit 36 falls in the second word while MODULE_T lies in the first, giving {10, 16}. w_gc
// recognises module proxies by the MODULE_T part.
constexpr TypeBits MODULE_FILESYSTEM_T = TypeBits::of(MODULE_FILESYSTEM_ID) | MODULE_T;
constexpr TypeBits MODULE_IMAGE_T = TypeBits::of(MODULE_IMAGE_ID) | MODULE_T;
constexpr TypeBits MODULE_SOUND_T = TypeBits::of(MODULE_SOUND_ID) | MODULE_T;

typedef StringMap<Type, TYPE_MAX_ENUM> TypeMap;

// One entry per Type, in value order.
extern const TypeMap::Entry typeEntries[TYPE_MAX_ENUM];
// Names to types and back.
extern const TypeMap types;

// The bits of a type by its number (INVALID_T for a number out of range).
TypeBits typeBits(Type t);

} // vemo

#endif
