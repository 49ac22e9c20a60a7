#ifndef VEMO_CORE_VERSION_H
#define VEMO_CORE_VERSION_H

namespace vemo
{

const int VERSION = 62;
const char VERSION_STR[] = "0.6.2";
const char VERSION_CODENAME[] = "Tamborel";
// Releases whose games this one runs, ended by a zero.
const int VERSION_COMPATIBILITY[] = {62, 49, 0};

} // vemo

#endif
