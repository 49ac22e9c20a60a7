/*
 * Implements the silent backend, so that games calling the audio functions still run without sound
 * output. Only the master volume is remembered; playback, listener and recording calls have no
 * effect.
 */
#include "Audio.h"
#include "Source.h"

#include "core/runtime.h"

namespace vemo
{
namespace audio
{
namespace null
{

Audio::Audio()
	: volume(1.0f)
{
}

Audio::~Audio()
{
	// The opener and the Lua functions test this shared pointer against null, so it must not go on
	// naming a destroyed module.
	luax_forgetinstance(instance, this);
}

const char *Audio::getName() const
{
	return "vemo.audio.null";
}

audio::Source *Audio::newSource(sound::Decoder *)
{
	// The argument is neither read nor retained, and the new source is not counted by
	// getNumSources.
	return new Source();
}

audio::Source *Audio::newSource(sound::SoundData *)
{
	return new Source();
}

int Audio::getNumSources() const
{
	return 0;
}

int Audio::getMaxSources() const
{
	return 0;
}

void Audio::play(audio::Source *) {}
void Audio::stop(audio::Source *) {}
void Audio::stop() {}
void Audio::pause(audio::Source *) {}
void Audio::pause() {}
void Audio::resume(audio::Source *) {}
void Audio::resume() {}
void Audio::rewind(audio::Source *) {}
void Audio::rewind() {}

void Audio::setVolume(float volume)
{
	this->volume = volume;
}

float Audio::getVolume() const
{
	return volume;
}

// The listener is not kept: the getters leave the caller's buffer as it was.
void Audio::getPosition(float *) const {}
void Audio::setPosition(float *) {}
void Audio::getOrientation(float *) const {}
void Audio::setOrientation(float *) {}
void Audio::getVelocity(float *) const {}
void Audio::setVelocity(float *) {}

void Audio::record() {}

sound::SoundData *Audio::getRecordedData()
{
	// The Lua wrapper turns this null into nil.
	return nullptr;
}

sound::SoundData *Audio::stopRecording(bool)
{
	return nullptr;
}

bool Audio::canRecord()
{
	return false;
}

} // null
} // audio
} // vemo
