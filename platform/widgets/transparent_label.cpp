/*
 * Turns off the label's background fill and keeps the text colour in the widget's own palette,
 * under the WindowText role that textColor reads back.
 */
#include "platform/widgets/transparent_label.h"

namespace platform {

TransparentLabel::TransparentLabel(QWidget* parent)
    : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAutoFillBackground(false);
}

void TransparentLabel::setTextColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

QColor TransparentLabel::textColor() const { return palette().color(QPalette::WindowText); }

} // namespace platform
