/*
 * Formats the message once, at construction, into the object's own buffer, which a copy then
 * duplicates whole.
 */
#include "Exception.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace vemo
{

Exception::Exception(const char *format, ...)
{
	va_list args;
	va_start(args, format);
	vsnprintf(buffer, sizeof(buffer), format, args);
	va_end(args);
}

Exception::Exception(const Exception &other) : std::exception(other)
{
	memcpy(buffer, other.buffer, sizeof(buffer));
}

} // vemo
