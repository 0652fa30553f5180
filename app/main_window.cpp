#include "app/main_window.h"

#include "app/instance_guard.h"
#include "app/stored_position.h"
#include "config/globals.h"
#include "config/settings.h"
#include "links/links.h"
#include "platform/os.h"
#include "platform/runtime.h"
#include "platform/threads.h"
#include "search/keyboard.h"
#include "search/search.h"
#include "shell/shell.h"
#include "skins/skins.h"
#include "ui_main_window.h"
#include "windows/windows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenuBar>

using namespace Qt::StringLiterals;
namespace key = config::key;

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui_(std::make_unique<Ui::MainWindowForm>())
{
    ui_->setupUi(this);
    platform::setStartWindow(this);
    // Each folder builds its controls in and hands on what the next one serves; the order is the
    // stacking order, last on top.
    panels_ = search::install(this, ui_->客户区);
    links::Surroundings around;
    around.client = ui_->客户区;
    for (int index = 0; index < search::kPanelCount; ++index)
        around.menuClosers.append(panels_->panel(index));
    around.menuClosers.append(panels_->toolbarFrame());
    const search::Panels::ToolsButtons tools = panels_->toolsButtons();
    around.trainTimes = tools.trainTimes;
    around.airTickets = tools.airTickets;
    around.virusScan = tools.virusScan;
    around.panels = panels_;
    const links::Built built = links::install(this, around);
    shell::install(this, {ui_->客户区, panels_, {built.categoryMenu, built.siteMenu}, ui_->操作, ui_->退出});
    windows::install({built.leisure, built.feedback, built.settings});
    // The session manager's end of session quits the application; a window hidden in the tray is
    // not closed by it, so the handler also runs when the message loop ends.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { 即将销毁(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::创建完毕()
{
    // 1. The stored skin, applied here and now; an empty value calls no toolkit.
    if (const std::optional<int> skin = config::storedNumber(key::皮肤值))
        skins::应用皮肤(*skin);

    // 2, 3. The stored position, top first; missing values give 0, 0.
    const int top = config::number(key::切换顶边);
    const int left = config::number(key::切换左边);
    move(reachablePosition({left, top}, frameGeometry().size(), platform::os().screens()));

    // 4. The menu serves only as the tray menu.
    ui_->菜单条->hide();

    // 5. The start-up threads, in this order, nobody waiting for them.
    platform::startThread(search::初始化面板);
    platform::startThread(shell::载入外观设置);
    platform::startThread(shell::载入窗口设置);

    // 6.
    检查重复运行();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    即将销毁();
    event->accept();
    QCoreApplication::quit();
}

bool MainWindow::focusNextPrevChild(bool next) { return search::moveFocus(this, panels_ ? panels_->keywordBox() : nullptr, next); }

void MainWindow::即将销毁()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    config::setNumber(key::切换, config::当前面板);
    config::setNumber(key::切换顶边, y());
    config::setNumber(key::切换左边, x());
}
