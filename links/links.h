#pragma once
class QWidget;

namespace links {

// Builds the link menus, the top bar and the train-times bar into the main window.
void install(QWidget* mainWindow);

} // namespace links
