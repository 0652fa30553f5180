// The command interpreter that runs the clean-up batch in its console window:
//   kestrune-cmd --drive <folder standing in for c:\> <batch file>
#include "system/batch/interpreter.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <termios.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void writeOut(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// One key, not a whole line: the terminal leaves line mode for the one read.
void waitKey()
{
    termios saved{};
    const bool tty = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (tty) {
        termios raw = saved;
        raw.c_lflag &= ~tcflag_t(ICANON | ECHO);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    char c = 0;
    [[maybe_unused]] const ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (tty)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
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
    batch::Interpreter interpreter(QFile::decodeName(argv[2]), userName(), {writeOut, waitKey});
    if (!interpreter.rootUsable()) {
        writeOut(u"系统找不到指定的驱动器。\n"_s);
        return 1;
    }
    return interpreter.runFile(QFile::decodeName(argv[3])) ? 0 : 1;
}
