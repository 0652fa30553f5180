#pragma once
class QWidget;

namespace links {

// Builds the link menus, the top bar and the train-times bar into the main window.
void install(QWidget* mainWindow);

// Hides the category menu, then the site menu; the link-menu mode and the site buttons stay.
void closeMenus();

} // namespace links
