#pragma once
class QWidget;

namespace windows {

// Connects the main window's buttons that open the secondary windows.
void install(QWidget* mainWindow);

} // namespace windows
