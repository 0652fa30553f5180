#include "platform/window_ops.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace platform {

void setWindowAlpha(QWidget* window, int alpha)
{
    if (!window)
        return;
    window->setWindowOpacity(qBound(0, alpha, 255) / 255.0);
}

int windowAlpha(const QWidget* window)
{
    return window ? int(std::lround(window->windowOpacity() * 255.0)) : 255;
}

void setAlwaysOnTop(QWidget* window, bool on)
{
    if (!window)
        return;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    if (flags == window->windowFlags())
        return;
    // setWindowFlags would hide and re-create the native window; telling the native window alone
    // keeps it where and as it is. The widget keeps the same flags for a later re-creation.
    window->overrideWindowFlags(flags);
    if (QWindow* native = window->windowHandle())
        native->setFlags(flags);
}

bool isAlwaysOnTop(const QWidget* window)
{
    return window && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

namespace {

// While the modal window is shown, any other window of the program that becomes active (a click on
// an always-on-top window raises it in the window manager) hands the front back to the modal one.
class AboveKeeper : public QObject {
public:
    explicit AboveKeeper(QWidget* modal)
        : QObject(modal)
        , modal_(modal)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && modal_ && modal_->isVisible() && watched != modal_
            && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            modal_->raise();
            modal_->activateWindow();
        }
        return false;
    }

private:
    QPointer<QWidget> modal_;
};

} // namespace

void keepAbove(QWidget* modal)
{
    if (!modal)
        return;
    modal->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    new AboveKeeper(modal);
}

QRect windowFrame(const QWidget* window) { return window ? window->frameGeometry() : QRect(); }

// A top-level widget's move() places its frame, which is the outer rectangle.
void moveWindowLeft(QWidget* window, int left)
{
    if (window)
        window->move(left, window->frameGeometry().y());
}

void moveWindowTop(QWidget* window, int top)
{
    if (window)
        window->move(window->frameGeometry().x(), top);
}

int trayActionCode(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return 2;
    case QSystemTrayIcon::DoubleClick:
        return 1;
    case QSystemTrayIcon::Context:
        return 3;
    default:
        return 0;
    }
}

namespace {
std::optional<bool> trayForTests;
}

bool trayAvailable() { return trayForTests ? *trayForTests : QSystemTrayIcon::isSystemTrayAvailable(); }

void setTrayAvailableForTests(std::optional<bool> available) { trayForTests = available; }

} // namespace platform
