#include "platform/recording_os.h"

namespace platform {

RecordingOs::RecordingOs()
    : clock(QDate(2026, 12, 21), QTime(10, 5, 9))
{
    setOs(this);
}

RecordingOs::~RecordingOs() { setOs(nullptr); }

void RecordingOs::forget()
{
    std::lock_guard lock(mutex_);
    opened.clear();
    messages.clear();
    exitCodes.clear();
    randoms.clear();
    autostart.clear();
    autostartFails = false;
    batchesRun.clear();
}

void RecordingOs::openAddress(const QString& address)
{
    std::lock_guard lock(mutex_);
    opened << address;
}

void RecordingOs::messageBox(const QString& text, int icon, const QString& title)
{
    std::lock_guard lock(mutex_);
    messages << RecordedMessage{text, icon, title};
}

QPoint RecordingOs::pointerPos() { return pointer; }
int RecordingOs::screenWidth() { return screenRects.isEmpty() ? 0 : screenRects.first().width(); }
QList<QRect> RecordingOs::screens() { return screenRects; }
QList<ProcessInfo> RecordingOs::processes() { return processList; }
qint64 RecordingOs::ownPid() { return pid; }
QString RecordingOs::ownExeName() { return exeName; }
QString RecordingOs::programDir() { return folder; }

void RecordingOs::exitNow(int code)
{
    std::lock_guard lock(mutex_);
    exitCodes << code;
}

qint64 RecordingOs::availableMemoryMB() { return memoryMB; }
int RecordingOs::cpuLoadPercent() { return cpuLoad; }
QDateTime RecordingOs::now() { return clock; }

int RecordingOs::randomInt(int low, int high)
{
    std::lock_guard lock(mutex_);
    if (randoms.isEmpty())
        return low;
    return qBound(low, randoms.takeFirst(), high);
}

QString RecordingOs::driveRoot() { return drive; }

bool RecordingOs::setAutostart(const QString& name, const QString& data)
{
    if (autostartFails)
        return false;
    autostart.insert(name, data);
    return true;
}

bool RecordingOs::removeAutostart(const QString& name)
{
    if (autostartFails)
        return false;
    autostart.remove(name);
    return true;
}

bool RecordingOs::runBatch(const QString& nativePath)
{
    std::lock_guard lock(mutex_);
    batchesRun << nativePath;
    return true;
}

} // namespace platform
