#include "platform/widgets/balloon_tip.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

namespace platform {

namespace {
constexpr int kTail = 10;
constexpr int kShowMs = 8000;
} // namespace

BalloonTip::BalloonTip(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint)
    , title_(new QLabel(this))
    , text_(new QLabel(this))
    , hideTimer_(new QTimer(this))
{
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8 + kTail, 10, 8);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    text_->setWordWrap(true);
    text_->setMaximumWidth(320);
    layout->addWidget(title_);
    layout->addWidget(text_);
    hideTimer_->setSingleShot(true);
    connect(hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

void BalloonTip::showAt(const QPoint& screenPos, const QString& text, const QString& title)
{
    title_->setText(title);
    title_->setVisible(!title.isEmpty());
    text_->setText(text);
    shownAt_ = screenPos;
    adjustSize();
    // The tail's tip sits on the point.
    move(screenPos - QPoint(20, 0));
    show();
    raise();
    hideTimer_->start(kShowMs);
}

QString BalloonTip::text() const { return text_->text(); }
QString BalloonTip::title() const { return title_->text(); }

void BalloonTip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect()).adjusted(0.5, kTail + 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(body, 6, 6);
    QPainterPath tail;
    tail.moveTo(14, kTail + 1);
    tail.lineTo(20, 0.5);
    tail.lineTo(30, kTail + 1);
    tail.closeSubpath();
    path = path.united(tail);
    p.setPen(QColor(118, 118, 118));
    p.setBrush(QColor(255, 255, 225));
    p.drawPath(path);
}

void BalloonTip::mousePressEvent(QMouseEvent*) { hide(); }

} // namespace platform
