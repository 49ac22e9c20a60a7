/*
 * Declares the source that the null audio module hands out for decoders and sound data alike,
 * overriding the whole interface so that it can be instantiated.
 */
#ifndef VEMO_AUDIO_NULL_SOURCE_H
#define VEMO_AUDIO_NULL_SOURCE_H

#include "audio/Source.h"

namespace vemo
{
namespace audio
{
namespace null
{

// A source that plays nothing and keeps its pitch, volume and looping flag.
class Source : public audio::Source
{
public:
	Source();
	virtual ~Source();

	// Returns this same object with one more reference, so a pitch set through the copy shows in
	// the original too.
	audio::Source *copy() override;

	void play() override;
	void stop() override;
	void pause() override;
	void resume() override;
	void rewind() override;
	bool isStopped() const override;
	bool isFinished() const override;
	void update() override;

	void setPitch(float pitch) override;
	float getPitch() const override;
	void setVolume(float volume) override;
	float getVolume() const override;

	void setPosition(float *v) override;
	void getPosition(float *v) const override;
	void setVelocity(float *v) override;
	void getVelocity(float *v) const override;
	void setDirection(float *v) override;
	void getDirection(float *v) const override;

	void setLooping(bool looping) override;
	bool isLooping() const override;
	bool isStatic() const override;

private:
	// Setters store what they are given without a range check, and no sound is scaled by it.
	float pitch = 1.0f;
	float volume = 1.0f;
	bool looping = false;
};

} // null
} // audio
} // vemo

#endif
