#include "platform/runtime.h"

#include <QPointer>

namespace platform {

namespace {
QPointer<QWidget> start;
}

void setStartWindow(QWidget* window) { start = window; }
QWidget* startWindow() { return start.data(); }

} // namespace platform
