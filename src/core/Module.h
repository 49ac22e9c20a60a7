#ifndef VEMO_CORE_MODULE_H
#define VEMO_CORE_MODULE_H

#include "Object.h"

namespace vemo
{

// Base of each module's single process-wide instance.
class Module : public Object
{
public:
	virtual ~Module() {}
	// "vemo.<module>.<implementation>"; also names the metatable of the module's proxy.
	virtual const char *getName() const = 0;
};

} // vemo

#endif
