#include "windows/windows.h"

namespace windows {

void installSettings(QWidget* mainWindow);
void installLeisure(QWidget* mainWindow);

void install(QWidget* mainWindow)
{
    installSettings(mainWindow);
    installLeisure(mainWindow);
}

} // namespace windows
