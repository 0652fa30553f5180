#pragma once
// The shape the secondary windows share: a top-level widget that owns its form and starts at 50, 50.
#include <QWidget>

#include <memory>

namespace windows {

// Form is the uic class; the members are made where it is complete, in each window's .cpp.
template <class Form>
class FormWindow : public QWidget {
public:
    ~FormWindow() override = default;

    // The created handler, run by the loader before the window is shown: always on top. A window
    // with more to do has its own.
    void 创建完毕() { stayOnTop(); }

protected:
    explicit FormWindow(QWidget* parent)
        : QWidget(parent)
        , ui_(std::make_unique<Form>())
    {
        ui_->setupUi(this);
        move(50, 50);
    }

    void stayOnTop() { setWindowFlag(Qt::WindowStaysOnTopHint, true); }

    std::unique_ptr<Form> ui_;
};

} // namespace windows
