#include "platform/widgets/balloon_tip.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace platform {

namespace {
constexpr int kTail = 10;
constexpr int kShowMs = 8000;

// Whether a compositing manager runs on the X display: only then do the window's transparent
// pixels show what lies below; without one they show black. Other platforms compose themselves.
bool compositing()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return true;
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype dot = display.lastIndexOf('.');
    const QByteArray screen = dot > display.lastIndexOf(':') ? display.mid(dot + 1) : QByteArray("0");
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen.toInt());
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()), nullptr);
    if (!atom)
        return false;
    bool owned = false;
    if (atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t* owner =
            xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        owned = owner && owner->owner != XCB_WINDOW_NONE;
        std::free(owner);
    }
    std::free(atom);
    return owned;
}
} // namespace

BalloonTip::BalloonTip(QWidget* owner)
    // A hint must never be in the way: clicks go through it to what lies below, and it never
    // takes the focus from the box the user types in.
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput
                         | Qt::WindowDoesNotAcceptFocus)
    , title_(new QLabel(this))
    , text_(new QLabel(this))
    , hideTimer_(new QTimer(this))
{
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setFocusPolicy(Qt::NoFocus);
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
    // Without compositing the window is cut to the balloon's shape instead.
    masked_ = !compositing();
    if (masked_)
        setMask(QRegion(shape().toFillPolygon().toPolygon()));
    else
        clearMask();
    // The tail's tip sits on the point.
    move(screenPos - QPoint(20, 0));
    show();
    // A window's shape is where it takes input as well; the input is taken away again after it.
    if (QWindow* window = windowHandle()) {
        window->setFlag(Qt::WindowTransparentForInput, false);
        window->setFlag(Qt::WindowTransparentForInput, true);
    }
    raise();
    hideTimer_->start(kShowMs);
    // The next press anywhere in the program, which goes through to what lies below, also puts the
    // tip away; watched from after the press that showed it.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            qApp->installEventFilter(this);
    });
}

bool BalloonTip::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        hide();
    return false;
}

void BalloonTip::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

QString BalloonTip::text() const { return text_->text(); }
QString BalloonTip::title() const { return title_->text(); }

QPainterPath BalloonTip::shape() const
{
    const QRectF body = QRectF(rect()).adjusted(0.5, kTail + 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(body, 6, 6);
    QPainterPath tail;
    tail.moveTo(14, kTail + 1);
    tail.lineTo(20, 0.5);
    tail.lineTo(30, kTail + 1);
    tail.closeSubpath();
    return path.united(tail);
}

void BalloonTip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Smoothed edges blend with what lies below, which a masked window does not show.
    p.setRenderHint(QPainter::Antialiasing, !masked_);
    p.setPen(QColor(118, 118, 118));
    p.setBrush(QColor(255, 255, 225));
    p.drawPath(shape());
}

} // namespace platform
