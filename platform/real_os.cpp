#include "platform/real_os.h"

#include "platform/window_ops.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

namespace platform {

namespace {
RealOs& realOs()
{
    static RealOs real;
    return real;
}
} // namespace

void useRealOs() { setRealOs(&realOs()); }

void RealOs::openAddress(const QString& address)
{
    if (handToOpener(address))
        return;
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void RealOs::messageBox(const QString& text, int icon, const QString& title)
{
    QMessageBox box(icon == kIconStop ? QMessageBox::Critical : QMessageBox::Information, title, text,
                    QMessageBox::Ok);
    keepAbove(&box);
    box.exec();
}

QPoint RealOs::pointerPos() { return QCursor::pos(); }

int RealOs::screenWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

QList<QRect> RealOs::screens()
{
    QList<QRect> out;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        out << primary->geometry();
    for (QScreen* s : QGuiApplication::screens())
        if (s != QGuiApplication::primaryScreen())
            out << s->geometry();
    return out;
}

} // namespace platform
