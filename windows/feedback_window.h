#pragma once
#include <QWidget>

#include <memory>

namespace Ui {
class FeedbackWindowForm;
}

// The feedback window: a cut-out of the maker's visitor chat page.
class FeedbackWindow : public QWidget {
    Q_OBJECT
public:
    explicit FeedbackWindow(QWidget* parent = nullptr);
    ~FeedbackWindow() override;

    // The created handler: always on top.
    void 创建完毕();

private:
    std::unique_ptr<Ui::FeedbackWindowForm> ui_;
};

using 窗口用户反馈 = FeedbackWindow;
