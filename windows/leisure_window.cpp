#include "windows/leisure_window.h"

#include "config/config_file.h"
#include "config/settings.h"
#include "platform/runtime.h"
#include "ui_leisure_window.h"
#include "windows/window_loaders.h"

using namespace Qt::StringLiterals;

namespace windows {

LeisureWindow::LeisureWindow(QWidget* parent)
    : FormWindow(parent)
{
    for (int n = 1; n <= 10; ++n) {
        auto* box = findChild<windows::PictureBox*>(u"图片框"_s + config::到文本(n));
        if (!box)
            continue;
        // The chosen game reaches the game window only through 配置.ini.
        connect(box, &windows::PictureBox::leftButtonDown, this, [n] {
            config::setNumber(config::key::地址, n);
            windows::载入窗口游戏浏览();
        });
    }
    connect(ui_->按钮流行音乐, &QPushButton::clicked, this, [] { windows::载入窗口音乐(); });
}

LeisureWindow::~LeisureWindow() = default;

void LeisureWindow::创建完毕()
{
    // Taken once: later changes of the main window's state do not reach this window.
    if (const QWidget* main = platform::startWindow())
        setWindowState(main->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    stayOnTop();
}

} // namespace windows
