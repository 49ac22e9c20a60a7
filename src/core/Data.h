#ifndef VEMO_CORE_DATA_H
#define VEMO_CORE_DATA_H

#include "Object.h"

namespace vemo
{

// An abstract block of bytes.
class Data : public Object
{
public:
	virtual ~Data() {}
	virtual void *getData() const = 0;
	virtual int getSize() const = 0;
};

// Bytes owned by someone else (the built-in resources): never copied, never freed.
class MemoryData : public Data
{
public:
	MemoryData(void *data, int size) : data(data), size(size) {}
	void *getData() const override { return data; }
	int getSize() const override { return size; }

private:
	void *data;
	int size;
};

} // vemo

#endif
