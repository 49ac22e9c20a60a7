// vemo against pygame on the same three scenes, each frame clearing a 320x240 screen and
// drawing: 2000 draws of a 32x32 image with per-pixel alpha, 2000 of an 8x8 one, and 100
// prints of a 40-character line in the built-in font at 12 pixels. Both run under the
// dummy video driver, back to back in alternating rounds; each round times many frames
// (CPU time of the process) and keeps the median frame, and the report gives the median
// of the rounds' medians and vemo/pygame per scene.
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

const char *SCENES[] = {"images32", "images8", "texts"};

const char SETUP[] = R"(
	local g = vemo.graphics
	assert(g.setMode(320, 240, false, false, 0))
	local function pattern(w, h)
		local d = vemo.image.newImageData(w, h)
		d:mapPixel(function(x, y) return (x * 37) % 256, (y * 53) % 256, (x * y * 11) % 256, ((x + y) * 29) % 256 end)
		return g.newImage(d)
	end
	local img32, img8 = pattern(32, 32), pattern(8, 8)
	local LINE = "Sphinx of black quartz, judge my vow now"
	assert(#LINE == 40)
	local clear, draw, print = g.clear, g.draw, g.print
	print("", 0, 0) -- installs the built-in font at 12 pixels
	print = g.print
	function images32() clear() for i = 1, 2000 do draw(img32, i % 288, (i * 7) % 208) end end
	function images8() clear() for i = 1, 2000 do draw(img8, i % 312, (i * 7) % 232) end end
	function texts() clear() for i = 1, 100 do print(LINE, 0, i % 220) end end
)";

double cpu()
{
	timespec t;
	clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
	return t.tv_sec + t.tv_nsec * 1e-9;
}

double median(std::vector<double> v)
{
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

// One round of pygame, run by Debian's own Python: "scene target" -> milliseconds.
std::map<std::string, double> pygameRound(int frames)
{
	std::string cmd = std::string("/usr/bin/python3 '") + PEER_SCRIPT + "' '" + VERA_TTF + "' " + std::to_string(frames);
	FILE *p = popen(cmd.c_str(), "r");
	std::map<std::string, double> out;
	if (p == nullptr)
		return out;
	char name[64], target[64];
	double ms;
	while (fscanf(p, "%63s %63s %lf", name, target, &ms) == 3)
		out[std::string(name) + " " + target] = ms;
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
	bench::run(L, SETUP);

	std::map<std::string, std::vector<double>> vemo, pygame;
	for (int r = 0; r < rounds; r++)
	{
		// Alternate which goes first, so that neither always meets a warmer machine.
		std::map<std::string, double> v, p;
		if (r % 2 == 0)
			v = vemoRound(L, frames), p = pygameRound(frames);
		else
			p = pygameRound(frames), v = vemoRound(L, frames);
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

	printf("vemo against pygame, median of %d rounds of %d frames, CPU ms per frame (clear + draws)\n", rounds,
		   frames);
	printf("%-10s %9s %16s %8s %16s %8s\n", "scene", "vemo", "pygame screen", "ratio", "pygame rgb565", "ratio");
	for (const char *scene : SCENES)
	{
		double v = median(vemo[scene]);
		double ps = median(pygame[std::string(scene) + " screen"]);
		double p16 = median(pygame[std::string(scene) + " rgb565"]);
		printf("%-10s %9.3f %16.3f %8.2f %16.3f %8.2f\n", scene, v, ps, v / ps, p16, v / p16);
	}
	printf("(pygame screen: what set_mode gives, 32-bit under the dummy driver, sprites convert_alpha()'d;\n"
		   " pygame rgb565: a 16-bit RGB565 surface as vemo draws on. pygame prints render the line each time;\n"
		   " the same line pre-rendered once and only blitted: %.3f ms on the screen, %.3f ms on rgb565)\n",
		   median(pygame["prerendered screen"]), median(pygame["prerendered rgb565"]));
	lua_close(L);
	return 0;
}
