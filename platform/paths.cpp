#include "platform/paths.h"

#include "platform/os.h"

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

} // namespace platform
