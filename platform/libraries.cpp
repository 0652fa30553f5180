#include "platform/libraries.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kSeals = F_SEAL_SEAL | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE;

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

UniqueFd sealedCopy(const char* name, const QByteArray& bytes)
{
    UniqueFd fd(::memfd_create(name, MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (!fd || !writeAll(fd.get(), bytes) || ::fcntl(fd.get(), F_ADD_SEALS, kSeals) != 0
        || ::fcntl(fd.get(), F_GET_SEALS) != kSeals)
        return {};
    return fd;
}

bool holdsExactly(int fd, const QByteArray& expected)
{
    QByteArray bytes(expected.size() + 1, '\0');
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0)
            return false;
        if (n == 0)
            break;
        done += n;
    }
    bytes.resize(done);
    return bytes == expected;
}

// The descriptor stays open while the library is loaded: the loader knows a library by its name, and
// a reused /proc/self/fd/N would hand back an earlier one.
LoadedLibrary loadLibrary(UniqueFd fd)
{
    LoadedLibrary library;
    const QByteArray name = "/proc/self/fd/" + QByteArray::number(fd.get());
    library.handle = ::dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL);
    if (library.handle)
        library.fd = fd.release();
    return library;
}

void* librarySymbol(void* handle, const char* name) { return ::dlsym(handle, name); }

} // namespace platform
