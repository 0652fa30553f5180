#include "system/batch/interpreter.h"

#include "config/gbk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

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
    : drive_(driveRoot)
    , console_(std::move(console))
{
    rootPaths_ << QDir::cleanPath(QDir::current().absoluteFilePath(driveRoot));
    const QString canonical = QFileInfo(driveRoot).canonicalFilePath();
    if (!canonical.isEmpty() && canonical != rootPaths_.first())
        rootPaths_ << canonical;
    vars_.insert(u"systemdrive"_s, u"C:"_s);
    vars_.insert(u"windir"_s, u"C:\\windows"_s);
    vars_.insert(u"userprofile"_s, u"C:\\Users\\"_s + userName);
}

QString Interpreter::variable(const QString& name) const { return vars_.value(name.toLower()); }

std::optional<QStringList> Interpreter::onDrive(const QString& hostPath) const
{
    const QString path = QDir::cleanPath(QDir::current().absoluteFilePath(hostPath));
    for (const QString& root : rootPaths_)
        if (path.startsWith(root + u'/'))
            return path.mid(root.size() + 1).split(u'/', Qt::SkipEmptyParts);
    return std::nullopt;
}

bool Interpreter::runFile(const QString& hostPath)
{
    // A batch of 19 lines; the limit only keeps an endless or huge file from flooding memory.
    constexpr qint64 kLimit = 16 << 20;
    QByteArray bytes;
    platform::ReadStatus status = platform::ReadStatus::Refused;
    cwd_.clear();
    if (!drive_.isOpen()) {
        line(kNoFile);
        return false;
    }
    // A file on the drive is read as everything there is: beneath the root, never through a link.
    if (const auto parts = onDrive(hostPath)) {
        status = drive_.readFile(*parts, kLimit, &bytes);
        cwd_ = parts->mid(0, parts->size() - 1);
    } else {
        status = platform::readRegularFile(hostPath, kLimit, platform::Links::Refuse, &bytes);
    }
    if (status != platform::ReadStatus::Ok) {
        cwd_.clear();
        line(kNoFile);
        return false;
    }
    runText(bytes);
    return true;
}

void Interpreter::runText(const QByteArray& gbkBytes)
{
    const QString text = config::fromGbk(gbkBytes);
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
    t.shown = u"C:\\"_s + parts.join(u'\\');
    return t;
}

std::optional<Interpreter::Folder> Interpreter::descend(const Folder& parent, const platform::FolderEntry& entry,
                                                        int* error)
{
    step();
    platform::UniqueFd fd = platform::Beneath::openFolderAt(parent.fd.get(), entry.raw, error);
    if (!fd)
        return std::nullopt;
    return Folder{std::move(fd), parent.parts + QList<QByteArray>{entry.raw}, joinShown(parent.shown, entry.name)};
}

bool Interpreter::removeEntry(const Folder& folder, const QByteArray& raw, bool isFolder)
{
    step();
    // What was listed may have been swapped for a link since; a folder moved off the drive while it
    // was worked in is no longer the drive's.
    const auto now = platform::Beneath::entryAt(folder.fd.get(), raw);
    if (!now || platform::isLinkMode(now->st_mode) || platform::isFolderMode(now->st_mode) != isFolder || !drive_.stillAt(folder.fd.get(), folder.parts))
        return false;
    return platform::Beneath::removeAt(folder.fd.get(), raw, isFolder);
}

platform::UniqueFd Interpreter::openNamed(const QStringList& parts, const QString& missing, const QString& shown)
{
    step();
    int error = 0;
    platform::UniqueFd fd = drive_.openFolder(parts, false, &error);
    if (!fd) {
        if (error == ENOENT || error == ENOTDIR)
            line(missing);
        else
            refuse(shown); // a link on the way, or no right to look
    }
    return fd;
}

bool Interpreter::usable(const Target& t)
{
    if (!t.ok)
        line(t.error);
    return t.ok;
}

void Interpreter::del(const QStringList& names, bool force, bool recurse)
{
    for (const QString& name : names) {
        const Target t = resolve(name, true);
        if (!usable(t))
            continue;
        QStringList dirParts = t.parts;
        const QString pattern = dirParts.isEmpty() ? u"*"_s : dirParts.takeLast();
        const QString dirShown = u"C:\\"_s + dirParts.join(u'\\');
        platform::UniqueFd fd = openNamed(dirParts, kNoPath, dirShown);
        if (!fd)
            continue;
        if (!deleteMatches(Folder{std::move(fd), platform::Beneath::encoded(dirParts), dirShown}, pattern, recurse, force))
            line(u"找不到 "_s + t.shown);
    }
}

bool Interpreter::deleteMatches(const Folder& folder, const QString& pattern, bool recurse, bool force)
{
    bool matched = false;
    QList<platform::FolderEntry> subdirs;
    step();
    const QList<platform::FolderEntry> entries = platform::Beneath::list(folder.fd.get());
    for (const platform::FolderEntry& e : entries) {
        const QString shown = joinShown(folder.shown, e.name);
        const bool matches = wildcardMatch(pattern, e.name);
        if (platform::isLinkMode(e.mode)) {
            // Never followed, never deleted: where it leads is not looked at. When walking down it
            // might be a folder, so it is named then too.
            matched = matched || matches;
            if (matches || recurse)
                refuse(shown);
            continue;
        }
        if (platform::isFolderMode(e.mode)) {
            subdirs << e;
            continue;
        }
        if (e.mode == 0 || !matches)
            continue;
        matched = true;
        const bool readOnly = !(e.mode & S_IWUSR);
        if ((readOnly && !force) || !removeEntry(folder, e.raw, false))
            refuse(shown);
        else if (recurse)
            line(u"删除文件 - "_s + shown);
    }
    if (recurse) {
        for (const platform::FolderEntry& sub : subdirs) {
            int error = 0;
            const std::optional<Folder> child = descend(folder, sub, &error);
            if (!child) {
                // Gone since the listing is nothing to report; anything else in its place is refused.
                if (error != ENOENT)
                    refuse(joinShown(folder.shown, sub.name));
                continue;
            }
            matched = deleteMatches(*child, pattern, true, force) || matched;
        }
    }
    return matched;
}

void Interpreter::rd(const QStringList& names, bool recurse)
{
    for (const QString& name : names) {
        const Target t = resolve(name, false);
        if (!usable(t))
            continue;
        // The drive's own root folder is never removed.
        if (t.parts.isEmpty()) {
            refuse(t.shown);
            continue;
        }
        const QStringList parentParts = t.parts.mid(0, t.parts.size() - 1);
        platform::UniqueFd parentFd = openNamed(parentParts, kNoFile, t.shown);
        if (!parentFd)
            continue;
        platform::FolderEntry entry;
        entry.raw = QFile::encodeName(t.parts.last());
        entry.name = t.parts.last();
        const auto st = platform::Beneath::entryAt(parentFd.get(), entry.raw);
        if (!st) {
            line(kNoFile);
            continue;
        }
        // A link is refused, whatever it leads to.
        if (platform::isLinkMode(st->st_mode)) {
            refuse(t.shown);
            continue;
        }
        if (!platform::isFolderMode(st->st_mode)) {
            line(kNotDir);
            continue;
        }
        entry.mode = st->st_mode;
        const Folder parent{std::move(parentFd), platform::Beneath::encoded(parentParts),
                            u"C:\\"_s + parentParts.join(u'\\')};
        if (!recurse) {
            step();
            if (!removeEntry(parent, entry.raw, true)) {
                int error = 0;
                const std::optional<Folder> self = descend(parent, entry, &error);
                line(self && !platform::Beneath::list(self->fd.get()).isEmpty() ? kNotEmpty : kDenied);
            }
            continue;
        }
        removeTree(parent, entry);
    }
}

bool Interpreter::removeTree(const Folder& parent, const platform::FolderEntry& entry)
{
    const QString shown = joinShown(parent.shown, entry.name);
    int error = 0;
    const std::optional<Folder> folder = descend(parent, entry, &error);
    if (!folder) {
        if (error == ENOENT)
            return true;
        refuse(shown);
        return false;
    }
    bool all = true;
    step();
    const QList<platform::FolderEntry> entries = platform::Beneath::list(folder->fd.get());
    for (const platform::FolderEntry& e : entries) {
        const QString subShown = joinShown(shown, e.name);
        if (platform::isFolderMode(e.mode)) {
            all = removeTree(*folder, e) && all;
            continue;
        }
        const bool removed = e.mode != 0 && !platform::isLinkMode(e.mode) && removeEntry(*folder, e.raw, false);
        if (!removed && e.mode != 0)
            refuse(subShown);
        all = all && (removed || e.mode == 0);
    }
    if (!all)
        return false;
    if (!removeEntry(parent, entry.raw, true)) {
        refuse(shown);
        return false;
    }
    return true;
}

void Interpreter::md(const QStringList& names)
{
    for (const QString& name : names) {
        const Target t = resolve(name, false);
        if (!usable(t))
            continue;
        if (t.parts.isEmpty()) {
            line(u"子目录或文件 "_s + name + u" 已经存在。"_s);
            continue;
        }
        step();
        platform::UniqueFd current = drive_.openFolder(QList<QByteArray>{}, false);
        bool refused = !current;
        for (qsizetype i = 0; i < t.parts.size() && !refused; ++i) {
            const QByteArray raw = QFile::encodeName(t.parts[i]);
            const bool last = i == t.parts.size() - 1;
            step();
            const auto st = platform::Beneath::entryAt(current.get(), raw);
            if (st && last) {
                line(u"子目录或文件 "_s + name + u" 已经存在。"_s);
                break;
            }
            if (!st && !platform::Beneath::makeFolderAt(current.get(), raw)) {
                refused = true;
                break;
            }
            if (last)
                break;
            step();
            platform::UniqueFd next = platform::Beneath::openFolderAt(current.get(), raw);
            refused = !next;
            current = std::move(next);
        }
        if (refused)
            refuse(t.shown);
    }
}

} // namespace batch
