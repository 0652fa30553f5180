// The window shell on the real main window: the edge-hiding and status ticks, minimise to tray,
// the tray actions, 退出, and the two start-up settings routines.
#include "app/main_window.h"
#include "config/config_file.h"
#include "config/globals.h"
#include "find.h"
#include "platform/recording_os.h"
#include "platform/runtime.h"
#include "platform/threads.h"
#include "platform/widgets/shape_box.h"
#include "platform/widgets/status_bar.h"
#include "platform/widgets/timer.h"
#include "platform/window_ops.h"
#include "search/search.h"
#include "shell/shell.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QScopeGuard>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QMenuBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

void writeIni(const QString& text)
{
    QFile f(config::configPath());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(config::toGbk(text));
}

platform::Timer* timer(const QString& name) { return find<platform::Timer>(name); }
QWidget* widget(const QString& name) { return find<QWidget>(name); }
QSystemTrayIcon* tray() { return find<QSystemTrayIcon>(u"trayIcon"_s); }

void runRoutine(void (*routine)())
{
    platform::startThread(routine);
    QVERIFY(platform::waitThreadsIdle());
}

// Lets every timer that is due tick, so that a second expansion would show.
void settle() { QTest::qWait(40); }

const QString kPanels[] = {u"外形框搜索"_s, u"外形框电影"_s, u"外形框购物"_s, u"外形框实用工具"_s, u"外形框实用工具2"_s};

} // namespace

class TestShell : public QObject {
    Q_OBJECT
    platform::RecordingOs os_;
    QTemporaryDir dir_;

private slots:
    void init()
    {
        os_.forget();
        os_.folder = dir_.path();
        os_.processList = {{os_.exeName, os_.pid, 5}};
        QFile::remove(config::configPath());
        config::当前面板 = 0;
    }

    void controlsAsLaidOut()
    {
        窗口主界面 w;
        QCOMPARE(timer(u"时钟4"_s)->interval(), 1000);
        QCOMPARE(timer(u"时钟7"_s)->interval(), 500);
        QCOMPARE(timer(u"时钟7"_s)->parent(), widget(u"外形框搜索"_s));
        auto* bar = find<platform::StatusBar>(u"状态条1"_s);
        QVERIFY(bar);
        // Docked along the bottom once the window has its size, below the panels (81 + 112).
        w.findChild<QMenuBar*>()->hide();
        w.show();
        QTRY_COMPARE(bar->geometry(), QRect(0, 241 - 22, 452, 22));
        QCOMPARE(bar->partCount(), 3);
        QVERIFY(tray());
        QVERIFY(!tray()->isVisible()); // put in place by 载入外观设置
    }

    void edgeTickParksAndBringsBack()
    {
        writeIni(u"[靠边隐藏]\r\n是否靠边=1\r\n"_s);
        窗口主界面 w;
        const int width = platform::windowFrame(&w).width();
        w.move(0, 100);
        os_.pointer = QPoint(700, 600);
        emit timer(u"时钟4"_s)->tick();
        QCOMPARE(w.pos(), QPoint(2 - width, 100));
        // One pixel right of the strip is still inside.
        os_.pointer = QPoint(2, 150);
        emit timer(u"时钟4"_s)->tick();
        QCOMPARE(w.pos(), QPoint(0, 100));

        // Read afresh at every tick: switched off, the next tick leaves the window where it is.
        os_.pointer = QPoint(700, 600);
        writeIni(u"[靠边隐藏]\r\n是否靠边=2\r\n"_s);
        emit timer(u"时钟4"_s)->tick();
        QCOMPARE(w.pos(), QPoint(0, 100));
        writeIni(u"[靠边隐藏]\r\n是否靠边=1\r\n"_s);
        emit timer(u"时钟4"_s)->tick();
        QCOMPARE(w.pos(), QPoint(2 - width, 100));

        // The right edge uses the screen width the platform reports.
        os_.screenRects = {QRect(0, 0, 1000, 700)};
        w.move(1000 - width, 300);
        emit timer(u"时钟4"_s)->tick();
        QCOMPARE(w.pos(), QPoint(998, 300));
        os_.pointer = QPoint(999, 310);
        emit timer(u"时钟4"_s)->tick();
        QCOMPARE(w.pos(), QPoint(1000 - width, 300));
        os_.screenRects = {QRect(0, 0, 1024, 768)};
    }

    void statusTick()
    {
        窗口主界面 w;
        auto* menu = find<platform::ShapeBox>(u"外形框空间入口"_s);
        auto* apps = find<platform::ShapeBox>(u"外形框空间入口应用"_s);
        QVERIFY(menu && apps);
        QCOMPARE(menu->lineStyle(), 2);
        apps->setLineStyle(5);
        os_.memoryMB = 2048;
        os_.cpuLoad = 37;
        os_.randoms = {10, 20, 30, 40, 50, 60, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        emit timer(u"时钟7"_s)->tick();

        auto* bar = find<platform::StatusBar>(u"状态条1"_s);
        QCOMPARE(bar->partText(0), u"可用内存:2048MB"_s);
        QCOMPARE(bar->partText(1), u"CPU占用: 37%"_s);
        QCOMPARE(bar->partText(2), u" 系统时间：（2026年12月21日10时05分09秒）"_s);
        QCOMPARE(menu->lineStyle(), 3);
        QCOMPARE(apps->lineStyle(), 5); // not one of 2, 3, 4: stays
        // Red, green, blue for the first menu, then three fresh draws for the second.
        QCOMPARE(menu->lineColor(), QColor(10, 20, 30));
        QCOMPARE(apps->lineColor(), QColor(40, 50, 60));

        // The texts are rebuilt at every tick.
        os_.cpuLoad = 0;
        os_.clock = os_.clock.addSecs(1);
        emit timer(u"时钟7"_s)->tick();
        QCOMPARE(bar->partText(1), u"CPU占用: 0%"_s);
        QCOMPARE(bar->partText(2), u" 系统时间：（2026年12月21日10时05分10秒）"_s);
        QCOMPARE(menu->lineStyle(), 4);
        QCOMPARE(apps->lineColor(), QColor(4, 5, 6));
        emit timer(u"时钟7"_s)->tick();
        QCOMPARE(menu->lineStyle(), 2);
        os_.clock = QDateTime(QDate(2026, 12, 21), QTime(10, 5, 9));
    }

    void minimiseHidesAndTrayBringsBack()
    {
        platform::setTrayAvailableForTests(true);
        const auto restore = qScopeGuard([] { platform::setTrayAvailableForTests(std::nullopt); });
        窗口主界面 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setWindowState(Qt::WindowMinimized);
        QVERIFY(w.isHidden());

        // Codes that are not 1, 2 or 3 do nothing.
        emit tray()->activated(QSystemTrayIcon::MiddleClick);
        emit tray()->activated(QSystemTrayIcon::Unknown);
        shell::trayAction(7);
        QVERIFY(w.isHidden());

        // Code 1 (double click) shows the window and leaves it minimised.
        emit tray()->activated(QSystemTrayIcon::DoubleClick);
        QVERIFY(w.isVisible());
        QVERIFY(w.windowState() & Qt::WindowMinimized);

        w.setWindowState(Qt::WindowMinimized);
        w.hide();
        // Code 2 (click) shows it and takes it out of the minimised state.
        emit tray()->activated(QSystemTrayIcon::Trigger);
        QVERIFY(w.isVisible());
        QVERIFY(!(w.windowState() & Qt::WindowMinimized));

        // A move of a window that is not minimised leaves it visible.
        w.move(30, 40);
        QVERIFY(w.isVisible());
    }

    void minimiseWithoutTrayStaysInTheTaskbar()
    {
        platform::setTrayAvailableForTests(false);
        const auto restore = qScopeGuard([] { platform::setTrayAvailableForTests(std::nullopt); });
        窗口主界面 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setWindowState(Qt::WindowMinimized);
        QVERIFY(!w.isHidden());
        w.move(30, 40);
        QVERIFY(!w.isHidden());
        // The tray appears later: the next minimise goes there.
        platform::setTrayAvailableForTests(true);
        w.setWindowState(Qt::WindowNoState);
        w.setWindowState(Qt::WindowMinimized);
        QVERIFY(w.isHidden());
    }

    void trayMenuAndQuit()
    {
        {
            窗口主界面 w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.move(-37, 44);
            config::当前面板 = 2;
            auto* menu = find<QMenu>(u"操作"_s);
            os_.pointer = QPoint(300, 200);
            // The same menu is the tray icon's own, for hosts that draw exported menus.
            QCOMPARE(tray()->contextMenu(), menu);
            emit tray()->activated(QSystemTrayIcon::Context);
            QVERIFY(menu->isVisible());
            const QPoint shownAt = menu->pos();
            // A second request while it is up (the host popped it already) leaves it in place.
            os_.pointer = QPoint(500, 400);
            emit tray()->activated(QSystemTrayIcon::Context);
            QCOMPARE(menu->pos(), shownAt);
            QCOMPARE(menu->actions().size(), 1);
            QAction* quit = menu->actions().first();
            QCOMPARE(quit->objectName(), u"退出"_s);
            quit->trigger();
            QVERIFY(!w.isVisible());
        }
        // 退出 ends through the about-to-be-destroyed handler, which saves.
        QCOMPARE(config::读配置项(u"切换"_s, u"切换"_s), u"2"_s);
        QCOMPARE(config::读配置项(u"切换"_s, u"切换左边"_s), u"-37"_s);
        QCOMPARE(config::读配置项(u"切换"_s, u"切换顶边"_s), u"44"_s);
    }

    void appearance_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<int>("alpha");
        QTest::newRow("no file") << QString() << 255;
        QTest::newRow("on, 200") << u"[透明]\r\n是否透明=1\r\n透明值=200\r\n"_s << 200;
        QTest::newRow("on, value missing") << u"[透明]\r\n是否透明=1\r\n"_s << 255;
        QTest::newRow("on, 0") << u"[透明]\r\n是否透明=1\r\n透明值=0\r\n"_s << 255;
        QTest::newRow("on, not a number") << u"[透明]\r\n是否透明=1\r\n透明值=abc\r\n"_s << 255;
        QTest::newRow("off, 200") << u"[透明]\r\n是否透明=2\r\n透明值=200\r\n"_s << 255;
        QTest::newRow("true spelling, 200") << u"[透明]\r\n是否透明=真\r\n透明值=200\r\n"_s << 255;
    }
    void appearance()
    {
        QFETCH(QString, ini);
        QFETCH(int, alpha);
        if (!ini.isEmpty())
            writeIni(ini);
        窗口主界面 w;
        runRoutine(shell::载入外观设置);
        QCOMPARE(platform::windowAlpha(&w), alpha);
        // The version key, which on a first start creates the file.
        QCOMPARE(config::读配置项(u"版本"_s, u"版本号"_s), u"2.1"_s);
        QVERIFY(tray()->isVisible());
        QCOMPARE(tray()->toolTip(), u"Kestrune网络搜索引擎TolvaneV2.1版"_s);
        // A StatusNotifier item is titled with the application's name.
        QCOMPARE(QCoreApplication::applicationName(), u"Kestrune网络搜索引擎TolvaneV2.1版"_s);
        QCOMPARE(tray()->icon().cacheKey(), w.windowIcon().cacheKey());
        if (!ini.isEmpty())
            QVERIFY(config::toGbk(ini).size() < QFile(config::configPath()).size()); // the rest kept
    }

    void appearanceRunAgainMakesOpaqueAgain()
    {
        writeIni(u"[透明]\r\n是否透明=1\r\n透明值=180\r\n"_s);
        窗口主界面 w;
        runRoutine(shell::载入外观设置);
        QCOMPARE(platform::windowAlpha(&w), 180);
        config::写配置项(u"透明"_s, u"是否透明"_s, u"2"_s);
        runRoutine(shell::载入外观设置);
        QCOMPARE(platform::windowAlpha(&w), 255);
        QCOMPARE(w.findChildren<QSystemTrayIcon*>().size(), 1); // replaced, not added
    }

    void windowSettings_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("onTop");
        QTest::newRow("no file") << QString() << 100 << false;
        QTest::newRow("250, on top") << u"[靠边隐藏]\r\n靠边隐藏值=250\r\n[最前]\r\n是否最前=真\r\n"_s << 250 << true;
        QTest::newRow("not a number stops") << u"[靠边隐藏]\r\n靠边隐藏值=abc\r\n[最前]\r\n是否最前=1\r\n"_s << 0 << false;
        QTest::newRow("0 stops") << u"[靠边隐藏]\r\n靠边隐藏值=0\r\n[最前]\r\n是否最前=假\r\n"_s << 0 << false;
    }
    void windowSettings()
    {
        QFETCH(QString, ini);
        QFETCH(int, interval);
        QFETCH(bool, onTop);
        if (!ini.isEmpty())
            writeIni(ini);
        窗口主界面 w;
        platform::setAlwaysOnTop(&w, !onTop); // the routine sets it either way
        QWidget* tools = widget(u"外形框实用工具2"_s);
        tools->setGeometry(1, 81, 446, 112); // an open tools panel is collapsed all the same
        widget(u"外形框搜索"_s)->move(1, 81);
        runRoutine(shell::载入窗口设置);
        QCOMPARE(timer(u"时钟4"_s)->interval(), interval);
        QCOMPARE(platform::isAlwaysOnTop(&w), onTop);
        QCOMPARE(tools->geometry(), QRect(1, 81, 0, 0));
        QVERIFY(!QFile::exists(config::configPath()) || !ini.isEmpty()); // it writes nothing
    }

    void alwaysOnTopKeepsTheNativeWindow()
    {
        窗口主界面 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const WId before = w.winId();
        platform::setAlwaysOnTop(&w, true);
        QVERIFY(w.isVisible());
        QVERIFY(w.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
        platform::setAlwaysOnTop(&w, false);
        QVERIFY(w.isVisible());
        QVERIFY(!(w.windowHandle()->flags() & Qt::WindowStaysOnTopHint));
        QCOMPARE(w.winId(), before);
    }

    // At start, through the created handler: the saved panel opens at the web-search panel's
    // place, the web-search panel opens once, and 当前面板 stays 0.
    void savedPanelAtStart_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<int>("opened");
        QTest::newRow("none") << QString() << -1;
        QTest::newRow("0") << u"0"_s << 0;
        QTest::newRow("1") << u"1"_s << 1;
        QTest::newRow("2") << u"2"_s << 2;
        QTest::newRow("3") << u"3"_s << 3;
        QTest::newRow("4") << u"4"_s << 4;
        QTest::newRow("01") << u"01"_s << -1;
        QTest::newRow("5") << u"5"_s << -1;
    }
    void savedPanelAtStart()
    {
        QFETCH(QString, saved);
        QFETCH(int, opened);
        // Several rounds: the three routines race each other differently every time.
        for (int round = 0; round < 4; ++round) {
            if (!saved.isEmpty())
                writeIni(u"[切换]\r\n切换="_s + saved + u"\r\n"_s);
            窗口主界面 w;
            w.创建完毕();
            QVERIFY(platform::waitThreadsIdle());
            QTRY_COMPARE(widget(kPanels[0])->size(), QSize(446, 112));
            if (opened > 0)
                QTRY_COMPARE(widget(kPanels[opened])->size(), QSize(446, 112));
            settle();
            for (int k = 0; k < 5; ++k) {
                const QSize expected = k == 0 || k == opened ? QSize(446, 112) : QSize(0, 0);
                QCOMPARE(widget(kPanels[k])->geometry(), QRect(QPoint(1, 81), expected));
            }
            QCOMPARE(config::当前面板, 0);
            for (int k : {1, 2, 3, 5, 6})
                QCOMPARE(timer(u"时钟"_s + QString::number(k))->interval(), 0);
        }
    }

    // The restore is held back until the panels are stacked, however late the first routine is,
    // and the tools panel until it is parked.
    void restoreWaitsForThePanels_data()
    {
        QTest::addColumn<int>("saved");
        QTest::newRow("look-ups") << 3;
        QTest::newRow("tools") << 4;
    }
    void restoreWaitsForThePanels()
    {
        QFETCH(int, saved);
        writeIni(u"[切换]\r\n切换="_s + QString::number(saved) + u"\r\n"_s);
        窗口主界面 w;
        QWidget* p = widget(kPanels[saved]);
        const QPoint formPlace = p->pos();
        runRoutine(shell::载入外观设置);
        settle();
        QCOMPARE(p->pos(), formPlace);
        QVERIFY(p->width() < 446);
        runRoutine(search::初始化面板);
        settle();
        if (saved == 4) {
            QVERIFY(p->width() < 446);
            runRoutine(shell::载入窗口设置);
        }
        QTRY_COMPARE(p->geometry(), QRect(1, 81, 446, 112));
        settle();
        QCOMPARE(widget(kPanels[0])->geometry(), QRect(1, 81, 446, 112));
        QCOMPARE(p->geometry(), QRect(1, 81, 446, 112));
    }

    // After start (the settings window's close runs the routines again) a saved 0 widens the open
    // web-search panel once more, as the expand timer does on an open panel.
    void laterRunExpandsAtOnce()
    {
        writeIni(u"[切换]\r\n切换=0\r\n"_s);
        窗口主界面 w;
        w.创建完毕();
        QVERIFY(platform::waitThreadsIdle());
        QTRY_COMPARE(widget(kPanels[0])->size(), QSize(446, 112));
        settle();
        QCOMPARE(widget(kPanels[0])->size(), QSize(446, 112));
        runRoutine(shell::载入窗口设置);
        runRoutine(shell::载入外观设置);
        QTRY_COMPARE(widget(kPanels[0])->size(), QSize(892, 112));
    }
};

QTEST_MAIN(TestShell)
#include "test_shell.moc"
