#include "system/batch/interpreter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace batch {

namespace {

const QString kDenied = u"拒绝访问。"_s;
const QString kNoPath = u"系统找不到指定的路径。"_s;
const QString kNoFile = u"系统找不到指定的文件。"_s;
const QString kNoDrive = u"系统找不到指定的驱动器。"_s;
const QString kSyntax = u"文件名、目录名或卷标语法不正确。"_s;
const QString kBadCommand = u"命令语法不正确。"_s;
const QString kNotDir = u"目录名称无效。"_s;
const QString kNotEmpty = u"目录不是空的。"_s;

// True when anything stands at the path, a link that leads nowhere included.
bool lexists(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Where cmd ends a command word, so that "echo." and "del/f" work as they do there.
bool endsWord(QChar c) { return isBlank(c) || u"./\\(,;=+[]"_s.contains(c); }

struct Arg {
    QString text;
    bool isSwitch = false;
};

// Arguments split at blanks and cmd's other separators outside quotes; quotes are removed.
// An unquoted "/" starts switches, several of which may follow each other ("/f/s").
QList<Arg> splitArgs(const QString& rest)
{
    QList<Arg> out;
    QString current;
    bool quoted = false;
    bool any = false;
    bool switches = false;
    const auto flush = [&] {
        if (!any)
            return;
        if (switches) {
            const QStringList letters = current.split(u'/', Qt::SkipEmptyParts);
            for (const QString& s : letters)
                out << Arg{s, true};
            if (letters.isEmpty())
                out << Arg{QString(), true}; // a "/" alone is an invalid switch
        } else {
            out << Arg{current, false};
        }
        current.clear();
        any = false;
        switches = false;
    };
    for (const QChar c : rest) {
        if (c == u'"') {
            quoted = !quoted;
            any = true;
            continue;
        }
        if (!quoted && (isBlank(c) || c == u',' || c == u';' || c == u'=')) {
            flush();
            continue;
        }
        if (!any && !quoted && c == u'/')
            switches = true;
        current += c;
        any = true;
    }
    flush();
    return out;
}

// Splits a line at "&" outside quotes.
QStringList splitCommands(const QString& line)
{
    QStringList out;
    QString current;
    bool quoted = false;
    for (const QChar c : line) {
        if (c == u'"')
            quoted = !quoted;
        if (c == u'&' && !quoted) {
            out << current;
            current.clear();
            continue;
        }
        current += c;
    }
    out << current;
    return out;
}

QString joinShown(const QString& dirShown, const QString& name)
{
    return dirShown.endsWith(u'\\') ? dirShown + name : dirShown + u'\\' + name;
}

} // namespace

bool wildcardMatch(const QString& pattern, const QString& name)
{
    if (pattern == u"*"_s || pattern == u"*.*"_s)
        return true;
    // "name.*" also matches "name" itself, as in cmd.
    if (pattern.endsWith(u".*"_s) && wildcardMatch(pattern.chopped(2), name))
        return true;
    const QString p = pattern.toCaseFolded();
    const QString n = name.toCaseFolded();
    qsizetype pi = 0, ni = 0, star = -1, mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == u'?' || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == u'*') {
            star = pi++;
            mark = ni;
        } else if (star >= 0) {
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == u'*')
        ++pi;
    return pi == p.size();
}

Interpreter::Interpreter(const QString& driveRoot, const QString& userName, Console console)
    : root_(QFileInfo(driveRoot).canonicalFilePath())
    , console_(std::move(console))
{
    vars_.insert(u"systemdrive"_s, u"C:"_s);
    vars_.insert(u"windir"_s, u"C:\\windows"_s);
    vars_.insert(u"userprofile"_s, u"C:\\Users\\"_s + userName);
}

QString Interpreter::variable(const QString& name) const { return vars_.value(name.toLower()); }

bool Interpreter::runFile(const QString& hostPath)
{
    QFile file(hostPath);
    if (root_.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        line(kNoFile);
        return false;
    }
    const QString folder = QFileInfo(hostPath).canonicalPath();
    cwd_.clear();
    if (folder.startsWith(root_ + u'/'))
        cwd_ = folder.mid(root_.size() + 1).split(u'/', Qt::SkipEmptyParts);
    runText(file.readAll());
    return true;
}

void Interpreter::runText(const QByteArray& gbkBytes)
{
    QStringDecoder decoder("GBK");
    const QString text = decoder(gbkBytes);
    QStringList lines = text.split(u'\n');
    // A final line end does not start another line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString l : lines) {
        if (l.endsWith(u'\r'))
            l.chop(1);
        runLine(l);
    }
}

QString Interpreter::expand(const QString& text) const
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'%') {
            out += c;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        // %0..%9 and %* are the batch's arguments; it is started with none.
        if (i + 1 < text.size() && (text[i + 1].isDigit() || text[i + 1] == u'*')) {
            ++i;
            continue;
        }
        const qsizetype close = text.indexOf(u'%', i + 1);
        if (close < 0)
            continue; // a lone "%" is dropped
        out += variable(text.mid(i + 1, close - i - 1));
        i = close;
    }
    return out;
}

void Interpreter::runLine(const QString& raw)
{
    QString l = expand(raw);
    qsizetype start = 0;
    while (start < l.size() && isBlank(l[start]))
        ++start;
    bool silent = false;
    while (start < l.size() && (l[start] == u'@' || isBlank(l[start]))) {
        silent = silent || l[start] == u'@';
        ++start;
    }
    l = l.mid(start);
    if (l.isEmpty())
        return;
    if (echoOn_ && !silent)
        console_.write(u"\nC:\\"_s + cwd_.join(u'\\') + u'>' + l + u'\n');
    for (QString command : splitCommands(l)) {
        qsizetype b = 0;
        while (b < command.size() && isBlank(command[b]))
            ++b;
        command = command.mid(b);
        if (!command.isEmpty())
            runCommand(command);
    }
}

void Interpreter::runCommand(const QString& command)
{
    qsizetype end = 0;
    while (end < command.size() && !endsWord(command[end]))
        ++end;
    const QString word = command.left(end).toLower();
    const QString rest = command.mid(end);
    if (word == u"echo"_s)
        return echo(rest);
    if (word == u"pause"_s)
        return pause();

    QStringList names;
    QStringList switches;
    for (const Arg& a : splitArgs(rest)) {
        if (a.isSwitch)
            switches << a.text.toLower();
        else
            names << a.text;
    }
    // The switches each command knows; any other one stops the command before it acts.
    const auto accepts = [&](const QStringList& known) {
        for (const QString& s : switches) {
            if (!known.contains(s)) {
                line(u"无效开关 - \""_s + s + u"\"。"_s);
                return false;
            }
        }
        if (names.isEmpty()) {
            line(kBadCommand);
            return false;
        }
        return true;
    };
    if (word == u"del"_s || word == u"erase"_s) {
        // Without /q cmd would ask before "*.*"; the batch always passes /q, so nothing asks here.
        if (accepts({u"f"_s, u"s"_s, u"q"_s}))
            del(names, switches.contains(u"f"_s), switches.contains(u"s"_s));
        return;
    }
    if (word == u"rd"_s || word == u"rmdir"_s) {
        if (accepts({u"s"_s, u"q"_s}))
            rd(names, switches.contains(u"s"_s));
        return;
    }
    if (word == u"md"_s || word == u"mkdir"_s) {
        if (accepts({}))
            md(names);
        return;
    }
    qsizetype firstBlank = 0;
    while (firstBlank < command.size() && !isBlank(command[firstBlank]))
        ++firstBlank;
    line(u"'"_s + command.left(firstBlank) + u"' 不是内部或外部命令，也不是可运行的程序\n或批处理文件。"_s);
}

void Interpreter::echo(const QString& rest)
{
    const QString status = echoOn_ ? u"ECHO 处于打开状态。"_s : u"ECHO 处于关闭状态。"_s;
    if (rest.isEmpty())
        return line(status);
    const QString text = rest.mid(1);
    if (isBlank(rest[0])) {
        const QString word = text.trimmed().toLower();
        if (word.isEmpty())
            return line(status);
        if (word == u"off"_s) {
            echoOn_ = false;
            return;
        }
        if (word == u"on"_s) {
            echoOn_ = true;
            return;
        }
    }
    line(text);
}

void Interpreter::pause()
{
    console_.write(u"请按任意键继续. . . "_s);
    if (console_.waitKey)
        console_.waitKey();
    console_.write(u"\n"_s);
}

void Interpreter::refuse(const QString& shown)
{
    line(shown);
    line(kDenied);
}

Interpreter::Target Interpreter::resolve(const QString& name, bool wildcardLast) const
{
    Target t;
    QString s = name;
    s.replace(u'/', u'\\');
    if (s.isEmpty()) {
        t.error = kNoPath;
        return t;
    }
    // Another machine's share is outside the drive.
    if (s.startsWith(u"\\\\"_s)) {
        t.error = name + u'\n' + kDenied;
        return t;
    }
    QStringList parts;
    QString rest = s;
    if (s.size() >= 2 && s[1] == u':') {
        if (s[0].toLower() != u'c') {
            t.error = kNoDrive;
            return t;
        }
        rest = s.mid(2);
        if (!rest.startsWith(u'\\'))
            parts = cwd_; // "c:name" is relative to the current folder of c:
    } else if (!s.startsWith(u'\\')) {
        parts = cwd_;
    }
    const QStringList comps = rest.split(u'\\', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < comps.size(); ++i) {
        const QString& c = comps[i];
        if (c == u"."_s)
            continue;
        // Every way up is refused, not only the ones that would pass the drive's root.
        if (c == u".."_s) {
            t.error = name + u'\n' + kDenied;
            return t;
        }
        const bool last = i == comps.size() - 1;
        for (const QChar ch : c) {
            const bool wild = ch == u'*' || ch == u'?';
            if (ch.unicode() < 0x20 || u"<>|\":"_s.contains(ch) || (wild && !(last && wildcardLast))) {
                t.error = kSyntax;
                return t;
            }
        }
        parts << c;
    }
    t.ok = true;
    t.parts = parts;
    t.host = parts.isEmpty() ? root_ : root_ + u'/' + parts.join(u'/');
    t.shown = u"C:\\"_s + parts.join(u'\\');
    return t;
}

bool Interpreter::inside(const QString& hostPath) const
{
    // The deepest part of the path that exists decides: links anywhere along it are followed.
    QString p = hostPath;
    while (p.size() > root_.size() && !lexists(p))
        p = p.left(p.lastIndexOf(u'/'));
    const QString real = QFileInfo(p).canonicalFilePath(); // empty for a link that leads nowhere
    return !real.isEmpty() && (real == root_ || real.startsWith(root_ + u'/'));
}

void Interpreter::del(const QStringList& names, bool force, bool recurse)
{
    for (const QString& name : names) {
        const Target t = resolve(name, true);
        if (!t.ok) {
            line(t.error);
            continue;
        }
        QStringList dirParts = t.parts;
        const QString pattern = dirParts.isEmpty() ? u"*"_s : dirParts.takeLast();
        const QString dirHost = dirParts.isEmpty() ? root_ : root_ + u'/' + dirParts.join(u'/');
        const QString dirShown = u"C:\\"_s + dirParts.join(u'\\');
        if (!inside(dirHost)) {
            refuse(dirShown);
            continue;
        }
        if (!QFileInfo(dirHost).isDir()) {
            line(kNoPath);
            continue;
        }
        if (!deleteMatches(dirHost, dirShown, pattern, recurse, force))
            line(u"找不到 "_s + t.shown);
    }
}

bool Interpreter::deleteMatches(const QString& dirHost, const QString& dirShown, const QString& pattern,
                                bool recurse, bool force)
{
    bool matched = false;
    QStringList subdirs;
    const QFileInfoList entries =
        QDir(dirHost).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& fi : entries) {
        const QString host = dirHost + u'/' + fi.fileName();
        const QString shown = joinShown(dirShown, fi.fileName());
        if (fi.isSymLink()) {
            if (fi.isDir()) {
                // Never descended into; one that leads off the drive is named as refused.
                if (recurse && !inside(host))
                    refuse(shown);
                continue;
            }
            if (!wildcardMatch(pattern, fi.fileName()))
                continue;
            matched = true;
            if (!inside(host) || !QFile::remove(host))
                refuse(shown);
            else if (recurse)
                line(u"删除文件 - "_s + shown);
            continue;
        }
        if (fi.isDir()) {
            subdirs << fi.fileName();
            continue;
        }
        if (!wildcardMatch(pattern, fi.fileName()))
            continue;
        matched = true;
        const bool readOnly = !(fi.permissions() & QFileDevice::WriteOwner);
        if ((readOnly && !force) || !QFile::remove(host))
            refuse(shown);
        else if (recurse)
            line(u"删除文件 - "_s + shown);
    }
    if (recurse)
        for (const QString& sub : subdirs)
            matched = deleteMatches(dirHost + u'/' + sub, joinShown(dirShown, sub), pattern, true, force) || matched;
    return matched;
}

void Interpreter::rd(const QStringList& names, bool recurse)
{
    for (const QString& name : names) {
        const Target t = resolve(name, false);
        if (!t.ok) {
            line(t.error);
            continue;
        }
        // The drive's own root folder is never removed.
        if (t.parts.isEmpty()) {
            refuse(t.shown);
            continue;
        }
        if (!lexists(t.host)) {
            line(kNoFile);
            continue;
        }
        if (!inside(t.host)) {
            refuse(t.shown);
            continue;
        }
        const QFileInfo fi(t.host);
        if (!fi.isDir()) {
            line(kNotDir);
            continue;
        }
        if (fi.isSymLink()) {
            // As on Windows, removing a linked folder removes the link, not what it leads to.
            if (!QFile::remove(t.host))
                refuse(t.shown);
            continue;
        }
        if (!recurse) {
            if (!QDir().rmdir(t.host))
                line(QDir(t.host).isEmpty() ? kDenied : kNotEmpty);
            continue;
        }
        removeTree(t.host, t.shown);
    }
}

bool Interpreter::removeTree(const QString& host, const QString& shown)
{
    bool all = true;
    const QFileInfoList entries =
        QDir(host).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& fi : entries) {
        const QString sub = host + u'/' + fi.fileName();
        const QString subShown = joinShown(shown, fi.fileName());
        bool removed = false;
        if (fi.isSymLink())
            removed = inside(sub) && QFile::remove(sub);
        else if (fi.isDir())
            removed = removeTree(sub, subShown);
        else
            removed = QFile::remove(sub);
        if (!removed && (fi.isSymLink() || !fi.isDir()))
            refuse(subShown);
        all = all && removed;
    }
    if (!all)
        return false;
    if (!QDir().rmdir(host)) {
        refuse(shown);
        return false;
    }
    return true;
}

void Interpreter::md(const QStringList& names)
{
    for (const QString& name : names) {
        const Target t = resolve(name, false);
        if (!t.ok) {
            line(t.error);
            continue;
        }
        if (lexists(t.host)) {
            line(u"子目录或文件 "_s + name + u" 已经存在。"_s);
            continue;
        }
        if (!inside(t.host) || !QDir().mkpath(t.host))
            refuse(t.shown);
    }
}

} // namespace batch
