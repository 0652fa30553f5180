#pragma once
// Handlers of the controls inside the five panels and of the keyword box.
class QLineEdit;
class QWidget;

namespace search {

// Connects the engine, category and site radio buttons, the search and group-buy buttons of the
// panels already built into mainWindow, and the keyword box's hint.
void connectPanelContents(QWidget* mainWindow, QLineEdit* keywordBox);

} // namespace search
