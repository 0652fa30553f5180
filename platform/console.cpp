#include "platform/console.h"

#include <termios.h>
#include <unistd.h>

namespace platform {

void waitForKey()
{
    termios saved{};
    const bool tty = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (tty) {
        termios raw = saved;
        raw.c_lflag &= ~tcflag_t(ICANON | ECHO);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    char c = 0;
    [[maybe_unused]] const ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (tty)
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

} // namespace platform
