#include "platform/disk/regular_file.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform {

namespace {

FileStamp stampOf(const struct stat& st)
{
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
            qint64(st.st_mtim.tv_nsec), qint64(st.st_ctim.tv_sec), qint64(st.st_ctim.tv_nsec)};
}

ReadStatus failure(int error) { return error == ENOENT ? ReadStatus::Missing : ReadStatus::Refused; }

// Reads what the open descriptor holds once fstat calls it a regular file. /proc files say 0 bytes
// and still hold text, so the size is a hint and the limit counts what really comes.
ReadStatus readOpen(int fd, qint64 limit, QByteArray* out, std::optional<FileStamp>* stamp)
{
    struct stat before;
    if (::fstat(fd, &before) != 0 || !S_ISREG(before.st_mode) || before.st_size > limit)
        return ReadStatus::Refused;
    QByteArray bytes;
    bytes.resize(qsizetype(qMin<qint64>(limit, qMax<qint64>(before.st_size, 4096))) + 1);
    qsizetype done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > limit)
                return ReadStatus::Refused;
            bytes.resize(qsizetype(qMin<qint64>(limit + 1, qint64(done) * 2)));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ReadStatus::Refused;
        if (n == 0)
            break;
        done += n;
        if (done > limit)
            return ReadStatus::Refused;
    }
    bytes.resize(done);
    if (stamp) {
        // A stamp is only worth keeping when nothing changed while the bytes were read.
        struct stat after;
        const bool same = ::fstat(fd, &after) == 0 && stampOf(after) == stampOf(before);
        *stamp = same ? std::optional(stampOf(before)) : std::nullopt;
    }
    *out = std::move(bytes);
    return ReadStatus::Ok;
}

ReadStatus readAndClose(int fd, qint64 limit, QByteArray* out, std::optional<FileStamp>* stamp)
{
    const ReadStatus status = readOpen(fd, limit, out, stamp);
    ::close(fd);
    return status;
}

} // namespace

ReadStatus readRegularFile(const QString& path, qint64 limit, Links links, QByteArray* out,
                           std::optional<FileStamp>* stamp)
{
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0)
        return failure(errno);
    return readAndClose(fd, limit, out, stamp);
}

ReadStatus readRegularFileAt(int dirFd, const QByteArray& name, qint64 limit, QByteArray* out)
{
    if (name.isEmpty() || name.contains('/') || name == "." || name == "..")
        return ReadStatus::Refused;
    const int fd = ::openat(dirFd, name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0)
        return failure(errno);
    return readAndClose(fd, limit, out, nullptr);
}

std::optional<FileStamp> regularFileStamp(const QString& path, ReadStatus* status)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        if (status)
            *status = failure(errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        if (status)
            *status = ReadStatus::Refused;
        return std::nullopt;
    }
    if (status)
        *status = ReadStatus::Ok;
    return stampOf(st);
}

qint64 timeStampSlackNs(const QString& path)
{
    // ext2/3/4, tmpfs, btrfs, xfs, f2fs, zfs, overlay (over one of those).
    static const unsigned long local[] = {0xEF53, 0x01021994, 0x9123683E, 0x58465342,
                                          0xF2F52010, 0x2FC12FC1, 0x794C7630};
    struct statfs fs;
    if (::statfs(QFile::encodeName(path).constData(), &fs) == 0)
        for (const unsigned long type : local)
            if ((unsigned long)(fs.f_type) == type)
                return 50'000'000;
    return 2'000'000'000;
}

} // namespace platform
