#pragma once
// Holds back the start-up restore of the panel saved at the last exit until the panels are ready
// for it, without making the user-interface thread wait for anything.
#include <QList>
#include <QObject>

namespace search {
class Panels;
}

namespace shell {

// Lives in the main window; every member runs on the user-interface thread.
class StartupOrder : public QObject {
    Q_OBJECT
public:
    // Without panels there is nothing to wait for.
    StartupOrder(QObject* window, const search::Panels* panels);

    // True exactly once per window: for the run of 载入外观设置 that the created handler started.
    bool claimStartRun();
    // Starts panel k's expansion now, or once the panels are ready when it comes from the start run.
    void requestExpansion(int k, bool fromStartRun);
    // The first routine has stacked and collapsed the panels (its opening of the web-search panel
    // shows that it has).
    void panelsStacked();
    // 载入窗口设置 has put the tools panel at the web-search panel's place.
    void toolsPanelParked();

    // The settings window closes and is about to run the two routines again; the panel seen now
    // is the one to bring back should their run leave the window without an open panel.
    void settingsClosing();
    // The run of 载入外观设置 that the settings window started has returned.
    void appearanceRerunDone();

private:
    void flush();
    void keepAPanelOpen();

    bool startRunClaimed_ = false;
    bool stacked_ = false;
    bool parked_ = false;
    QList<int> pending_;

    // Set while a run after the settings window is under way.
    bool rerun_ = false;
    int shownBeforeRerun_ = -1;
    bool rerunParked_ = false;
    bool rerunAppearanceDone_ = false;
};

} // namespace shell
