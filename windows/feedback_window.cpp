#include "windows/feedback_window.h"

#include "config/hosts.h"
#include "ui_leisure_feedback_window.h"

using namespace Qt::StringLiterals;

FeedbackWindow::FeedbackWindow(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::FeedbackWindowForm>())
{
    ui_->setupUi(this);
    move(50, 50);
    ui_->超文本浏览框1->setAddress(config::address(u"feedback_chat"_s));
}

FeedbackWindow::~FeedbackWindow() = default;

void FeedbackWindow::创建完毕() { setWindowFlag(Qt::WindowStaysOnTopHint, true); }
