#include <QWidget>

// Placeholder until the settings window lands.
namespace windows {
void installSettings(QWidget*) {}
} // namespace windows
