#include "windows/game_window.h"

#include "config/settings.h"
#include "platform/os.h"
#include "ui_leisure_game_window.h"
#include "windows/game_table.h"

#include <QWindow>

using namespace Qt::StringLiterals;
namespace key = config::key;

namespace windows {

GameWindow::GameWindow(QWidget* parent)
    : FormWindow(parent)
{
}

GameWindow::~GameWindow() = default;

void GameWindow::创建完毕()
{
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    if (!config::isOn(key::是否提示)) {
        // Blocks until dismissed: page and caption come only after it.
        platform::os().messageBox(u"第一次打开需要2-4分钟加载！具体时间因网速而议。"_s, platform::kIconInformation,
                                  u"友情提示"_s);
        config::setFlag(key::是否提示, true);
    }

    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    // Ten independent tests, each reading the number afresh; a later match would win.
    const auto& rows = windows::游戏表();
    for (int n = 1; n <= int(rows.size()); ++n) {
        if (config::holds(key::地址, rows[n - 1].number)) {
            ui_->超文本浏览框1->setAddress(windows::游戏页面地址(n));
            setWindowTitle(rows[n - 1].caption);
        }
    }
}

bool GameWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // Qt puts the program's name in place of an empty title; a lone blank is a title that the
    // window manager shows as empty, while the window's own caption stays the empty text. The
    // native window is made anew when the browser first needs its own kind of surface, so the
    // blank goes on each new one, once it is complete.
    if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange)
        QMetaObject::invokeMethod(this, [this] {
            if (windowTitle().isEmpty())
                if (QWindow* handle = windowHandle())
                    handle->setTitle(u" "_s);
        }, Qt::QueuedConnection);
    return handled;
}

void GameWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    尺寸被改变();
}

void GameWindow::尺寸被改变()
{
    // A window lower than 20 pixels leaves the browser no height, not a negative one.
    ui_->超文本浏览框1->resize(width(), qMax(0, height() - 20));
}

} // namespace windows
