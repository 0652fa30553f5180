#include "windows/settings_window.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;

namespace windows {

// The top bar's 按钮功能设置 opens the settings window; a main window without it opens none.
void installSettings(QWidget* mainWindow)
{
    auto* button = mainWindow ? mainWindow->findChild<QAbstractButton*>(u"按钮功能设置"_s) : nullptr;
    if (!button)
        return;
    QObject::connect(button, &QAbstractButton::clicked, button, [] { 打开功能设置(); });
}

} // namespace windows
