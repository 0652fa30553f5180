#pragma once
// The program's start window: the main window most recently made.
#include <QWidget>

namespace platform {

void setStartWindow(QWidget* window);
QWidget* startWindow();

} // namespace platform
