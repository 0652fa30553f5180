#include "platform/widgets/timer.h"

#include "platform/threads.h"

namespace platform {

Timer::Timer(const QString& name, int intervalMs, QObject* parent)
    : QObject(parent)
{
    setObjectName(name);
    connect(&timer_, &QTimer::timeout, this, &Timer::tick);
    apply(intervalMs);
}

void Timer::setInterval(int ms)
{
    onUi([this, ms] { apply(ms); });
}

int Timer::interval() const
{
    return onUiValue([this] { return interval_; });
}

void Timer::apply(int ms)
{
    interval_ = ms;
    // A negative interval from a hand-edited file behaves as stopped.
    if (ms <= 0) {
        timer_.stop();
        return;
    }
    timer_.start(ms);
}

} // namespace platform
