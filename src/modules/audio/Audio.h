/*
 * Sets the contract between the Lua audio functions and a backend. A backend makes sources from a
 * decoder or from sound data, controls them singly or all together, and holds the master volume,
 * the listener and recording.
 */
#ifndef VEMO_AUDIO_AUDIO_H
#define VEMO_AUDIO_AUDIO_H

#include "Source.h"

#include "core/Module.h"

namespace vemo
{
namespace sound
{
// The sound module's types: nothing in this system makes them.
class Decoder;
class SoundData;
} // sound

namespace audio
{

class Audio : public Module
{
public:
	virtual ~Audio() {}

	virtual Source *newSource(sound::Decoder *decoder) = 0;
	virtual Source *newSource(sound::SoundData *soundData) = 0;

	virtual int getNumSources() const = 0;
	virtual int getMaxSources() const = 0;

	virtual void play(Source *source) = 0;
	// stop, pause, resume and rewind also come without a parameter, for the whole module; play has
	// only this form.
	virtual void stop(Source *source) = 0;
	virtual void stop() = 0;
	virtual void pause(Source *source) = 0;
	virtual void pause() = 0;
	virtual void resume(Source *source) = 0;
	virtual void resume() = 0;
	virtual void rewind(Source *source) = 0;
	virtual void rewind() = 0;

	virtual void setVolume(float volume) = 0;
	virtual float getVolume() const = 0;

	// The listener: position and velocity are three floats, orientation six ("at", then "up").
	virtual void getPosition(float *v) const = 0;
	virtual void setPosition(float *v) = 0;
	virtual void getOrientation(float *v) const = 0;
	virtual void setOrientation(float *v) = 0;
	virtual void getVelocity(float *v) const = 0;
	virtual void setVelocity(float *v) = 0;

	virtual void record() = 0;
	virtual sound::SoundData *getRecordedData() = 0;
	// The Lua function discards the result when it passes false; otherwise null reaches the game
	// as nil.
	virtual sound::SoundData *stopRecording(bool returnData) = 0;
	virtual bool canRecord() = 0;
};

} // audio
} // vemo

#endif
