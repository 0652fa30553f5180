#include "platform/widgets/status_bar.h"

#include <QEvent>
#include <QFrame>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace platform {

namespace {
constexpr int kMargin = 1;
constexpr int kSpacing = 2;
constexpr int kFrame = 1;
constexpr qsizetype kRecentTexts = 8;
} // namespace

// The bar draws its parts itself: their texts change twice a second, and a label per part cost a
// layout, a text layout and a paint of every widget under it at each change.
StatusBar::StatusBar(const QList<int>& partWidths, QWidget* parent)
    : QWidget(parent)
{
    for (int w : partWidths)
        parts_.append(Part{qMax(0, w), {}, {}});
}

QRect StatusBar::partRect(int part) const
{
    if (part < 0 || part >= parts_.size())
        return {};
    const int h = qMax(0, height() - 2 * kMargin);
    int x = kMargin;
    for (int i = 0; i < part; ++i)
        x += parts_[i].width + kSpacing;
    const int w = part + 1 == parts_.size() ? qMax(0, width() - kMargin - x) : parts_[part].width;
    return {x, kMargin, w, h};
}

void StatusBar::setPartText(int part, const QString& text)
{
    if (part < 0 || part >= parts_.size() || parts_[part].text == text)
        return;
    parts_[part].text = text;
    // The frame stays as it is; only the inside is drawn again.
    update(partRect(part).adjusted(kFrame, kFrame, -kFrame, -kFrame));
}

QString StatusBar::partText(int part) const
{
    return part >= 0 && part < parts_.size() ? parts_[part].text : QString();
}

const QStaticText& StatusBar::laidOut(Part& part)
{
    for (qsizetype i = 0; i < part.recent.size(); ++i) {
        if (part.recent[i].text() == part.text) {
            part.recent.move(i, 0);
            return part.recent.first();
        }
    }
    QStaticText text(part.text);
    text.setTextFormat(Qt::PlainText);
    text.prepare(QTransform(), font());
    part.recent.prepend(text);
    if (part.recent.size() > kRecentTexts)
        part.recent.removeLast();
    return part.recent.first();
}

void StatusBar::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = kFrame;
    frame.midLineWidth = 0;
    frame.frameShape = QFrame::Panel;
    frame.state |= QStyle::State_Sunken;
    const QFontMetrics metrics(font());
    // As a framed label: the text starts half an "x" inside the frame, centred from top to bottom.
    const int indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2;
    p.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < parts_.size(); ++i) {
        const QRect r = partRect(i);
        if (r.isEmpty() || !event->region().intersects(r))
            continue;
        frame.rect = r;
        style()->drawControl(QStyle::CE_ShapedFrame, &frame, &p, this);
        if (parts_[i].text.isEmpty())
            continue;
        const QRect inside = r.adjusted(kFrame, kFrame, -kFrame, -kFrame);
        p.save();
        p.setClipRect(inside);
        const QStaticText& text = laidOut(parts_[i]);
        const qreal top = inside.top() + (inside.height() - text.size().height()) / 2;
        p.drawStaticText(QPointF(inside.left() + indent, top), text);
        p.restore();
    }
}

void StatusBar::changeEvent(QEvent* event)
{
    // Laid-out texts hold the font they were laid out with.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        for (Part& part : parts_)
            part.recent.clear();
    QWidget::changeEvent(event);
}

} // namespace platform
