// The command interpreter that runs the clean-up batch in its console window:
//   kestrune-cmd --drive <folder standing in for c:\> <batch file>
#include "platform/console.h"
#include "system/batch/interpreter.h"

#include <QFile>
#include <QString>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void writeOut(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// The profile folder's name. The batch uses %userprofile% unquoted, so a name that is not one
// plain word (a blank would split the path) gives the Windows default.
QString userName()
{
    const QString user = QString::fromLocal8Bit(qgetenv("USER"));
    for (const QChar c : user)
        if (c.isSpace() || u"/\\:*?\"<>|%&,;="_s.contains(c))
            return u"Administrator"_s;
    if (user.isEmpty() || user == u"."_s || user == u".."_s)
        return u"Administrator"_s;
    return user;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4 || qstrcmp(argv[1], "--drive") != 0) {
        std::fprintf(stderr, "usage: %s --drive <drive root> <batch file>\n", argv[0]);
        return 2;
    }
    batch::Interpreter interpreter(QFile::decodeName(argv[2]), userName(), {writeOut, platform::waitForKey});
    if (!interpreter.rootUsable()) {
        writeOut(u"系统找不到指定的驱动器。\n"_s);
        return 1;
    }
    return interpreter.runFile(QFile::decodeName(argv[3])) ? 0 : 1;
}
