#include "platform/files.h"

#include "platform/disk/beneath.h"
#include "platform/os.h"
#include "platform/paths.h"

#include <QDir>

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

namespace {

// The drive root may be new: on Windows c: is always there.
Beneath openDrive()
{
    const QString root = os().driveRoot();
    QDir().mkpath(root);
    return Beneath(root);
}

} // namespace

bool writeDriveFile(const QString& windowsPath, const QByteArray& bytes)
{
    const auto parts = driveParts(windowsPath);
    return parts && openDrive().writeFile(*parts, bytes);
}

bool removeDriveFile(const QString& windowsPath)
{
    const auto parts = driveParts(windowsPath);
    if (!parts)
        return false;
    const Beneath drive(os().driveRoot());
    return drive.isOpen() ? drive.removeFile(*parts) : !fileExists(os().driveRoot());
}

bool setFileAttributes(const QString& path, quint32 attributes)
{
    const QByteArray text = "0x" + QByteArray::number(attributes, 16);
    return ::lsetxattr(QFile::encodeName(path).constData(), kDosAttrib, text.constData(), size_t(text.size()), 0) == 0;
}

std::optional<quint32> fileAttributes(const QString& path)
{
    char buffer[64];
    const ssize_t n = ::lgetxattr(QFile::encodeName(path).constData(), kDosAttrib, buffer, sizeof buffer);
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
