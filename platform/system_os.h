#pragma once
// The outside world through the system alone: processes, memory, the clock, files, start at log-on
// and the command interpreter. It is what os() gives where no desktop layer is installed; the
// desktop's own calls (screens, pointer, message boxes) are RealOs's.
#include "platform/os.h"

#include <QString>
#include <QtGlobal>

#include <mutex>

namespace platform {

class SystemOs : public Os {
public:
    void openAddress(const QString& address) override;
    void messageBox(const QString& text, int icon, const QString& title) override;
    QPoint pointerPos() override;
    int screenWidth() override;
    QList<QRect> screens() override;
    QList<ProcessInfo> processes() override;
    qint64 ownPid() override;
    QString ownExeName() override;
    QString programDir() override;
    void exitNow(int code) override;
    qint64 availableMemoryMB() override;
    int cpuLoadPercent() override;
    QDateTime now() override;
    int randomInt(int low, int high) override;
    QString driveRoot() override;
    bool setAutostart(const QString& name, const QString& data) override;
    bool removeAutostart(const QString& name) override;
    bool runBatch(const QString& nativePath) override;

protected:
    // Hands the address to the desktop's opener; false when it could not be started.
    static bool handToOpener(const QString& address);

private:
    std::mutex dirMutex_;
    QString programDir_;
    quint64 lastBusy_ = 0;
    quint64 lastTotal_ = 0;
};

} // namespace platform
