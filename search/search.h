#pragma once
// The keyword box, the toolbar and the five panels it switches between, with their expand timers.
#include <QObject>
#include <QPointer>

#include <array>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace platform {
class Timer;
}

namespace search {

// The panels by the index that 当前面板 holds.
enum Panel : int { WebSearch, Video, Shopping, Lookup, Tools };
inline constexpr int kPanelCount = 5;

// What install built into one main window, for the folders that serve beside the panels. It lives
// in that window; every member runs on the user-interface thread.
class Panels : public QObject {
    Q_OBJECT
public:
    // The tools panel's buttons that open what another folder shows.
    struct ToolsButtons {
        QAbstractButton* trainTimes = nullptr;
        QAbstractButton* airTickets = nullptr;
        QAbstractButton* virusScan = nullptr;
    };

    explicit Panels(QWidget* mainWindow);

    // The panel of that index, or nullptr outside 0..4.
    QWidget* panel(int index) const;
    // The group box behind the toolbar.
    QWidget* toolbarFrame() const;
    ToolsButtons toolsButtons() const;
    // The keyword box, which serves every panel.
    QLineEdit* keywordBox() const;

signals:
    // A toolbar click, separators included; sent first, before the switch.
    void toolbarClicked(int item);
    // The clicked item names panel index; sent before the other panels collapse.
    void panelChosen(int index);
    // Panel index's expand timer has ticked and the panel has taken its step.
    void expandTicked(int index);

private:
    friend Panels* install(QWidget* mainWindow, QWidget* client);
    friend void startExpansion(int index);
    friend bool expanding();

    void switchPanel(int item);
    // The one way an expansion starts: the panel's expand timer at 1 ms.
    void beginExpansion(int index);
    void expand(int index);
    bool expanding() const;

    std::array<QPointer<QWidget>, kPanelCount> panels_;
    std::array<QPointer<platform::Timer>, kPanelCount> timers_;
    QPointer<QLineEdit> keyword_;
    QPointer<QWidget> frame_;
    ToolsButtons tools_;
};

// Builds the keyword box, the toolbar, the five panels and their timers into the main window's
// client area. The panels stay reachable through panels() until the next install.
Panels* install(QWidget* mainWindow, QWidget* client);
// The panels of the last install while its window lives, else nullptr.
Panels* panels();

// The rest is for the user-interface thread and acts on the panels of the last install.
// Starts panel index's expansion: its expand timer at 1 ms.
void startExpansion(int index);
// True while any panel's expand timer runs.
bool expanding();
// The open panel that is seen (the one on top where several are open), or -1.
int shownPanel();
// The tools panel goes to the web-search panel's place, collapsed to 0 by 0.
void parkToolsPanel();

// Thread routine run at start: stacks the panels and opens the web-search panel.
void 初始化面板();

} // namespace search
