// The settings window on the real main window, with the recording platform.
#include "app/main_window.h"
#include "config/config_file.h"
#include "config/globals.h"
#include "platform/recording_os.h"
#include "platform/threads.h"
#include "platform/widgets/balloon_tip.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/tool_bar.h"
#include "platform/widgets/transparent_label.h"
#include "platform/window_ops.h"
#include "skins/skins.h"
#include "windows/settings_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;
using config::读配置项;

namespace {

template <class T = QWidget>
T* child(QObject* root, const QString& name)
{
    return root->findChild<T*>(name);
}

QString key(const QString& section, const QString& name) { return 读配置项(section, name); }

void writeIni(const QStringList& lines)
{
    QFile f(config::configPath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(config::toGbk(lines.join(u"\r\n"_s) + u"\r\n"_s));
}

QByteArray skinText(int n)
{
    QFile f(u":/skins/"_s + QString::number(n) + u".qss"_s);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QStringList kAllOn{u"[透明]"_s, u"是否透明=1"_s, u"透明值=200"_s, u"[靠边隐藏]"_s, u"是否靠边=1"_s,
                         u"靠边隐藏值=250"_s, u"[启动]"_s, u"开机自启动=真"_s, u"[最前]"_s, u"是否最前=真"_s};

} // namespace

class TestSettingsWindow : public QObject {
    Q_OBJECT
    platform::RecordingOs os_;
    QTemporaryDir folder_;
    QTemporaryDir drive_;
    std::unique_ptr<窗口主界面> main_;

    std::unique_ptr<窗口功能设置> openLoaded()
    {
        auto w = std::make_unique<窗口功能设置>();
        w->show();
        if (!QTest::qWaitFor([&] { return w->loaded(); }))
            qWarning("the loader did not finish");
        return w;
    }

private slots:
    void init()
    {
        os_.forget();
        os_.folder = folder_.path();
        os_.drive = drive_.path();
        QFile::remove(config::configPath());
        config::皮肤序号 = 0;
        config::皮肤提示.clear();
        main_ = std::make_unique<窗口主界面>();
    }

    void cleanup()
    {
        QVERIFY(platform::waitThreadsIdle());
        main_.reset();
    }

    void formLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        const QString window = u"窗口功能设置"_s;
        const auto row = [](const char16_t* name, const char* kind, const QString& parent, QRect r, const QString& caption) {
            QTest::newRow(QString::fromUtf16(name).toUtf8()) << QString::fromUtf16(name) << QString::fromLatin1(kind)
                                                             << parent << r << caption;
        };
        row(u"分组框2", "QGroupBox", window, {1, 5, 255, 80}, u"皮肤选择"_s);
        row(u"按钮3", "QPushButton", u"分组框2"_s, {7, 23, 112, 24}, u"默认皮肤"_s);
        row(u"按钮2", "QPushButton", u"分组框2"_s, {127, 23, 120, 24}, u"win7风格"_s);
        row(u"按钮5", "QPushButton", u"分组框2"_s, {7, 53, 112, 24}, u"中国风"_s);
        row(u"按钮6", "QPushButton", u"分组框2"_s, {127, 53, 120, 24}, u"成熟风格"_s);
        row(u"透明标签4", "platform::TransparentLabel", u"分组框2"_s, {64, 7, 136, 16}, QString());
        row(u"气球提示框1", "platform::BalloonTip", u"分组框2"_s, {327, 43, 24, 16}, QString());
        row(u"分组框3", "QGroupBox", window, {1, 88, 368, 56}, u"隐藏参数"_s);
        row(u"编辑框1", "QLineEdit", u"分组框3"_s, {16, 17, 63, 24}, u"100"_s);
        row(u"透明标签2", "platform::TransparentLabel", u"分组框3"_s, {94, 17, 67, 24}, u"毫 秒"_s);
        row(u"选择框隐藏", "QCheckBox", u"分组框3"_s, {217, 16, 134, 32}, u"开启主界面靠边隐藏"_s);
        row(u"分组框1", "QGroupBox", window, {1, 147, 368, 64}, u"透明参数"_s);
        row(u"滑块条透明", "QSlider", u"分组框1"_s, {16, 16, 160, 32}, QString());
        row(u"透明标签1", "platform::TransparentLabel", u"分组框1"_s, {85, 44, 32, 24}, QString());
        row(u"选择框透明", "QCheckBox", u"分组框1"_s, {216, 18, 136, 32}, u"开启主界面透明效果"_s);
        row(u"选择框自运行", "QCheckBox", window, {260, 5, 112, 29}, u"开机自动运行"_s);
        row(u"超级按钮1", "platform::SuperButton", window, {273, 29, 81, 24}, u"清楚残留文件"_s);
        row(u"超级按钮2", "platform::SuperButton", window, {265, 52, 96, 16}, u"清除电脑垃圾"_s);
        row(u"选择框窗口最前", "QCheckBox", window, {260, 73, 96, 16}, u"启动窗口最前"_s);
    }
    void formLayout()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        auto w = openLoaded();
        QWidget* c = child(w.get(), name);
        QVERIFY(c);
        QCOMPARE(QString::fromLatin1(c->metaObject()->className()), kind);
        QCOMPARE(c->parentWidget()->objectName(), parent);
        QCOMPARE(c->geometry(), place);
        const char* prop = qobject_cast<QGroupBox*>(c) ? "title" : "text";
        if (c->property(prop).isValid())
            QCOMPARE(c->property(prop).toString(), caption);
        // The balloon tip shows nothing until it is asked to.
        QCOMPARE(c->isVisible(), name != u"气球提示框1"_s);
    }

    void windowAsLaidOut()
    {
        auto w = openLoaded();
        QCOMPARE(w->objectName(), u"窗口功能设置"_s);
        QCOMPARE(w->windowTitle(), u"皮肤选择"_s);
        QCOMPARE(w->size(), QSize(375, 241));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        auto* slider = child<QSlider>(w.get(), u"滑块条透明"_s);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->minimum(), 150);
        QCOMPARE(slider->maximum(), 240);
        auto* clock = child<platform::Timer>(w.get(), u"时钟1"_s);
        QVERIFY(clock);
        QCOMPARE(clock->interval(), 500);
        QCOMPARE(clock->parent()->objectName(), u"分组框3"_s);
    }

    void enterInTheEditBoxChoosesNoSkin()
    {
        auto w = openLoaded();
        QTest::keyClick(child(w.get(), u"编辑框1"_s), Qt::Key_Return);
        QVERIFY(w->isVisible());
        QCOMPARE(key(u"皮肤"_s, u"皮肤值"_s), QString());
    }

    void loader_data()
    {
        QTest::addColumn<QStringList>("ini");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("hides");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<bool>("autostart");
        QTest::addColumn<bool>("onTop");
        // The slider cannot go below its minimum of 150; position 0 shows as 150.
        QTest::newRow("no file") << QStringList{} << false << false << u"100"_s << 150 << false << false;
        QTest::newRow("all on") << kAllOn << true << true << u"250"_s << 200 << true << true;
        QTest::newRow("alpha 0") << QStringList{u"[透明]"_s, u"是否透明=1"_s, u"透明值=0"_s} << false << false
                                 << u"100"_s << 150 << false << false;
        QTest::newRow("alpha empty") << QStringList{u"[透明]"_s, u"是否透明=1"_s, u"透明值="_s} << false << false
                                     << u"100"_s << 150 << false << false;
        QTest::newRow("switched off, alpha kept") << QStringList{u"[透明]"_s, u"是否透明=2"_s, u"透明值=220"_s}
                                                  << false << false << u"100"_s << 220 << false << false;
        QTest::newRow("alpha not a number") << QStringList{u"[透明]"_s, u"是否透明=1"_s, u"透明值=abc"_s} << true
                                            << false << u"100"_s << 150 << false << false;
        QTest::newRow("empty interval") << QStringList{u"[靠边隐藏]"_s, u"是否靠边=1"_s, u"靠边隐藏值="_s} << false
                                        << false << u"100"_s << 150 << false << false;
        QTest::newRow("interval as it is") << QStringList{u"[靠边隐藏]"_s, u"是否靠边=2"_s, u"靠边隐藏值=abc"_s}
                                           << false << false << u"abc"_s << 150 << false << false;
        QTest::newRow("1 is not 真") << QStringList{u"[启动]"_s, u"开机自启动=1"_s, u"[最前]"_s, u"是否最前=假"_s}
                                     << false << false << u"100"_s << 150 << false << false;
        // Values are compared exactly: a blank around "真" makes another text.
        QTest::newRow("blank around 真") << QStringList{u"[启动]"_s, u"开机自启动= 真"_s, u"[最前]"_s,
                                                        u"是否最前=真 "_s}
                                         << false << false << u"100"_s << 150 << false << false;
    }
    void loader()
    {
        QFETCH(QStringList, ini);
        QFETCH(bool, transparent);
        QFETCH(bool, hides);
        QFETCH(QString, interval);
        QFETCH(int, alpha);
        QFETCH(bool, autostart);
        QFETCH(bool, onTop);
        if (!ini.isEmpty())
            writeIni(ini);
        const auto bytes = [] {
            QFile f(config::configPath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("no file");
        };
        const QByteArray before = bytes();
        auto w = openLoaded();
        QVERIFY(w->loaded());
        QCOMPARE(child<QCheckBox>(w.get(), u"选择框透明"_s)->isChecked(), transparent);
        QCOMPARE(child<QCheckBox>(w.get(), u"选择框隐藏"_s)->isChecked(), hides);
        QCOMPARE(child<QLineEdit>(w.get(), u"编辑框1"_s)->text(), interval);
        QCOMPARE(child<QSlider>(w.get(), u"滑块条透明"_s)->value(), alpha);
        QCOMPARE(child<QCheckBox>(w.get(), u"选择框自运行"_s)->isChecked(), autostart);
        QCOMPARE(child<QCheckBox>(w.get(), u"选择框窗口最前"_s)->isChecked(), onTop);
        // The loader writes nothing and shows nothing.
        QCOMPARE(bytes(), before);
        QVERIFY(os_.messages.isEmpty());
    }

    void closing_data()
    {
        QTest::addColumn<QStringList>("ini");
        QTest::addColumn<int>("slideTo");        // 0: left as loaded
        QTest::addColumn<QString>("typed");      // null: left as loaded
        QTest::addColumn<QStringList>("written"); // 透明值, 是否透明, 是否靠边, 靠边隐藏值
        QTest::newRow("no file") << QStringList{} << 0 << QString() << QStringList{u"150"_s, u"2"_s, u"2"_s, u"100"_s};
        QTest::newRow("all on, unchanged") << kAllOn << 0 << QString()
                                           << QStringList{u"200"_s, u"1"_s, u"1"_s, u"250"_s};
        QTest::newRow("alpha 0 turns the switch off") << QStringList{u"[透明]"_s, u"是否透明=1"_s, u"透明值=0"_s} << 0
                                                      << QString() << QStringList{u"150"_s, u"2"_s, u"2"_s, u"100"_s};
        QTest::newRow("slider to 200") << QStringList{} << 200 << QString()
                                       << QStringList{u"200"_s, u"2"_s, u"2"_s, u"100"_s};
        QTest::newRow("interval emptied") << QStringList{} << 0 << u""_s << QStringList{u"150"_s, u"2"_s, u"2"_s, u""_s};
        QTest::newRow("interval not a number") << kAllOn << 0 << u"12ab"_s
                                               << QStringList{u"200"_s, u"1"_s, u"1"_s, u"12ab"_s};
    }
    void closing()
    {
        QFETCH(QStringList, ini);
        QFETCH(int, slideTo);
        QFETCH(QString, typed);
        QFETCH(QStringList, written);
        if (!ini.isEmpty())
            writeIni(ini);
        auto w = openLoaded();
        QVERIFY(!main_->isEnabled());
        if (slideTo) {
            child<QSlider>(w.get(), u"滑块条透明"_s)->setValue(slideTo);
            QCOMPARE(child<QLabel>(w.get(), u"透明标签1"_s)->text(), config::到文本(slideTo));
        }
        if (!typed.isNull())
            child<QLineEdit>(w.get(), u"编辑框1"_s)->setText(typed);
        const QString onTopBefore = key(u"最前"_s, u"是否最前"_s);
        const QString autostartBefore = key(u"启动"_s, u"开机自启动"_s);
        w->close();
        QVERIFY(!w->isVisible());
        QVERIFY(main_->isEnabled());
        QCOMPARE((QStringList{key(u"透明"_s, u"透明值"_s), key(u"透明"_s, u"是否透明"_s),
                              key(u"靠边隐藏"_s, u"是否靠边"_s), key(u"靠边隐藏"_s, u"靠边隐藏值"_s)}),
                 written);
        // The two boxes wrote their keys when clicked, the skin a button: closing writes none of them.
        QCOMPARE(key(u"最前"_s, u"是否最前"_s), onTopBefore);
        QCOMPARE(key(u"启动"_s, u"开机自启动"_s), autostartBefore);
        QCOMPARE(key(u"皮肤"_s, u"皮肤值"_s), QString());
    }

    void closingPutsTheSettingsIntoEffect()
    {
        auto* tools = child(main_.get(), u"外形框实用工具2"_s);
        auto* web = child(main_.get(), u"外形框搜索"_s);
        auto* edgeTimer = child<platform::Timer>(main_.get(), u"时钟4"_s);
        QVERIFY(tools && web && edgeTimer);
        tools->setGeometry(web->x() + 5, web->y() + 5, 446, 112);
        auto w = openLoaded();
        child<QCheckBox>(w.get(), u"选择框透明"_s)->setChecked(true);
        child<QSlider>(w.get(), u"滑块条透明"_s)->setValue(210);
        child<QLineEdit>(w.get(), u"编辑框1"_s)->setText(u"250"_s);
        w->close();
        QTRY_COMPARE(platform::windowAlpha(main_.get()), 210);
        QTRY_COMPARE(edgeTimer->interval(), 250);
        QTRY_COMPARE(tools->geometry(), QRect(web->pos(), QSize(0, 0)));
    }

    // Closing parks the tools panel collapsed while the saved panel's expansion starts again: the
    // window is never left without an open panel, and a saved other panel still takes over.
    void closingLeavesAPanelOpen_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("open");
        QTest::newRow("nothing saved") << QString() << u"外形框实用工具2"_s;
        QTest::newRow("tools saved") << u"4"_s << u"外形框实用工具2"_s;
        QTest::newRow("video saved") << u"1"_s << u"外形框电影"_s;
    }
    void closingLeavesAPanelOpen()
    {
        QFETCH(QString, saved);
        QFETCH(QString, open);
        if (!saved.isNull())
            writeIni({u"[切换]"_s, u"切换="_s + saved});
        const QStringList panels{u"外形框搜索"_s, u"外形框电影"_s, u"外形框购物"_s, u"外形框实用工具"_s,
                                 u"外形框实用工具2"_s};
        // The real start, then the toolbar opens the tools panel.
        os_.processList = {{os_.exeName, os_.pid, 5}};
        main_->show();
        main_->创建完毕();
        QVERIFY(platform::waitThreadsIdle());
        QTRY_COMPARE(child(main_.get(), panels[0])->size(), QSize(446, 112));
        // The saved panel opens a tick after the web-search panel; the toolbar must find it open,
        // or it is left open behind the tools panel and the close widens it once more.
        const QStringList expandTimers{u"时钟1"_s, u"时钟2"_s, u"时钟3"_s, u"时钟5"_s, u"时钟6"_s};
        QTRY_VERIFY(std::ranges::none_of(
            expandTimers, [&](const QString& name) { return child<platform::Timer>(main_.get(), name)->interval() != 0; }));
        auto* bar = child<platform::ToolBar>(main_.get(), u"工具条1"_s);
        QVERIFY(bar);
        // A restored tools panel is already open, and the toolbar opens only a collapsed one.
        emit bar->clicked(0);
        QTRY_COMPARE(child(main_.get(), panels[4])->size(), QSize(0, 0));
        emit bar->clicked(8);
        QTRY_COMPARE(child(main_.get(), panels[4])->size(), QSize(446, 112));
        auto w = openLoaded();
        w->close();
        QVERIFY(platform::waitThreadsIdle());
        QTRY_COMPARE(child(main_.get(), open)->size(), QSize(446, 112));
        QTest::qWait(50);
        for (const QString& name : panels)
            QCOMPARE(child(main_.get(), name)->size(), name == open ? QSize(446, 112) : QSize(0, 0));
    }

    void closeDuringLoadingWaitsForTheLoader_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("title bar") << u"close"_s;
        QTest::newRow("skin button") << u"按钮5"_s;
    }
    void closeDuringLoadingWaitsForTheLoader()
    {
        QFETCH(QString, how);
        writeIni(kAllOn);
        窗口功能设置 w;
        w.show();
        // No event has been handled yet, so the loader cannot have put anything into the controls.
        if (how == u"close"_s)
            w.close();
        else
            child<QPushButton>(&w, how)->click();
        QVERIFY(!w.loaded());
        QVERIFY(w.isVisible());
        QTRY_VERIFY(!w.isVisible());
        QVERIFY(w.loaded());
        QCOMPARE((QStringList{key(u"透明"_s, u"透明值"_s), key(u"透明"_s, u"是否透明"_s),
                              key(u"靠边隐藏"_s, u"是否靠边"_s), key(u"靠边隐藏"_s, u"靠边隐藏值"_s)}),
                 (QStringList{u"200"_s, u"1"_s, u"1"_s, u"250"_s}));
        QVERIFY(main_->isEnabled());
    }

    void skinButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("message");
        QTest::newRow("按钮3") << u"按钮3"_s << 12 << u"您当前的皮肤是默认皮肤"_s;
        QTest::newRow("按钮2") << u"按钮2"_s << 11 << u"您当前的皮肤是win7风格"_s;
        QTest::newRow("按钮5") << u"按钮5"_s << 6 << u"您当前的皮肤是中国风"_s;
        QTest::newRow("按钮6") << u"按钮6"_s << 9 << u"您当前的皮肤是成熟风格"_s;
    }
    void skinButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, number);
        QFETCH(QString, message);
        skins::应用皮肤(1); // another look first, so that no change cannot pass
        auto w = openLoaded();
        child<QCheckBox>(w.get(), u"选择框隐藏"_s)->setChecked(true);
        child<QPushButton>(w.get(), button)->click();
        QCOMPARE(key(u"皮肤"_s, u"皮肤值"_s), config::到文本(number));
        QCOMPARE(config::皮肤序号.load(), number);
        QCOMPARE(config::皮肤提示, message);
        QVERIFY(!w->isVisible());
        // Closing ran as well: the other settings shown are saved.
        QCOMPARE(key(u"靠边隐藏"_s, u"是否靠边"_s), u"1"_s);
        QVERIFY(platform::waitThreadsIdle());
        QTRY_COMPARE(qApp->styleSheet().toUtf8(), skinText(number));
        skins::应用皮肤(0);
    }

    void closingWithoutASkinKeepsTheSkinInForce()
    {
        skins::应用皮肤(9); // as start-up applies the stored skin
        const QString before = qApp->styleSheet();
        QCOMPARE(before.toUtf8(), skinText(9));
        auto w = openLoaded();
        w->close();
        QVERIFY(platform::waitThreadsIdle());
        QCoreApplication::processEvents();
        QCOMPARE(qApp->styleSheet(), before);
        skins::应用皮肤(0);
    }

    void clockShowsTheSkinMessageInChangingColours()
    {
        // The main window's own timers draw random numbers too; without it the draws are the clock's.
        main_.reset();
        os_.randoms = {10, 20, 250, 250, 0, 7};
        auto w = openLoaded();
        auto* label = child<platform::TransparentLabel>(w.get(), u"透明标签4"_s);
        // Before any skin is chosen in this run the label stays empty.
        QTRY_COMPARE(label->textColor(), QColor(10, 20, 250));
        QCOMPARE(label->text(), QString());
        config::皮肤提示 = u"您当前的皮肤是中国风"_s;
        QTRY_COMPARE(label->text(), u"您当前的皮肤是中国风"_s);
        QCOMPARE(label->textColor(), QColor(250, 0, 7));
    }

    void balloonTipAtThePointer_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("shown");
        QTest::newRow("left") << Qt::LeftButton << true;
        QTest::newRow("right") << Qt::RightButton << false;
    }
    void balloonTipAtThePointer()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, shown);
        os_.pointer = QPoint(321, 123);
        auto w = openLoaded();
        auto* tip = child<platform::BalloonTip>(w.get(), u"气球提示框1"_s);
        QTest::mousePress(child(w.get(), u"编辑框1"_s), button);
        QCOMPARE(tip->isVisible(), shown);
        if (shown) {
            QCOMPARE(tip->shownAt(), QPoint(321, 123));
            QCOMPARE(tip->text(), u"您可以修改靠边隐藏的反应时间！"_s);
        }
    }

    void onTopBoxWritesAtOnceAndTakesEffectAtClosing()
    {
        auto w = openLoaded();
        auto* box = child<QCheckBox>(w.get(), u"选择框窗口最前"_s);
        QVERIFY(!platform::isAlwaysOnTop(main_.get()));
        box->click();
        QCOMPARE(key(u"最前"_s, u"是否最前"_s), u"真"_s);
        box->click();
        QCOMPARE(key(u"最前"_s, u"是否最前"_s), u"假"_s);
        box->click();
        QCOMPARE(key(u"最前"_s, u"是否最前"_s), u"真"_s);
        QVERIFY(platform::waitThreadsIdle());
        QVERIFY(!platform::isAlwaysOnTop(main_.get()));
        w->close();
        QVERIFY(platform::isAlwaysOnTop(main_.get()));
    }

    void openingFromTheTopBar()
    {
        auto* button = child<QPushButton>(main_.get(), u"按钮功能设置"_s);
        auto* menu = child(main_.get(), u"外形框空间入口"_s);
        auto* apps = child(main_.get(), u"外形框空间入口应用"_s);
        QVERIFY(button && menu && apps);
        main_->show();
        menu->show();
        apps->show();
        platform::setAlwaysOnTop(main_.get(), true);

        QPointer<QWidget> seen;
        bool modal = false, ownerless = false, menusHidden = false, mainOnTop = true, mainEnabled = true;
        QTimer::singleShot(0, this, [&] {
            seen = QApplication::activeModalWidget();
            if (!seen)
                return;
            modal = seen->isModal();
            ownerless = seen->parentWidget() == nullptr;
            menusHidden = menu->isHidden() && apps->isHidden();
            mainOnTop = platform::isAlwaysOnTop(main_.get());
            mainEnabled = main_->isEnabled();
            seen->close();
        });
        button->click(); // returns when the window is gone
        QVERIFY(seen.isNull());
        QVERIFY(modal);
        QVERIFY(ownerless);
        QVERIFY(menusHidden);
        QVERIFY(!mainOnTop);
        QVERIFY(!mainEnabled);
        QVERIFY(main_->isEnabled());
        QCOMPARE(key(u"靠边隐藏"_s, u"靠边隐藏值"_s), u"100"_s);
    }

    void autostartBoxFollowsTheOutcome_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("written");
        QTest::newRow("switched on") << false << true << u"真"_s;
        QTest::newRow("refused") << true << false << QString();
    }
    void autostartBoxFollowsTheOutcome()
    {
        QFETCH(bool, fails);
        QFETCH(bool, checked);
        QFETCH(QString, written);
        os_.autostartFails = fails;
        auto w = openLoaded();
        auto* box = child<QCheckBox>(w.get(), u"选择框自运行"_s);
        box->click();
        QCOMPARE(box->isChecked(), checked);
        QCOMPARE(key(u"启动"_s, u"开机自启动"_s), written);
        QCOMPARE(os_.autostart.contains(u"kestrunerj"_s), checked);
        QCOMPARE(os_.messages.size(), 1);
    }

    void cleanupButtons()
    {
        auto w = openLoaded();
        child<QAbstractButton>(w.get(), u"超级按钮2"_s)->click();
        const QString batch = drive_.path() + u"/windows/system32/清理垃圾.bat"_s;
        QCOMPARE(os_.batchesRun, QStringList{batch});
        QVERIFY(QFileInfo::exists(batch));
        child<QAbstractButton>(w.get(), u"超级按钮1"_s)->click();
        QVERIFY(!QFileInfo::exists(batch));
        QCOMPARE(os_.messages.size(), 2);
        QCOMPARE(os_.messages.last().text, u"清除成功！"_s);
    }
};

QTEST_MAIN(TestSettingsWindow)
#include "test_settings_window.moc"
