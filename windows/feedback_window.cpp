#include "windows/feedback_window.h"

#include "config/hosts.h"
#include "ui_leisure_feedback_window.h"

using namespace Qt::StringLiterals;

namespace windows {

FeedbackWindow::FeedbackWindow(QWidget* parent)
    : FormWindow(parent)
{
    ui_->超文本浏览框1->setAddress(config::address(u"feedback_chat"_s));
}

FeedbackWindow::~FeedbackWindow() = default;

} // namespace windows
