#ifndef VEMO_BOOT_RESOURCES_H
#define VEMO_BOOT_RESOURCES_H

namespace vemo
{

struct Resource
{
	const char *name;
	const void *data;
	int size;
};

// The built-in pictures and font, ended by a record whose name is null.
extern const Resource resources[];

} // vemo

#endif
