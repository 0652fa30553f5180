#pragma once
#include "windows/form_window.h"

namespace Ui {
class LeisureWindowForm;
}

namespace windows {

// The leisure window: ten game pictures and the button to the music window.
class LeisureWindow : public FormWindow<Ui::LeisureWindowForm> {
    Q_OBJECT
public:
    explicit LeisureWindow(QWidget* parent = nullptr);
    ~LeisureWindow() override;

    // The created handler: the main window's window state of this moment, then always on top.
    void 创建完毕();
};

} // namespace windows

using 窗口休闲娱乐 = windows::LeisureWindow;
