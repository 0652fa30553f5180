#pragma once
class QWidget;

namespace search {

// Builds the keyword box, the toolbar, the five panels and their timers into the main window.
void install(QWidget* mainWindow);
// Thread routine run at start: stacks the panels and opens the web-search panel.
void 初始化面板();

} // namespace search
