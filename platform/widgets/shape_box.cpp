#include "platform/widgets/shape_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

ShapeBox::ShapeBox(QWidget* parent)
    : QFrame(parent)
{
    setAttribute(Qt::WA_StyledBackground, true);
}

void ShapeBox::setLineStyle(int style)
{
    if (lineStyle_ == style)
        return;
    lineStyle_ = style;
    updateBorder();
}

void ShapeBox::setLineColor(const QColor& color)
{
    if (lineColor_ == color)
        return;
    lineColor_ = color;
    updateBorder();
}

// Only the one-pixel line changes: repainting the whole box would repaint every control on it,
// twice a second for the link menus.
void ShapeBox::updateBorder()
{
    const QRect all = rect();
    update(QRegion(all).subtracted(QRegion(all.adjusted(1, 1, -1, -1))));
}

void ShapeBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (lineStyle_ <= Qt::NoPen || lineStyle_ > Qt::DashDotDotLine)
        return;
    QPainter p(this);
    p.setPen(QPen(lineColor_, 1, Qt::PenStyle(lineStyle_)));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ShapeBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit leftButtonDown();
    QFrame::mousePressEvent(event);
}

} // namespace platform
