/* Preloaded into the executable by fixtures that look at frames: wraps SDL_Flip and, for
 * every frame shown, appends one line to the file named by VEMO_CAPTURE describing it.
 * With VEMO_CAPTURE_RGB="r,g,b" the line says whether every pixel is SDL_MapRGB of that
 * colour on the screen's own format; with VEMO_CAPTURE_SUM set it gives a checksum of the
 * visible pixels (FNV-1a over each row's bytes, padding left out). Nothing of this is part
 * of the product. */
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <SDL/SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

static Uint32 pixelAt(SDL_Surface *s, int x, int y)
{
	Uint8 *p = (Uint8 *) s->pixels + y * s->pitch + x * s->format->BytesPerPixel;
	switch (s->format->BytesPerPixel)
	{
	case 2:
		return *(Uint16 *) p;
	case 4:
		return *(Uint32 *) p;
	default:
		return *p;
	}
}

int SDL_Flip(SDL_Surface *s)
{
	static int (*real)(SDL_Surface *) = NULL;
	if (real == NULL)
		real = (int (*)(SDL_Surface *)) dlsym(RTLD_NEXT, "SDL_Flip");

	const char *path = getenv("VEMO_CAPTURE");
	const char *rgb = getenv("VEMO_CAPTURE_RGB");
	if (path != NULL && s != NULL)
	{
		FILE *f = fopen(path, "a");
		if (f != NULL)
		{
			fprintf(f, "frame %dx%d at %d bits", s->w, s->h, s->format->BitsPerPixel);
			int r, g, b;
			if (rgb != NULL && sscanf(rgb, "%d,%d,%d", &r, &g, &b) == 3)
			{
				Uint32 want = SDL_MapRGB(s->format, (Uint8) r, (Uint8) g, (Uint8) b);
				long differ = 0;
				SDL_LockSurface(s);
				for (int y = 0; y < s->h; y++)
					for (int x = 0; x < s->w; x++)
						differ += pixelAt(s, x, y) != want;
				SDL_UnlockSurface(s);
				fprintf(f, ", %ld pixels differ from (%d, %d, %d)", differ, r, g, b);
			}
			if (getenv("VEMO_CAPTURE_SUM") != NULL)
			{
				Uint32 h = 2166136261u;
				SDL_LockSurface(s);
				for (int y = 0; y < s->h; y++)
				{
					const Uint8 *row = (const Uint8 *) s->pixels + y * s->pitch;
					for (int i = 0; i < s->w * s->format->BytesPerPixel; i++)
						h = (h ^ row[i]) * 16777619u;
				}
				SDL_UnlockSurface(s);
				fprintf(f, ", sum %08x", (unsigned) h);
			}
			fprintf(f, "\n");
			fclose(f);
		}
	}
	return real(s);
}
