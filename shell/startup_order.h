#pragma once
// Holds back the start-up restore of the panel saved at the last exit until the panels are ready
// for it, without making the user-interface thread wait for anything.
#include <QList>
#include <QObject>

namespace shell {

// Lives in the main window; every member runs on the user-interface thread.
class StartupOrder : public QObject {
    Q_OBJECT
public:
    explicit StartupOrder(QObject* window);

    // True exactly once per window: for the run of 载入外观设置 that the created handler started.
    bool claimStartRun();
    // Starts panel k's expansion now, or once the panels are ready when it comes from the start run.
    void requestExpansion(int k, bool fromStartRun);
    // The first routine has stacked and collapsed the panels (its opening of the web-search panel
    // shows that it has).
    void panelsStacked();
    // 载入窗口设置 has put the tools panel at the web-search panel's place.
    void toolsPanelParked();

private:
    void flush();

    bool startRunClaimed_ = false;
    bool stacked_ = false;
    bool parked_ = false;
    QList<int> pending_;
};

// The expand timer of panel index k (0..4), by name.
QString expandTimerName(int k);
// Sets panel k's expand timer to 1 ms, which starts that panel's expansion.
void startExpansion(int k);

} // namespace shell
