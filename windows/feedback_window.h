#pragma once
#include "windows/form_window.h"

namespace Ui {
class FeedbackWindowForm;
}

namespace windows {

// The feedback window: a cut-out of the maker's visitor chat page.
class FeedbackWindow : public FormWindow<Ui::FeedbackWindowForm> {
    Q_OBJECT
public:
    explicit FeedbackWindow(QWidget* parent = nullptr);
    ~FeedbackWindow() override;
};

} // namespace windows

using 窗口用户反馈 = windows::FeedbackWindow;
