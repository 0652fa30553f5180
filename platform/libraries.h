#pragma once
// Shared libraries loaded from bytes that were checked: the bytes go into a sealed memory file,
// what that file holds is read back and compared, and that very file is loaded. Nothing written to
// a file on disk afterwards can reach the code that runs.
#include "platform/disk/beneath.h"

#include <QByteArray>

namespace platform {

// The bytes in a memory file that nobody, this process included, can change any more; `name` is
// what the descriptor list shows. Not open when any step fails.
UniqueFd sealedCopy(const char* name, const QByteArray& bytes);

// True when what the file open at fd holds, read back from it, is exactly `expected`.
bool holdsExactly(int fd, const QByteArray& expected);

struct LoadedLibrary {
    void* handle = nullptr;
    // The file the library was loaded from; it stays open while the library is loaded.
    int fd = -1;
};

// Loads the library in the file open at fd; the descriptor is closed when that fails.
LoadedLibrary loadLibrary(UniqueFd fd);

// The address of the library's exported symbol, or null.
void* librarySymbol(void* handle, const char* name);

} // namespace platform
