#include "platform/disk/beneath.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

UniqueFd::~UniqueFd()
{
    if (fd_ >= 0)
        ::close(fd_);
}

namespace {

void setError(int* error, int value)
{
    if (error)
        *error = value;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

Beneath::Beneath(const QString& root)
    : root_(::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
}

bool Beneath::isStep(const QByteArray& name)
{
    return !name.isEmpty() && !name.contains('/') && !name.contains('\0') && name != "." && name != "..";
}

UniqueFd Beneath::openFolderAt(int dirFd, const QByteArray& name, int* error)
{
    if (!isStep(name)) {
        setError(error, EINVAL);
        return {};
    }
    const int fd = ::openat(dirFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        setError(error, errno);
        // O_NOFOLLOW with O_DIRECTORY may say ENOTDIR for a link on some systems: tell it apart.
        if (errno == ENOTDIR)
            if (const auto st = entryAt(dirFd, name); st && S_ISLNK(st->st_mode))
                setError(error, ELOOP);
        return {};
    }
    setError(error, 0);
    return UniqueFd(fd);
}

std::optional<struct stat> Beneath::entryAt(int dirFd, const QByteArray& name)
{
    struct stat st;
    if (!isStep(name) || ::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return st;
}

QList<FolderEntry> Beneath::list(int dirFd)
{
    QList<FolderEntry> out;
    // The listing reads from a descriptor of its own, opened again from the very folder.
    const int fd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return out;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return out;
    }
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray raw(e->d_name);
        if (raw == "." || raw == "..")
            continue;
        FolderEntry entry;
        entry.raw = raw;
        entry.name = QFile::decodeName(raw);
        if (const auto st = entryAt(dirFd, raw))
            entry.mode = st->st_mode;
        out << entry;
    }
    ::closedir(dir);
    std::sort(out.begin(), out.end(), [](const FolderEntry& a, const FolderEntry& b) {
        return a.name != b.name ? a.name < b.name : a.raw < b.raw;
    });
    return out;
}

bool Beneath::makeFolderAt(int dirFd, const QByteArray& name)
{
    return isStep(name) && (::mkdirat(dirFd, name.constData(), 0777) == 0 || errno == EEXIST);
}

bool Beneath::removeAt(int dirFd, const QByteArray& name, bool folder, int* error)
{
    if (!isStep(name)) {
        setError(error, EINVAL);
        return false;
    }
    if (::unlinkat(dirFd, name.constData(), folder ? AT_REMOVEDIR : 0) != 0) {
        setError(error, errno);
        return false;
    }
    setError(error, 0);
    return true;
}

QList<QByteArray> Beneath::encoded(const QStringList& parts)
{
    QList<QByteArray> out;
    for (const QString& part : parts)
        out << QFile::encodeName(part);
    return out;
}

UniqueFd Beneath::openFolder(const QStringList& parts, bool create, int* error) const
{
    return openFolder(encoded(parts), create, error);
}

UniqueFd Beneath::openFolder(const QList<QByteArray>& parts, bool create, int* error) const
{
    if (!root_) {
        setError(error, EBADF);
        return {};
    }
    UniqueFd current(::fcntl(root_.get(), F_DUPFD_CLOEXEC, 0));
    for (const QByteArray& name : parts) {
        if (create)
            makeFolderAt(current.get(), name);
        UniqueFd next = openFolderAt(current.get(), name, error);
        if (!next)
            return {};
        current = std::move(next);
    }
    setError(error, 0);
    return current;
}

bool Beneath::stillAt(int fd, const QList<QByteArray>& parts) const
{
    const UniqueFd again = openFolder(parts, false);
    struct stat a, b;
    return again && ::fstat(again.get(), &a) == 0 && ::fstat(fd, &b) == 0 && a.st_dev == b.st_dev
        && a.st_ino == b.st_ino;
}

ReadStatus Beneath::readFile(const QStringList& parts, qint64 limit, QByteArray* out) const
{
    if (parts.isEmpty())
        return ReadStatus::Refused;
    int error = 0;
    const UniqueFd folder = openFolder(parts.mid(0, parts.size() - 1), false, &error);
    if (!folder)
        return error == ENOENT ? ReadStatus::Missing : ReadStatus::Refused;
    return readRegularFileAt(folder.get(), QFile::encodeName(parts.last()), limit, out);
}

bool Beneath::writeFile(const QStringList& parts, const QByteArray& bytes) const
{
    if (parts.isEmpty())
        return false;
    const UniqueFd folder = openFolder(parts.mid(0, parts.size() - 1), true);
    const QByteArray name = QFile::encodeName(parts.last());
    if (!folder || !isStep(name))
        return false;
    // A new file of a name nobody can have planted, renamed over the old one inside the same folder.
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = "." + name + "." + QByteArray::number(QRandomGenerator::system()->generate64(), 36) + ".new";
        fd = ::openat(folder.get(), temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed && ::renameat(folder.get(), temp.constData(), folder.get(), name.constData()) == 0)
        return true;
    ::unlinkat(folder.get(), temp.constData(), 0);
    return false;
}

bool Beneath::removeFile(const QStringList& parts) const
{
    if (parts.isEmpty())
        return false;
    int error = 0;
    const UniqueFd folder = openFolder(parts.mid(0, parts.size() - 1), false, &error);
    if (!folder)
        return error == ENOENT; // no folder, so no file in it
    const QByteArray name = QFile::encodeName(parts.last());
    return removeAt(folder.get(), name, false, &error) || error == ENOENT;
}

bool Beneath::exists(const QStringList& parts) const
{
    if (parts.isEmpty())
        return isOpen();
    const UniqueFd folder = openFolder(parts.mid(0, parts.size() - 1), false);
    return folder && entryAt(folder.get(), QFile::encodeName(parts.last()));
}

} // namespace platform
