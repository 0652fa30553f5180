/*
 * Runs two rules over tables of rows: whether the process with a given pid must give way to
 * another of the same name, and where a stored window position ends up on the available screens.
 * Process lists and screen rectangles are passed in, so the result does not depend on the
 * machine's own processes or display.
 */
#include "app/instance_guard.h"
#include "app/stored_position.h"

#include <QTest>

using namespace Qt::StringLiterals;
using platform::ProcessInfo;

// The rules behind the single-instance guard and the stored position, without a window.
class TestAppRules : public QObject {
    Q_OBJECT

private slots:
    void guardRule_data()
    {
        const QString me = u"Kestrune网络搜索引擎TolvaneV2.1"_s;
        QTest::addColumn<QList<ProcessInfo>>("list");
        QTest::addColumn<bool>("givesWay");
        QTest::newRow("alone") << QList<ProcessInfo>{{me, 100, 50}} << false;
        QTest::newRow("older copy runs") << QList<ProcessInfo>{{me, 7, 10}, {me, 100, 50}} << true;
        QTest::newRow("younger copy runs") << QList<ProcessInfo>{{me, 100, 50}, {me, 200, 60}} << false;
        // Equal start values fall back to the pid, so just one of two copies yields: 100 gives way
        // to 99 but stays against 101.
        QTest::newRow("same tick, lower pid wins") << QList<ProcessInfo>{{me, 99, 50}, {me, 100, 50}} << true;
        QTest::newRow("same tick, higher pid") << QList<ProcessInfo>{{me, 101, 50}, {me, 100, 50}} << false;
        QTest::newRow("other case") << QList<ProcessInfo>{{me.toLower(), 7, 10}, {me, 100, 50}} << false;
        QTest::newRow("renamed") << QList<ProcessInfo>{{me + u"2"_s, 7, 10}, {me, 100, 50}} << false;
        QTest::newRow("trailing blank") << QList<ProcessInfo>{{me + u" "_s, 7, 10}, {me, 100, 50}} << false;
        QTest::newRow("empty list") << QList<ProcessInfo>{} << false;
    }
    void guardRule()
    {
        QFETCH(QList<ProcessInfo>, list);
        QFETCH(bool, givesWay);
        QCOMPARE(mustGiveWay(list, u"Kestrune网络搜索引擎TolvaneV2.1"_s, 100), givesWay);
    }

    void reachablePosition_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("origin") << QPoint(0, 0) << QPoint(0, 0);
        // At x = -450 a window 452 wide still shows two columns, so it stays put. At -452, in a
        // later row, nothing shows and it moves to 0.
        QTest::newRow("parked left strip") << QPoint(2 - 452, 100) << QPoint(2 - 452, 100);
        QTest::newRow("parked top strip") << QPoint(300, 2 - 241) << QPoint(300, 2 - 241);
        QTest::newRow("partly off") << QPoint(-200, -100) << QPoint(-200, -100);
        QTest::newRow("right of everything") << QPoint(5000, 100) << QPoint(1024 - 452, 100);
        // The y value sits next to the smallest int, so subtracting from it in plain int
        // arithmetic could overflow.
        QTest::newRow("far above") << QPoint(10, -2147483647) << QPoint(10, 0);
        QTest::newRow("just left of the screen") << QPoint(-452, 0) << QPoint(0, 0);
        QTest::newRow("on the second screen") << QPoint(1100, 10) << QPoint(1100, 10);
    }
    void reachablePosition()
    {
        QFETCH(QPoint, stored);
        QFETCH(QPoint, expected);
        const QList<QRect> screens{QRect(0, 0, 1024, 768), QRect(1024, 0, 800, 600)};
        // The leading :: is needed because the slot of the same name hides the free function.
        QCOMPARE(::reachablePosition(stored, QSize(452, 241), screens), expected);
    }
};

QTEST_APPLESS_MAIN(TestAppRules)
#include "test_app_rules.moc"
