// The window shell's rules without a window: edge hiding, status texts, border styles.
#include "platform/system_os.h"
#include "shell/edge_hiding.h"
#include "shell/status_texts.h"

#include <QThread>

#include <QTest>

using namespace Qt::StringLiterals;
using shell::EdgeMove;

// addColumn and QFETCH carry values in a QVariant, so EdgeMove must be registered as a metatype
// before a table can hold it.
Q_DECLARE_METATYPE(EdgeMove)

namespace {
// The width is the one screen measure that edgeHidingStep is given. It is told no height, so it
// has nothing to judge a bottom edge by.
constexpr int kScreen = 1280;
constexpr int kW = 460; // a frame a little wider than the client area
constexpr int kH = 270;
EdgeMove left(int v) { return {EdgeMove::Left, v}; }
EdgeMove top(int v) { return {EdgeMove::Top, v}; }
// A default EdgeMove stands for "leave the window where it is". The test compares both fields, so
// these rows fix the default value as well as the default axis.
const EdgeMove none{};
} // namespace

// Qt Test runs each slot ending in _data first and then calls its namesake once per row. The edge
// rule gets everything as arguments, so no row depends on an earlier one;
// statusFiguresFromTheSystem alone reads the real machine.
class TestShellRules : public QObject {
    Q_OBJECT
private slots:
    void edgeHiding_data()
    {
        QTest::addColumn<QString>("onOff");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<EdgeMove>("expected");
        const QPoint away(700, 600);
        const QRect atLeft(0, 100, kW, kH);
        // Parked means x = 2 - 460 = -458: the frame then covers columns -458 to 1, and columns 0
        // and 1 stay on the screen as the strip.
        const QRect parkedLeft(2 - kW, 100, kW, kH);

        // Only exactly "1" switches it on.
        QTest::newRow("missing") << QString() << atLeft << away << none;
        QTest::newRow("off") << u"2"_s << atLeft << away << none;
        QTest::newRow("blank before") << u" 1"_s << atLeft << away << none;
        QTest::newRow("blank after") << u"1 "_s << atLeft << away << none;
        QTest::newRow("true spelling") << u"真"_s << atLeft << away << none;

        // Left edge.
        QTest::newRow("left: pointer leaves") << u"1"_s << atLeft << away << left(2 - kW);
        // The rule covers a window hanging over the edge as well as one exactly at 0: from x = -30
        // it parks at -458 too.
        QTest::newRow("left: crossing, pointer leaves") << u"1"_s << QRect(-30, 100, kW, kH) << away << left(2 - kW);
        // Parking a parked window gives the same place again, so repeated ticks do not push it
        // further out.
        QTest::newRow("left: parked stays parked") << u"1"_s << parkedLeft << away << left(2 - kW);
        QTest::newRow("left: pointer on the strip") << u"1"_s << parkedLeft << QPoint(1, 150) << left(0);
        // The far bound is x + width and counts as inside: -458 + 460 = 2 brings the window back,
        // while column 3 does not.
        QTest::newRow("left: one column past the strip is inside") << u"1"_s << parkedLeft << QPoint(2, 150) << left(0);
        QTest::newRow("left: two columns past is outside") << u"1"_s << parkedLeft << QPoint(3, 150) << left(2 - kW);
        QTest::newRow("left: pointer on the window") << u"1"_s << atLeft << QPoint(10, 110) << left(0);
        // Rows work the same way: the frame ends at row 369, row 370 (100 + 270) still counts as
        // inside, and 371 does not. There is no such slack above, where row 99 is already outside.
        QTest::newRow("left: row below the window is inside") << u"1"_s << parkedLeft << QPoint(1, 100 + kH) << left(0);
        QTest::newRow("left: two rows below is outside") << u"1"_s << parkedLeft << QPoint(1, 101 + kH) << left(2 - kW);
        QTest::newRow("left: row above is outside") << u"1"_s << parkedLeft << QPoint(1, 99) << left(2 - kW);

        // Right edge.
        const int parkRight = kScreen - 2;
        // 820 + 460 = 1280 just reaches the screen width, so the right rule applies; the next row,
        // at 819, ends at 1279 and is left alone.
        QTest::newRow("right: edge exactly at the screen width") << u"1"_s << QRect(kScreen - kW, 100, kW, kH) << away << left(parkRight);
        QTest::newRow("right: one pixel short") << u"1"_s << QRect(kScreen - kW - 1, 100, kW, kH) << QPoint(10, 10) << none;
        // With the pointer on it, a window that merely crosses the edge stays put. One parked at
        // 1278 is brought back to 820, as the strip row below shows.
        QTest::newRow("right: crossing with the pointer on it") << u"1"_s << QRect(1000, 100, kW, kH) << QPoint(1100, 150) << none;
        QTest::newRow("right: crossing, pointer leaves") << u"1"_s << QRect(1000, 100, kW, kH) << QPoint(10, 10) << left(parkRight);
        QTest::newRow("right: parked, pointer on the strip") << u"1"_s << QRect(parkRight, 100, kW, kH) << QPoint(1279, 150) << left(kScreen - kW);
        QTest::newRow("right: parked, pointer away") << u"1"_s << QRect(parkRight, 100, kW, kH) << QPoint(10, 10) << left(parkRight);
        // This frame is past the top as well, yet the right rule answers alone and y stays at -50.
        QTest::newRow("right: parked and above the top, pointer on the strip") << u"1"_s << QRect(parkRight, -50, kW, kH) << QPoint(1279, 0) << left(kScreen - kW);

        // Top edge.
        QTest::newRow("top: pointer leaves") << u"1"_s << QRect(300, 0, kW, kH) << away << top(2 - kH);
        // Parked at the top means y = 2 - 270 = -268, which leaves rows 0 and 1 visible.
        QTest::newRow("top: parked, pointer on the strip") << u"1"_s << QRect(300, 2 - kH, kW, kH) << QPoint(400, 1) << top(0);
        QTest::newRow("top: parked, pointer away") << u"1"_s << QRect(300, 2 - kH, kW, kH) << away << top(2 - kH);
        QTest::newRow("top: right edge takes precedence") << u"1"_s << QRect(kScreen - kW, 0, kW, kH) << away << left(parkRight);

        // The left rule always comes first.
        QTest::newRow("corner: parks at the left only") << u"1"_s << QRect(0, 0, kW, kH) << away << left(2 - kW);
        // An EdgeMove holds one axis, so a window off two edges gets one correction per step. Here
        // x goes back to 0 and y = -40 is not touched.
        QTest::newRow("corner: top never corrected") << u"1"_s << QRect(2 - kW, -40, kW, kH) << QPoint(1, 0) << left(0);

        // Bottom and middle: never moved.
        QTest::newRow("bottom edge") << u"1"_s << QRect(300, 800 - kH, kW, kH) << QPoint(10, 10) << none;
        QTest::newRow("below the screen") << u"1"_s << QRect(300, 900, kW, kH) << QPoint(10, 10) << none;
        QTest::newRow("middle") << u"1"_s << QRect(300, 200, kW, kH) << QPoint(10, 10) << none;
    }
    void edgeHiding()
    {
        QFETCH(QString, onOff);
        QFETCH(QRect, frame);
        QFETCH(QPoint, pointer);
        QFETCH(EdgeMove, expected);
        const EdgeMove got = shell::edgeHidingStep(onOff, pointer, frame, kScreen);
        // Axis and value are compared one after the other, so a failure shows which of the two is
        // off.
        QCOMPARE(got.axis, expected.axis);
        QCOMPARE(got.value, expected.value);
    }

    void edgeHidingRoundTrip()
    {
        // Leave, come back on the strip, leave again: each step starts from where the last one put it.
        QRect frame(0, 100, kW, kH);
        // Applies the answer as a move: moveLeft and moveTop keep the size, while setLeft or
        // setTop would stretch the frame and shift the bounds of the next step.
        const auto step = [&](QPoint p) {
            const EdgeMove m = shell::edgeHidingStep(u"1"_s, p, frame, kScreen);
            if (m.axis == EdgeMove::Left)
                frame.moveLeft(m.value);
            else if (m.axis == EdgeMove::Top)
                frame.moveTop(m.value);
        };
        step({700, 600});
        QCOMPARE(frame.x(), 2 - kW);
        step({0, 200});
        QCOMPARE(frame.x(), 0);
        // With the window back at x = 0 the inclusive bound is column 460, so 461 is the first
        // column that counts as having left.
        step({kW + 1, 200});
        QCOMPARE(frame.x(), 2 - kW);
        QCOMPARE(frame.y(), 100);
    }

    void statusTexts()
    {
        QCOMPARE(shell::memoryText(1536), u"可用内存:1536MB"_s);
        QCOMPARE(shell::memoryText(0), u"可用内存:0MB"_s);
        // The blank after the colon is part of the text, and the number is not padded.
        QCOMPARE(shell::cpuText(7), u"CPU占用: 7%"_s);
        QCOMPARE(shell::cpuText(100), u"CPU占用: 100%"_s);
        QCOMPARE(shell::clockText(QDateTime(QDate(2026, 12, 21), QTime(10, 5, 9))),
                 u" 系统时间：（2026年12月21日10时05分09秒）"_s);
        // One fixed form: every field of fixed width, 24-hour clock.
        QCOMPARE(shell::dateTimeText(QDateTime(QDate(2027, 1, 2), QTime(23, 0, 0))), u"2027年01月02日23时00分00秒"_s);
        QCOMPARE(shell::dateTimeText(QDateTime(QDate(2027, 1, 2), QTime(0, 7, 59))), u"2027年01月02日00时07分59秒"_s);
    }

    // The figures the status bar shows come from the system: /proc reports its files as empty,
    // which once made the memory read as 0.
    void statusFiguresFromTheSystem()
    {
        platform::SystemOs real;
        const qint64 memory = real.availableMemoryMB();
        QVERIFY2(memory > 0, qPrintable(QString::number(memory)));
        // This first reading is thrown away. The one that counts follows 50 ms later and is
        // checked for range only, since the load of the machine running the test is unknown.
        real.cpuLoadPercent();
        QThread::msleep(50);
        const int load = real.cpuLoadPercent();
        QVERIFY(load >= 0 && load <= 100);
    }

    void borderStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("next");
        QTest::newRow("2") << 2 << 3;
        QTest::newRow("3") << 3 << 4;
        // Styles 2, 3 and 4 form a ring, so 4 goes back to 2. A value outside the ring is returned
        // unchanged and does not enter it.
        QTest::newRow("4") << 4 << 2;
        QTest::newRow("1 stays") << 1 << 1;
        QTest::newRow("5 stays") << 5 << 5;
        QTest::newRow("0 stays") << 0 << 0;
        QTest::newRow("-1 stays") << -1 << -1;
    }
    void borderStyles()
    {
        QFETCH(int, style);
        QFETCH(int, next);
        QCOMPARE(shell::nextBorderStyle(style), next);
    }
};

// No application object is created, as nothing here opens a window or needs an event loop.
QTEST_APPLESS_MAIN(TestShellRules)
#include "test_shell_rules.moc"
