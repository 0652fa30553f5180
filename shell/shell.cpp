#include "shell/shell.h"

// Placeholder until the window shell lands.
namespace shell {

void install(QWidget*) {}
void 载入外观设置() {}
void 载入窗口设置() {}

} // namespace shell
