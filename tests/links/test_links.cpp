// The link menus, the top bar, the train-times bar and the browser-page window in a main window
// whose other controls (panels, group box, tools buttons, keyword box) stand in for the search folder's.
#include "config/globals.h"
#include "links/links.h"
#include "links/pages.h"
#include "links/ticket_window.h"
#include "platform/browser.h"
#include "platform/recording_os.h"
#include "platform/runtime.h"
#include "platform/widgets/shape_box.h"
#include "platform/widgets/super_button.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using platform::ShapeBox;
using platform::SuperButton;

namespace {

// Names the panels that the fixture builds, hands over as menu closers and uses as data rows. The
// tools buttons and several tests look panels up by these literal names, so dropping or renaming
// an entry ends in the qFatal of get().
const QStringList kPanels = {u"外形框搜索"_s, u"外形框电影"_s, u"外形框购物"_s, u"外形框实用工具"_s, u"外形框实用工具2"_s};

// A complete main window for one test. setCentralWidget() gives client to window, so destroying
// the fixture destroys the controls, menus and bars under it. Two things outlive it: config::入口模式,
// which is global, and a ticket window, which has no parent. init() and cleanup() of the test
// class deal with those.
struct MainWindowFixture {
    QMainWindow window;
    QWidget* client = new QWidget;

    // The order matters: the controls are built and named first, because the Surroundings passed
    // to links::install() hold pointers to them, and the window is shown last, so that isVisible()
    // can become true for what the tests open.
    MainWindowFixture()
    {
        window.setObjectName(u"窗口主界面"_s);
        client->setObjectName(u"客户区"_s);
        window.setCentralWidget(client);
        window.setFixedSize(452, 241);
        auto* group = new QGroupBox(client);
        group->setObjectName(u"分组框2"_s);
        group->setGeometry(1, 40, 445, 40);
        // The panels share one rectangle, x 1..446 and y 81..192 of the client area, so the last
        // one made lies on top. Each radio button and label sits at y 83 of its panel, which
        // leaves the upper part free for presses on the bare surface.
        for (const QString& name : kPanels) {
            auto* panel = new ShapeBox(client);
            panel->setObjectName(name);
            panel->setGeometry(1, 81, 446, 112);
            auto* radio = new QRadioButton(u"单选"_s, panel);
            radio->setObjectName(name + u"单选"_s);
            radio->setGeometry(23, 83, 73, 16);
            auto* label = new QLabel(u"标"_s, panel);
            label->setObjectName(name + u"标签"_s);
            label->setGeometry(200, 83, 40, 16);
        }
        auto* tools = client->findChild<ShapeBox*>(u"外形框实用工具2"_s);
        const std::pair<QString, int> buttons[] = {{u"按钮机票查询"_s, 23}, {u"按钮网页杀毒"_s, 96}, {u"按钮1"_s, 168}};
        for (const auto& [name, left] : buttons) {
            auto* b = new QPushButton(tools);
            b->setObjectName(name);
            b->setGeometry(left, 10, 64, 24);
        }
        // The keyword box is a child of the client area, not of a panel, and is made after the
        // panels so that it lies in front of them.
        auto* keyword = new QLineEdit(client);
        keyword->setObjectName(u"编辑框_搜索"_s);
        keyword->setGeometry(23, 120, 340, 20);
        platform::setStartWindow(&window);
        links::Surroundings around;
        around.client = client;
        // Only the panels and 分组框2 are registered as closers. The fixture makes no 分组框1, yet
        // pressOnABoxSurfaceCloses expects a press on it to close the menus as well.
        for (const QString& name : kPanels)
            around.menuClosers.append(get(name));
        around.menuClosers.append(group);
        around.trainTimes = get<QPushButton>(u"按钮1"_s);
        around.airTickets = get<QPushButton>(u"按钮机票查询"_s);
        around.virusScan = get<QPushButton>(u"按钮网页杀毒"_s);
        links::install(&window, around);
        window.show();
    }

    // Searches the whole window by name and class, so a control with the right name but another
    // class counts as missing. A miss ends the test program through qFatal, which is why callers
    // use the result without a null check.
    template <class T = QWidget>
    T* get(const QString& name)
    {
        T* found = window.findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qUtf8Printable(name));
        return found;
    }
    ShapeBox* categoryMenu() { return get<ShapeBox>(u"外形框空间入口"_s); }
    ShapeBox* siteMenu() { return get<ShapeBox>(u"外形框空间入口应用"_s); }
    // The number is part of the name: 超级按钮空间入口1 to 超级按钮空间入口5 are site buttons, while 超级按钮空间入口
    // without a number is a category.
    SuperButton* site(int n) { return get<SuperButton>(u"超级按钮空间入口"_s + QString::number(n)); }
    QPushButton* query() { return get<QPushButton>(u"按钮列车查询"_s); }
    // The click goes to the middle of the named control itself, even if another control covers it
    // on the screen. What lies on top has to be checked with topmostAt().
    void click(const QString& name) { QTest::mouseClick(get(name), Qt::LeftButton); }
    // The category button belongs to the menu that the first click opens. That first click also
    // hides a site menu left from an earlier category, so this can be called repeatedly in one
    // test.
    void openBoth(const QString& category)
    {
        click(u"按钮空间入口"_s);
        click(category);
    }
    // The control that a click at this point of the client area reaches: the drawing order.
    QWidget* topmostAt(QPoint p) { return client->childAt(p); }
};

// Typing as the keyboard does, Chinese characters included (QTest::keyClicks takes ASCII only).
void type(QWidget* box, const QString& text)
{
    // One key press is sent for each UTF-16 unit, so 上海 & 南 arrives as six presses, blanks
    // included. Each press is a separate text change for the box, unlike a single setText().
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

// Asks loaded() again after each close and waits until the closed window is no longer reported,
// since it may go away only once events run. If that takes too long, QTRY_VERIFY records a failure
// and leaves this helper, not the calling test.
void closeTicketWindows()
{
    while (links::TicketWindow* open = links::TicketWindow::loaded()) {
        open->close();
        QTRY_VERIFY(!links::TicketWindow::loaded());
    }
}

} // namespace

// Each test builds its own MainWindowFixture, clicks controls by name, and then compares widget
// state, config::入口模式 and what the recorder in os_ collected: pages in opened, message boxes in
// messages.
class TestLinks : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::RecordingOs> os_;
    // Lives as long as the test object, so the tests share one folder, while os_ is made anew for
    // each.
    QTemporaryDir folder_;

private slots:
    // Runs before every test and every data row. A new recorder means that opened and messages
    // start empty, and the mode must be reset because the menus of an earlier test leave their
    // number in the global.
    void init()
    {
        // A plugin folder that does not exist: these tests need the window, not the engine.
        platform::BrowserControl::setEnginePath(folder_.filePath(u"no-plugins/browser_engine"_s));
        os_ = std::make_unique<platform::RecordingOs>();
        os_->folder = folder_.path();
        config::入口模式 = 0;
    }
    // Runs after failed tests too. Ticket windows go first, while the recorder still exists; left
    // open, one would make the next test's click show a message instead of a window.
    void cleanup()
    {
        closeTicketWindows();
        os_.reset();
    }

    // Checks the state right after install(), before a click. Positions are relative to the
    // parent: the bar starts at (1, -1), so a button at (6, 10) lies at (7, 9) of the client area.
    void layoutAsStored()
    {
        MainWindowFixture f;
        auto* bar = f.get<QGroupBox>(u"分组框1"_s);
        QCOMPARE(bar->parentWidget(), f.client);
        QCOMPARE(bar->geometry(), QRect(1, -1, 445, 40));
        QVERIFY(bar->title().isEmpty());
        // Name, left edge and caption of each top-bar button; top, width and height are common to
        // them. A left edge is also the base for the free gaps used later, such as x 70..78
        // between the first two buttons.
        const std::tuple<QString, int, QString> top[] = {
            {u"按钮Kestrune官网"_s, 6, u"Kestrune官网"_s}, {u"按钮空间入口"_s, 79, u"空间入口"_s},
            {u"按钮休闲娱乐"_s, 151, u"休闲娱乐"_s},       {u"按钮更新"_s, 225, u"检查更新"_s},
            {u"按钮功能设置"_s, 299, u"功能设置"_s},       {u"按钮用户反馈"_s, 373, u"用户反馈"_s}};
        for (const auto& [name, left, caption] : top) {
            auto* b = f.get<QPushButton>(name);
            QCOMPARE(b->parentWidget(), bar);
            QCOMPARE(b->geometry(), QRect(left, 10, 64, 24));
            QCOMPARE(b->text(), caption);
            QVERIFY(b->isVisible());
            QVERIFY(!b->isDefault());
        }
        // isHidden() asks for the menu's own state and does not depend on whether its parent is
        // shown.
        QVERIFY(f.categoryMenu()->isHidden());
        QVERIFY(f.siteMenu()->isHidden());
        QCOMPARE(f.categoryMenu()->parentWidget(), f.client);
        // The menus start to the right of the window, which is 452 wide: their left edges are 504
        // and 632. Opening them therefore has to move them as well as show them.
        QCOMPARE(f.categoryMenu()->geometry(), QRect(504, 168, 120, 120));
        QCOMPARE(f.siteMenu()->geometry(), QRect(632, 168, 112, 140));
        QCOMPARE(f.categoryMenu()->lineStyle(), 2);
        QCOMPARE(f.siteMenu()->lineColor(), QColor(Qt::black));
        QCOMPARE(f.get<SuperButton>(u"超级按钮空间应用"_s)->text(), u"空间应用 →"_s);
        QCOMPARE(f.site(4)->geometry(), QRect(4, 84, 105, 25));
        auto* train = f.get<ShapeBox>(u"外形框列车查询"_s);
        QCOMPARE(train->parentWidget(), bar);
        // Inside the bar at (1, -1) this rectangle covers x 4..443 and y 7..38 of the client area,
        // which is over the top buttons.
        QCOMPARE(train->geometry(), QRect(3, 8, 440, 32));
        QVERIFY(train->isHidden());
        QCOMPARE(train->lineStyle(), 1);
        QCOMPARE(f.get<QLabel>(u"标签1"_s)->text(), u"始发地："_s);
        QCOMPARE(f.get<QLabel>(u"标签2"_s)->text(), u"终点站："_s);
        QCOMPARE(f.query()->text(), u"查询"_s);
        QVERIFY(!f.query()->isDefault());
        QVERIFY(f.get<SuperButton>(u"超级按钮1"_s)->hasPictures());
        QVERIFY(f.get<SuperButton>(u"超级按钮1"_s)->text().isEmpty());
        // Installing the menus must not choose a category; 0 means that none has been clicked yet.
        QCOMPARE(config::入口模式, 0);
    }

    // The menu is 120 by 120, so at (79, 35) it covers x 79..198 and y 35..154. The three points
    // share x 190 and differ in what lies beneath: y 37 the top bar, y 60 the group box, y 150 a
    // panel.
    void categoryMenuOpensBelowItsButtonAboveEverything()
    {
        MainWindowFixture f;
        f.click(u"按钮空间入口"_s);
        QVERIFY(f.categoryMenu()->isVisible());
        QVERIFY(f.siteMenu()->isHidden());
        QCOMPARE(f.categoryMenu()->pos(), QPoint(79, 35));
        // Opening the first menu leaves the mode alone; only a click on a category sets it.
        QCOMPARE(config::入口模式, 0);
        // Over the top bar (y 35..38), the toolbar's group box and the open panel.
        for (const QPoint p : {QPoint(190, 37), QPoint(190, 60), QPoint(190, 150)})
            QVERIFY(f.categoryMenu()->isAncestorOf(f.topmostAt(p)) || f.topmostAt(p) == f.categoryMenu());
    }

    void categoriesRewriteTheSiteMenu_data()
    {
        QTest::addColumn<QString>("category");
        // The number that the category stores in config::入口模式, and the same one links::sitePage()
        // takes as its first argument.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<bool>>("shown");
        // The first row changes no visibility: the spaces category is the one that uses all five
        // site buttons.
        QTest::newRow("spaces") << u"超级按钮空间入口"_s << 1
                                << QStringList{u"QQ空间"_s, u"百度空间"_s, u"彩虹空间"_s, u"新浪空间"_s, u"狗狗空间"_s}
                                << QList<bool>{true, true, true, true, true};
        // Site 5 is hidden and keeps its last caption.
        QTest::newRow("blogs") << u"超级按钮博客入口"_s << 2
                               << QStringList{u"网易博客"_s, u"新浪博客"_s, u"搜狐博客"_s, u"天涯博客"_s, u"狗狗空间"_s}
                               << QList<bool>{true, true, true, true, false};
        // Each row runs in a new window, so the 狗狗空间 expected on hidden site 5 is the caption it
        // was installed with, not one left by another row.
        QTest::newRow("micro-blogs") << u"超级按钮微博入口"_s << 3
                                     << QStringList{u"新浪微博"_s, u"腾讯微博"_s, u"搜狐微薄"_s, u"网易微博"_s, u"狗狗空间"_s}
                                     << QList<bool>{true, true, true, true, false};
        // Only sites 1 and 2 are rewritten here; 3 to 5 are hidden with the captions they had from
        // the start.
        QTest::newRow("space applications") << u"超级按钮空间应用"_s << 4
                                            << QStringList{u"百度hi"_s, u"网易服务"_s, u"彩虹空间"_s, u"新浪空间"_s, u"狗狗空间"_s}
                                            << QList<bool>{true, true, false, false, false};
    }
    void categoriesRewriteTheSiteMenu()
    {
        QFETCH(QString, category);
        QFETCH(int, mode);
        QFETCH(QStringList, captions);
        QFETCH(QList<bool>, shown);
        MainWindowFixture f;
        f.openBoth(category);
        QCOMPARE(config::入口模式, mode);
        QVERIFY(f.categoryMenu()->isVisible());
        QVERIFY(f.siteMenu()->isVisible());
        // The left edge is that of the category menu plus its width, 79 + 120 = 199, so the two
        // menus stand side by side with their tops level.
        QCOMPARE(f.siteMenu()->pos(), QPoint(199, 35));
        for (int n = 1; n <= 5; ++n) {
            QCOMPARE(f.site(n)->text(), captions[n - 1]);
            // isVisible() is true only if the parents are shown too, so this comparison needs the
            // open site menu.
            QCOMPARE(f.site(n)->isVisible(), shown[n - 1]);
        }
        // The site menu lies above the panel and the top bar as well.
        QVERIFY(f.siteMenu()->isAncestorOf(f.topmostAt({210, 38})));
    }

    // Switches categories without closing the menus. Space applications hides sites 3 to 5, so the
    // next category must show them again and not just change captions; after two quick changes the
    // last one counts.
    void categoriesInTurnRewriteInPlace()
    {
        MainWindowFixture f;
        f.openBoth(u"超级按钮空间应用"_s);
        f.click(u"超级按钮空间入口"_s);
        QCOMPARE(config::入口模式, 1);
        for (int n = 1; n <= 5; ++n)
            QVERIFY(f.site(n)->isVisible());
        QCOMPARE(f.site(1)->text(), u"QQ空间"_s);
        QCOMPARE(f.site(5)->text(), u"狗狗空间"_s);
        f.click(u"超级按钮微博入口"_s);
        f.click(u"超级按钮博客入口"_s);
        QCOMPARE(config::入口模式, 2);
        QCOMPARE(f.site(3)->text(), u"搜狐博客"_s);
        QVERIFY(f.site(5)->isHidden());
    }

    // Clicks each shown site in each category and collects the page expected for that mode and
    // number. The recorder must hold the same pages in the same order, which also shows that a
    // click opens one page and not two.
    void sitesOpenTheirPageAndLeaveTheMenusOpen()
    {
        MainWindowFixture f;
        const QString categories[] = {u"超级按钮空间入口"_s, u"超级按钮博客入口"_s, u"超级按钮微博入口"_s, u"超级按钮空间应用"_s};
        QStringList expected;
        for (int mode = 1; mode <= 4; ++mode) {
            f.openBoth(categories[mode - 1]);
            for (int n = 1; n <= 5; ++n) {
                // Categories differ in how many sites they show: 5 + 4 + 4 + 2 gives the 15 pages
                // counted below.
                if (f.site(n)->isHidden())
                    continue;
                f.click(u"超级按钮空间入口"_s + QString::number(n));
                expected << links::sitePage(mode, n);
                QVERIFY(f.categoryMenu()->isVisible());
                QVERIFY(f.siteMenu()->isVisible());
            }
        }
        QCOMPARE(expected.size(), 15);
        // sitePage() returns an empty string where there is no page, so an empty entry would mean
        // that a visible button leads nowhere.
        QVERIFY(!expected.contains(QString()));
        QCOMPARE(os_->opened, expected);
        QCOMPARE(config::入口模式, 4);
        QVERIFY(os_->messages.isEmpty());
    }

    // Calls click() on the buttons directly, since a hidden button cannot be reached with the
    // mouse. The three cases are site 1 in mode 0, site 5 in mode 2 and site 3 in mode 4;
    // sitePage() is empty for each, and an empty page must not be passed on to be opened.
    void hiddenSitesAndModeZeroOpenNothing()
    {
        MainWindowFixture f;
        f.site(1)->click();
        f.openBoth(u"超级按钮博客入口"_s);
        f.site(5)->click();
        f.openBoth(u"超级按钮空间应用"_s);
        f.site(3)->click();
        QVERIFY(os_->opened.isEmpty());
    }

    // Clicking the entry button again starts over with the category menu alone, both while the
    // menus are open and after they were closed. The mode keeps its old number meanwhile.
    void reopeningShowsOnlyTheCategoryMenu()
    {
        MainWindowFixture f;
        f.openBoth(u"超级按钮微博入口"_s);
        f.click(u"按钮空间入口"_s);
        QVERIFY(f.categoryMenu()->isVisible());
        QVERIFY(f.siteMenu()->isHidden());
        QCOMPARE(f.categoryMenu()->pos(), QPoint(79, 35));
        QCOMPARE(config::入口模式, 3);
        QTest::mousePress(f.get(u"外形框搜索"_s), Qt::LeftButton, {}, {5, 5});
        QVERIFY(f.categoryMenu()->isHidden());
        f.click(u"按钮空间入口"_s);
        QVERIFY(f.siteMenu()->isHidden());
        // The mode is already 3 here. Choosing the same category again must still show the site
        // menu, so an unchanged mode is no reason to skip the work.
        f.click(u"超级按钮微博入口"_s);
        QCOMPARE(f.site(3)->text(), u"搜狐微薄"_s);
        QVERIFY(f.siteMenu()->isVisible());
    }

    void pressOnABoxSurfaceCloses_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QPoint>("at");
        // The point (300, 5) is bare in all five panels: radio buttons and labels start at y 83,
        // and the tools buttons end at x 231.
        for (const QString& panel : kPanels)
            QTest::newRow(qPrintable(panel)) << panel << QPoint(300, 5);
        QTest::newRow("分组框2") << u"分组框2"_s << QPoint(3, 20);
        // The first button spans x 6..69 and the second starts at 79, so x 74 hits the group box
        // itself. The train-times bar covers this point only when shown.
        QTest::newRow("分组框1 between buttons") << u"分组框1"_s << QPoint(74, 20);
    }
    void pressOnABoxSurfaceCloses()
    {
        QFETCH(QString, box);
        QFETCH(QPoint, at);
        MainWindowFixture f;
        f.openBoth(u"超级按钮博客入口"_s);
        QWidget* target = f.get(box);
        // Guards the test data: if a child lay at this point, the press would be aimed at a
        // covered surface and prove nothing.
        QVERIFY(!target->childAt(at));
        // A right press comes first and must leave the menus open; only the left button closes
        // them.
        QTest::mousePress(target, Qt::RightButton, {}, at);
        QVERIFY(f.siteMenu()->isVisible());
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        QVERIFY(f.categoryMenu()->isHidden());
        QVERIFY(f.siteMenu()->isHidden());
        // Closing hides the menus and nothing more: mode and captions stay as the category set
        // them.
        QCOMPARE(config::入口模式, 2);
        QCOMPARE(f.site(1)->text(), u"网易博客"_s);
    }

    // These controls lie inside or beside the boxes that close the menus. A QLabel ignores a mouse
    // press, and Qt then passes it to the parent, so a box must tell a press on itself from one
    // that came up from a child.
    void pressOnAControlInsideDoesNotClose_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("radio button") << u"外形框搜索单选"_s;
        QTest::newRow("label in a panel") << u"外形框电影标签"_s;
        QTest::newRow("tools button") << u"按钮1"_s;
        QTest::newRow("keyword box") << u"编辑框_搜索"_s;
        QTest::newRow("top-bar label") << u"标签1"_s;
        QTest::newRow("train-times bar") << u"外形框列车查询"_s;
        QTest::newRow("station box") << u"编辑框2"_s;
    }
    void pressOnAControlInsideDoesNotClose()
    {
        QFETCH(QString, control);
        MainWindowFixture f;
        // Shows the train-times bar first, so that the rows naming the bar and its station box
        // press visible controls.
        f.click(u"按钮1"_s);
        f.openBoth(u"超级按钮空间入口"_s);
        // Sent straight to the control: the menus overlap some of them on the screen.
        QTest::mousePress(f.get(control), Qt::LeftButton, {}, {2, 2});
        QTest::mouseRelease(f.get(control), Qt::LeftButton, {}, {2, 2});
        QVERIFY(f.categoryMenu()->isVisible());
        QVERIFY(f.siteMenu()->isVisible());
    }

    // The top-bar buttons that open a page also close both menus, in contrast to the site buttons.
    // The menus are opened again in between so that each button is tested on its own.
    void makerPagesOpenAndCloseTheMenus()
    {
        MainWindowFixture f;
        f.openBoth(u"超级按钮空间入口"_s);
        f.click(u"按钮Kestrune官网"_s);
        QVERIFY(f.categoryMenu()->isHidden());
        QVERIFY(f.siteMenu()->isHidden());
        f.openBoth(u"超级按钮空间入口"_s);
        f.click(u"按钮更新"_s);
        QVERIFY(f.categoryMenu()->isHidden());
        QVERIFY(f.siteMenu()->isHidden());
        QCOMPARE(os_->opened, (QStringList{links::makerHomePage(), links::makerUpdatePage()}));
        QVERIFY(os_->messages.isEmpty());
        // Still the number of the spaces category: closing by these buttons does not reset the
        // mode.
        QCOMPARE(config::入口模式, 1);
    }

    void trainBarShowsOverTheTopBarAndHides()
    {
        MainWindowFixture f;
        auto* bar = f.get<ShapeBox>(u"外形框列车查询"_s);
        // Filled in before the bar is first shown, to prove that neither showing nor hiding it
        // clears the stations.
        f.get<QLineEdit>(u"编辑框2"_s)->setText(u"上海"_s);
        f.click(u"按钮1"_s);
        QVERIFY(bar->isVisible());
        // Over 按钮Kestrune官网 at (7..71, 9..33) of the client area.
        QVERIFY(bar->isAncestorOf(f.topmostAt({40, 30})) || f.topmostAt({40, 30}) == bar);
        // A second click on the tools button keeps the bar open; it is no toggle. Hiding is left
        // to 超级按钮1.
        f.click(u"按钮1"_s);
        QVERIFY(bar->isVisible());
        f.click(u"超级按钮1"_s);
        QVERIFY(bar->isHidden());
        f.click(u"按钮1"_s);
        QVERIFY(bar->isVisible());
        QCOMPARE(f.get<QLineEdit>(u"编辑框2"_s)->text(), u"上海"_s);
        QVERIFY(os_->opened.isEmpty());
    }

    // Follows the default flag of the query button: a change in the start box sets it, a query
    // clears it, and showing or hiding the bar does not touch it.
    void trainQueryOpensTheComposedPageAndClearsTheFlag()
    {
        MainWindowFixture f;
        auto* start = f.get<QLineEdit>(u"编辑框1"_s);
        auto* end = f.get<QLineEdit>(u"编辑框2"_s);
        f.click(u"按钮1"_s);
        // The end station is typed first because it does not set the flag; after the start station
        // this could no longer be seen.
        type(end, u"上海 & 南"_s);
        QVERIFY(!f.query()->isDefault());
        type(start, u"北"_s);
        QVERIFY(f.query()->isDefault());
        // The flag stays while the bar is hidden, until a query.
        f.click(u"超级按钮1"_s);
        QVERIFY(f.query()->isDefault());
        f.click(u"按钮1"_s);
        f.click(u"按钮列车查询"_s);
        QCOMPARE(os_->opened, QStringList{links::trainQueryPage(u"北"_s, u"上海 & 南"_s)});
        // Chinese text goes into the address as it is, while the blanks and the ampersand are
        // escaped, so " & " becomes %20%26%20.
        QVERIFY(os_->opened.first().endsWith(u"?txtChuFa=北&txtDaoDa=上海%20%26%20南"_s));
        QVERIFY(!f.query()->isDefault());
        QVERIFY(f.get(u"外形框列车查询"_s)->isVisible());
        QCOMPARE(start->text(), u"北"_s);
        QCOMPARE(end->text(), u"上海 & 南"_s);
        // Deleting is a change too; empty stations still query.
        start->clear();
        QVERIFY(f.query()->isDefault());
        end->clear();
        // With both boxes empty the query still opens a page, whose two parameters are present
        // without values.
        f.query()->click();
        QVERIFY(os_->opened.last().endsWith(u"/chaxun/result.asp?txtChuFa=&txtDaoDa="_s));
        QVERIFY(!f.query()->isDefault());
    }

    // Opens the window once, checks it in full, then clicks both buttons while it is open and
    // expects messages but no change to the window.
    void airTicketWindowOnceAtATime()
    {
        MainWindowFixture f;
        f.click(u"按钮机票查询"_s);
        links::TicketWindow* window = links::TicketWindow::loaded();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        // Without a parent the window is independent of the main window, so destroying the fixture
        // does not remove it; cleanup() has to.
        QVERIFY(!window->parentWidget());
        QVERIFY(!window->isModal());
        QCOMPARE(window->objectName(), u"窗口机票查询"_s);
        QCOMPARE(window->windowTitle(), u"Kestrune软件--浏览窗口-机票咨询"_s);
        QCOMPARE(window->pos(), QPoint(50, 50));
        QCOMPARE(window->size(), QSize(767, 564));
        // Equal minimum and maximum sizes mean that the user cannot resize the window, which keeps
        // the browser's crop below valid.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        auto* browser = window->findChild<platform::BrowserControl*>(u"超文本浏览框1"_s);
        QCOMPARE(browser, window->browser());
        // The browser is larger than its window and shifted up and left, so the window shows only
        // a part of it: columns 34..800 and rows 229..792.
        QCOMPARE(browser->geometry(), QRect(-34, -229, 848, 1056));
        QCOMPARE(browser->address(), links::airTicketPage());
        // The page is loaded into the browser control and must not also be opened through the
        // recorder.
        QVERIFY(os_->opened.isEmpty());

        // Each button has its own text, whichever page is open; the open window stays as it is.
        f.click(u"按钮机票查询"_s);
        f.click(u"按钮网页杀毒"_s);
        QCOMPARE(os_->messages.size(), 2);
        QCOMPARE(os_->messages[0].text, u"检测到您的浏览窗口已开启！请先关闭！"_s);
        QCOMPARE(os_->messages[1].text, u"检测到您的窗口浏览窗口已开启！请先关闭！"_s);
        for (const auto& m : std::as_const(os_->messages)) {
            QCOMPARE(m.icon, platform::kIconStop);
            QCOMPARE(m.title, u"提示"_s);
        }
        QCOMPARE(links::TicketWindow::loaded(), window);
        QCOMPARE(browser->address(), links::airTicketPage());
        QCOMPARE(window->size(), QSize(767, 564));
        int windows = 0;
        // Counts hidden top-level windows too, so a second window that was created but never shown
        // would be found.
        for (QWidget* w : QApplication::topLevelWidgets())
            windows += w->objectName() == u"窗口机票查询"_s;
        QCOMPARE(windows, 1);
    }

    // Both buttons use the same window class, and this one gives it another size and crop: columns
    // 40..585 and rows 1..466 of the browser show. The title is the same for both pages.
    void virusScanResizesThenAirTicketsStartFromTheStoredRecord()
    {
        MainWindowFixture f;
        f.click(u"按钮网页杀毒"_s);
        links::TicketWindow* window = links::TicketWindow::loaded();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), u"Kestrune软件--浏览窗口-机票咨询"_s);
        QCOMPARE(window->pos(), QPoint(50, 50));
        QCOMPARE(window->size(), QSize(546, 466));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->browser()->geometry(), QRect(-40, -1, 632, 472));
        QCOMPARE(window->browser()->address(), links::virusScanPage());
        f.click(u"按钮机票查询"_s);
        QCOMPARE(os_->messages.size(), 1);
        QCOMPARE(os_->messages[0].text, u"检测到您的浏览窗口已开启！请先关闭！"_s);

        // The new window must come up with the air-ticket size again; nothing of the virus-scan
        // layout may carry over from the closed one.
        closeTicketWindows();
        f.click(u"按钮机票查询"_s);
        window = links::TicketWindow::loaded();
        QVERIFY(window);
        QCOMPARE(window->size(), QSize(767, 564));
        QCOMPARE(window->browser()->geometry(), QRect(-34, -229, 848, 1056));
        // Still the one message from before: once the window is closed, the button opens a new one
        // without complaint.
        QCOMPARE(os_->messages.size(), 1);
    }

    void closeMenusForOtherFolders()
    {
        {
            // Destroyed at the end of this block with its menus open. The closeMenus() call after
            // it would crash on a menu pointer that was kept past that point.
            MainWindowFixture gone;
            gone.openBoth(u"超级按钮空间应用"_s);
        }
        // The menus of a window that is gone are left alone.
        links::closeMenus();
        MainWindowFixture f;
        f.openBoth(u"超级按钮空间应用"_s);
        links::closeMenus();
        QVERIFY(f.categoryMenu()->isHidden());
        QVERIFY(f.siteMenu()->isHidden());
        QCOMPARE(config::入口模式, 4);
        // The site's own hidden state, not that of its menu: closing leaves the last category's
        // choice of sites in place.
        QVERIFY(f.site(3)->isHidden());
    }
};

// Creates the QApplication that widgets need before the tests run.
QTEST_MAIN(TestLinks)
#include "test_links.moc"
