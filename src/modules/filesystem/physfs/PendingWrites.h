#ifndef VEMO_FILESYSTEM_PHYSFS_PENDINGWRITES_H
#define VEMO_FILESYSTEM_PHYSFS_PENDINGWRITES_H

#include "File.h"

#include <memory>

namespace vemo
{
namespace filesystem
{
namespace physfs
{

// The files open for writing, which are finished before PhysicsFS shuts down and at exit.

// False once the process is ending: the file then does not open for writing.
bool addPendingWrite(const std::shared_ptr<File::Guard> &guard);
void removePendingWrite(const std::shared_ptr<File::Guard> &guard);

// Closes every file open for writing, as closing each would (a replacement is put in
// place); run before PhysicsFS shuts down, which would close them without that.
void finishPendingWrites();

// The same at the end of the process, after which no file opens for writing any more:
// whatever opened then could not be saved.
void finishWritesAtExit();

} // physfs
} // filesystem
} // vemo

#endif
