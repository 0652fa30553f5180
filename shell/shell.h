#pragma once
#include <QList>

class QAction;
class QMenu;
class QWidget;

namespace platform {
class ShapeBox;
}

namespace search {
class Panels;
}

namespace shell {

class StartupOrder;

// What the shell uses of the controls that the other folders built.
struct Surroundings {
    QWidget* client = nullptr;
    // The status timer lives in the web-search panel; may be null.
    const search::Panels* panels = nullptr;
    // The link menus, whose borders the status tick changes.
    QList<platform::ShapeBox*> menus;
    QMenu* trayMenu = nullptr;
    QAction* quit = nullptr;
};

// Builds the status bar, the edge-hiding and status timers and the tray behaviour.
void install(QWidget* mainWindow, const Surroundings& around);
// Thread routines that put the stored settings into effect.
void 载入外观设置();
void 载入窗口设置();

// The tray event with the action code of platform::trayActionCode.
void trayAction(int code);

// The start-up order of the last install while its window lives, else nullptr; user-interface thread.
StartupOrder* startupOrder();

} // namespace shell
