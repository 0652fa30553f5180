#pragma once
// The one door to the outside world. Handlers call os(); tests install a RecordingOs instead.
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

namespace platform {

// Message box icon flags as the handlers pass them.
inline constexpr int kIconStop = 16;
inline constexpr int kIconInformation = 64;

struct ProcessInfo {
    QString exeName;
    qint64 pid = 0;
    quint64 startTicks = 0; // start time since boot, in clock ticks
};

class Os {
public:
    virtual ~Os() = default;

    // Hands an address to the default web browser; the result is not used.
    virtual void openAddress(const QString& address) = 0;
    // Blocks until the user closes it.
    virtual void messageBox(const QString& text, int icon, const QString& title) = 0;

    virtual QPoint pointerPos() = 0;
    virtual int screenWidth() = 0;
    // Geometry of every screen, the primary first.
    virtual QList<QRect> screens() = 0;

    // Every running process, this one included, with its executable file name (no folder).
    virtual QList<ProcessInfo> processes() = 0;
    virtual qint64 ownPid() = 0;
    virtual QString ownExeName() = 0;
    // The folder of the running executable, in native form, without a trailing separator.
    virtual QString programDir() = 0;
    // Ends the process at once: no handler runs, nothing is saved.
    virtual void exitNow(int code) = 0;

    virtual qint64 availableMemoryMB() = 0;
    // CPU load in percent since the previous call.
    virtual int cpuLoadPercent() = 0;
    virtual QDateTime now() = 0;
    // A random integer in [low, high].
    virtual int randomInt(int low, int high) = 0;

    // The folder that stands in for drive c:.
    virtual QString driveRoot() = 0;
    // Start at log-on: the stand-in for a Run value. True when the change took effect.
    virtual bool setAutostart(const QString& name, const QString& data) = 0;
    virtual bool removeAutostart(const QString& name) = 0;
    // Runs a batch file with the command interpreter in a console of its own, without waiting.
    virtual bool runBatch(const QString& nativePath) = 0;
};

// The stand-in when one is installed, else the real one installed at start, else the system's alone.
Os& os();
// Installs a stand-in; nullptr goes back to the real one. The caller keeps ownership.
void setOs(Os* replacement);
// Installs the real one once, before any thread starts; it lives as long as the process.
void setRealOs(Os* real);

} // namespace platform
