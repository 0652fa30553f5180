#include "skins/toolkit_loader.h"

#include "platform/disk/beneath.h"
#include "platform/disk/regular_file.h"

#include <QFile>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// rcc's initialiser for the embedded toolkit; naming it keeps it in a static link.
int qInitResources_skin_toolkit();

namespace skins {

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

// The bytes in a memory file that nobody, this process included, can change any more.
platform::UniqueFd sealedCopy(const QByteArray& bytes)
{
    platform::UniqueFd fd(::memfd_create("SkinH_EL.dll", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (!fd || !writeAll(fd.get(), bytes) || ::fcntl(fd.get(), F_ADD_SEALS, kSeals) != 0
        || ::fcntl(fd.get(), F_GET_SEALS) != kSeals)
        return {};
    return fd;
}

// What the sealed file holds, read back from it: this, not what was put in, is compared.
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
Toolkit load(platform::UniqueFd fd)
{
    Toolkit t;
    const QByteArray name = "/proc/self/fd/" + QByteArray::number(fd.get());
    t.handle = ::dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!t.handle)
        return t;
    t.attach = reinterpret_cast<AttachRes>(::dlsym(t.handle, "SkinH_AttachRes"));
    t.sealedFd = fd.release();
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

Toolkit openToolkit(const QString& dllPath, const QByteArray& own, const std::function<void()>& step)
{
    if (own.isEmpty())
        return {};
    const auto at = [&step] {
        if (step)
            step();
    };
    // Read once: a regular file, no link, no FIFO to hold the caller, at most one byte too many.
    QByteArray bytes;
    const bool read = platform::readRegularFile(dllPath, own.size(), platform::Links::Refuse, &bytes)
                   == platform::ReadStatus::Ok;
    at();
    if (read && bytes.size() == own.size()) {
        platform::UniqueFd copy = sealedCopy(bytes);
        at();
        if (copy && holdsExactly(copy.get(), own)) {
            at();
            Toolkit t = load(std::move(copy));
            if (t.handle)
                return t;
        }
    }
    platform::UniqueFd copy = sealedCopy(own);
    if (!copy || !holdsExactly(copy.get(), own))
        return {};
    return load(std::move(copy));
}

} // namespace skins
