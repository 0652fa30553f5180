#include "shell/startup_order.h"

#include "config/globals.h"
#include "search/search.h"

namespace shell {

StartupOrder::StartupOrder(QObject* window, const search::Panels* panels)
    : QObject(window)
{
    // The first routine starts the web-search panel's expansion only after it has moved and
    // collapsed the panels, so a tick of that panel's expansion is the sign.
    if (panels)
        connect(panels, &search::Panels::expandTicked, this, [this](int index) {
            if (index == search::WebSearch)
                panelsStacked();
        });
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
        search::startExpansion(k);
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
    shownBeforeRerun_ = search::shownPanel() >= 0 ? search::shownPanel() : config::当前面板;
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
    if (search::expanding())
        return;
    if (search::shownPanel() < 0)
        search::startExpansion(panel);
}

void StartupOrder::flush()
{
    // The tools panel is parked by 载入窗口设置, not by the first routine: opening it before the
    // park would let the park collapse it again.
    for (qsizetype i = 0; i < pending_.size();) {
        const int k = pending_[i];
        if (stacked_ && (k != 4 || parked_)) {
            pending_.removeAt(i);
            search::startExpansion(k);
        } else {
            ++i;
        }
    }
}

} // namespace shell
