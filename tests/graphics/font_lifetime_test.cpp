// Who keeps fonts alive: the renderer's one reference to its current font, the glyphs'
// references to their glyph data.
#include "screen.h"

#include "font/FontData.h"
#include "graphics/sdl/Graphics.h"

using namespace graphicstest;
using vemo::graphics::sdl::instance;

namespace
{

// Holders of glyph data 65 of the font data in the global `fd`: the font data itself and
// the glyph of every live font made from it.
int holders(Runtime &rt)
{
	lua_getglobal(rt.L, "fd");
	auto *fd = vemo::luax_checktype<vemo::font::FontData>(rt.L, -1, "FontData", vemo::FONT_FONT_DATA_T);
	lua_pop(rt.L, 1);
	return fd->getGlyphData(65)->getReferenceCount();
}

} // anonymous namespace

TEST(GraphicsFontLifetime, TheCurrentFontOutlivesItsLuaValue)
{
	Runtime rt;
	ASSERT_TRUE(rt.run("local f = vemo.graphics.newFont(12) vemo.graphics.setFont(f) vemo.graphics.setFont(f)"
					   " f = nil collectgarbage() collectgarbage()"));
	ASSERT_NE(nullptr, instance->getFont());
	EXPECT_EQ(1, instance->getFont()->getReferenceCount());
	ASSERT_TRUE(rt.run("vemo.graphics.print('Still here', 10, 10)"));
	EXPECT_GT(litPixels(SDL_GetVideoSurface()), 20);

	// getFont hands out a reference of its own.
	// (print looked the font up once too: that value is collected first.)
	ASSERT_TRUE(rt.run("collectgarbage() collectgarbage() held = vemo.graphics.getFont()"));
	EXPECT_EQ(2, instance->getFont()->getReferenceCount());
	ASSERT_TRUE(rt.run("held = nil collectgarbage() collectgarbage()"));
	EXPECT_EQ(1, instance->getFont()->getReferenceCount());

	instance->setFont(nullptr);
	EXPECT_EQ(nullptr, instance->getFont());
	ASSERT_TRUE(rt.run("assert(select('#', vemo.graphics.getFont()) == 0)"));
}

TEST(GraphicsFontLifetime, AFontReplacedBySetFontIsDestroyed)
{
	Runtime rt;
	ASSERT_TRUE(rt.run("fd = vemo.font.newFontData(vemo.font.newRasterizer(vemo._vera_ttf, 12))"));
	EXPECT_EQ(1, holders(rt));

	// A font made by setFont from a source is held by the renderer alone.
	ASSERT_TRUE(rt.run("for i = 1, 5 do vemo.graphics.setFont(fd) end collectgarbage() collectgarbage()"));
	EXPECT_EQ(2, holders(rt));

	// ... unless a value returned by getFont still holds it.
	ASSERT_TRUE(rt.run("held = vemo.graphics.getFont() vemo.graphics.setFont(fd) collectgarbage()"));
	EXPECT_EQ(3, holders(rt));
	ASSERT_TRUE(rt.run("held = nil collectgarbage() collectgarbage()"));
	EXPECT_EQ(2, holders(rt));

	// A font made by newFont belongs to its Lua value.
	ASSERT_TRUE(rt.run("local f = vemo.graphics.newFont(fd) collectgarbage()"));
	ASSERT_TRUE(rt.run("collectgarbage() collectgarbage()"));
	EXPECT_EQ(2, holders(rt));
}
