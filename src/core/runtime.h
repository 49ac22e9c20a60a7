#ifndef VEMO_CORE_RUNTIME_H
#define VEMO_CORE_RUNTIME_H

// The one include of a binding: the whole Lua binding runtime, each part in a file of its own.
#include "Arguments.h"
#include "Conversion.h"
#include "Data.h"
#include "Errors.h"
#include "Exception.h"
#include "GcLock.h"
#include "Module.h"
#include "ModuleInstance.h"
#include "ModuleOpener.h"
#include "Package.h"
#include "Proxy.h"
#include "Registration.h"
#include "Tables.h"
#include "TypeCheck.h"
#include "types.h"
#include "wrap_Data.h"

#endif
