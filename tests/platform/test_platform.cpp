/*
 * Drives the platform layer through Qt Test: worker threads writing to controls, the timer, the
 * drawn widgets, the process list and path mapping. The tests build their own objects, so none
 * relies on what another left behind. Signals are recorded with QSignalSpy or a lambda and
 * compared by count and order, and the status bar is also compared pixel by pixel with real
 * labels. Two tests take their rows from a matching _data slot, which Qt Test runs first, and
 * fetch the columns by name.
 */
#include "platform/paths.h"
#include "platform/real_os.h"
#include "platform/recording_os.h"
#include "platform/runtime.h"
#include "platform/threads.h"
#include "platform/widgets/shape_box.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/tool_bar.h"
#include "platform/widgets/status_bar.h"

#include <QToolButton>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void workerWritesReachControlsInOrder()
    {
        QWidget window;
        window.setObjectName(u"窗口主界面"_s);
        auto* box = new QLineEdit(&window);
        box->setObjectName(u"编辑框_搜索"_s);
        platform::setStartWindow(&window);
        QStringList seen;
        connect(box, &QLineEdit::textChanged, this, [&](const QString& t) {
            QVERIFY(platform::isUiThread());
            seen << t;
        });
        // The lambdas copy box, i and last, since a posted call may run after the loop has moved
        // on.
        platform::startThread([box] {
            for (int i = 0; i < 50; ++i)
                platform::onUi([box, i] { box->setText(QString::number(i)); });
            // A read from the worker sees its own earlier write.
            const QString last = platform::onUiValue([box] { return box->text(); });
            platform::onUi([box, last] { box->setText(u"read "_s + last); });
        });
        // The wait must end before window and seen go out of scope, because the posted calls use
        // both. The 51 changes are the numbers 0 to 49 plus "read 49".
        QVERIFY(platform::waitThreadsIdle());
        QCOMPARE(seen.size(), 51);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(seen[i], QString::number(i));
        QCOMPARE(seen.last(), u"read 49"_s);
    }

    void timerIntervalZeroStops()
    {
        QObject owner;
        platform::Timer timer(u"时钟1"_s, 0, &owner);
        QSignalSpy ticks(&timer, &platform::Timer::tick);
        QTest::qWait(30);
        QCOMPARE(ticks.count(), 0);
        // The interval is set from a worker, while the ticks are awaited in the test's own thread.
        platform::startThread([&timer] { timer.setInterval(1); });
        QVERIFY(platform::waitThreadsIdle());
        QTRY_VERIFY(ticks.count() > 0);
        timer.setInterval(0);
        // The count is taken after the stop, so ticks delivered earlier don't matter; only a later
        // one would fail the compare.
        const int count = ticks.count();
        QTest::qWait(20);
        QCOMPARE(ticks.count(), count);
        QCOMPARE(timer.interval(), 0);
        // A negative interval is kept as given but, like zero, yields no ticks.
        timer.setInterval(-5);
        QCOMPARE(timer.interval(), -5);
        QTest::qWait(20);
        QCOMPARE(ticks.count(), count);
    }

    void shapeBoxReportsLeftPressOnly()
    {
        platform::ShapeBox box;
        box.resize(50, 50);
        box.show();
        QSignalSpy presses(&box, &platform::ShapeBox::leftButtonDown);
        QTest::mousePress(&box, Qt::RightButton);
        QTest::mousePress(&box, Qt::LeftButton);
        QCOMPARE(presses.count(), 1);
    }

    // A separator takes an index like a button: here the buttons are 0 and 2 and the separator is
    // 1, and a click on it reports 1.
    void toolBarCountsSeparators()
    {
        platform::ToolBar bar;
        bar.addButton(u"主流搜索"_s);
        bar.addSeparator();
        bar.addButton(u"购物搜索"_s);
        QSignalSpy clicks(&bar, &platform::ToolBar::clicked);
        qobject_cast<QToolButton*>(bar.item(2))->click();
        qobject_cast<QToolButton*>(bar.item(0))->click();
        // The simulated mouse click lands in the middle of the item, so the bar is laid out and
        // shown first; click() needs no position.
        bar.resize(300, 20);
        bar.show();
        QTest::mouseClick(bar.item(1), Qt::LeftButton);
        QCOMPARE(clicks.count(), 3);
        QCOMPARE(clicks[0][0].toInt(), 2);
        QCOMPARE(clicks[1][0].toInt(), 0);
        QCOMPARE(clicks[2][0].toInt(), 1);
        QVERIFY(!qobject_cast<QToolButton*>(bar.item(1)));
    }

    // Parts start at x = 1 with 2 pixels between them: 1 + 100 + 2 = 103, then 103 + 90 + 2 = 195.
    // The last one ends 1 pixel before the bar's edge, 454 - 195 - 1 = 258, whatever its given
    // 310. An index out of range is ignored on writing and gives a null rectangle on reading.
    void statusBarPartsHaveTheirWidths()
    {
        platform::StatusBar bar({100, 90, 310});
        bar.resize(454, 22);
        bar.show();
        bar.setPartText(1, u"CPU使用:3%"_s);
        bar.setPartText(7, u"ignored"_s);
        QCOMPARE(bar.partText(1), u"CPU使用:3%"_s);
        QCOMPARE(bar.partRect(0), QRect(1, 1, 100, 20));
        QCOMPARE(bar.partRect(1), QRect(103, 1, 90, 20));
        // The last part takes what is left, and follows a resize.
        QCOMPARE(bar.partRect(2), QRect(195, 1, 258, 20));
        bar.resize(300, 30);
        QCOMPARE(bar.partRect(2), QRect(195, 1, 104, 28));
        QCOMPARE(bar.partRect(3), QRect());
    }

    // The bar draws its parts itself; they must look exactly like sunken framed labels, also for
    // texts that come back and after a font change.
    void statusBarDrawsAsFramedLabels()
    {
        const QStringList texts = {u"可用内存:2048MB"_s, u"CPU占用: 7%"_s,
                                   u" 系统时间：（2026年12月30日23时05分09秒）"_s};
        platform::StatusBar bar({100, 90, 310});
        bar.resize(454, 22);
        QWidget reference;
        reference.resize(bar.size());
        QList<QLabel*> labels;
        for (int i = 0; i < 3; ++i) {
            auto* label = new QLabel(&reference);
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            label->setGeometry(bar.partRect(i));
            labels << label;
        }
        const auto same = [&] { return bar.grab().toImage() == reference.grab().toImage(); };
        // The texts alternate 9%, 7%, 9%, so drawing left over from an earlier text would show up
        // as a difference.
        for (const QString& cpu : {u"CPU占用: 9%"_s, texts[1], u"CPU占用: 9%"_s}) {
            bar.setPartText(1, cpu);
            labels[1]->setText(cpu);
            QVERIFY(same());
        }
        // A text too wide for its part is drawn as a label in the smaller font the part chose.
        const auto sameFonts = [&] {
            for (int i = 0; i < 3; ++i)
                labels[i]->setFont(bar.partFont(i));
        };
        for (int i = 0; i < 3; ++i) {
            bar.setPartText(i, texts[i]);
            labels[i]->setText(texts[i]);
        }
        // partFont depends on the part's text and the bar's font, so the labels copy it after
        // either has changed.
        sameFonts();
        QVERIFY(same());
        QFont font = bar.font();
        font.setPixelSize(17);
        bar.setFont(font);
        reference.setFont(font);
        sameFonts();
        QVERIFY(same());
    }


    // The process list names a running program by its file name also after an update replaced the
    // file ("cp" then "mv -f"), when the kernel marks the running one " (deleted)".
    void processNamesSurviveAReplacedExecutable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("replace");
        QTest::newRow("running file") << u"Kestrune网络搜索引擎TolvaneV2.1"_s << false;
        QTest::newRow("replaced while running") << u"Kestrune网络搜索引擎TolvaneV2.1"_s << true;
        QTest::newRow("deleted mark in the real name") << u"sleeper (deleted)"_s << false;
        // Here the kernel's mark follows a name that already ends the same way, "sleeper (deleted)
        // (deleted)", and just one mark may be dropped.
        QTest::newRow("deleted mark in the real name, replaced") << u"sleeper (deleted)"_s << true;
    }
    void processNamesSurviveAReplacedExecutable()
    {
        QFETCH(QString, name);
        QFETCH(bool, replace);
        QTemporaryDir dir;
        const QString exe = dir.path() + u'/' + name;
        QVERIFY(QFile::copy(u"/bin/sleep"_s, exe));
        QProcess p;
        p.start(exe, {u"30"_s});
        QVERIFY(p.waitForStarted());
        if (replace) {
            QVERIFY(QFile::copy(u"/bin/sleep"_s, exe + u".update"_s));
            // The C rename replaces an existing target, which QFile::rename refuses to do. The
            // running process keeps the old file, now without a name.
            QCOMPARE(::rename(QFile::encodeName(exe + u".update"_s).constData(), QFile::encodeName(exe).constData()), 0);
        }
        platform::RealOs real;
        QString seen;
        for (const platform::ProcessInfo& info : real.processes())
            if (info.pid == p.processId())
                seen = info.exeName;
        // The process is ended before the compare, since a failing QCOMPARE returns at once. If
        // the pid was not listed, seen is still empty and the compare fails.
        p.kill();
        p.waitForFinished();
        QCOMPARE(seen, name);
    }

    void windowsPathsMapIntoTheDriveRoot_data()
    {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("native");
        QTest::newRow("batch") << u"c:\\windows\\system32\\清理垃圾.bat"_s << u"/drive/windows/system32/清理垃圾.bat"_s;
        // The drive letter matches in either case and gives way to the drive root; ".exe" is
        // dropped, while ".bat" above stays.
        QTest::newRow("exe") << u"C:\\windows\\system32\\Kestrune软件.exe"_s << u"/drive/windows/system32/Kestrune软件"_s;
        QTest::newRow("relative") << u"a\\b.txt"_s << u"a/b.txt"_s;
    }
    void windowsPathsMapIntoTheDriveRoot()
    {
        platform::RecordingOs os;
        // nativePath takes no OS argument, yet its result depends on this drive, so os must exist
        // and be set before the call.
        os.drive = u"/drive"_s;
        QFETCH(QString, windows);
        QFETCH(QString, native);
        QCOMPARE(platform::nativePath(windows), native);
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
