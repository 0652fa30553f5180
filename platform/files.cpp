#include "platform/files.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {

namespace {
constexpr char kDosAttrib[] = "user.DOSATTRIB";
}

bool readWholeFile(const QString& path, QByteArray* out)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        out->append(chunk, qsizetype(n));
    }
    ::close(fd);
    return true;
}

bool fileExists(const QString& path)
{
    struct stat st;
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool setFileAttributes(const QString& path, quint32 attributes)
{
    const QByteArray text = "0x" + QByteArray::number(attributes, 16);
    return ::setxattr(QFile::encodeName(path).constData(), kDosAttrib, text.constData(), size_t(text.size()), 0) == 0;
}

std::optional<quint32> fileAttributes(const QString& path)
{
    char buffer[64];
    const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), kDosAttrib, buffer, sizeof buffer);
    if (n <= 0)
        return std::nullopt;
    // Samba's older text form carries a trailing NUL; its binary forms are not read here.
    QByteArray text(buffer, int(n));
    if (text.endsWith('\0'))
        text.chop(1);
    if (!text.startsWith("0x") && !text.startsWith("0X"))
        return std::nullopt;
    bool ok = false;
    const quint32 value = text.mid(2).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace platform
