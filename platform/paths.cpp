#include "platform/paths.h"

#include "platform/os.h"

using namespace Qt::StringLiterals;

namespace platform {

QString nativePath(const QString& windowsPath)
{
    QString p = windowsPath;
    p.replace(u'\\', u'/');
    if (p.size() >= 2 && p[1] == u':' && (p[0] == u'c' || p[0] == u'C'))
        p = os().driveRoot() + p.mid(2);
    if (p.endsWith(u".exe"_s, Qt::CaseInsensitive))
        p.chop(4);
    return p;
}

QString besideProgram(const QString& fileName) { return os().programDir() + u'/' + fileName; }

} // namespace platform
