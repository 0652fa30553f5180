#pragma once
#include <QLabel>

namespace windows {

// A picture box: shows its picture and reports a press of the left mouse button.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void leftButtonDown();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace windows
