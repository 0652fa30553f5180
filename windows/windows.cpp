#include "windows/windows.h"

#include "links/links.h"
#include "windows/window_loaders.h"
#include "windows/settings_window.h"

#include <QAbstractButton>

namespace windows {

void install(const OpeningButtons& buttons)
{
    // The leisure window is loaded before the menus close, the feedback window after.
    if (QAbstractButton* button = buttons.leisure)
        QObject::connect(button, &QAbstractButton::clicked, button, [] {
            载入窗口休闲娱乐();
            links::closeMenus();
        });
    if (QAbstractButton* button = buttons.feedback)
        QObject::connect(button, &QAbstractButton::clicked, button, [] {
            links::closeMenus();
            载入窗口用户反馈();
        });
    if (QAbstractButton* button = buttons.settings)
        QObject::connect(button, &QAbstractButton::clicked, button, [] { 打开功能设置(); });
}

} // namespace windows
