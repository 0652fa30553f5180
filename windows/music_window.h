#pragma once
#include <QWidget>

#include <memory>

namespace Ui {
class MusicWindowForm;
}

// The music window: a fixed cut-out of an outside music widget page.
class MusicWindow : public QWidget {
    Q_OBJECT
public:
    explicit MusicWindow(QWidget* parent = nullptr);
    ~MusicWindow() override;

    // The created handler: always on top.
    void 创建完毕();

private:
    std::unique_ptr<Ui::MusicWindowForm> ui_;
};

using 窗口音乐 = MusicWindow;
