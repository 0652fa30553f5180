#include "shell/startup_order.h"

#include "config/globals.h"
#include "platform/runtime.h"
#include "platform/widgets/timer.h"

#include <QWidget>

using namespace Qt::StringLiterals;

namespace shell {

QString expandTimerName(int k)
{
    static const QString names[] = {u"时钟1"_s, u"时钟2"_s, u"时钟3"_s, u"时钟5"_s, u"时钟6"_s};
    return k >= 0 && k < 5 ? names[k] : QString();
}

QString panelName(int k)
{
    static const QString names[] = {u"外形框搜索"_s, u"外形框电影"_s, u"外形框购物"_s, u"外形框实用工具"_s,
                                    u"外形框实用工具2"_s};
    return k >= 0 && k < 5 ? names[k] : QString();
}

int shownPanel()
{
    int shown = -1;
    qsizetype top = -1;
    for (int k = 0; k < 5; ++k) {
        QWidget* panel = platform::control(panelName(k));
        if (!panel || panel->size().isEmpty() || !panel->parentWidget())
            continue;
        // Later among its siblings is drawn later, on top.
        const qsizetype place = panel->parentWidget()->children().indexOf(panel);
        if (place > top) {
            top = place;
            shown = k;
        }
    }
    return shown;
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
    if (rerun_) {
        rerunParked_ = true;
        keepAPanelOpen();
    }
}

void StartupOrder::settingsClosing()
{
    rerun_ = true;
    // With none seen (it cannot happen after start-up), the current panel is the one to show.
    shownBeforeRerun_ = shownPanel() >= 0 ? shownPanel() : config::当前面板;
    rerunParked_ = false;
    rerunAppearanceDone_ = false;
}

void StartupOrder::appearanceRerunDone()
{
    if (!rerun_)
        return;
    rerunAppearanceDone_ = true;
    keepAPanelOpen();
}

// Once both routines have done their panel steps: the park may have collapsed the panel that was
// seen, and the saved panel's expansion, if any, may not open another. An expansion still pending
// will open its panel by itself.
void StartupOrder::keepAPanelOpen()
{
    if (!rerunParked_ || !rerunAppearanceDone_)
        return;
    rerun_ = false;
    const int panel = shownBeforeRerun_;
    for (int k = 0; k < 5; ++k) {
        auto* timer = platform::control<platform::Timer>(expandTimerName(k));
        if (timer && timer->interval() != 0)
            return;
    }
    if (shownPanel() < 0)
        startExpansion(panel);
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
