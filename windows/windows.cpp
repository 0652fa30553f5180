#include "windows/windows.h"

// Placeholder until the secondary windows land.
namespace windows {

void install(QWidget*) {}

} // namespace windows
