#include "app/main_window.h"
#include "config/config_file.h"
#include "config/globals.h"
#include "platform/recording_os.h"
#include "platform/session.h"
#include "platform/threads.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <csignal>

using namespace Qt::StringLiterals;

class TestApp : public QObject {
    Q_OBJECT
    platform::RecordingOs os_;
    QTemporaryDir dir_;

private slots:
    void init()
    {
        os_.forget();
        os_.folder = dir_.path();
        QFile::remove(config::configPath());
        config::当前面板 = 0;
    }

    void windowAsLaidOut()
    {
        窗口主界面 w;
        QCOMPARE(w.objectName(), u"窗口主界面"_s);
        QCOMPARE(w.windowTitle(), u"Kestrune网络搜索TolvainV2.1版"_s);
        QCOMPARE(w.size(), QSize(452, 241));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!w.windowIcon().isNull());
        auto* menu = w.findChild<QMenu*>(u"操作"_s);
        QVERIFY(menu);
        QCOMPARE(menu->title(), u"操作"_s);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), u"退出"_s);
        QCOMPARE(menu->actions().first()->objectName(), u"退出"_s);
    }

    void createdHandlerPlacesAndGuards_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QPoint>("pos");
        QTest::newRow("no file") << QByteArray() << QPoint(0, 0);
        QTest::newRow("stored") << QByteArray("[切换]\r\n切换顶边=120\r\n切换左边=-200\r\n") << QPoint(-200, 120);
        QTest::newRow("junk") << QByteArray("[切换]\r\n切换顶边=12abc\r\n切换左边=abc\r\n") << QPoint(0, 12);
    }
    void createdHandlerPlacesAndGuards()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QPoint, pos);
        if (!ini.isEmpty()) {
            QFile f(config::configPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(config::toGbk(QString::fromUtf8(ini)));
        }
        os_.processList = {{os_.exeName, os_.pid, 5}};
        窗口主界面 w;
        w.创建完毕();
        QVERIFY(platform::waitThreadsIdle());
        QCOMPARE(w.pos(), pos);
        QVERIFY(w.findChild<QMenuBar*>()->isHidden());
        QVERIFY(os_.exitCodes.isEmpty());
    }

    void secondCopyEndsWithoutSaving()
    {
        os_.processList = {{os_.exeName, 1, 1}, {os_.exeName, os_.pid, 5}};
        窗口主界面 w;
        w.创建完毕();
        QVERIFY(platform::waitThreadsIdle());
        QCOMPARE(os_.exitCodes, QList<int>{0});
        QCOMPARE(config::读配置项(u"切换"_s, u"切换"_s), QString());
    }

    void closingSavesPanelAndPosition()
    {
        {
            窗口主界面 w;
            w.创建完毕();
            QVERIFY(platform::waitThreadsIdle());
            w.move(-37, 44);
            config::当前面板 = 3;
            w.close();
        }
        QCOMPARE(config::读配置项(u"切换"_s, u"切换"_s), u"3"_s);
        QCOMPARE(config::读配置项(u"切换"_s, u"切换顶边"_s), u"44"_s);
        QCOMPARE(config::读配置项(u"切换"_s, u"切换左边"_s), u"-37"_s);
    }

    // The session manager's end of session reaches the application as a quit event, which closes
    // only visible windows: a window hidden in the tray still saves when the loop ends.
    void endOfSessionSavesFromTheTray()
    {
        窗口主界面 w;
        w.创建完毕();
        QVERIFY(platform::waitThreadsIdle());
        w.show();
        w.move(-37, 44);
        w.hide();
        config::当前面板 = 4;
        // As the session manager's last word arrives: a quit event sent to the application.
        QTimer::singleShot(0, qApp, [] {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
        });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(9); }); // a loop that never ended
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(config::读配置项(u"切换"_s, u"切换"_s), u"4"_s);
        // The place the hidden window has when the loop ends.
        QCOMPARE(config::读配置项(u"切换"_s, u"切换左边"_s), QString::number(w.x()));
        QCOMPARE(config::读配置项(u"切换"_s, u"切换顶边"_s), QString::number(w.y()));
    }

    // A signal is handled on the user-interface thread, as a close of the window.
    void terminationSignalClosesTheWindow()
    {
        窗口主界面 w;
        w.创建完毕();
        QVERIFY(platform::waitThreadsIdle());
        w.show();
        w.move(12, 34);
        bool closedOnUiThread = false;
        platform::endOnSignals(&w, [&] {
            closedOnUiThread = QThread::currentThread() == qApp->thread();
            w.close();
        });
        ::raise(SIGTERM);
        QTRY_COMPARE(config::读配置项(u"切换"_s, u"切换左边"_s), u"12"_s);
        QVERIFY(closedOnUiThread);
        QCOMPARE(config::读配置项(u"切换"_s, u"切换顶边"_s), u"34"_s);
    }
};

QTEST_MAIN(TestApp)
#include "test_app.moc"
