#pragma once
class QWidget;

namespace shell {

// Builds the status bar, the edge-hiding and status timers and the tray behaviour.
void install(QWidget* mainWindow);
// Thread routines that put the stored settings into effect.
void 载入外观设置();
void 载入窗口设置();

// The tray event with the action code of platform::trayActionCode.
void trayAction(int code);

} // namespace shell
