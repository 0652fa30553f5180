#include <QWidget>

// Placeholder until the leisure windows land.
namespace windows {
void installLeisure(QWidget*) {}
} // namespace windows
