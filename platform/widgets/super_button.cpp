/*
 * Paints a flat button from stored state: the setters and the enter and leave events each save
 * their values and call update(), and paintEvent reads them back. Once a normal picture is set, it
 * replaces caption and colours in both the size hint and the painting. Clicks and the pressed
 * state come from QAbstractButton.
 */
#include "platform/widgets/super_button.h"

#include <QEnterEvent>
#include <QPainter>

namespace platform {

SuperButton::SuperButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover, true);
}

void SuperButton::setPictures(const QPixmap& normal, const QPixmap& active)
{
    normal_ = normal;
    active_ = active;
    update();
}

void SuperButton::setColors(const QColor& normal, const QColor& hover, const QColor& pressed)
{
    colors_[0] = normal;
    colors_[1] = hover;
    colors_[2] = pressed;
    update();
}

QSize SuperButton::sizeHint() const
{
    if (hasPictures())
        return normal_.size();
    return fontMetrics().size(Qt::TextSingleLine, text()) + QSize(8, 6);
}

void SuperButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool active = isDown() || hovered_;
    if (hasPictures()) {
        // With no active picture the normal one stays, so the button never draws empty.
        const QPixmap& pic = active && !active_.isNull() ? active_ : normal_;
        p.drawPixmap(rect(), pic);
        return;
    }
    // Pressed wins over hover. A colour never set is invalid: no fill at rest, a pale highlight
    // when active.
    const QColor& back = isDown() ? colors_[2] : hovered_ ? colors_[1] : colors_[0];
    if (back.isValid())
        p.fillRect(rect(), back);
    else if (active)
        p.fillRect(rect(), palette().color(QPalette::Highlight).lighter(180));
    p.setPen(palette().color(isEnabled() ? QPalette::ButtonText : QPalette::PlaceholderText));
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

void SuperButton::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SuperButton::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace platform
