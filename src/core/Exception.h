/*
 * An exception that carries its formatted text inside itself, so its message needs no allocation
 * of its own.
 */
#ifndef VEMO_CORE_EXCEPTION_H
#define VEMO_CORE_EXCEPTION_H

#include <exception>

namespace vemo
{

class Exception : public std::exception
{
public:
	// printf-style; the message is cut at 255 characters.
	explicit Exception(const char *format, ...)
#ifdef __GNUC__
		__attribute__((format(printf, 2, 3)))
#endif
		;
	Exception(const Exception &other);
	virtual ~Exception() throw() {}
	const char *what() const throw() override { return buffer; }

private:
	// what() points in here, so its result lasts only as long as the exception.
	char buffer[256];
};

} // vemo

#endif
