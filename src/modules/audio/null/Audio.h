#ifndef VEMO_AUDIO_NULL_AUDIO_H
#define VEMO_AUDIO_NULL_AUDIO_H

#include "audio/Audio.h"

#include <atomic>

namespace vemo
{
namespace audio
{
namespace null
{

// An audio module that plays nothing: it keeps the master volume and answers every other
// question with nothing, zero, false or null.
class Audio : public audio::Audio
{
public:
	Audio();
	virtual ~Audio();

	const char *getName() const override;

	audio::Source *newSource(sound::Decoder *decoder) override;
	audio::Source *newSource(sound::SoundData *soundData) override;

	int getNumSources() const override;
	int getMaxSources() const override;

	void play(audio::Source *source) override;
	void stop(audio::Source *source) override;
	void stop() override;
	void pause(audio::Source *source) override;
	void pause() override;
	void resume(audio::Source *source) override;
	void resume() override;
	void rewind(audio::Source *source) override;
	void rewind() override;

	void setVolume(float volume) override;
	float getVolume() const override;

	void getPosition(float *v) const override;
	void setPosition(float *v) override;
	void getOrientation(float *v) const override;
	void setOrientation(float *v) override;
	void getVelocity(float *v) const override;
	void setVelocity(float *v) override;

	void record() override;
	sound::SoundData *getRecordedData() override;
	sound::SoundData *stopRecording(bool returnData) override;
	bool canRecord() override;

private:
	// Any Lua state may set it, from its own thread.
	std::atomic<float> volume;
};

// The process-wide instance, made by the opener.
extern Audio *instance;

} // null
} // audio
} // vemo

#endif
