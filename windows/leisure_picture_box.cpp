#include "windows/leisure_picture_box.h"

#include <QMouseEvent>

namespace windows {

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    // On the press, not the release: the game opens while the button is still down.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit leftButtonDown();
        return;
    }
    QLabel::mousePressEvent(event);
}

} // namespace windows
