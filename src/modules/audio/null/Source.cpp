/*
 * Implements the silent source: transport calls change nothing, while pitch, volume and looping
 * are stored just to be read back.
 */
#include "Source.h"

namespace vemo
{
namespace audio
{
namespace null
{

// The type is fixed here whatever the module was given, so isStatic answers true even for a source
// made from a decoder.
Source::Source()
	: audio::Source(TYPE_STATIC)
{
}

Source::~Source() {}

audio::Source *Source::copy()
{
	// The extra reference belongs to the caller, who releases it as for a new object.
	retain();
	return this;
}

void Source::play() {}
void Source::stop() {}
void Source::pause() {}
void Source::resume() {}
void Source::rewind() {}

bool Source::isStopped() const
{
	// This holds even straight after play.
	return true;
}

bool Source::isFinished() const
{
	return true;
}

void Source::update() {}

void Source::setPitch(float pitch)
{
	this->pitch = pitch;
}

float Source::getPitch() const
{
	return pitch;
}

void Source::setVolume(float volume)
{
	this->volume = volume;
}

float Source::getVolume() const
{
	return volume;
}

// Nothing is placed in space: the getters leave the caller's buffer as it was.
void Source::setPosition(float *) {}
void Source::getPosition(float *) const {}
void Source::setVelocity(float *) {}
void Source::getVelocity(float *) const {}
void Source::setDirection(float *) {}
void Source::getDirection(float *) const {}

void Source::setLooping(bool looping)
{
	this->looping = looping;
}

bool Source::isLooping() const
{
	return looping;
}

bool Source::isStatic() const
{
	return type == TYPE_STATIC;
}

} // null
} // audio
} // vemo
