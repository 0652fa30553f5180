#include "app/main_window.h"

#include "app/instance_guard.h"
#include "app/stored_position.h"
#include "config/config_file.h"
#include "config/globals.h"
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
#include <QMenuBar>

using namespace Qt::StringLiterals;
using config::写配置项;
using config::读配置项;
using config::到整数;
using config::到文本;

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui_(std::make_unique<Ui::MainWindowForm>())
{
    ui_->setupUi(this);
    platform::setStartWindow(this);
    // Each folder builds its controls in; the order is the stacking order, last on top.
    search::install(this);
    links::install(this);
    shell::install(this);
    windows::install(this);
    // The session manager's end of session quits the application; a window hidden in the tray is
    // not closed by it, so the handler also runs when the message loop ends.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { 即将销毁(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::创建完毕()
{
    // 1. The stored skin, applied here and now; an empty value calls no toolkit.
    if (!读配置项(u"皮肤"_s, u"皮肤值"_s).isEmpty())
        skins::应用皮肤(到整数(读配置项(u"皮肤"_s, u"皮肤值"_s)));

    // 2, 3. The stored position, top first; missing values give 0, 0.
    const int top = 到整数(读配置项(u"切换"_s, u"切换顶边"_s));
    const int left = 到整数(读配置项(u"切换"_s, u"切换左边"_s));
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

bool MainWindow::focusNextPrevChild(bool next) { return search::moveFocus(this, next); }

void MainWindow::即将销毁()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    写配置项(u"切换"_s, u"切换"_s, 到文本(config::当前面板));
    写配置项(u"切换"_s, u"切换顶边"_s, 到文本(y()));
    写配置项(u"切换"_s, u"切换左边"_s, 到文本(x()));
}
