#include "links/links.h"

#include "config/globals.h"
#include "links/pages.h"
#include "links/ticket_window.h"
#include "platform/browser.h"
#include "platform/os.h"
#include "platform/widgets/shape_box.h"
#include "platform/widgets/super_button.h"
#include "search/search.h"
#include "ui_links_main.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace links {

namespace {

using platform::ShapeBox;
using platform::SuperButton;

struct Menus {
    QPointer<ShapeBox> category;
    QPointer<ShapeBox> site;

    void close() const
    {
        if (category)
            category->hide();
        if (site)
            site->hide();
    }
};

// A left-button press on a box's own surface closes the link menus. A press on a control inside
// the box (which may pass an unused press on to its parent) does not.
class MenuCloser : public QObject {
public:
    MenuCloser(Menus menus, QObject* parent)
        : QObject(parent)
        , menus_(std::move(menus))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
            const auto* press = static_cast<QMouseEvent*>(event);
            const auto* box = static_cast<QWidget*>(watched);
            if (press->button() == Qt::LeftButton && !box->childAt(press->position().toPoint()))
                menus_.close();
        }
        return false;
    }

private:
    Menus menus_;
};

// Escape closes what pops up over the window: the link menus, as a closer does, and the
// train-times bar, as its close button does. A key reaches the window when no control took it.
class EscapeCloser : public QObject {
public:
    EscapeCloser(Menus menus, QWidget* trainBar, QObject* parent)
        : QObject(parent)
        , menus_(std::move(menus))
        , trainBar_(trainBar)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        menus_.close();
        if (trainBar_)
            trainBar_->hide();
        return true;
    }

private:
    Menus menus_;
    QPointer<QWidget> trainBar_;
};

// The menus of the last install, for closeMenus.
Menus installedMenus;

void installLinkMenus(const Ui::LinksForm& ui, const Menus& menus, const QList<QWidget*>& closers)
{
    QObject::connect(ui.按钮空间入口, &QPushButton::clicked, ui.外形框空间入口, [ui, menus] {
        menus.close();
        ui.外形框空间入口->show();
        ui.外形框空间入口->raise();
        // The button's position inside the top bar serves unchanged as the menu's place in the window.
        ui.外形框空间入口->move(ui.按钮空间入口->x(), ui.按钮空间入口->y() + 25);
    });

    SuperButton* siteButtons[] = {ui.超级按钮空间入口1, ui.超级按钮空间入口2, ui.超级按钮空间入口3,
                                  ui.超级按钮空间入口4, ui.超级按钮空间入口5};
    for (const Category& category : categories()) {
        auto* button = ui.外形框空间入口->findChild<SuperButton*>(category.button);
        if (!button)
            continue;
        QObject::connect(button, &SuperButton::clicked, button, [ui, category, siteButtons] {
            config::入口模式 = category.mode;
            ui.外形框空间入口应用->show();
            ui.外形框空间入口应用->raise();
            for (int i = 0; i < 5; ++i) {
                const SiteButtonChange& change = category.sites[i];
                if (change.caption)
                    siteButtons[i]->setText(*change.caption);
                if (change.shown)
                    siteButtons[i]->setVisible(*change.shown);
            }
            ui.外形框空间入口应用->move(ui.外形框空间入口->x() + 120, ui.外形框空间入口->y());
        });
    }
    for (int i = 0; i < 5; ++i) {
        QObject::connect(siteButtons[i], &SuperButton::clicked, siteButtons[i], [site = i + 1] {
            const QString page = sitePage(config::入口模式, site);
            if (!page.isEmpty())
                platform::os().openAddress(page);
        });
    }

    auto* closer = new MenuCloser(menus, ui.外形框空间入口);
    for (QWidget* box : closers)
        if (box)
            box->installEventFilter(closer);
    ui.分组框1->installEventFilter(closer);
}

void installTopBar(const Ui::LinksForm& ui, const Menus& menus, QAbstractButton* trainTimes)
{
    QObject::connect(ui.按钮Kestrune官网, &QPushButton::clicked, ui.按钮Kestrune官网, [menus] {
        platform::os().openAddress(makerHomePage());
        menus.close();
    });
    // "检查更新" only shows the maker's page: nothing is read, compared or downloaded.
    QObject::connect(ui.按钮更新, &QPushButton::clicked, ui.按钮更新, [menus] {
        menus.close();
        platform::os().openAddress(makerUpdatePage());
    });

    // The train-times bar, shown from the tools panel over the top bar's buttons.
    if (QAbstractButton* show = trainTimes) {
        QObject::connect(show, &QAbstractButton::clicked, ui.外形框列车查询, [bar = ui.外形框列车查询] {
            bar->show();
            bar->raise();
        });
    }
    ui.超级按钮1->setPictures(QPixmap(u":/links/close_rest.png"_s), QPixmap(u":/links/close_active.png"_s));
    QObject::connect(ui.超级按钮1, &SuperButton::clicked, ui.外形框列车查询, [bar = ui.外形框列车查询] { bar->hide(); });
    QObject::connect(ui.编辑框1, &QLineEdit::textChanged, ui.按钮列车查询,
                     [query = ui.按钮列车查询] { query->setDefault(true); });
    QObject::connect(ui.按钮列车查询, &QPushButton::clicked, ui.按钮列车查询, [ui] {
        platform::os().openAddress(trainQueryPage(ui.编辑框1->text(), ui.编辑框2->text()));
        ui.按钮列车查询->setDefault(false);
    });
}

void openAirTickets()
{
    if (TicketWindow::loaded()) {
        platform::os().messageBox(u"检测到您的浏览窗口已开启！请先关闭！"_s, platform::kIconStop, u"提示"_s);
        return;
    }
    TicketWindow* window = TicketWindow::load();
    window->browser()->setAddress(airTicketPage());
    window->show();
}

void openVirusScan()
{
    if (TicketWindow::loaded()) {
        platform::os().messageBox(u"检测到您的窗口浏览窗口已开启！请先关闭！"_s, platform::kIconStop, u"提示"_s);
        return;
    }
    TicketWindow* window = TicketWindow::load();
    platform::BrowserControl* browser = window->browser();
    browser->setAddress(virusScanPage());
    browser->move(browser->x(), -1);
    browser->move(-40, browser->y());
    browser->resize(browser->width(), 472);
    browser->resize(632, browser->height());
    window->setFixedSize(546, window->height());
    window->setFixedSize(546, 466);
    // Shown once its size is final: resizing a window that the window manager has already placed
    // can move it off its stored place.
    window->show();
}

void installTicketButtons(QAbstractButton* airTickets, QAbstractButton* virusScan)
{
    if (airTickets)
        QObject::connect(airTickets, &QAbstractButton::clicked, airTickets, openAirTickets);
    if (virusScan)
        QObject::connect(virusScan, &QAbstractButton::clicked, virusScan, openVirusScan);
}

} // namespace

Built install(QWidget* mainWindow, const Surroundings& around)
{
    QWidget* client = around.client ? around.client : mainWindow;

    // The form is built on a holder and its three boxes move into the client area, keeping their
    // places; the menus come last so that they lie above the top bar and the panels.
    QWidget holder;
    Ui::LinksForm ui;
    ui.setupUi(&holder);
    for (QWidget* box : {static_cast<QWidget*>(ui.分组框1), static_cast<QWidget*>(ui.外形框空间入口),
                         static_cast<QWidget*>(ui.外形框空间入口应用)})
        box->setParent(client);
    ui.外形框空间入口->hide();
    ui.外形框空间入口应用->hide();
    if (client->isVisible())
        ui.分组框1->show();

    const Menus menus{ui.外形框空间入口, ui.外形框空间入口应用};
    installedMenus = menus;
    installLinkMenus(ui, menus, around.menuClosers);
    installTopBar(ui, menus, around.trainTimes);
    installTicketButtons(around.airTickets, around.virusScan);
    mainWindow->installEventFilter(new EscapeCloser(menus, ui.外形框列车查询, mainWindow));
    // Sent inside the toolbar's click, so the menus and the bar are gone before the switch goes on.
    if (const search::Panels* panels = around.panels) {
        QObject::connect(panels, &search::Panels::toolbarClicked, ui.外形框空间入口, [menus] { menus.close(); });
        QObject::connect(panels, &search::Panels::panelChosen, ui.外形框列车查询,
                         [bar = ui.外形框列车查询] { bar->hide(); });
    }
    return {ui.按钮休闲娱乐, ui.按钮用户反馈, ui.按钮功能设置, ui.外形框空间入口, ui.外形框空间入口应用};
}

void closeMenus() { installedMenus.close(); }

} // namespace links
