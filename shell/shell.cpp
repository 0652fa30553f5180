#include "shell/shell.h"

#include "config/config_file.h"
#include "config/settings.h"
#include "platform/os.h"
#include "platform/runtime.h"
#include "platform/threads.h"
#include "platform/widgets/shape_box.h"
#include "platform/widgets/status_bar.h"
#include "platform/widgets/timer.h"
#include "platform/window_ops.h"
#include "search/search.h"
#include "shell/edge_hiding.h"
#include "shell/startup_order.h"
#include "shell/status_texts.h"
#include "program.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

using namespace Qt::StringLiterals;
using config::到文本;
namespace key = config::key;

namespace shell {

namespace {

const QString kTrayTip = QString::fromUtf16(program::kTrayTip);
const QString kTrayObject = u"trayIcon"_s;

// What the last install built or was given; user-interface thread only.
struct Installed {
    QPointer<QMenu> trayMenu;
    QPointer<QSystemTrayIcon> tray;
    QPointer<platform::Timer> edgeTimer;
    QPointer<StartupOrder> order;
};
Installed installed;

using Menus = QList<QPointer<platform::ShapeBox>>;

void edgeHidingTick(QWidget* window)
{
    const QString on = config::text(key::是否靠边);
    if (!config::isOnText(key::是否靠边, on))
        return;
    platform::Os& os = platform::os();
    const EdgeMove move = edgeHidingStep(on, os.pointerPos(), platform::windowFrame(window), os.screenWidth());
    if (move.axis == EdgeMove::Left)
        platform::moveWindowLeft(window, move.value);
    else if (move.axis == EdgeMove::Top)
        platform::moveWindowTop(window, move.value);
}

void statusTick(platform::StatusBar* bar, const Menus& menus)
{
    platform::Os& os = platform::os();
    if (bar) {
        bar->setPartText(0, memoryText(os.availableMemoryMB()));
        bar->setPartText(1, cpuText(os.cpuLoadPercent()));
        bar->setPartText(2, clockText(os.now()));
    }
    for (platform::ShapeBox* box : menus)
        if (box)
            box->setLineStyle(nextBorderStyle(box->lineStyle()));
    for (platform::ShapeBox* box : menus) {
        if (box) {
            const int red = os.randomInt(0, 255);
            const int green = os.randomInt(0, 255);
            const int blue = os.randomInt(0, 255);
            box->setLineColor(QColor(red, green, blue));
        }
    }
}

// Position changed: a minimised window leaves the screen and the taskbar, only the tray stays. With
// no tray to come back from, it stays minimised in the taskbar.
void placeChanged(QWidget* window)
{
    if (window->windowState() & Qt::WindowMinimized) {
        if (platform::trayAvailable())
            window->hide();
    }
    else if (window->isHidden())
        window->show();
}

class WindowWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A minimise or restore changes the window state without a move; both count as a change.
        if (event->type() == QEvent::Move || event->type() == QEvent::WindowStateChange)
            if (auto* window = qobject_cast<QWidget*>(watched); window && window->isWindow())
                placeChanged(window);
        return false;
    }
};

} // namespace

StartupOrder* startupOrder() { return installed.order.data(); }

void trayAction(int code)
{
    QWidget* window = platform::startWindow();
    if (!window)
        return;
    switch (code) {
    case 1:
        window->show();
        break;
    case 2:
        window->show();
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        break;
    case 3:
        // A tray host that draws the icon itself may have popped the same menu up already.
        if (QMenu* menu = installed.trayMenu; menu && !menu->isVisible())
            menu->popup(platform::os().pointerPos());
        break;
    default:
        break;
    }
}

namespace {

// Keeps the status bar along the bottom of the client area as that area changes size.
class StatusBarDock : public QObject {
public:
    explicit StatusBarDock(QWidget* bar)
        : QObject(bar)
        , bar_(bar)
    {
    }
    static void place(QWidget* bar)
    {
        constexpr int kHeight = 22;
        const QWidget* area = bar->parentWidget();
        bar->setGeometry(0, area->height() - kHeight, area->width(), kHeight);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            place(bar_);
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* bar_;
};

} // namespace

void install(QWidget* mainWindow, const Surroundings& around)
{
    QWidget* client = around.client ? around.client : mainWindow;

    auto* bar = new platform::StatusBar({100, 90, 310}, client);
    bar->setObjectName(u"状态条1"_s);
    // A status bar docks at the window's bottom edge with the platform's own height, whatever
    // place the form gives it, so it never covers the panels above.
    client->installEventFilter(new StatusBarDock(bar));
    StatusBarDock::place(bar);

    const QPointer<QWidget> window(mainWindow);
    auto* edge = new platform::Timer(u"时钟4"_s, 1000, mainWindow);
    installed.edgeTimer = edge;
    QObject::connect(edge, &platform::Timer::tick, mainWindow, [window] {
        if (window)
            edgeHidingTick(window);
    });

    QWidget* webPanel = around.panels ? around.panels->panel(search::WebSearch) : nullptr;
    auto* status = new platform::Timer(u"时钟7"_s, 500, webPanel ? static_cast<QObject*>(webPanel) : mainWindow);
    Menus menus;
    for (platform::ShapeBox* box : around.menus)
        menus.append(box);
    QObject::connect(status, &platform::Timer::tick, mainWindow,
                     [bar = QPointer<platform::StatusBar>(bar), menus] { statusTick(bar, menus); });

    // Shown by 载入外观设置 once it has its picture and tip.
    auto* tray = new QSystemTrayIcon(mainWindow);
    tray->setObjectName(kTrayObject);
    installed.tray = tray;
    QObject::connect(tray, &QSystemTrayIcon::activated, mainWindow,
                     [](QSystemTrayIcon::ActivationReason reason) { trayAction(platform::trayActionCode(reason)); });
    // A StatusNotifier host that draws only exported menus gets the same 退出 menu.
    installed.trayMenu = around.trayMenu;
    if (around.trayMenu)
        tray->setContextMenu(around.trayMenu);

    // Closing is destroying: the window's about-to-be-destroyed handler runs and the program ends.
    if (QAction* quit = around.quit)
        QObject::connect(quit, &QAction::triggered, mainWindow, [window] {
            if (window)
                window->close();
        });

    mainWindow->installEventFilter(new WindowWatcher(mainWindow));
    installed.order = new StartupOrder(mainWindow, around.panels);
}

void 载入外观设置()
{
    const bool startRun = platform::onUiValue([] {
        StartupOrder* order = startupOrder();
        return order && order->claimStartRun();
    });

    // 1. 0 (the empty text too) means opaque; any other number is taken as it comes.
    const int alpha = *config::storedNumber(key::透明值);

    // 2. The panel saved at the last exit; the key is read afresh for every candidate.
    for (int k = 0; k < 5; ++k) {
        if (config::holds(key::切换, 到文本(k))) {
            platform::onUi([k, startRun] {
                if (StartupOrder* order = startupOrder())
                    order->requestExpansion(k, startRun);
            });
        }
    }

    // 3. On a first start this creates 配置.ini.
    config::setText(key::版本号, QString::fromUtf16(program::kVersion));

    // 4.
    platform::onUi([] {
        QWidget* window = platform::startWindow();
        QSystemTrayIcon* tray = installed.tray;
        if (!window || !tray)
            return;
        tray->setIcon(window->windowIcon());
        tray->setToolTip(kTrayTip);
        // A StatusNotifier item takes its title from the application's name.
        QCoreApplication::setApplicationName(kTrayTip);
        tray->show();
    });

    // 5. Set in either case, so switching transparency off makes the window opaque again.
    const bool transparent = config::isOn(key::是否透明);
    platform::onUi([alpha, transparent] { platform::setWindowAlpha(platform::startWindow(), transparent ? alpha : 255); });
}

void 载入窗口设置()
{
    // 1. No stored value gives 100 ms; a text that is no number gives 0, which stops the timer.
    const int interval = *config::storedNumber(key::靠边隐藏值);
    platform::onUi([interval] {
        if (platform::Timer* timer = installed.edgeTimer)
            timer->setInterval(interval);
    });

    // 2.
    const bool onTop = config::isOn(key::是否最前);
    platform::onUi([onTop] { platform::setAlwaysOnTop(platform::startWindow(), onTop); });

    // 3. The tools panel lies collapsed at the web-search panel's place.
    platform::onUi([] {
        search::parkToolsPanel();
        if (StartupOrder* order = startupOrder())
            order->toolsPanelParked();
    });
}

} // namespace shell
