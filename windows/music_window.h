#pragma once
#include "windows/form_window.h"

namespace Ui {
class MusicWindowForm;
}

namespace windows {

// The music window: a fixed cut-out of an outside music widget page.
class MusicWindow : public FormWindow<Ui::MusicWindowForm> {
    Q_OBJECT
public:
    explicit MusicWindow(QWidget* parent = nullptr);
    ~MusicWindow() override;
};

} // namespace windows

using 窗口音乐 = windows::MusicWindow;
