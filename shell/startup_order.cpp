#include "shell/startup_order.h"

#include "platform/runtime.h"
#include "platform/widgets/timer.h"

using namespace Qt::StringLiterals;

namespace shell {

QString expandTimerName(int k)
{
    static const QString names[] = {u"时钟1"_s, u"时钟2"_s, u"时钟3"_s, u"时钟5"_s, u"时钟6"_s};
    return k >= 0 && k < 5 ? names[k] : QString();
}

void startExpansion(int k)
{
    if (auto* timer = platform::control<platform::Timer>(expandTimerName(k)))
        timer->setInterval(1);
}

StartupOrder::StartupOrder(QObject* window)
    : QObject(window)
{
    setObjectName(u"startupOrder"_s);
    // The first routine starts the web-search panel's timer only after it has moved and collapsed
    // the panels, so that timer's tick is the sign. Without the timer there is nothing to wait for.
    auto* webSearch = platform::control<platform::Timer>(window, u"时钟1"_s);
    if (webSearch)
        connect(webSearch, &platform::Timer::tick, this, &StartupOrder::panelsStacked);
    else
        stacked_ = true;
}

bool StartupOrder::claimStartRun()
{
    const bool first = !startRunClaimed_;
    startRunClaimed_ = true;
    return first;
}

void StartupOrder::requestExpansion(int k, bool fromStartRun)
{
    if (!fromStartRun) {
        startExpansion(k);
        return;
    }
    // At start the first routine opens the web-search panel itself; a saved 0 asks for the same
    // opening and must not widen the panel a second time.
    if (k == 0)
        return;
    pending_.append(k);
    flush();
}

void StartupOrder::panelsStacked()
{
    stacked_ = true;
    flush();
}

void StartupOrder::toolsPanelParked()
{
    parked_ = true;
    flush();
}

void StartupOrder::flush()
{
    // The tools panel is parked by 载入窗口设置, not by the first routine: opening it before the
    // park would let the park collapse it again.
    for (qsizetype i = 0; i < pending_.size();) {
        const int k = pending_[i];
        if (stacked_ && (k != 4 || parked_)) {
            pending_.removeAt(i);
            startExpansion(k);
        } else {
            ++i;
        }
    }
}

} // namespace shell
