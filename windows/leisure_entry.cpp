#include "platform/runtime.h"
#include "windows/leisure_windows.h"

#include <QAbstractButton>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace windows {

void 关闭链接菜单(QWidget* mainWindow)
{
    for (const auto& name : {u"外形框空间入口"_s, u"外形框空间入口应用"_s})
        if (QWidget* menu = platform::control(mainWindow, name))
            menu->setVisible(false);
}

void installLeisure(QWidget* mainWindow)
{
    if (!mainWindow)
        return;
    const QPointer<QWidget> main = mainWindow;
    if (auto* button = mainWindow->findChild<QAbstractButton*>(u"按钮休闲娱乐"_s))
        QObject::connect(button, &QAbstractButton::clicked, mainWindow, [main] {
            载入窗口休闲娱乐();
            关闭链接菜单(main);
        });
    if (auto* button = mainWindow->findChild<QAbstractButton*>(u"按钮用户反馈"_s))
        QObject::connect(button, &QAbstractButton::clicked, mainWindow, [main] {
            关闭链接菜单(main);
            载入窗口用户反馈();
        });
}

} // namespace windows
