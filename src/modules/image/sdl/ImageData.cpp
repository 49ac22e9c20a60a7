#include "ImageData.h"

#include "DecoderCheck.h"
#include "core/Exception.h"
#include "filesystem/File.h"
#include "filesystem/FileData.h"

#include <SDL/SDL_image.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

namespace vemo
{
namespace image
{
namespace sdl
{

namespace
{

const Uint32 RMASK = 0xFF000000;
const Uint32 GMASK = 0x00FF0000;
const Uint32 BMASK = 0x0000FF00;
const Uint32 AMASK = 0x000000FF;

// getSize() is an int and every consumer indexes the pixels with ints.
bool sizeFits(int64_t width, int64_t height)
{
	return width >= 0 && height >= 0 && (height == 0 || width <= INT_MAX / 4 / height);
}

// SDL_image's readers keep state of their own between calls (the GIF reader its tables):
// the process decodes one picture at a time.
std::mutex &decodingMutex()
{
	static std::mutex m;
	return m;
}

} // anonymous namespace

ImageData::ImageData(int width, int height) : width(0), height(0), bpp(4), surface(nullptr)
{
	// SDL takes a negative size as a huge unsigned one and would still hand out a
	// surface whose byte count is wrong.
	if (width < 0 || height < 0)
		throw Exception("Invalid image size: %d x %d.", width, height);
	if (!sizeFits(width, height))
		throw Exception("Image too large: %d x %d.", width, height);

	surface = SDL_CreateRGBSurface(SDL_SRCALPHA, width, height, 32, RMASK, GMASK, BMASK, AMASK);
	if (surface == nullptr)
		throw Exception("Could not create a %d x %d image: %s", width, height, SDL_GetError());
	create(width, height);
}

ImageData::ImageData(Data *data) : width(0), height(0), bpp(4), surface(nullptr)
{
	load(data);
}

ImageData::ImageData(filesystem::File *file) : width(0), height(0), bpp(4), surface(nullptr)
{
	filesystem::FileData *data = file->read(-1);
	if (data == nullptr)
		throw Exception("File could not be read.");
	try
	{
		load(data);
	}
	catch (...)
	{
		data->release();
		throw;
	}
	data->release();
}

ImageData::~ImageData()
{
	if (surface != nullptr)
	{
		SDL_UnlockSurface(surface);
		SDL_FreeSurface(surface);
	}
}

void ImageData::create(int w, int h)
{
	// Every reader of the pixels takes rows to follow each other without a gap.
	if (surface->pitch != w * 4)
	{
		SDL_FreeSurface(surface);
		surface = nullptr;
		throw Exception("Could not create a %d x %d image: unexpected row length.", w, h);
	}
	width = w;
	height = h;
	bpp = 4;
	SDL_LockSurface(surface);
}

void ImageData::load(Data *data)
{
	SDL_Surface *decoded = nullptr;
	if (data->getData() != nullptr && data->getSize() > 0)
	{
		// A size that SDL cannot hold is refused as one given to newImageData is.
		if (isPcx(data->getData(), data->getSize()))
		{
			int w, h;
			pcxSize(data->getData(), w, h);
			if (!surfaceHolds(w, h))
				throw Exception("Invalid image size: %d x %d.", w, h);
			if (!sizeFits(w, h))
				throw Exception("Image too large: %d x %d.", w, h);
		}
		Ending ending;
		const char *problem = inputProblem(data->getData(), data->getSize(), ending);
		if (problem != nullptr)
			throw Exception("Could not decode image: %s", problem);

		const void *bytes = data->getData();
		size_t size = (size_t) data->getSize();
		std::vector<unsigned char> closed;
		if (ending.end != nullptr)
		{
			closed.assign((const unsigned char *) bytes, (const unsigned char *) bytes + ending.keep);
			closed.insert(closed.end(), ending.end, ending.end + ending.endSize);
			bytes = closed.data();
			size = closed.size();
		}
		std::lock_guard<std::mutex> lock(decodingMutex());
		SDL_RWops *rw = SDL_RWFromConstMem(bytes, (int) size);
		if (rw != nullptr)
			decoded = IMG_Load_RW(rw, 1);
		if (decoded == nullptr)
			throw Exception("Could not decode image: %s", IMG_GetError());
	}
	if (decoded == nullptr)
		throw Exception("Could not decode image: no data");
	if (const char *problem = surfaceProblem(decoded))
	{
		SDL_FreeSurface(decoded);
		throw Exception("Could not decode image: %s", problem);
	}

	SDL_PixelFormat format = {};
	format.palette = nullptr;
	format.BitsPerPixel = 32;
	format.BytesPerPixel = 4;
	format.Rloss = format.Gloss = format.Bloss = format.Aloss = 0;
	format.Rshift = 24;
	format.Gshift = 16;
	format.Bshift = 8;
	format.Ashift = 0;
	format.Rmask = RMASK;
	format.Gmask = GMASK;
	format.Bmask = BMASK;
	format.Amask = AMASK;
	format.colorkey = 255;
	format.alpha = 0;

	if (!sizeFits(decoded->w, decoded->h))
	{
		int w = decoded->w, h = decoded->h;
		SDL_FreeSurface(decoded);
		if (w < 0 || h < 0)
			throw Exception("Invalid image size: %d x %d.", w, h);
		throw Exception("Image too large: %d x %d.", w, h);
	}

	// A software surface: the pixels must be plain memory that stays put while the
	// surface is locked for the image's whole life.
	surface = SDL_ConvertSurface(decoded, &format, SDL_SRCALPHA | SDL_SWSURFACE);
	SDL_FreeSurface(decoded);
	if (surface == nullptr)
		throw Exception("Could not convert image: %s", SDL_GetError());
	create(surface->w, surface->h);
}

void *ImageData::getData() const
{
	return surface->pixels;
}

int ImageData::getSize() const
{
	return width * height * bpp;
}

int ImageData::getWidth() const
{
	return width;
}

int ImageData::getHeight() const
{
	return height;
}

void ImageData::setPixel(int x, int y, pixel p)
{
	if (!inside(x, y))
		throw Exception("Pixel (%d, %d) is outside the %d x %d image.", x, y, width, height);
	Uint32 *pixels = (Uint32 *) surface->pixels;
	pixels[y * width + x] = ((Uint32) p.r << 24) | ((Uint32) p.g << 16) | ((Uint32) p.b << 8) | (Uint32) p.a;
}

pixel ImageData::getPixel(int x, int y) const
{
	if (!inside(x, y))
		throw Exception("Pixel (%d, %d) is outside the %d x %d image.", x, y, width, height);
	Uint32 v = ((const Uint32 *) surface->pixels)[y * width + x];
	pixel p;
	p.r = (unsigned char) (v >> 24);
	p.g = (unsigned char) (v >> 16);
	p.b = (unsigned char) (v >> 8);
	p.a = (unsigned char) v;
	return p;
}

EncodedImageData *ImageData::encode(EncodedImageData::Format format)
{
	return new EncodedImageData(nullptr, format, 0);
}

} // sdl
} // image
} // vemo
