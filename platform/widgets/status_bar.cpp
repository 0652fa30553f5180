#include "platform/widgets/status_bar.h"

#include <QFrame>
#include <QLabel>

namespace platform {

namespace {
constexpr int kMargin = 1;
constexpr int kSpacing = 2;
} // namespace

// The parts are placed by hand, not by a layout: the texts change twice a second, and a layout
// would measure every text anew each time for sizes that never change.
StatusBar::StatusBar(const QList<int>& partWidths, QWidget* parent)
    : QWidget(parent)
    , widths_(partWidths)
{
    for (qsizetype i = 0; i < partWidths.size(); ++i) {
        auto* part = new QLabel(this);
        part->setFrameShape(QFrame::Panel);
        part->setFrameShadow(QFrame::Sunken);
        part->setObjectName(QStringLiteral("part%1").arg(i));
        parts_ << part;
    }
    placeParts();
}

void StatusBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeParts();
}

void StatusBar::placeParts()
{
    const int h = qMax(0, height() - 2 * kMargin);
    int x = kMargin;
    for (qsizetype i = 0; i < parts_.size(); ++i) {
        const bool last = i + 1 == parts_.size();
        const int w = last ? qMax(0, width() - kMargin - x) : qMax(0, widths_[i]);
        parts_[i]->setGeometry(x, kMargin, w, h);
        x += w + kSpacing;
    }
}

void StatusBar::setPartText(int part, const QString& text)
{
    if (part >= 0 && part < parts_.size())
        parts_[part]->setText(text);
}

QString StatusBar::partText(int part) const
{
    return part >= 0 && part < parts_.size() ? parts_[part]->text() : QString();
}

} // namespace platform
