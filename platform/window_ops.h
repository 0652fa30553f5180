#pragma once
// Window-level operations the handlers need beyond plain widget properties: transparency,
// always-on-top, frame moves and the tray icon. Call on the user-interface thread.
#include <QRect>
#include <QSystemTrayIcon>

#include <optional>

class QWidget;

namespace platform {

// Transparency as an alpha, 255 fully opaque. Values outside 0..255 are taken as the nearest end.
void setWindowAlpha(QWidget* window, int alpha);
int windowAlpha(const QWidget* window);

// Switches always-on-top without re-creating the native window, so the window keeps its place
// and state. A window manager that refuses is not an error.
void setAlwaysOnTop(QWidget* window, bool on);
bool isAlwaysOnTop(const QWidget* window);

// For a message box or modal window about to show: it stands above every window of the program,
// always-on-top ones included, until it closes; a window of the program that comes up meanwhile
// gives the front back to it.
void keepAbove(QWidget* modal);

// The window's outer rectangle on the screen, frame included.
QRect windowFrame(const QWidget* window);
// Moves the outer rectangle to a new left, or a new top; the other coordinate and the size stay.
void moveWindowLeft(QWidget* window, int left);
void moveWindowTop(QWidget* window, int top);

// The tray action codes the handlers are written against: 1 and 2 bring the window back (2 also
// out of the minimised state), 3 asks for the tray menu; 0 is any other action.
// A click restores, a double click (which follows a click) only shows, a right click asks for the menu.
int trayActionCode(QSystemTrayIcon::ActivationReason reason);

// Whether a tray host is there to show the icon now. Tests without a display may decide it.
bool trayAvailable();
void setTrayAvailableForTests(std::optional<bool> available);

} // namespace platform
