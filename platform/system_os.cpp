#include "platform/system_os.h"

#include "platform/disk/regular_file.h"

#include <dirent.h>

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// /proc files say they are empty and hold a few KiB; the limit only stops a runaway read.
constexpr qint64 kProcLimit = 1 << 20;

bool readProc(const QByteArray& path, QByteArray* out)
{
    return readRegularFile(QFile::decodeName(path), kProcLimit, Links::Refuse, out) == ReadStatus::Ok;
}

// The file name of a process's executable. The kernel marks one that was deleted or replaced since
// (an update's "cp" then "mv -f") with " (deleted)"; it is still a copy of that file name, unless a
// file of the marked name really exists and is the one running.
QByteArray exeFileName(const QByteArray& procDir, QByteArray target)
{
    static const QByteArray mark = " (deleted)";
    if (target.endsWith(mark)) {
        struct stat running, named;
        const bool real = ::stat((procDir + "/exe").constData(), &running) == 0
                       && ::stat(target.constData(), &named) == 0 && running.st_dev == named.st_dev
                       && running.st_ino == named.st_ino;
        if (!real)
            target.chop(mark.size());
    }
    return target.mid(target.lastIndexOf('/') + 1);
}

} // namespace

// Without a desktop layer (the batch interpreter, tests of rules) there is no screen, no pointer and
// nobody to click a box away: the opener is still asked, a message goes to stderr.
bool SystemOs::handToOpener(const QString& address)
{
    // The address goes to the desktop's opener as the text that was composed: QUrl would re-encode
    // it (upper-case escapes, non-ASCII as %XX). The browser sends non-ASCII as UTF-8 itself.
    return QProcess::startDetached(u"xdg-open"_s, {address});
}

void SystemOs::openAddress(const QString& address) { handToOpener(address); }

void SystemOs::messageBox(const QString& text, int icon, const QString& title)
{
    const QByteArray line = (title + u": "_s + text + u'\n').toLocal8Bit();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

QPoint SystemOs::pointerPos() { return {}; }
int SystemOs::screenWidth() { return 0; }
QList<QRect> SystemOs::screens() { return {}; }

QList<ProcessInfo> SystemOs::processes()
{
    // Runs at every start before the window shows: plain system calls, and the start time is read
    // only for copies of this program, the only ones whose start time anybody compares.
    QList<ProcessInfo> list;
    const QByteArray ownName = QFile::encodeName(ownExeName());
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return list;
    while (const dirent* entry = ::readdir(proc)) {
        char* end = nullptr;
        const long long pid = std::strtoll(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0')
            continue;
        const QByteArray dir = QByteArray("/proc/") + entry->d_name;
        // Another user's process may hide its exe link; it cannot be a copy of this program then.
        char target[4096];
        const ssize_t n = ::readlink((dir + "/exe").constData(), target, sizeof target);
        if (n <= 0 || n == ssize_t(sizeof target))
            continue;
        const QByteArray name = exeFileName(dir, QByteArray(target, n));
        ProcessInfo info;
        info.exeName = QFile::decodeName(name);
        info.pid = pid;
        QByteArray line;
        if (name == ownName && readProc(dir + "/stat", &line)) {
            // The command name may hold blanks and parentheses: fields count from the last ')'.
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            info.startTicks = fields.value(19).toULongLong(); // field 22 of the whole line
        }
        list << info;
    }
    ::closedir(proc);
    return list;
}

qint64 SystemOs::ownPid() { return qint64(::getpid()); }

QString SystemOs::ownExeName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

// The executable's folder does not change while it runs; working it out from the file path each
// time was most of building a 配置.ini path, ten times a second. Empty until the application exists.
QString SystemOs::programDir()
{
    const std::lock_guard lock(dirMutex_);
    if (programDir_.isEmpty())
        programDir_ = QCoreApplication::applicationDirPath();
    return programDir_;
}

void SystemOs::exitNow(int code) { ::_exit(code); }

qint64 SystemOs::availableMemoryMB()
{
    QByteArray text;
    if (!readProc("/proc/meminfo", &text))
        return 0;
    const qsizetype at = text.indexOf("MemAvailable:");
    if (at < 0)
        return 0;
    const qsizetype end = text.indexOf('\n', at);
    const QByteArray kb = text.mid(at + 13, end < 0 ? -1 : end - at - 13).trimmed().split(' ').value(0);
    return kb.toLongLong() / 1024;
}

int SystemOs::cpuLoadPercent()
{
    QByteArray text;
    if (!readProc("/proc/stat", &text))
        return 0;
    const qsizetype nl = text.indexOf('\n');
    const QList<QByteArray> fields = text.left(nl < 0 ? text.size() : nl).simplified().split(' ');
    if (fields.size() < 5 || fields[0] != "cpu")
        return 0;
    quint64 total = 0;
    quint64 idle = 0;
    for (int i = 1; i < fields.size(); ++i) {
        const quint64 v = fields[i].toULongLong();
        total += v;
        if (i == 4 || i == 5) // idle and iowait
            idle += v;
    }
    const quint64 busy = total - idle;
    const quint64 dTotal = total - lastTotal_;
    const quint64 dBusy = busy - lastBusy_;
    const bool first = lastTotal_ == 0;
    lastTotal_ = total;
    lastBusy_ = busy;
    if (first || dTotal == 0 || busy < dBusy)
        return 0;
    return int(dBusy * 100 / dTotal);
}

QDateTime SystemOs::now() { return QDateTime::currentDateTime(); }

int SystemOs::randomInt(int low, int high)
{
    if (high <= low)
        return low;
    return int(QRandomGenerator::global()->bounded(qint64(low), qint64(high) + 1));
}

QString SystemOs::driveRoot()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data + u"/Kestrune/c"_s;
}

} // namespace platform
