#pragma once
#include <QObject>
#include <QTimer>

namespace platform {

// A timer as the handlers use it: interval 0 means stopped, a positive interval starts it.
// setInterval may be called from any thread; ticks arrive on the user-interface thread.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(const QString& name, int intervalMs, QObject* parent);

    void setInterval(int ms);
    int interval() const;

signals:
    void tick();

private:
    void apply(int ms);
    QTimer timer_;
    int interval_ = 0;
};

} // namespace platform
