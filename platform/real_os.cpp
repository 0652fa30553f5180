#include "platform/real_os.h"

#include "platform/disk/regular_file.h"
#include "platform/files.h"
#include "platform/window_ops.h"

#include <dirent.h>

#include <cstdlib>

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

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

RealOs& realOs()
{
    static RealOs real;
    return real;
}
Os* current = nullptr;
} // namespace

Os& os() { return current ? *current : realOs(); }
void setOs(Os* replacement) { current = replacement; }

void RealOs::openAddress(const QString& address)
{
    // The address goes to the desktop's opener as the text that was composed: QUrl would re-encode
    // it (upper-case escapes, non-ASCII as %XX). The browser sends non-ASCII as UTF-8 itself.
    if (QProcess::startDetached(u"xdg-open"_s, {address}))
        return;
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void RealOs::messageBox(const QString& text, int icon, const QString& title)
{
    QMessageBox box(icon == kIconStop ? QMessageBox::Critical : QMessageBox::Information, title, text,
                    QMessageBox::Ok);
    keepAbove(&box);
    box.exec();
}

QPoint RealOs::pointerPos() { return QCursor::pos(); }

int RealOs::screenWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

QList<QRect> RealOs::screens()
{
    QList<QRect> out;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        out << primary->geometry();
    for (QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen())
            out << s->geometry();
    return out;
}

QList<ProcessInfo> RealOs::processes()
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

qint64 RealOs::ownPid() { return qint64(::getpid()); }

QString RealOs::ownExeName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

// The executable's folder does not change while it runs; working it out from the file path each
// time was most of building a 配置.ini path, ten times a second. Empty until the application exists.
QString RealOs::programDir()
{
    const std::lock_guard lock(dirMutex_);
    if (programDir_.isEmpty())
        programDir_ = QCoreApplication::applicationDirPath();
    return programDir_;
}

void RealOs::exitNow(int code) { ::_exit(code); }

qint64 RealOs::availableMemoryMB()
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

int RealOs::cpuLoadPercent()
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

QDateTime RealOs::now() { return QDateTime::currentDateTime(); }

int RealOs::randomInt(int low, int high)
{
    if (high <= low)
        return low;
    return int(QRandomGenerator::global()->bounded(qint64(low), qint64(high) + 1));
}

QString RealOs::driveRoot()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data + u"/Kestrune/c"_s;
}

} // namespace platform
