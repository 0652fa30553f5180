#include "platform/files.h"
#include "platform/paths.h"
#include "platform/real_os.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

// Start at log-on as an XDG autostart entry, and the command interpreter in a console window.
namespace platform {

namespace {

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

} // namespace

bool RealOs::setAutostart(const QString& name, const QString& data)
{
    const QString entry = autostartEntry(name);
    if (!QDir().mkpath(QFileInfo(entry).path()))
        return false;
    const QString text = u"[Desktop Entry]\n"_s
                         u"Type=Application\n"_s
                         u"Name="_s + stringValue(name) + u"\n"_s
                         u"Exec="_s + stringValue(execArgument(programFile(data))) + u"\n"_s
                         u"Terminal=false\n"_s
                         u"X-GNOME-Autostart-enabled=true\n"_s;
    return writeFile(entry, text.toUtf8());
}

bool RealOs::removeAutostart(const QString& name)
{
    const QString entry = autostartEntry(name);
    // An entry that is not there is as removed as it can be.
    if (!fileExists(entry))
        return true;
    return QFile::remove(entry);
}

bool RealOs::runBatch(const QString& batchFile)
{
    const QString interpreter = programDir() + u"/kestrune-cmd"_s;
    const QString terminal = QStandardPaths::findExecutable(u"xterm"_s);
    if (terminal.isEmpty() || !QFileInfo(interpreter).isExecutable())
        return false;
    // UTF-8, a monospace font for the cells and a CJK one for the wide characters of the output.
    const QStringList args{u"-T"_s, QFileInfo(batchFile).fileName(), u"-u8"_s, u"-fa"_s, u"monospace"_s,
                           u"-fd"_s, u"Noto Sans Mono CJK SC"_s, u"-fs"_s, u"11"_s, u"-e"_s,
                           interpreter, u"--drive"_s, driveRoot(), batchFile};
    return QProcess::startDetached(terminal, args, driveRoot());
}

} // namespace platform
