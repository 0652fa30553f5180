#pragma once
// How the program meets the session around it: the display it needs, and an end by a signal.
#include <functional>

class QObject;

namespace platform {

// Before the application object is made: the program runs on an X display (XWayland under a
// Wayland session), since a Wayland client cannot place its own window.
void chooseDisplayPlatform();

// Held while the application object is made: a display that cannot be had ends the program with
// one line on stderr and exit code 1 instead of Qt's abort. Other messages of that time are kept
// and handed on once the application stands.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;
};

// The one line said when there is no display.
const char* noDisplayMessage();

// SIGTERM, SIGINT and SIGHUP run end() on the user-interface thread, through a self-pipe that
// context's thread watches; the signal handler itself only writes a byte.
void endOnSignals(QObject* context, std::function<void()> end);

} // namespace platform
