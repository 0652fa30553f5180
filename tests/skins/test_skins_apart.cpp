// The 33 skins are told apart at a glance: the main window under any two of them, and under any of
// them and the plain look, differs visibly in at least 3 % of its pixels.
#include "app/main_window.h"
#include "platform/chinese_ui.h"
#include "platform/recording_os.h"
#include "platform/threads.h"
#include "skins/skins.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr double kLeastShare = 0.03;
// A pixel differs visibly when one of its channels moves by more than this.
constexpr int kTolerance = 24;

double differingShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    qint64 differ = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = qMax(qMax(std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x]))),
                               std::abs(qBlue(pa[x]) - qBlue(pb[x])));
            differ += d > kTolerance;
        }
    }
    return double(differ) / (qint64(a.width()) * a.height());
}

} // namespace

class TestSkinsApart : public QObject {
    Q_OBJECT
    platform::RecordingOs os_;
    QTemporaryDir dir_;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        os_.folder = dir_.path();
        os_.clock = QDateTime(QDate(2026, 12, 31), QTime(12, 0, 0));
        platform::useUiFont(*qApp);
    }

    void sharesTellEqualAndUnlikePicturesApart()
    {
        QImage a(100, 100, QImage::Format_RGB32);
        a.fill(QColor(200, 200, 200));
        QImage b = a;
        QCOMPARE(differingShare(a, b), 0.0);
        // Three rows of a hundred differ visibly; a faint tint of the rest does not count.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 100; ++x)
                b.setPixel(x, y, qRgb(100, 200, 200));
        for (int y = 3; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                b.setPixel(x, y, qRgb(200, 200, 200 + kTolerance));
        QCOMPARE(differingShare(a, b), 0.03);
    }

    void everyTwoLooksDifferVisibly()
    {
        窗口主界面 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        os_.processList = {{os_.exeName, os_.pid, 5}};
        window.创建完毕();
        QVERIFY(platform::waitThreadsIdle());
        QTRY_COMPARE(window.findChild<QWidget*>(u"外形框搜索"_s)->size(), QSize(446, 112));
        QTest::qWait(600); // the status texts

        QMap<int, QImage> looks;
        for (int n = 0; n <= 33; ++n) {
            skins::应用皮肤(n);
            QCoreApplication::processEvents();
            looks[n] = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        }
        skins::应用皮肤(0);
        QStringList close;
        double least = 1.0;
        for (auto a = looks.cbegin(); a != looks.cend(); ++a)
            for (auto b = std::next(a); b != looks.cend(); ++b) {
                const double share = differingShare(a.value(), b.value());
                least = qMin(least, share);
                if (share < kLeastShare)
                    close << u"%1 and %2: %3 %"_s.arg(a.key()).arg(b.key()).arg(share * 100, 0, 'f', 1);
            }
        qInfo("closest two looks differ in %.1f %% of the pixels", least * 100);
        QVERIFY2(close.isEmpty(), qPrintable(close.join(u"; "_s)));
    }
};

QTEST_MAIN(TestSkinsApart)
#include "test_skins_apart.moc"
