#pragma once
#include "windows/form_window.h"

namespace Ui {
class GameWindowForm;
}

namespace windows {

// The game window: a browser on the page of the game chosen last in the leisure window.
class GameWindow : public FormWindow<Ui::GameWindowForm> {
    Q_OBJECT
public:
    explicit GameWindow(QWidget* parent = nullptr);
    ~GameWindow() override;

    // The created handler: on top, the first-open tip, page and caption from the stored game number.
    void 创建完毕();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The size-changed handler: the browser fills the width and all but 20 pixels of the height.
    void 尺寸被改变();
};

} // namespace windows

using 窗口游戏浏览 = windows::GameWindow;
