#include "FileData.h"

#include "core/Exception.h"

namespace vemo
{
namespace filesystem
{

FileData::FileData(int size, const std::string &filename)
	: data(nullptr)
	, size(size)
	, filename(filename)
	, extension(extensionOf(filename))
{
	if (size < 0)
		throw Exception("Invalid file data size.");
	// One byte at least, so that an empty block still has an address to hand out.
	data = new char[size > 0 ? size : 1];
}

FileData::~FileData()
{
	delete[] data;
}

std::string FileData::extensionOf(const std::string &name)
{
	std::string::size_type dot = name.rfind('.');
	if (dot == std::string::npos)
		return std::string();
	return name.substr(dot + 1);
}

} // filesystem
} // vemo
