#include "skins/toolkit_loader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// rcc's initialiser for the embedded toolkit; naming it keeps it in a static link.
int qInitResources_skin_toolkit();

namespace skins {

namespace {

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

// Reads the whole file behind fd when it is a regular file of exactly `size` bytes.
bool readsExactly(int fd, qsizetype size, QByteArray* out)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != size)
        return false;
    out->resize(size);
    qsizetype done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, out->data() + done, size_t(size - done), off_t(done));
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The descriptor stays open while the library is loaded: the loader knows a library by its name, and
// a reused /proc/self/fd/N would hand back an earlier one.
Toolkit loadFd(int fd, bool fromFile)
{
    Toolkit t;
    const QByteArray name = "/proc/self/fd/" + QByteArray::number(fd);
    t.handle = ::dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!t.handle) {
        ::close(fd);
        return t;
    }
    t.attach = reinterpret_cast<AttachRes>(::dlsym(t.handle, "SkinH_AttachRes"));
    t.fromFile = fromFile;
    return t;
}

Toolkit loadOwnCopy(const QByteArray& own)
{
    const int fd = ::memfd_create("SkinH_EL.dll", MFD_CLOEXEC);
    if (fd >= 0) {
        if (writeAll(fd, own)) {
            Toolkit t = loadFd(fd, false);
            if (t.handle)
                return t;
        } else {
            ::close(fd);
        }
    }
    // No memory files here: a private copy that lives only until it is mapped.
    QTemporaryFile copy(QDir::tempPath() + u"/kestrune-skin-XXXXXX.so"_s);
    Toolkit t;
    if (!copy.open() || copy.write(own) != own.size() || !copy.flush())
        return t;
    t.handle = ::dlopen(QFile::encodeName(copy.fileName()).constData(), RTLD_NOW | RTLD_LOCAL);
    if (t.handle)
        t.attach = reinterpret_cast<AttachRes>(::dlsym(t.handle, "SkinH_AttachRes"));
    return t;
}

} // namespace

QByteArray ownToolkit()
{
    static const bool registered = (qInitResources_skin_toolkit(), true);
    Q_UNUSED(registered);
    QFile file(u":/toolkit/SkinH_EL.dll"_s);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Toolkit openToolkit(const QString& dllPath, const QByteArray& own)
{
    if (own.isEmpty())
        return {};
    // Non-blocking, so that a pipe of that name cannot hold the caller; the bytes are compared on
    // the very descriptor that is then loaded, so the file cannot be swapped in between.
    const int fd = ::open(QFile::encodeName(dllPath).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        QByteArray bytes;
        if (readsExactly(fd, own.size(), &bytes) && bytes == own) {
            Toolkit t = loadFd(fd, true);
            if (t.handle)
                return t;
        } else {
            ::close(fd);
        }
    }
    return loadOwnCopy(own);
}

} // namespace skins
