/*
 * Gives every backend's source one shape: a reference-counted object whose type is fixed at
 * construction, with virtual playback controls and settings. The static name lookups need no
 * source and work on a table shared by all of them.
 */
#ifndef VEMO_AUDIO_SOURCE_H
#define VEMO_AUDIO_SOURCE_H

#include "core/Object.h"
#include "core/StringMap.h"

namespace vemo
{
namespace audio
{

class Source : public Object
{
public:
	enum Type
	{
		// Numbering starts at 1, so zero names no type; TYPE_MAX_ENUM is then 3 and serves as the
		// map's size argument.
		TYPE_STATIC = 1,
		TYPE_STREAM,
		TYPE_MAX_ENUM
	};

	explicit Source(Type type) : type(type) {}
	virtual ~Source() {}

	// The result need not be a separate object: the null backend returns the same one.
	virtual Source *copy() = 0;

	virtual void play() = 0;
	virtual void stop() = 0;
	virtual void pause() = 0;
	virtual void resume() = 0;
	virtual void rewind() = 0;
	virtual bool isStopped() const = 0;
	virtual bool isFinished() const = 0;
	virtual void update() = 0;

	virtual void setPitch(float pitch) = 0;
	virtual float getPitch() const = 0;
	virtual void setVolume(float volume) = 0;
	virtual float getVolume() const = 0;

	virtual void setPosition(float *v) = 0;
	virtual void getPosition(float *v) const = 0;
	virtual void setVelocity(float *v) = 0;
	virtual void getVelocity(float *v) const = 0;
	virtual void setDirection(float *v) = 0;
	virtual void getDirection(float *v) const = 0;

	virtual void setLooping(bool looping) = 0;
	virtual bool isLooping() const = 0;
	virtual bool isStatic() const = 0;

	static bool getConstant(const char *in, Type &out);
	static bool getConstant(Type in, const char *&out);

protected:
	Type type;

private:
	static StringMap<Type, TYPE_MAX_ENUM>::Entry typeEntries[];
	static StringMap<Type, TYPE_MAX_ENUM> types;
};

} // audio
} // vemo

#endif
