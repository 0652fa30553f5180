#include "platform/files.h"
#include "platform/paths.h"
#include "platform/system_os.h"
#include "program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <clocale>
#include <locale.h>

using namespace Qt::StringLiterals;

// Start at log-on as an XDG autostart entry, and the command interpreter in a console window.
namespace platform {

namespace {

// The same words as the menu entry that the install lays down.
const QString kComment = u"一个搜索框，众多网站的搜索"_s;

QString autostartEntry(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/autostart/"_s + name
         + u".desktop"_s;
}

// The program file that a Run value's data names: the quotes around it go, the last "\" separates
// the folder from the file name, and the file name loses its Windows suffix. The folder itself is
// this machine's (it may hold a "\" of its own), unless it is written with a drive letter.
QString programFile(const QString& data)
{
    QString s = data;
    if (s.size() >= 2 && s.startsWith(u'"') && s.endsWith(u'"'))
        s = s.mid(1, s.size() - 2);
    const qsizetype cut = s.lastIndexOf(u'\\');
    if (cut < 0)
        return nativePath(s);
    QString folder = s.left(cut);
    if (folder.size() >= 2 && folder[1] == u':')
        folder = nativePath(folder);
    return folder + u'/' + nativePath(s.mid(cut + 1));
}

// One argument of Exec by the Desktop Entry rules: quoted, with ", `, $ and \ escaped inside the
// quotes and % doubled, so the launcher hands it over as one argument whatever it holds.
QString execArgument(const QString& arg)
{
    QString quoted = u"\""_s;
    for (const QChar c : arg) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c == u'%' ? u"%%"_s : QString(c);
    }
    return quoted + u'"';
}

// The program is a shell that executes its first argument: GLib looks a program up before it turns
// "%%" back into "%", and env would take a path holding "=" for a variable. The path is absolute,
// so the shell runs exactly that file, with no arguments.
QString execLine(const QString& program)
{
    return u"/bin/sh -c "_s + execArgument(u"exec \"$0\""_s) + u' ' + execArgument(program);
}

// The escapes of a string value, applied over the quoting above.
QString stringValue(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += u"\\\\"_s; break;
        case u'\n': out += u"\\n"_s; break;
        case u'\t': out += u"\\t"_s; break;
        case u'\r': out += u"\\r"_s; break;
        default: out += c;
        }
    }
    return out;
}

// The session's environment with a UTF-8 character type that this machine has: in any other
// locale xterm takes the batch's Chinese bytes for control codes, and its answers to them end the
// pause. The environment decides, not this process's locale, which Qt has made UTF-8 already.
// C.UTF-8 is on every Debian system.
QProcessEnvironment utf8Environment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString ctype;
    for (const QString& name : {u"LC_ALL"_s, u"LC_CTYPE"_s, u"LANG"_s}) {
        ctype = env.value(name);
        if (!ctype.isEmpty())
            break;
    }
    const QString codeset = ctype.section(u'.', 1).section(u'@', 0, 0).toLower();
    if (codeset == u"utf-8"_s || codeset == u"utf8"_s) {
        if (const locale_t there = ::newlocale(LC_CTYPE_MASK, ctype.toLocal8Bit().constData(), locale_t(nullptr))) {
            ::freelocale(there);
            return env;
        }
    }
    env.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    return env;
}

} // namespace

bool SystemOs::setAutostart(const QString& name, const QString& data)
{
    const QString entry = autostartEntry(name);
    if (!QDir().mkpath(QFileInfo(entry).path()))
        return false;
    const QString text = u"[Desktop Entry]\n"_s
                         u"Type=Application\n"_s
                         u"Name="_s + QString::fromUtf16(program::kDisplayName) + u"\n"_s
                         u"Comment="_s + stringValue(kComment) + u"\n"_s +
                         u"Icon="_s + QString::fromUtf16(program::kIconName) + u"\n"_s
                         u"Exec="_s + stringValue(execLine(programFile(data))) + u"\n"_s
                         u"Terminal=false\n"_s
                         u"X-GNOME-Autostart-enabled=true\n"_s;
    return writeFile(entry, text.toUtf8());
}

bool SystemOs::removeAutostart(const QString& name)
{
    const QString entry = autostartEntry(name);
    // An entry that is not there is as removed as it can be.
    if (!fileExists(entry))
        return true;
    return QFile::remove(entry);
}

bool SystemOs::runBatch(const QString& batchFile)
{
    const QString interpreter = programDir() + u"/kestrune-cmd"_s;
    const QString terminal = QStandardPaths::findExecutable(u"xterm"_s);
    if (terminal.isEmpty() || !QFileInfo(interpreter).isExecutable())
        return false;
    // UTF-8, a monospace font for the cells and a CJK one for the wide characters of the output.
    const QStringList args{u"-T"_s, QFileInfo(batchFile).fileName(), u"-u8"_s, u"-fa"_s, u"monospace"_s,
                           u"-fd"_s, u"Noto Sans Mono CJK SC"_s, u"-fs"_s, u"11"_s, u"-e"_s,
                           interpreter, u"--drive"_s, driveRoot(), batchFile};
    QProcess console;
    console.setProgram(terminal);
    console.setArguments(args);
    console.setWorkingDirectory(driveRoot());
    console.setProcessEnvironment(utf8Environment());
    return console.startDetached();
}

} // namespace platform
