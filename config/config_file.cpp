#include "config/config_file.h"

#include "platform/disk/regular_file.h"
#include "platform/paths.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>

#include <chrono>
#include <climits>
#include <memory>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

namespace config {

namespace {

// One read-modify-write at a time within the process, so no write loses another's key.
std::mutex& fileMutex()
{
    static std::mutex m;
    return m;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Views, not copies: a file of 100 MB is walked line by line without a byte copied.
QByteArrayView trimBlanks(QByteArrayView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && (isBlank(s[e - 1]) || s[e - 1] == '\r'))
        --e;
    return s.sliced(b, e - b);
}

struct Line {
    qsizetype begin = 0; // first byte of the line
    qsizetype end = 0;   // the '\n' or the end of the text
};

// A section line: "[name]" with optional blanks around; gives the name.
bool sectionName(QByteArrayView line, QByteArrayView* name)
{
    const QByteArrayView t = trimBlanks(line);
    if (!t.startsWith('['))
        return false;
    const qsizetype close = t.indexOf(']');
    if (close < 0)
        return false;
    *name = trimBlanks(t.sliced(1, close - 1));
    return true;
}

// A key line: "key=value"; comments start with ';'.
bool keyLine(QByteArrayView line, QByteArrayView* key, qsizetype* valueStart)
{
    const QByteArrayView t = trimBlanks(line);
    if (t.startsWith(';') || t.startsWith('['))
        return false;
    const qsizetype eq = line.indexOf('=');
    if (eq < 0)
        return false;
    *key = trimBlanks(line.first(eq));
    *valueStart = eq + 1;
    return true;
}

struct Found {
    bool section = false;
    qsizetype insertAt = 0; // after the section's last non-blank line
    bool key = false;
    Line keyLine;
    qsizetype valueStart = 0; // absolute
};

// Both the reader and the writer take the first section of that name and the first key in it, as
// the Windows profile functions do, so a write changes exactly what a read then sees.
Found locate(QByteArrayView text, QByteArrayView section, QByteArrayView key)
{
    Found f;
    bool inSection = false;
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype nl = text.indexOf('\n', pos);
        if (nl < 0)
            nl = text.size();
        const QByteArrayView line = text.sliced(pos, nl - pos);
        QByteArrayView name;
        if (sectionName(line, &name)) {
            if (inSection)
                break;
            if (!f.section && name == section) {
                f.section = true;
                inSection = true;
                f.insertAt = nl < text.size() ? nl + 1 : nl;
            }
        } else if (inSection) {
            QByteArrayView k;
            qsizetype vs = 0;
            if (keyLine(line, &k, &vs) && k == key) {
                f.key = true;
                f.keyLine = {pos, nl};
                f.valueStart = pos + vs;
                return f;
            }
            if (!trimBlanks(line).isEmpty())
                f.insertAt = nl < text.size() ? nl + 1 : nl;
        }
        pos = nl + 1;
    }
    return f;
}

// Line breaks or NULs in a name or value would make new lines in the file: they are dropped.
QByteArray oneLine(QByteArray s)
{
    s.replace('\r', QByteArray());
    s.replace('\n', QByteArray());
    s.replace('\0', QByteArray());
    return s;
}

// What ends the text's last line before more lines follow: nothing when it has its line break, a
// lone "\n" when it ends in "\r" (an added "\r\n" would put a second "\r" into its value).
QByteArray lineEnd(const QByteArray& text, const QByteArray& eol)
{
    if (text.isEmpty() || text.endsWith('\n'))
        return {};
    return text.endsWith('\r') ? QByteArray("\n") : eol;
}

} // namespace

QString configPath() { return platform::settingsFile(u"配置.ini"_s); }

namespace {

// Section and key names are a small fixed set; converting them anew on each read cost more than
// the parse. Per thread, so no lock; the bound keeps odd callers from growing it.
QByteArray nameToGbk(const QString& name)
{
    thread_local QHash<QString, QByteArray> names;
    if (const auto it = names.constFind(name); it != names.cend())
        return *it;
    if (names.size() >= 256)
        names.clear();
    return *names.insert(name, toGbk(name));
}

} // namespace

QByteArray readValue(const QByteArray& text, const QByteArray& section, const QByteArray& key)
{
    const Found f = locate(text, section, key);
    if (!f.key)
        return {};
    // The value is taken exactly as it stands: comparisons are exact, so " 真" is not "真".
    QByteArray value = text.mid(f.valueStart, f.keyLine.end - f.valueStart);
    if (value.endsWith('\r'))
        value.chop(1);
    return value;
}

QByteArray writeValue(const QByteArray& text, const QByteArray& section, const QByteArray& key,
                      const QByteArray& value)
{
    const QByteArray s = oneLine(section);
    const QByteArray k = oneLine(key);
    const QByteArray v = oneLine(value);
    const Found f = locate(text, s, k);
    const bool crlf = text.isEmpty() || text.contains("\r\n");
    const QByteArray eol = crlf ? QByteArray("\r\n") : QByteArray("\n");
    QByteArray out = text;
    if (f.key) {
        qsizetype end = f.keyLine.end;
        if (end > f.valueStart && out[end - 1] == '\r')
            --end;
        out.replace(f.valueStart, end - f.valueStart, v);
        return out;
    }
    const QByteArray entry = k + '=' + v + eol;
    if (f.section) {
        QByteArray insert = entry;
        // A section whose last line has no line break yet gets one before the new key.
        if (f.insertAt == out.size())
            insert.prepend(lineEnd(out, eol));
        out.insert(f.insertAt, insert);
        return out;
    }
    out += lineEnd(out, eol);
    out += '[' + s + ']' + eol + entry;
    return out;
}

namespace {

constexpr qint64 kSizeLimit = platform::kSettingsFileLimit;

// The wall clock, which file times follow.
qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The bytes last read, while the file's stamp says they are still its content, and the values
// already looked up in them.
struct Snapshot {
    QString path;
    std::optional<platform::FileStamp> stamp; // none: not to be reused
    QByteArray bytes;
    std::mutex valuesMutex;
    QHash<QByteArray, QByteArray> values; // section "\n" key -> value
};

std::mutex snapshotMutex;
std::shared_ptr<Snapshot> lastSnapshot; // guarded by snapshotMutex

// The file's content as it is now: the bytes kept from the last read when its device, inode,
// size, modification and status-change times are all unchanged, else the file read anew.
platform::ReadStatus currentText(const QString& path, std::shared_ptr<Snapshot>* out)
{
    platform::ReadStatus status = platform::ReadStatus::Missing;
    // Links followed: a link named 配置.ini is a user's own arrangement. A FIFO, socket, device or
    // folder is turned away here without being opened.
    const std::optional<platform::FileStamp> now = platform::regularFileStamp(path, &status);
    if (!now)
        return status;
    {
        const std::lock_guard lock(snapshotMutex);
        if (lastSnapshot && lastSnapshot->stamp == now && lastSnapshot->path == path) {
            *out = lastSnapshot;
            return platform::ReadStatus::Ok;
        }
    }
    const qint64 started = nowNs();
    auto fresh = std::make_shared<Snapshot>();
    fresh->path = path;
    status = platform::readRegularFile(path, kSizeLimit, platform::Links::Follow, &fresh->bytes, &fresh->stamp);
    if (status != platform::ReadStatus::Ok)
        return status;
    // File times are coarse, so a change right after a read can leave every time as it was. Bytes
    // are reused only when the file had been quiet for longer than that tick before they were read:
    // any later change then moves the status-change time.
    const bool quiet = fresh->stamp
                    && fresh->stamp->ctimeSec * 1'000'000'000 + fresh->stamp->ctimeNsec
                           < started - platform::timeStampSlackNs(path);
    if (!quiet)
        fresh->stamp.reset();
    {
        const std::lock_guard lock(snapshotMutex);
        lastSnapshot = fresh;
    }
    *out = std::move(fresh);
    return platform::ReadStatus::Ok;
}

QByteArray lookUp(Snapshot& s, const QByteArray& section, const QByteArray& key)
{
    if (!s.stamp)
        return readValue(s.bytes, section, key);
    const QByteArray name = section + '\n' + key;
    {
        const std::lock_guard lock(s.valuesMutex);
        if (const auto it = s.values.constFind(name); it != s.values.cend())
            return *it;
    }
    const QByteArray value = readValue(s.bytes, section, key);
    const std::lock_guard lock(s.valuesMutex);
    if (s.values.size() < 256)
        s.values.insert(name, value);
    return value;
}

} // namespace

QString 读配置项(const QString& section, const QString& key)
{
    std::shared_ptr<Snapshot> text;
    if (currentText(configPath(), &text) != platform::ReadStatus::Ok)
        return {};
    return fromGbk(lookUp(*text, nameToGbk(section), nameToGbk(key)));
}

void 写配置项(const QString& section, const QString& key, const QString& value)
{
    const std::lock_guard<std::mutex> lock(fileMutex());
    const QString path = configPath();
    QByteArray text;
    std::shared_ptr<Snapshot> current;
    switch (currentText(path, &current)) {
    case platform::ReadStatus::Ok:
        text = current->bytes;
        break;
    case platform::ReadStatus::Missing:
        break;
    case platform::ReadStatus::Refused:
        return; // unreadable, too large or no file at all: writing now would drop every other key
    }
    current.reset();
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return;
    out.write(writeValue(text, nameToGbk(section), nameToGbk(key), toGbk(value)));
    out.commit();
}

int 到整数(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long v = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        v = v * 10 + (text[i].unicode() - u'0');
        if (v > static_cast<long long>(INT_MAX) + 1)
            v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        v = -v;
    return static_cast<int>(qBound(static_cast<long long>(INT_MIN), v, static_cast<long long>(INT_MAX)));
}

QString 到文本(int value) { return QString::number(value); }

} // namespace config
