#include "platform/paths.h"

#include "platform/disk/regular_file.h"
#include "platform/files.h"
#include "platform/os.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <mutex>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

bool onDriveC(const QString& p) { return p.size() >= 2 && p[1] == u':' && (p[0] == u'c' || p[0] == u'C'); }

QString withoutExe(QString p)
{
    p.replace(u'\\', u'/');
    if (p.endsWith(u".exe"_s, Qt::CaseInsensitive))
        p.chop(4);
    return p;
}

} // namespace

QString nativePath(const QString& windowsPath)
{
    const QString p = withoutExe(windowsPath);
    return onDriveC(p) ? os().driveRoot() + p.mid(2) : p;
}

std::optional<QStringList> driveParts(const QString& windowsPath)
{
    const QString p = withoutExe(windowsPath);
    if (!onDriveC(p))
        return std::nullopt;
    return p.mid(2).split(u'/', Qt::SkipEmptyParts);
}

QString besideProgram(const QString& fileName) { return os().programDir() + u'/' + fileName; }

bool folderWritable(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::access(path.constData(), W_OK | X_OK) != 0)
        return false;
    // access() says yes to root wherever the bits allow; an unnamed file made and dropped at once
    // asks the file system itself. File systems without unnamed files keep the answer above.
    const int fd = ::open(path.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return errno != EROFS && errno != EACCES && errno != EPERM;
}

namespace {

// The program folder does not change while the program runs, but tests point it elsewhere: the
// choice is worked out again only when the folder is another one.
struct SettingsFolder {
    std::mutex lock;
    QString programDir;
    QString folder;
};

QString settingsFolder()
{
    static SettingsFolder cached;
    const QString programDir = os().programDir();
    const std::lock_guard hold(cached.lock);
    if (cached.programDir == programDir && !cached.folder.isEmpty())
        return cached.folder;
    QString folder = programDir;
    if (!folderWritable(programDir)) {
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/Kestrune"_s;
        QDir().mkpath(folder);
        const QString own = folder + u"/配置.ini"_s;
        QByteArray start;
        if (!fileExists(own) && readRegularFile(programDir + u"/配置.ini"_s, kSettingsFileLimit, Links::Follow, &start) == ReadStatus::Ok)
            writeFile(own, start);
    }
    cached.programDir = programDir;
    cached.folder = folder;
    return folder;
}

} // namespace

QString settingsFile(const QString& fileName) { return settingsFolder() + u'/' + fileName; }

} // namespace platform
