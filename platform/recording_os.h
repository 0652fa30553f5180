#pragma once
// A stand-in for the outside world: records what the program asked and answers from presets.
#include "platform/os.h"
#include "program.h"

#include <QList>
#include <QMap>

#include <mutex>

namespace platform {

struct RecordedMessage {
    QString text;
    int icon = 0;
    QString title;
};

class RecordingOs : public Os {
public:
    RecordingOs();
    ~RecordingOs() override;

    // Everything below may be read and preset by a test.
    QStringList opened;
    QList<RecordedMessage> messages;
    QPoint pointer;
    QList<QRect> screenRects{QRect(0, 0, 1024, 768)};
    QList<ProcessInfo> processList;
    qint64 pid = 100;
    QString exeName = QString::fromUtf16(program::kFileName);
    QString folder;
    QList<int> exitCodes;
    qint64 memoryMB = 1024;
    int cpuLoad = 7;
    QDateTime clock;
    QList<int> randoms; // consumed from the front; empty gives the low bound
    QString drive;
    QMap<QString, QString> autostart;
    bool autostartFails = false;
    QStringList batchesRun;

    // Drops what was recorded and the presets a test consumes, so each test starts from nothing.
    void forget();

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

private:
    std::mutex mutex_; // a std::mutex, so ThreadSanitizer sees it
};

} // namespace platform
