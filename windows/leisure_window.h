#pragma once
#include <QWidget>

#include <memory>

namespace Ui {
class LeisureWindowForm;
}

// The leisure window: ten game pictures and the button to the music window.
class LeisureWindow : public QWidget {
    Q_OBJECT
public:
    explicit LeisureWindow(QWidget* parent = nullptr);
    ~LeisureWindow() override;

    // The created handler: the main window's window state of this moment, then always on top.
    void 创建完毕();

private:
    std::unique_ptr<Ui::LeisureWindowForm> ui_;
};

using 窗口休闲娱乐 = LeisureWindow;
