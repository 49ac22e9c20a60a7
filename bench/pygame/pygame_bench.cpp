// vemo against pygame on the same scenes, each frame clearing the screen, drawing and
// presenting: an empty frame; a full-screen opaque background image; a map of 16x16 opaque
// tiles drawn from quads covering the screen; 100 prints of one unchanging 40-character
// line in the built-in font at 12 pixels; 100 prints of it as text that could change every
// frame (pygame renders it each time); 2000 draws of a 32x32 image with per-pixel alpha;
// 2000 of an 8x8 one; and a mixed frame of the background, 200 of the 32x32 images and 50
// of the lines. At 320x240 and at 1280x720, the screen size a game's conf sets. Both run
// under the dummy video driver, back to back in alternating rounds; each round times many
// frames (CPU time of the process) and keeps the median frame, and the report gives the
// median of the rounds' medians and vemo/pygame per scene.
//
//   pygame_bench [rounds] [frames]
#include "../harness.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace
{

const char *SCENES[] = {"empty", "background", "tiles", "line", "texts", "images32", "images8", "mixed"};

const int SIZES[][2] = {{320, 240}, {1280, 720}};

// Defines the scenes for a screen of W x H, set as the game's conf sets it.
const char SETUP[] = R"(
	local g = vemo.graphics
	assert(g.setMode(W, H, false, true, 0))
	local function pattern(w, h, opaque)
		local d = vemo.image.newImageData(w, h)
		d:mapPixel(function(x, y)
			return (x * 37) % 256, (y * 53) % 256, (x * y * 11) % 256, opaque and 255 or ((x + y) * 29) % 256
		end)
		return g.newImage(d)
	end
	local backdrop, sheet = pattern(W, H, true), pattern(64, 64, true)
	local quads = {}
	for i = 0, 15 do quads[i] = g.newQuad((i % 4) * 16, math.floor(i / 4) * 16, 16, 16, 64, 64) end
	local map, mapx, mapy = {}, {}, {}
	for y = 0, math.floor(H / 16) - 1 do
		for x = 0, math.floor(W / 16) - 1 do
			map[#map + 1] = quads[(x * 7 + y * 3) % 16]
			mapx[#map], mapy[#map] = x * 16, y * 16
		end
	end
	local img32, img8 = pattern(32, 32), pattern(8, 8)
	local LINE = "Sphinx of black quartz, judge my vow now"
	assert(#LINE == 40)
	local clear, present, draw, drawq, print = g.clear, g.present, g.draw, g.drawq, g.print
	print("", 0, 0) -- installs the built-in font at 12 pixels
	print = g.print
	local count = #map
	function empty() clear() present() end
	function background() clear() draw(backdrop, 0, 0) present() end
	function tiles() clear() for i = 1, count do drawq(sheet, map[i], mapx[i], mapy[i]) end present() end
	function line() clear() for i = 1, 100 do print(LINE, 0, i % (H - 20)) end present() end
	texts = line
	function images32() clear() for i = 1, 2000 do draw(img32, i % (W - 32), (i * 7) % (H - 32)) end present() end
	function images8() clear() for i = 1, 2000 do draw(img8, i % (W - 8), (i * 7) % (H - 8)) end present() end
	function mixed()
		clear()
		draw(backdrop, 0, 0)
		for i = 1, 200 do draw(img32, i % (W - 32), (i * 7) % (H - 32)) end
		for i = 1, 50 do print(LINE, 0, i % (H - 20)) end
		present()
	end
)";

double cpu()
{
	timespec t;
	clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
	return t.tv_sec + t.tv_nsec * 1e-9;
}

double median(std::vector<double> v)
{
	if (v.empty())
		return 0;
	std::sort(v.begin(), v.end());
	size_t n = v.size();
	return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One round of vemo: the median frame of each scene, in milliseconds.
std::map<std::string, double> vemoRound(lua_State *L, int frames)
{
	std::map<std::string, double> out;
	for (const char *scene : SCENES)
	{
		std::vector<double> times;
		for (int f = 0; f < frames + 2; f++)
		{
			double t0 = cpu();
			bench::call(L, scene);
			double t1 = cpu();
			if (f >= 2)
				times.push_back((t1 - t0) * 1000.0);
		}
		out[scene] = median(times);
	}
	return out;
}

// One round of pygame, run by Debian's own Python: scene -> milliseconds.
std::map<std::string, double> pygameRound(int frames, int w, int h)
{
	std::string cmd = std::string("/usr/bin/python3 '") + PEER_SCRIPT + "' '" + VERA_TTF + "' " + std::to_string(frames)
					  + " " + std::to_string(w) + " " + std::to_string(h);
	FILE *p = popen(cmd.c_str(), "r");
	std::map<std::string, double> out;
	if (p == nullptr)
		return out;
	char name[64];
	double ms;
	while (fscanf(p, "%63s %lf", name, &ms) == 2)
		out[name] = ms;
	if (pclose(p) != 0)
		out.clear();
	return out;
}

} // anonymous namespace

int main(int argc, char **argv)
{
	int rounds = argc > 1 ? atoi(argv[1]) : 7;
	int frames = argc > 2 ? atoi(argv[2]) : 40;
	const char *modules[] = {"vemo.filesystem", "vemo.image", "vemo.font", "vemo.graphics", nullptr};
	lua_State *L = bench::newState(modules);

	printf("vemo against pygame, median of %d rounds of %d frames, CPU ms per frame (clear, draws, present)\n",
		   rounds, frames);
	for (const auto &size : SIZES)
	{
		lua_pushinteger(L, size[0]);
		lua_setglobal(L, "W");
		lua_pushinteger(L, size[1]);
		lua_setglobal(L, "H");
		bench::run(L, SETUP);

		std::map<std::string, std::vector<double>> vemo, pygame;
		for (int r = 0; r < rounds; r++)
		{
			// Alternate which goes first, so that neither always meets a warmer machine.
			std::map<std::string, double> v, p;
			if (r % 2 == 0)
				v = vemoRound(L, frames), p = pygameRound(frames, size[0], size[1]);
			else
				p = pygameRound(frames, size[0], size[1]), v = vemoRound(L, frames);
			if (p.empty())
			{
				fprintf(stderr, "pygame_bench: the pygame scenes did not run (is python3-pygame installed?)\n");
				return 1;
			}
			for (auto &e : v)
				vemo[e.first].push_back(e.second);
			for (auto &e : p)
				pygame[e.first].push_back(e.second);
		}

		printf("\n%dx%d\n%-11s %9s %9s %7s   %s\n", size[0], size[1], "scene", "vemo", "pygame", "ratio",
			   "ratio per round");
		for (const char *scene : SCENES)
		{
			double v = median(vemo[scene]), p = median(pygame[scene]);
			printf("%-11s %9.4f %9.4f %7.2f  ", scene, v, p, v / p);
			// The spread of the rounds shows the noise of a shared machine.
			for (int r = 0; r < rounds; r++)
				printf(" %.2f", vemo[scene][r] / pygame[scene][r]);
			printf("\n");
		}
		fflush(stdout);
		// The next size's images replace these.
		lua_gc(L, LUA_GCCOLLECT, 0);
	}
	printf("\n(pygame: the 32-bit screen set_mode gives, images convert()'d or convert_alpha()'d, batches drawn\n"
		   " with Surface.blits; \"line\" blits one pre-rendered line 100 times, \"texts\" renders it each time)\n");
	lua_close(L);
	return 0;
}
