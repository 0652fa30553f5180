// The five panels in the real main window: layout, engine and category handlers, searches by click
// and by Enter, the toolbar switch, the expand and default-button timers, the keyword-box hint, and
// the keyboard: focus, Tab and Escape.
#include "app/main_window.h"
#include "config/config_file.h"
#include "config/globals.h"
#include "find.h"
#include "platform/recording_os.h"
#include "platform/runtime.h"
#include "platform/threads.h"
#include "platform/widgets/balloon_tip.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/tool_bar.h"
#include "search/keyboard.h"
#include "search/search.h"
#include "search/site_tables.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Looks a control up by object name, without naming a window. The two tests that build a window of
// their own search it with findChild() instead.
template <class T = QWidget>
T* c(const QString& name)
{
    return find<T>(name);
}

// Both lists are indexed by config::当前面板: 0 web search, 1 video, 2 shopping, 3 look-ups, 4 tools.
// Keep them in step. The toolbar has another order: item 2 opens panel 2, but item 4 opens panel
// 1.
const QStringList kSearchButtons{u"按钮_网页搜索"_s, u"按钮_视频搜索"_s, u"按钮_购物搜索"_s, u"按钮_实用查询"_s,
                                 u"按钮_实用查询2"_s};
const QStringList kPanels{u"外形框搜索"_s, u"外形框电影"_s, u"外形框购物"_s, u"外形框实用工具"_s,
                          u"外形框实用工具2"_s};

// Reads all eight captions, hidden boxes included, because an engine can leave text in a box that
// it hides.
QStringList boxCaptions()
{
    QStringList out;
    for (int i = 1; i <= 8; ++i)
        out << c<QCheckBox>(u"选择框_"_s + QString::number(i))->text();
    return out;
}

// Gives the digits of those boxes among 6 to 8 that are not hidden: with box 8 hidden the result
// is "67". isHidden() tells the box's own state, so a hidden parent does not change the answer.
QString visibleOf678()
{
    QString out;
    for (int i = 6; i <= 8; ++i)
        if (!c<QCheckBox>(u"选择框_"_s + QString::number(i))->isHidden())
            out += QString::number(i);
    return out;
}

// Gives the digits of the checked boxes in order. Comparing with a single digit therefore also
// proves that no second box is checked; boxes 1 and 3 together would give "13".
QString checkedBoxes()
{
    QString out;
    for (int i = 1; i <= 8; ++i)
        if (c<QCheckBox>(u"选择框_"_s + QString::number(i))->isChecked())
            out += QString::number(i);
    return out;
}

// Insists that the control is visible before clicking it. A failed QVERIFY2 returns from this
// helper alone: the failure is recorded, but the caller runs on.
void clickControl(const QString& name)
{
    auto* w = c(name);
    QVERIFY2(w, qPrintable(name));
    QVERIFY2(w->isVisible(), qPrintable(name));
    // Qt's check boxes and radio buttons take a click on the indicator or the caption, not on the
    // empty rest of a wide control. A point 6 pixels from the left edge meets the indicator; for a
    // height of 16 it is (6, 8).
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

} // namespace

// A failed QVERIFY inside start() leaves start() but not the test that called it. The macro looks
// at the recorded failure and returns from the test itself, so it has to be used directly in a
// test function. The do-while makes it one statement that takes a semicolon.
#define START()                                                                                            \
    do {                                                                                                   \
        start();                                                                                           \
        if (QTest::currentTestFailed())                                                                    \
            return;                                                                                        \
    } while (false)

// One object serves the whole run: os_ and dir_ live through all tests, while start() makes a
// window for a test and cleanup() destroys it. init() clears what an earlier row left behind, so
// rows do not depend on their order. Except for the two layout tests, a test begins with START()
// and then drives the window through the helpers above the slots.
class TestPanels : public QObject {
    Q_OBJECT
    platform::RecordingOs os_;
    // init() makes this the program's folder and removes the settings file from it before a test
    // runs.
    QTemporaryDir dir_;
    // Declared last and so destroyed first, while os_ and dir_ still exist.
    std::unique_ptr<窗口主界面> window_;

    // The real start: the created handler with its three routines, then the tick that opens the
    // web-search panel.
    void start()
    {
        window_ = std::make_unique<窗口主界面>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // The focus checks need an active window: in an inactive one hasFocus() is false for its
        // widgets.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // The list holds this program's own entry and no other, and it has to be in place before
        // 创建完毕() runs. The check of exitCodes below shows that the start did not ask to quit.
        os_.processList = {{os_.exeName, os_.pid, 5}};
        window_->创建完毕();
        // Waits for background work, so that it does not run on into the checks of the test.
        QVERIFY(platform::waitThreadsIdle());
        // The layout alone cannot meet these two lines: it builds the web panel 444 wide and puts
        // the last panel at (504, 48). Sizes of 446 and of 0 by 0 at (1, 81) show that the
        // start-up routine and the tick have run.
        QTRY_COMPARE(c(u"外形框搜索"_s)->size(), QSize(446, 112));
        QTRY_COMPARE(c(u"外形框实用工具2"_s)->geometry(), QRect(1, 81, 0, 0));
        QVERIFY(os_.exitCodes.isEmpty());
    }

    // A toolbar click; separators report no click of their own, so their index is sent directly.
    void toolbar(int item)
    {
        auto* bar = c<platform::ToolBar>(u"工具条1"_s);
        QVERIFY(bar);
        // Buttons have the even indexes 0 to 8, separators the odd ones between them.
        if (item % 2 == 0)
            QTest::mouseClick(bar->item(item), Qt::LeftButton);
        else
            emit bar->clicked(item);
    }

    // Takes both numbers, since toolbar order and panel order differ: switchTo(4, 1) clicks the
    // third button and expects the video panel. It returns when the panel is open and its button
    // carries the default flag, so a caller can send Enter at once.
    void switchTo(int item, int index)
    {
        toolbar(item);
        QTRY_COMPARE(c(kPanels[index])->size(), QSize(446, 112));
        QCOMPARE(config::当前面板, index);
        // The flag comes from a timer of its own and can lag behind the opened panel, hence a
        // second wait.
        QTRY_VERIFY(c<QPushButton>(kSearchButtons[index])->isDefault());
    }

    // Replaces the box's text through key events, as a user would. An empty keyword just clears
    // the box. For 天气 预报 the four Chinese characters go as events with text and the space goes
    // through keyClick().
    void typeKeyword(const QString& keyword)
    {
        auto* box = c<QLineEdit>(u"编辑框_搜索"_s);
        box->clear();
        box->setFocus();
        // keyClicks knows ASCII only; other characters go as key events that carry their text.
        for (const QChar ch : keyword) {
            if (ch.unicode() < 0x80)
                QTest::keyClick(box, char(ch.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        // A character lost on the way would otherwise show up later as a wrong address.
        QCOMPARE(box->text(), keyword);
    }

private slots:
    // Runs before each test and each data row. The recorded calls and the current panel outlive a
    // window, so they are reset here.
    void init()
    {
        os_.forget();
        os_.folder = dir_.path();
        os_.pointer = QPoint(300, 200);
        // aRestoredPanelCoversTheOther() writes a settings file; left in place it would open a
        // second panel in a later start.
        QFile::remove(dir_.filePath(u"配置.ini"_s));
        config::当前面板 = 0;
    }
    // Also runs after a failed test. The window goes first, so that none of its timers or handlers
    // can act on the global once it is reset.
    void cleanup()
    {
        window_.reset();
        config::当前面板 = 0;
    }

    void layoutAsBuilt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("hidden");
        // One control as the layout makes it. The geometry is relative to the parent, so the
        // buttons in 分组框3 count from that box and not from the panel. The last two fields have
        // defaults because few controls start checked or hidden.
        struct Row {
            const char16_t* name;
            const char16_t* parent;
            QRect g;
            const char16_t* caption;
            bool checked = false;
            bool hidden = false;
        };
        // The panels are still spread out here, for instance at y 216, 316 and 440; the start-up
        // routine later stacks them at (1, 81).
        const QList<Row> rows{
            {u"分组框2", u"客户区", {1, 40, 445, 40}, u""},
            {u"工具条1", u"客户区", {20, 53, 410, 19}, nullptr},
            {u"编辑框_搜索", u"客户区", {8, 120, 352, 24}, nullptr},
            {u"外形框搜索", u"客户区", {1, 81, 444, 112}, nullptr},
            {u"外形框电影", u"客户区", {3, 216, 445, 112}, nullptr},
            {u"外形框购物", u"客户区", {3, 316, 445, 112}, nullptr},
            {u"外形框实用工具", u"客户区", {3, 440, 445, 112}, nullptr},
            {u"外形框实用工具2", u"客户区", {504, 48, 445, 112}, nullptr},
            {u"选择框_1", u"外形框搜索", {7, 11, 44, 24}, u"网页", true},
            {u"选择框_2", u"外形框搜索", {51, 15, 44, 16}, u"新闻"},
            {u"选择框_3", u"外形框搜索", {95, 15, 57, 16}, u"贴吧"},
            {u"选择框_4", u"外形框搜索", {140, 15, 44, 16}, u"知道"},
            {u"选择框_5", u"外形框搜索", {186, 15, 44, 16}, u"音乐"},
            {u"选择框_6", u"外形框搜索", {230, 15, 44, 16}, u"图片"},
            {u"选择框_7", u"外形框搜索", {274, 15, 44, 16}, u"视频"},
            {u"选择框_8", u"外形框搜索", {316, 15, 44, 16}, u"求购", false, true},
            {u"按钮_网页搜索", u"外形框搜索", {373, 39, 64, 24}, u"百度"},
            {u"单选框百度", u"外形框搜索", {7, 79, 44, 16}, u"百度", true},
            {u"单选框狗狗", u"外形框搜索", {52, 79, 44, 16}, u"狗狗"},
            {u"单选框搜搜", u"外形框搜索", {95, 79, 44, 16}, u"搜搜"},
            {u"单选框搜狗", u"外形框搜索", {138, 79, 44, 16}, u"搜狗"},
            {u"单选框有道", u"外形框搜索", {184, 79, 44, 16}, u"有道"},
            {u"单选框谷歌", u"外形框搜索", {229, 79, 44, 16}, u"谷歌"},
            {u"单选框雅虎", u"外形框搜索", {273, 79, 44, 16}, u"雅虎"},
            {u"单选框中搜", u"外形框搜索", {317, 79, 48, 16}, u"中搜"},
            {u"单选框专业视频解析", u"外形框电影", {13, 16, 152, 16}, u"专业影音频地址解析下载"},
            {u"单选框专业cd解析", u"外形框电影", {202, 16, 176, 16}, u"专业影音频综合搜索下载"},
            {u"按钮_视频搜索", u"外形框电影", {373, 39, 64, 24}, u"优酷"},
            {u"单选框优酷", u"外形框电影", {13, 80, 44, 16}, u"优酷", true},
            {u"单选框土豆", u"外形框电影", {57, 80, 44, 16}, u"土豆"},
            {u"单选框酷6", u"外形框电影", {104, 80, 44, 16}, u"酷6"},
            {u"单选框优蛋", u"外形框电影", {142, 80, 44, 16}, u"优蛋"},
            {u"单选框56", u"外形框电影", {189, 80, 39, 16}, u"56"},
            {u"单选框pps", u"外形框电影", {222, 80, 44, 16}, u"PPS"},
            {u"单选框新浪", u"外形框电影", {262, 80, 44, 16}, u"新浪"},
            {u"单选框看看", u"外形框电影", {308, 80, 44, 16}, u"迅雷"},
            {u"分组框3", u"外形框购物", {13, 8, 220, 35}, u""},
            {u"超级按钮QQ团购", u"分组框3", {8, 11, 72, 16}, u"QQ团购"},
            {u"超级按钮拉手团购", u"分组框3", {88, 10, 56, 16}, u"拉手团购"},
            {u"超级按钮360团购", u"分组框3", {152, 11, 64, 16}, u"360团购"},
            {u"按钮_购物搜索", u"外形框购物", {373, 39, 64, 24}, u"淘宝"},
            {u"单选框淘宝", u"外形框购物", {13, 80, 44, 16}, u"淘宝", true},
            {u"单选框京东", u"外形框购物", {66, 80, 44, 16}, u"京东"},
            {u"单选框当当", u"外形框购物", {120, 80, 44, 16}, u"当当"},
            {u"单选框有啊", u"外形框购物", {174, 80, 44, 16}, u"有啊"},
            {u"单选框360团购搜索", u"外形框购物", {232, 80, 64, 16}, u"360团购"},
            {u"单选框我买网", u"外形框购物", {305, 80, 72, 16}, u"我买网"},
            {u"单选框网站综合查询", u"外形框实用工具", {12, 12, 120, 24}, u"网站综合查询"},
            {u"单选框meta信息查看", u"外形框实用工具", {104, 16, 119, 16}, u"网站meta信息查看"},
            {u"按钮_实用查询", u"外形框实用工具", {373, 39, 64, 24}, u"天气查询"},
            {u"单选框天气查询", u"外形框实用工具", {14, 79, 70, 16}, u"天气查询", true},
            {u"单选框号码查询", u"外形框实用工具", {84, 80, 80, 16}, u"号码归属地"},
            {u"单选框ip查询", u"外形框实用工具", {168, 80, 110, 16}, u"ip|域名地址查询"},
            {u"单选框车牌编号查询", u"外形框实用工具", {284, 80, 120, 16}, u"地方车牌编号查询"},
            {u"按钮机票查询", u"外形框实用工具2", {23, 10, 64, 24}, u"机票查询"},
            {u"按钮网页杀毒", u"外形框实用工具2", {96, 10, 64, 24}, u"网页杀毒"},
            {u"按钮1", u"外形框实用工具2", {168, 10, 64, 24}, u"列车时刻"},
            {u"按钮_实用查询2", u"外形框实用工具2", {373, 39, 64, 24}, u"谷歌翻译"},
            {u"单选框谷歌翻译", u"外形框实用工具2", {23, 83, 73, 16}, u"谷歌翻译", true},
            {u"单选框网站翻译", u"外形框实用工具2", {102, 83, 98, 16}, u"谷歌网站翻译"},
            {u"单选框谷歌地图", u"外形框实用工具2", {198, 83, 74, 16}, u"谷歌地图"},
        };
        // A null caption turns into "-" and marks a control whose caption is not compared. An
        // empty string, as for the group boxes, is a real expectation: no title.
        for (const Row& r : rows)
            QTest::newRow(qPrintable(QString::fromUtf16(r.name)))
                << QString::fromUtf16(r.name) << QString::fromUtf16(r.parent) << r.g
                << (r.caption ? QString::fromUtf16(r.caption) : u"-"_s) << r.checked << r.hidden;
    }
    // The window as created, before the start-up routine moves anything.
    void layoutAsBuilt()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(bool, checked);
        QFETCH(bool, hidden);
        // A window of its own, never shown and without a call of 创建完毕(), so no start-up code has
        // touched the geometry.
        窗口主界面 w;
        auto* widget = w.findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->geometry(), geometry);
        // isVisible() would be false for every control of a window that is not shown. isHidden()
        // singles out those hidden themselves, here 选择框_8.
        QCOMPARE(widget->isHidden(), hidden);
        // Picks the check by the kind of widget; the toolbar and the panels fall through, with
        // parent, geometry and hidden state compared above.
        if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
            QCOMPARE(b->text(), caption);
            QCOMPARE(b->isChecked(), checked);
        } else if (auto* g = qobject_cast<QGroupBox*>(widget)) {
            QCOMPARE(g->title(), caption);
        } else if (auto* e = qobject_cast<QLineEdit*>(widget)) {
            QVERIFY(e->text().isEmpty());
        }
        // Only the web-search button carries the flag in the layout.
        if (auto* p = qobject_cast<QPushButton*>(widget))
            QCOMPARE(p->isDefault(), name == u"按钮_网页搜索"_s);
    }

    // Checks an unshown window: five buttons with four separators between them, the font, and the
    // timers' intervals as built.
    void toolbarItemsAndTimers()
    {
        窗口主界面 w;
        auto* bar = w.findChild<platform::ToolBar*>(u"工具条1"_s);
        QVERIFY(bar);
        QCOMPARE(bar->count(), 9);
        const QStringList captions{u"主流搜索"_s, u"购物搜索"_s, u"电影搜索"_s, u"实用查询"_s, u"实用工具"_s};
        for (int i = 0; i < 9; ++i) {
            auto* button = qobject_cast<QAbstractButton*>(bar->item(i));
            // The cast gives null for a separator, so this line also proves that buttons and
            // separators alternate. The caption of item i is captions[i / 2]: item 4 is
            // captions[2], 电影搜索.
            QCOMPARE(button != nullptr, i % 2 == 0);
            if (button)
                QCOMPARE(button->text(), captions[i / 2]);
        }
        QCOMPARE(bar->font().family(), u"新宋体"_s);
        QCOMPARE(bar->font().pixelSize(), 12);
        QCOMPARE(bar->font().weight(), QFont::Normal);
        // These five open the panels, one for each. An interval of 0 is their resting state: it is
        // what they show before a switch and again once the panel is open.
        for (const QString& t : {u"时钟1"_s, u"时钟2"_s, u"时钟3"_s, u"时钟5"_s, u"时钟6"_s})
            QCOMPARE(w.findChild<platform::Timer*>(t)->interval(), 0);
        // This one runs from the beginning. Its 110 ms explain the waits of 130, 150 and 250 ms in
        // later tests: each is longer than one period.
        QCOMPARE(w.findChild<platform::Timer*>(u"时钟8"_s)->interval(), 110);
        QVERIFY(w.findChild<platform::BalloonTip*>(u"气球提示框1"_s));
    }

    // The state that the other tests build on: web search open, the four other panels collapsed at
    // the same corner, first engine and first category chosen.
    void afterStart()
    {
        START();
        QCOMPARE(c(u"外形框搜索"_s)->geometry(), QRect(1, 81, 446, 112));
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(c(kPanels[i])->geometry(), QRect(1, 81, 0, 0));
        QCOMPARE(c<platform::Timer>(u"时钟1"_s)->interval(), 0);
        QVERIFY(c(u"编辑框_搜索"_s)->isVisible());
        QVERIFY(c<QRadioButton>(u"单选框百度"_s)->isChecked());
        QVERIFY(c<QCheckBox>(u"选择框_1"_s)->isChecked());
        QCOMPARE(config::当前面板, 0);
        // Longer than one 110 ms period, so the default-button timer has ticked and must have left
        // the flag where the layout put it.
        QTest::qWait(150);
        for (const QString& b : kSearchButtons)
            QCOMPARE(c<QPushButton>(b)->isDefault(), b == u"按钮_网页搜索"_s);
    }

    // The expected captions depend on the path, not just on the last engine: an engine rewrites
    // some boxes and leaves the others as they were. Expected captions and names are split at
    // spaces, so none of them may contain one.
    void engineCaptions_data()
    {
        QTest::addColumn<QStringList>("engines");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QString>("button");
        const auto s = [](const char16_t* text) { return QString::fromUtf16(text).split(u' '); };
        QTest::newRow("at start") << QStringList() << s(u"网页 新闻 贴吧 知道 音乐 图片 视频 求购") << u"67"_s
                                  << u"百度"_s;
        QTest::newRow("百度 again") << s(u"单选框百度") << s(u"网页 新闻 贴吧 知道 音乐 图片 视频 求购") << u"67"_s
                                    << u"百度"_s;
        QTest::newRow("狗狗") << s(u"单选框狗狗") << s(u"全部 软件 书籍 标签 音乐 游戏 视频 求购") << u"67"_s
                              << u"狗狗"_s;
        QTest::newRow("搜搜") << s(u"单选框搜搜") << s(u"网页 新闻 搜吧 博客 音乐 图片 视频 求购") << u"67"_s
                              << u"搜搜"_s;
        QTest::newRow("搜狗 first") << s(u"单选框搜狗") << s(u"网页 新闻 地图 导航 音乐 图片 视频 求购") << u"67"_s
                                    << u"搜狗"_s;
        // After 狗狗, the engine 搜狗 writes boxes 3 and 4 while 全部, 软件 and 游戏 stay. Started fresh, as
        // in the row above, the same click leaves 网页, 新闻 and 图片 there.
        QTest::newRow("狗狗 then 搜狗") << s(u"单选框狗狗 单选框搜狗") << s(u"全部 软件 地图 导航 音乐 游戏 视频 求购")
                                        << u"67"_s << u"搜狗"_s;
        QTest::newRow("有道") << s(u"单选框有道") << s(u"网页 热闻 翻译 知道 天气 图片 视频 求购") << u"67"_s
                              << u"有道"_s;
        // Boxes 6 and 7 are hidden but keep the captions they had.
        QTest::newRow("谷歌") << s(u"单选框谷歌") << s(u"网页 新闻 图片 音乐 视频 图片 视频 求购") << QString()
                              << u"谷歌"_s;
        QTest::newRow("狗狗 then 谷歌") << s(u"单选框狗狗 单选框谷歌") << s(u"网页 软件 图片 音乐 视频 游戏 视频 求购")
                                        << QString() << u"谷歌"_s;
        QTest::newRow("雅虎") << s(u"单选框雅虎") << s(u"网页 资讯 知识 音乐 图片 图片 视频 求购") << QString()
                              << u"雅虎"_s;
        QTest::newRow("中搜") << s(u"单选框中搜") << s(u"综合 网页 资讯 音乐 人物 图书 供应 求购") << u"678"_s
                              << u"中搜"_s;
        // 中搜 shows box 8 and renames box 7 to 供应. 百度 hides box 8 again and writes box 6, but
        // leaves 供应 in box 7.
        QTest::newRow("中搜 then 百度") << s(u"单选框中搜 单选框百度") << s(u"网页 新闻 贴吧 知道 音乐 图片 供应 求购")
                                        << u"67"_s << u"百度"_s;
        // Box 4 shows 音乐, left by 谷歌; in the fresh 有道 row above it shows 知道 from the start.
        QTest::newRow("谷歌 then 有道") << s(u"单选框谷歌 单选框有道") << s(u"网页 热闻 翻译 音乐 天气 图片 视频 求购")
                                        << u"67"_s << u"有道"_s;
    }
    void engineCaptions()
    {
        QFETCH(QStringList, engines);
        QFETCH(QStringList, captions);
        QFETCH(QString, visible);
        QFETCH(QString, button);
        START();
        // The engines are clicked in sequence in one window, so that leftovers of the earlier one
        // can show.
        for (const QString& e : engines) {
            clickControl(e);
            QVERIFY(c<QRadioButton>(e)->isChecked());
        }
        QCOMPARE(boxCaptions(), captions);
        QCOMPARE(visibleOf678(), visible);
        QCOMPARE(c<QPushButton>(u"按钮_网页搜索"_s)->text(), button);
        // An engine never moves the category.
        QCOMPARE(checkedBoxes(), u"1"_s);
    }

    // The eight check boxes act as one choice: a click checks its box and clears the rest, and a
    // click on the checked box leaves it checked.
    void categoryChoice_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("visible");
        const auto s = [](const char16_t* text) { return QString::fromUtf16(text).split(u' '); };
        QTest::newRow("another box") << s(u"选择框_3") << u"3"_s << u"67"_s;
        QTest::newRow("the checked box") << s(u"选择框_1") << u"1"_s << u"67"_s;
        QTest::newRow("twice the same") << s(u"选择框_4 选择框_4") << u"4"_s << u"67"_s;
        QTest::newRow("box then engine") << s(u"选择框_5 单选框谷歌") << u"5"_s << QString();
        // 百度 hides box 8 without clearing it, so the choice can rest on a box that is not in view.
        // The next row shows that a click on box 3 then clears it.
        QTest::newRow("hidden box stays checked") << s(u"单选框中搜 选择框_8 单选框百度") << u"8"_s << u"67"_s;
        QTest::newRow("hidden box cleared") << s(u"单选框中搜 选择框_8 单选框百度 选择框_3") << u"3"_s << u"67"_s;
    }
    void categoryChoice()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, checked);
        QFETCH(QString, visible);
        START();
        for (const QString& name : clicks)
            clickControl(name);
        QCOMPARE(checkedBoxes(), checked);
        QCOMPARE(visibleOf678(), visible);
    }

    // Each row gives the clicks that set engine and category, the keyword, and the addresses that
    // must reach the system; an empty list means that nothing opens.
    void webSearch_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("opened");
        const auto s = [](const char16_t* text) { return QString::fromUtf16(text).split(u' ', Qt::SkipEmptyParts); };
        QTest::newRow("empty") << QStringList() << QString() << QStringList();
        // The directory address does not contain the keyword, yet an empty box still opens
        // nothing: the check for an empty keyword comes before the choice of address.
        QTest::newRow("empty, directory row") << s(u"单选框搜狗 选择框_4") << QString() << QStringList();
        // A space counts as a keyword; it is not trimmed away.
        QTest::newRow("one space") << QStringList() << u" "_s << QStringList{u"http://www.baidu.com/s?wd=%20"_s};
        QTest::newRow("chinese and space") << QStringList() << u"天气 预报"_s
                                           << QStringList{u"http://www.baidu.com/s?wd=天气%20预报"_s};
        // Characters with a meaning in an address are escaped: & becomes %26, # becomes %23, +
        // becomes %2B and % becomes %25. Chinese characters stay as they are, as the row above
        // shows.
        QTest::newRow("reserved") << s(u"选择框_2") << u"AT&T C# C++ 100%"_s
                                  << QStringList{u"http://news.baidu.com/ns?word=AT%26T%20C%23%20C%2B%2B%20100%25"_s};
        QTest::newRow("狗狗 box 7") << s(u"单选框狗狗 选择框_7") << u"K"_s
                                    << QStringList{u"http://movie.gougou.com/search?search=K&ty=0&id=9999999"_s};
        QTest::newRow("搜搜 path") << s(u"单选框搜搜 选择框_3") << u"吧"_s
                                   << QStringList{u"http://sobar.soso.com/吧?=&ch=top&proto=71"_s};
        QTest::newRow("雅虎 news") << s(u"单选框雅虎 选择框_2") << u"K"_s
                                   << QStringList{u"http://one.cn.yahoo.com/s?p=K&v=news&pid=hp"_s};
        QTest::newRow("谷歌 box 4 is video") << s(u"单选框谷歌 选择框_4") << u"K"_s
                                             << QStringList{u"http://www.google.com.hk/search?hl=zh-CN&newwindow=1"
                                                            u"&safe=strict&tbo=p&tbs=vid%3A1&q=K&btnG=Google+%E6%90%9C"
                                                            u"%E7%B4%A2&meta=&aq=f&aqi=&aql=&oq=&gs_rfai="_s};
        // This category adds 天气 to the keyword inside the address; the text in the box does not
        // change.
        QTest::newRow("有道 weather") << s(u"单选框有道 选择框_5") << u"北京"_s
                                      << QStringList{u"http://www.youdao.com/search?q=北京天气&keyfrom=image.result"_s};
        QTest::newRow("搜狗 fragment") << s(u"单选框搜狗 选择框_3") << u"K"_s
                                       << QStringList{u"http://map.sogou.com/index.html#c=12694500,2565500,11&lq=K"
                                                      u"&where=12642875,2538875,12728625,2598375&sort=0"_s};
        QTest::newRow("搜狗 directory") << s(u"单选框搜狗 选择框_4") << u"K"_s
                                        << QStringList{u"http://www.hao123.com/"_s};
        QTest::newRow("中搜 box 8") << s(u"单选框中搜 选择框_8") << u"K"_s
                                    << QStringList{u"http://qiugou.zhongsou.com/q.cgi?v=求购&y=2&k=com&netid=0&w=K"_s};
        // In these last three rows the checked box was hidden by a later engine. It stays checked,
        // but that engine opens nothing for it, and no other category steps in.
        QTest::newRow("box 6 hidden by 谷歌") << s(u"选择框_6 单选框谷歌") << u"K"_s << QStringList();
        QTest::newRow("box 7 hidden by 雅虎") << s(u"选择框_7 单选框雅虎") << u"K"_s << QStringList();
        QTest::newRow("box 8 hidden by 百度") << s(u"单选框中搜 选择框_8 单选框百度") << u"K"_s << QStringList();
    }
    // The same search by the button and by Enter in the keyword box; the keyword stays.
    void webSearch()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, keyword);
        QFETCH(QStringList, opened);
        START();
        for (const QString& name : clicks)
            clickControl(name);
        typeKeyword(keyword);
        clickControl(u"按钮_网页搜索"_s);
        QCOMPARE(os_.opened, opened);
        // Emptied between the two ways, so the second comparison sees the address from Enter
        // alone.
        os_.opened.clear();
        // Works without waiting for a timer tick, because the layout already flags the web-search
        // button.
        QTest::keyClick(c(u"编辑框_搜索"_s), Qt::Key_Return);
        QCOMPARE(os_.opened, opened);
        QCOMPARE(c<QLineEdit>(u"编辑框_搜索"_s)->text(), keyword);
    }

    // A repeated search is not dropped as a duplicate: two clicks on the same keyword open the
    // address twice.
    void sameSearchTwice()
    {
        START();
        typeKeyword(u"K"_s);
        clickControl(u"按钮_网页搜索"_s);
        clickControl(u"按钮_网页搜索"_s);
        QCOMPARE(os_.opened, (QStringList{u"http://www.baidu.com/s?wd=K"_s, u"http://www.baidu.com/s?wd=K"_s}));
    }

    // An index of -1 means that no panel opens: for a separator, and for item 0, whose panel is
    // open already.
    void toolbarSwitch_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("index");
        QTest::newRow("0 web search, already open") << 0 << -1;
        QTest::newRow("1 separator") << 1 << -1;
        QTest::newRow("2 shopping") << 2 << 2;
        QTest::newRow("3 separator") << 3 << -1;
        QTest::newRow("4 video") << 4 << 1;
        QTest::newRow("5 separator") << 5 << -1;
        QTest::newRow("6 look-ups") << 6 << 3;
        QTest::newRow("7 separator") << 7 << -1;
        QTest::newRow("8 tools") << 8 << 4;
    }
    // Covers the whole course of a switch: menus closed, old panel collapsed, current panel set,
    // then the tick that opens the new one. The keyword is typed first to show that it survives.
    void toolbarSwitch()
    {
        QFETCH(int, item);
        QFETCH(int, index);
        START();
        typeKeyword(u"留下"_s);
        // Hidden after the start, the two menus and the train bar are shown by hand, so that the
        // toolbar has something to close.
        c(u"外形框空间入口"_s)->show();
        c(u"外形框空间入口应用"_s)->show();
        c(u"外形框列车查询"_s)->show();

        toolbar(item);
        QVERIFY(c(u"外形框空间入口"_s)->isHidden());
        QVERIFY(c(u"外形框空间入口应用"_s)->isHidden());
        // The two link menus close for any item, separators included; the train bar closes for the
        // buttons alone.
        QCOMPARE(c(u"外形框列车查询"_s)->isHidden(), item % 2 == 0);
        if (index < 0) {
            // Nothing else moves: the web-search panel stays open and current.
            QTest::qWait(50);
            QCOMPARE(c(u"外形框搜索"_s)->size(), QSize(446, 112));
            QCOMPARE(c<platform::Timer>(u"时钟1"_s)->interval(), 0);
            QCOMPARE(config::当前面板, 0);
            QVERIFY(c(u"编辑框_搜索"_s)->isVisible());
            return;
        }
        // The switch collapses the open panel and hides the box until the tick opens the target.
        QCOMPARE(c(u"外形框搜索"_s)->size(), QSize(0, 0));
        QVERIFY(c(u"编辑框_搜索"_s)->isHidden());
        // The current panel is set in the click itself, before the tick, so this is compared
        // without waiting.
        QCOMPARE(config::当前面板, index);
        QTRY_COMPARE(c(kPanels[index])->size(), QSize(446, 112));
        QCOMPARE(c(kPanels[index])->pos(), QPoint(1, 81));
        QVERIFY(c(u"编辑框_搜索"_s)->isVisible());
        QCOMPARE(c<QLineEdit>(u"编辑框_搜索"_s)->text(), u"留下"_s);
        // Indexed by panel number, though the names skip a 4: panel 3 belongs to 时钟5 and panel 4
        // to 时钟6.
        const QStringList timers{u"时钟1"_s, u"时钟2"_s, u"时钟3"_s, u"时钟5"_s, u"时钟6"_s};
        // The timer has to stop itself after opening its panel; another tick would widen it
        // further, as expandTimerOnAnOpenPanel() shows.
        QCOMPARE(c<platform::Timer>(timers[index])->interval(), 0);
        for (int other = 0; other < 5; ++other)
            if (other != index)
                QCOMPARE(c(kPanels[other])->size(), QSize(0, 0));
    }

    // A collapsed panel is resized to nothing, not rebuilt, so its chosen radio button and its
    // button's caption are there again when it reopens.
    void switchingBackKeepsThePanelsChoice()
    {
        START();
        switchTo(4, 1);
        clickControl(u"单选框新浪"_s);
        switchTo(2, 2);
        QCOMPARE(c(u"外形框电影"_s)->size(), QSize(0, 0));
        switchTo(4, 1);
        QVERIFY(c<QRadioButton>(u"单选框新浪"_s)->isChecked());
        QCOMPARE(c<QPushButton>(u"按钮_视频搜索"_s)->text(), u"新浪"_s);
    }

    // Starts the expand timer by hand while its panel is open. The width becomes 446 + 446 = 892
    // with the height still at 112: the expansion adds to the present width instead of setting it.
    // A switch therefore has to collapse the panel first.
    void expandTimerOnAnOpenPanel()
    {
        START();
        c<platform::Timer>(u"时钟1"_s)->setInterval(1);
        QTRY_COMPARE(c<platform::Timer>(u"时钟1"_s)->interval(), 0);
        QCOMPARE(c(u"外形框搜索"_s)->size(), QSize(892, 112));
    }

    // Sets the current panel by hand and sees which button gets the flag. With 7, beyond the last
    // panel, the timer must leave the flags alone.
    void defaultButtonTimer_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("flagged");
        for (int i = 0; i < 5; ++i)
            QTest::addRow("panel %d", i) << i << kSearchButtons[i];
        QTest::newRow("out of range") << 7 << u"unchanged"_s;
    }
    void defaultButtonTimer()
    {
        QFETCH(int, current);
        QFETCH(QString, flagged);
        START();
        auto* query = c<QPushButton>(u"按钮列车查询"_s);
        // The train query button is not one of the five. Its flag must survive the ticks in every
        // row.
        query->setDefault(true);
        // A pattern the timer would never leave, so a write shows.
        c<QPushButton>(u"按钮_视频搜索"_s)->setDefault(true);
        c<QPushButton>(u"按钮_实用查询2"_s)->setDefault(true);
        // From the first setDefault() to this line the event loop does not run, so no tick can see
        // the pattern half made.
        config::当前面板 = current;
        // Long enough for two periods of 110 ms.
        QTest::qWait(250);
        for (const QString& b : kSearchButtons) {
            // For the row out of range the pattern must stand: the web-search flag from the layout
            // and the two set above.
            const bool expected = flagged == u"unchanged"_s
                                      ? (b == u"按钮_网页搜索"_s || b == u"按钮_视频搜索"_s || b == u"按钮_实用查询2"_s)
                                      : b == flagged;
            QCOMPARE(c<QPushButton>(b)->isDefault(), expected);
        }
        QVERIFY(query->isDefault());
    }

    // One row for each site radio button of the four other panels, with the text it must write on
    // the panel's search button.
    void panelRows_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("caption");
        struct R {
            int item, index;
            const char16_t *radio, *caption;
        };
        // The written text can differ from the radio button's own caption: 单选框看看 reads 迅雷 but
        // writes 迅雷看看, and the two parsing sites both write flvcd.
        const QList<R> rows{
            {4, 1, u"单选框优酷", u"优酷"},        {4, 1, u"单选框土豆", u"土豆"},
            {4, 1, u"单选框酷6", u"酷6"},          {4, 1, u"单选框优蛋", u"优蛋"},
            {4, 1, u"单选框56", u"56"},            {4, 1, u"单选框pps", u"pps"},
            {4, 1, u"单选框新浪", u"新浪"},        {4, 1, u"单选框看看", u"迅雷看看"},
            {4, 1, u"单选框专业视频解析", u"flvcd"}, {4, 1, u"单选框专业cd解析", u"flvcd"},
            {2, 2, u"单选框淘宝", u"淘宝"},        {2, 2, u"单选框有啊", u"百度有啊"},
            {2, 2, u"单选框当当", u"当当网"},      {2, 2, u"单选框京东", u"京东"},
            {2, 2, u"单选框360团购搜索", u"360团购"}, {2, 2, u"单选框我买网", u"我买网"},
            {6, 3, u"单选框天气查询", u"天气查询"}, {6, 3, u"单选框号码查询", u"号码查询"},
            {6, 3, u"单选框车牌编号查询", u"车牌查询"}, {6, 3, u"单选框ip查询", u"ip查询"},
            {6, 3, u"单选框网站综合查询", u"综合查询"}, {6, 3, u"单选框meta信息查看", u"meta查看"},
            {8, 4, u"单选框谷歌翻译", u"谷歌翻译"}, {8, 4, u"单选框网站翻译", u"网站翻译"},
            {8, 4, u"单选框谷歌地图", u"谷歌地图"},
        };
        for (const R& r : rows)
            QTest::newRow(qPrintable(QString::fromUtf16(r.radio)))
                << r.item << r.index << QString::fromUtf16(r.radio) << QString::fromUtf16(r.caption);
    }
    // Each site radio button writes its caption; the button and Enter search that row; empty opens nothing.
    void panelRows()
    {
        QFETCH(int, item);
        QFETCH(int, index);
        QFETCH(QString, radio);
        QFETCH(QString, caption);
        START();
        switchTo(item, index);
        clickControl(radio);
        QCOMPARE(c<QPushButton>(kSearchButtons[index])->text(), caption);
        // A second click meets a button that is already checked; the caption must not change, and
        // choosing a site opens nothing by itself.
        clickControl(radio);
        QCOMPARE(c<QPushButton>(kSearchButtons[index])->text(), caption);
        QVERIFY(os_.opened.isEmpty());

        // The tables are joined, so the row can be found by radio name without knowing its panel.
        // The web-search table is not needed: webSearch() covers it with addresses written out.
        QList<search::SiteRow> table;
        for (const auto t : {search::SiteTable::Video, search::SiteTable::Shopping, search::SiteTable::Lookup,
                             search::SiteTable::Tools})
            table += search::siteTable(t);
        const auto row = std::find_if(table.cbegin(), table.cend(), [&](const auto& r) { return r.radio == radio; });
        QVERIFY(row != table.cend());
        const QString keyword = u"AT&T 中文"_s;
        // The expected address comes from the program's own composer, so this test proves that the
        // window picks the right row. The check below it guards the escaping: AT&T 中文 has to
        // appear as AT%26T%20中文.
        const QString address = search::composeAddress(*row, keyword);
        QVERIFY(address.contains(u"AT%26T%20中文"_s));

        typeKeyword(QString());
        clickControl(kSearchButtons[index]);
        QTest::keyClick(c(u"编辑框_搜索"_s), Qt::Key_Return);
        QVERIFY(os_.opened.isEmpty());

        typeKeyword(keyword);
        clickControl(kSearchButtons[index]);
        QTest::keyClick(c(u"编辑框_搜索"_s), Qt::Key_Return);
        // Two equal entries, one from the click and one from Enter.
        QCOMPARE(os_.opened, (QStringList{address, address}));
    }

    // Shortly after a switch Enter runs the panel in view, even with the train query button flagged
    // and its bar shown again.
    void enterFollowsThePanel()
    {
        START();
        typeKeyword(u"K"_s);
        c(u"外形框列车查询"_s)->show();
        c<QPushButton>(u"按钮列车查询"_s)->setDefault(true);
        // Placed before the steps and compared after them, so one stray click in any step fails
        // the test.
        QSignalSpy trainQueries(c<QPushButton>(u"按钮列车查询"_s), &QPushButton::clicked);
        // Toolbar item and expected address for the first site of each panel. Every step leaves
        // for another panel, the last one back to web search.
        const QList<QPair<int, QString>> steps{
            {4, u"http://www.soku.com/search_video/q_K"_s},
            {2, u"http://s.taobao.com/search?q=K&commend=all&ssid=s5-e&search_type=item&atype=&filterFineness="_s},
            {6, u"http://tool.114la.com/tianqi/K"_s},
            {8, u"http://translate.google.com/translate_t?text=K"_s},
            {0, u"http://www.baidu.com/s?wd=K"_s},
        };
        for (const auto& [item, address] : steps) {
            toolbar(item);
            QTRY_VERIFY(c(u"编辑框_搜索"_s)->isVisible());
            // Shown again in each step, because the toolbar click has just closed it; hidden, its
            // flagged button would be no rival.
            c(u"外形框列车查询"_s)->show();
            // More than one period of 110 ms, so the flag has moved to the new panel's button
            // before Enter is sent.
            QTest::qWait(130);
            os_.opened.clear();
            c(u"编辑框_搜索"_s)->setFocus();
            QTest::keyClick(c(u"编辑框_搜索"_s), Qt::Key_Return);
            QCOMPARE(os_.opened, QStringList{address});
        }
        QCOMPARE(trainQueries.size(), 0);
    }

    // The three buttons open fixed addresses and need no keyword: the box is empty and another
    // shop is chosen. The exact list also shows that choosing the shop opened nothing.
    void groupBuyButtons()
    {
        START();
        switchTo(2, 2);
        typeKeyword(QString());
        clickControl(u"单选框我买网"_s);
        clickControl(u"超级按钮QQ团购"_s);
        clickControl(u"超级按钮拉手团购"_s);
        clickControl(u"超级按钮360团购"_s);
        QCOMPARE(os_.opened, (QStringList{u"http://tuan.qq.com/?"_s, u"http://www.lashou.com/"_s,
                                          u"http://tuan.360.cn/index.php"_s}));
    }

    // The hint needs three things together: the video panel current, one of the two parsing sites
    // chosen, and a press of the left button. The last three rows each break one of them.
    void keywordHint_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        const QString first = u"您可以复制门户网站的播放地址，粘贴到输入框中！回车，即可解析下载地址！"_s;
        const QString second = u"您可以输入您欲要查询的关键词，帮您自动解析下载地址一健下载！"_s;
        QTest::newRow("address parsing") << 4 << u"单选框专业视频解析"_s << int(Qt::LeftButton) << first;
        QTest::newRow("keyword parsing") << 4 << u"单选框专业cd解析"_s << int(Qt::LeftButton) << second;
        QTest::newRow("another video site") << 4 << u"单选框优酷"_s << int(Qt::LeftButton) << QString();
        QTest::newRow("right button") << 4 << u"单选框专业cd解析"_s << int(Qt::RightButton) << QString();
        QTest::newRow("web search current") << 0 << u"单选框专业cd解析"_s << int(Qt::LeftButton) << QString();
    }
    void keywordHint()
    {
        QFETCH(int, item);
        QFETCH(QString, radio);
        QFETCH(int, button);
        QFETCH(QString, text);
        START();
        switchTo(4, 1);
        clickControl(radio);
        // Going back to web search leaves the parsing site checked in the collapsed panel, so this
        // row proves that the current panel counts too.
        if (item == 0)
            switchTo(0, 0);
        auto* tip = c<platform::BalloonTip>(u"气球提示框1"_s);
        QVERIFY(!tip->isVisible());
        // The tip has to appear at the pointer that the system layer reports; the press at (10,
        // 10) within the box would give another place.
        os_.pointer = QPoint(321, 234);
        // A press without a release, since the hint belongs to the press.
        QTest::mousePress(c(u"编辑框_搜索"_s), Qt::MouseButton(button), {}, QPoint(10, 10));
        QCOMPARE(tip->isVisible(), !text.isEmpty());
        if (!text.isEmpty()) {
            QCOMPARE(tip->text(), text);
            QCOMPARE(tip->shownAt(), QPoint(321, 234));
        }
        QCOMPARE(config::当前面板, item == 0 ? 0 : 1);
        tip->hide();
    }

    // Tab walks the top bar, the toolbar and the open panel row by row; nothing of a collapsed
    // panel, nothing hidden.
    void tabOrderFollowsTheScreen_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("panel");
        QTest::addColumn<QStringList>("panelStops");
        // Box 8 is hidden and so missing. The keyword box at (8, 120) comes before the search
        // button, which lies on the same line: 81 + 39 = 120. Boxes 1 and 2 differ by 4 pixels in
        // their tops and still count as one row.
        QTest::newRow("web search") << 0 << 0
                                    << QStringList{u"选择框_1"_s, u"选择框_2"_s, u"选择框_3"_s, u"选择框_4"_s,
                                                   u"选择框_5"_s, u"选择框_6"_s, u"选择框_7"_s, u"编辑框_搜索"_s,
                                                   u"按钮_网页搜索"_s, u"单选框百度"_s, u"单选框狗狗"_s,
                                                   u"单选框搜搜"_s, u"单选框搜狗"_s, u"单选框有道"_s,
                                                   u"单选框谷歌"_s, u"单选框雅虎"_s, u"单选框中搜"_s};
        QTest::newRow("shopping") << 2 << 2
                                  << QStringList{u"超级按钮QQ团购"_s, u"超级按钮拉手团购"_s, u"超级按钮360团购"_s,
                                                 u"编辑框_搜索"_s, u"按钮_购物搜索"_s, u"单选框淘宝"_s,
                                                 u"单选框京东"_s, u"单选框当当"_s, u"单选框有啊"_s,
                                                 u"单选框360团购搜索"_s, u"单选框我买网"_s};
        QTest::newRow("tools") << 8 << 4
                               << QStringList{u"按钮机票查询"_s, u"按钮网页杀毒"_s, u"按钮1"_s, u"编辑框_搜索"_s,
                                              u"按钮_实用查询2"_s, u"单选框谷歌翻译"_s, u"单选框网站翻译"_s,
                                              u"单选框谷歌地图"_s};
    }
    void tabOrderFollowsTheScreen()
    {
        QFETCH(int, item);
        QFETCH(int, panel);
        QFETCH(QStringList, panelStops);
        START();
        switchTo(item, panel);
        QStringList names;
        const QList<QWidget*> order = search::tabOrder(window_.get());
        // Names are enough for the top bar and the panel; the toolbar items are compared as
        // pointers below.
        for (QWidget* w : order)
            names << w->objectName();
        const QStringList top{u"按钮Kestrune官网"_s, u"按钮空间入口"_s, u"按钮休闲娱乐"_s, u"按钮更新"_s,
                              u"按钮功能设置"_s, u"按钮用户反馈"_s};
        QCOMPARE(names.mid(0, 6), top);
        auto* bar = c<platform::ToolBar>(u"工具条1"_s);
        // Six top-bar buttons take positions 0 to 5 and the five toolbar buttons 6 to 10, with the
        // separators left out; the panel starts at 11. value() gives null instead of failing when
        // the list is too short.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(order.value(6 + i), bar->item(2 * i));
        QCOMPARE(names.mid(11), panelStops);
    }

    // The train-times bar covers the top bar's buttons: they leave the walk while it is shown.
    void aCoveredControlIsNotOnScreen()
    {
        START();
        auto* trainBar = c(u"外形框列车查询"_s);
        auto* home = c(u"按钮Kestrune官网"_s);
        // Checked before the bar appears; otherwise the later false could have another cause.
        QVERIFY(search::isOnScreen(home));
        trainBar->show();
        trainBar->raise();
        QVERIFY(!search::isOnScreen(home));
        // The edit box belongs to the bar on top, so it is in view while the button under the bar
        // is not.
        QVERIFY(search::isOnScreen(c(u"编辑框1"_s)));
        QVERIFY(!search::tabOrder(window_.get()).contains(home));
        QVERIFY(!search::isOnScreen(c(u"超级按钮QQ团购"_s)));
        QVERIFY(c(u"超级按钮QQ团购"_s)->isVisible()); // shown, in a panel of 0 by 0
    }

    void tabAndShiftTabWalkTheOrder()
    {
        START();
        QWidget* box = c(u"编辑框_搜索"_s);
        // The focus arrives some time after the start, so it has to be waited for.
        QTRY_VERIFY(box->hasFocus());
        const QList<QWidget*> order = search::tabOrder(window_.get());
        const qsizetype at = order.indexOf(box);
        QVERIFY(at >= 0);
        QTest::keyClick(box, Qt::Key_Tab);
        // The next stop after the keyword box, in the order taken before the key was sent.
        QCOMPARE(QApplication::focusWidget(), order[at + 1]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), box);
        // From the first stop Shift+Tab goes round to the last.
        order.first()->setFocus();
        // A backward step can come as Key_Backtab, as above, or as Tab with Shift, as here; both
        // have to work.
        QTest::keyClick(order.first(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), search::tabOrder(window_.get()).last());
    }

    // The keyword box has the focus at start and gets it back after a switch, unless the user had
    // put it on a control in view; never does a hidden box hand it to a button.
    void keywordBoxKeepsTheFocus_data()
    {
        QTest::addColumn<QString>("focusBefore");
        QTest::addColumn<QString>("focusAfter");
        QTest::newRow("keyword box") << u"编辑框_搜索"_s << u"编辑框_搜索"_s;
        QTest::newRow("a control of the panel left") << u"选择框_3"_s << u"编辑框_搜索"_s;
        QTest::newRow("a top-bar button") << u"按钮更新"_s << u"按钮更新"_s;
        QTest::newRow("the start-station box") << u"编辑框1"_s << u"编辑框_搜索"_s;
    }
    // Switches to shopping from different starting points and checks both where the focus ends and
    // what it passed on the way.
    void keywordBoxKeepsTheFocus()
    {
        QFETCH(QString, focusBefore);
        QFETCH(QString, focusAfter);
        START();
        QTRY_VERIFY(c(u"编辑框_搜索"_s)->hasFocus());
        // Shown so that the start-station box can take the focus; the switch then hides it again.
        c(u"外形框列车查询"_s)->show();
        c(focusBefore)->setFocus();
        QVERIFY(c(focusBefore)->hasFocus());
        QStringList seen;
        // The context object of the connection. Declared after the list, it is destroyed before
        // it, which ends the connection while the list still exists.
        QObject listening;
        connect(qApp, &QApplication::focusChanged, &listening, [&seen](QWidget*, QWidget* now) {
            seen << (now ? now->objectName() : u"-"_s);
        });
        switchTo(2, 2);
        QTRY_COMPARE(QApplication::focusWidget(), c(focusAfter));
        // When a focused widget is hidden, Qt passes the focus to the next one in its chain. A
        // button that had it even for a moment would be in this list and could have received
        // Enter.
        for (const QString& name : seen)
            QVERIFY2(!name.startsWith(u"按钮"_s) || name == focusBefore, qPrintable(seen.join(u' ')));
    }

    // A key for a control that cannot be seen never reaches it: it goes to the keyword box.
    void keysNeverReachAnUnseenControl()
    {
        START();
        auto* groupBuy = c<QAbstractButton>(u"超级按钮QQ团购"_s);
        auto* box = c<QLineEdit>(u"编辑框_搜索"_s);
        // Qt counts this button as visible and lets it take the focus, although its panel is 0 by
        // 0.
        groupBuy->setFocus();
        // Space on a focused button would click it and open an address.
        QTest::keyClick(groupBuy, Qt::Key_Space);
        QTest::keyClick(groupBuy, Qt::Key_A);
        QCOMPARE(os_.opened, QStringList());
        // Both keys arrive, in order, and neither is lost: the space first, then the letter, lower
        // case since no Shift was held.
        QCOMPARE(box->text(), u" a"_s);
        QTRY_VERIFY(box->hasFocus());
        // Enter there runs the panel in view.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(os_.opened, QStringList{u"http://www.baidu.com/s?wd=%20a"_s});
    }

    // A toolbar item that has the keyboard focus looks different from one that has not.
    void theFocusedToolbarItemIsMarked()
    {
        START();
        QWidget* item = c<platform::ToolBar>(u"工具条1"_s)->item(4);
        // The first picture has to show the item without the focus, so the focus must have settled
        // on the box.
        QTRY_VERIFY(c(u"编辑框_搜索"_s)->hasFocus());
        const QImage plain = item->grab().toImage();
        // The Tab reason matters, because a style may mark the focus just when it came by
        // keyboard.
        item->setFocus(Qt::TabFocusReason);
        QVERIFY(item->hasFocus());
        QVERIFY(item->grab().toImage() != plain);
    }

    // Escape closes the link menus and the train-times bar, and changes nothing else.
    void escapeClosesWhatPopsUp()
    {
        START();
        auto* box = c<QLineEdit>(u"编辑框_搜索"_s);
        QTest::keyClicks(box, u"kw"_s);
        QWidget* menus[] = {c(u"外形框空间入口"_s), c(u"外形框空间入口应用"_s), c(u"外形框列车查询"_s)};
        for (QWidget* w : menus)
            w->show();
        // Escape is sent from a box inside one of the things it closes, the hardest case for the
        // focus.
        c(u"编辑框1"_s)->setFocus();
        QTest::keyClick(c(u"编辑框1"_s), Qt::Key_Escape);
        // One Escape closes all three together.
        for (QWidget* w : menus)
            QVERIFY(w->isHidden());
        QCOMPARE(box->text(), u"kw"_s);
        // Hiding the bar takes the focus from its edit box; it must go to the keyword box and not
        // to a button.
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(config::当前面板, 0);
        QCOMPARE(os_.opened, QStringList());
        QCOMPARE(c(u"外形框搜索"_s)->size(), QSize(446, 112));
    }

    // Two panels open at one place: the one on top is all that is seen.
    void aRestoredPanelCoversTheOther()
    {
        // Written after init() has removed the old file and before START(), since the start reads
        // it. The text is stored as GBK.
        QFile ini(config::configPath());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(config::toGbk(u"[切换]\r\n切换=3\r\n"_s));
        ini.close();
        START();
        QWidget* lookup = c(u"外形框实用工具"_s);
        // The setting opens the look-up panel in addition to web search, which opens on every
        // start. Both stand at (1, 81) with the same size.
        QTRY_COMPARE(lookup->size(), QSize(446, 112));
        QCOMPARE(c(u"外形框搜索"_s)->size(), QSize(446, 112));
        QWidget* client = c(u"客户区"_s);
        // Above the keyword line, whose caret blinks.
        const QRect above(1, 81, 446, 38);
        const QImage both = client->grab(above).toImage();
        c(u"外形框搜索"_s)->resize(0, 0);
        // With the web panel gone the picture must be the same, so nothing of it showed before.
        QCOMPARE(both, client->grab(above).toImage());
    }
};

QTEST_MAIN(TestPanels)
#include "test_panels.moc"
