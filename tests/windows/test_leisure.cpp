#include "config/config_file.h"
#include "config/hosts.h"
#include "links/links.h"
#include "platform/browser.h"
#include "platform/recording_os.h"
#include "platform/runtime.h"
#include "platform/widgets/shape_box.h"
#include "windows/feedback_window.h"
#include "windows/game_window.h"
#include "windows/leisure_picture_box.h"
#include "windows/leisure_window.h"
#include "windows/music_window.h"
#include "windows/window_loaders.h"
#include "windows/windows.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <functional>

using namespace Qt::StringLiterals;
using windows::FeedbackWindow;
using windows::GameWindow;
using windows::LeisureWindow;
using windows::MusicWindow;
using config::写配置项;
using config::读配置项;

namespace {

const QString kTip = u"第一次打开需要2-4分钟加载！具体时间因网速而议。"_s;

// Lets a test look at the program's state while the tip is up, as the user would see it.
class WatchingOs : public platform::RecordingOs {
public:
    std::function<void()> onMessage;
    void messageBox(const QString& text, int icon, const QString& title) override
    {
        if (onMessage)
            onMessage();
        RecordingOs::messageBox(text, icon, title);
    }
};

// Stands in for the main window: the top bar and the link menus of the links folder, with the
// two buttons connected as the main window connects them.
class FakeMain : public QWidget {
public:
    FakeMain()
    {
        setObjectName(u"窗口主界面"_s);
        resize(452, 241);
        links::install(this, {});
        leisure = findChild<QPushButton*>(u"按钮休闲娱乐"_s);
        feedback = findChild<QPushButton*>(u"按钮用户反馈"_s);
        categories = findChild<platform::ShapeBox*>(u"外形框空间入口"_s);
        sites = findChild<platform::ShapeBox*>(u"外形框空间入口应用"_s);
        windows::install({leisure, feedback, nullptr});
    }
    QPushButton* leisure;
    QPushButton* feedback;
    platform::ShapeBox* categories;
    platform::ShapeBox* sites;
};

template <class W>
QList<W*> openWindows()
{
    // A closed window is deleted later; what is still pending deletion is not open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<W*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<W*>(w))
            out << window;
    return out;
}

template <class W>
W* theWindow()
{
    const QList<W*> all = openWindows<W>();
    return all.size() == 1 ? all.first() : nullptr;
}

platform::BrowserControl* browserOf(QWidget* window)
{
    return window ? window->findChild<platform::BrowserControl*>(u"超文本浏览框1"_s) : nullptr;
}

bool onTop(QWidget* window) { return window && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

QString gameAddress(int n, const QString& path)
{
    return u"http://"_s + config::host(u"game"_s + QString::number(n)) + u":8080"_s + path;
}

} // namespace

class TestLeisure : public QObject {
    Q_OBJECT
    WatchingOs os_;
    QTemporaryDir dir_;
    FakeMain* main_ = nullptr;

    LeisureWindow* openLeisure()
    {
        main_->leisure->click();
        return theWindow<LeisureWindow>();
    }
    windows::PictureBox* box(LeisureWindow* leisure, int n)
    {
        return leisure->findChild<windows::PictureBox*>(u"图片框"_s + QString::number(n));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        os_.folder = dir_.path();
        main_ = new FakeMain;
        platform::setStartWindow(main_);
        main_->show();
    }

    void cleanupTestCase() { delete main_; }

    void init()
    {
        QFile::remove(config::configPath());
        os_.messages.clear();
        os_.onMessage = nullptr;
        main_->setWindowState(Qt::WindowNoState);
    }

    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<LeisureWindow*>(w) || qobject_cast<GameWindow*>(w) || qobject_cast<MusicWindow*>(w)
                || qobject_cast<FeedbackWindow*>(w))
                w->close();
        QCOMPARE(openWindows<LeisureWindow>().size() + openWindows<GameWindow>().size()
                     + openWindows<MusicWindow>().size() + openWindows<FeedbackWindow>().size(),
                 0);
    }

    void leisureFormPlacesEveryControl_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        const struct {
            int n;
            QRect box;
            QRect label;
            const char16_t* text;
        } rows[] = {
            {1, {2, 0, 72, 48}, {8, 47, 56, 16}, u"植物僵尸"},
            {2, {70, -1, 72, 47}, {77, 44, 64, 16}, u"二战前线"},
            {3, {138, 0, 72, 48}, {139, 43, 64, 16}, u"地下载DNF"},
            {4, {206, 0, 72, 48}, {213, 42, 64, 16}, u"火娃冰娃"},
            {5, {275, 0, 72, 48}, {288, 43, 48, 16}, u"合金弹头"},
            {6, {2, 71, 72, 40}, {17, 118, 31, 16}, u"赛车"},
            {7, {72, 72, 72, 40}, {77, 118, 56, 16}, u"拳王1.4"},
            {8, {136, 72, 72, 40}, {136, 112, 64, 16}, u"水果连连看"},
            {9, {205, 72, 72, 40}, {208, 112, 64, 13}, u"大鱼吃小鱼"},
            {10, {273, 72, 72, 40}, {280, 112, 56, 16}, u"打屁股"},
        };
        for (const auto& r : rows) {
            const QString n = QString::number(r.n);
            QTest::addRow("图片框%d", r.n) << u"图片框"_s + n << r.box << QString();
            QTest::addRow("标签%d", r.n) << u"标签"_s + n << r.label << QString::fromUtf16(r.text);
        }
        QTest::newRow("按钮流行音乐") << u"按钮流行音乐"_s << QRect(2, 138, 342, 24) << u"流行音乐"_s;
    }
    void leisureFormPlacesEveryControl()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        LeisureWindow* leisure = openLeisure();
        QVERIFY(leisure);
        QCOMPARE(leisure->objectName(), u"窗口休闲娱乐"_s);
        QCOMPARE(leisure->windowTitle(), u"休闲娱乐"_s);
        QCOMPARE(leisure->size(), QSize(350, 187));
        QCOMPARE(leisure->minimumSize(), leisure->maximumSize());
        QVERIFY(onTop(leisure));
        QVERIFY(!leisure->parentWidget());
        QVERIFY(!leisure->isModal());

        QWidget* control = leisure->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget(), leisure);
        QCOMPARE(control->geometry(), geometry);
        QVERIFY(control->isVisible());
        if (!text.isEmpty()) {
            const auto* button = qobject_cast<QPushButton*>(control);
            QCOMPARE(button ? button->text() : qobject_cast<QLabel*>(control)->text(), text);
        }
    }

    void picturesInTheStoredFormats_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1") << 1 << "jpeg"_ba << QSize(68, 42);
        QTest::newRow("2") << 2 << "jpeg"_ba << QSize(68, 42);
        for (int n = 3; n <= 10; ++n)
            QTest::addRow("%d", n) << n << "bmp"_ba << (n == 7 ? QSize(68, 48) : QSize(68, 42));
    }
    void picturesInTheStoredFormats()
    {
        QFETCH(int, n);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QFile file(u":/leisure/picture%1.%2"_s.arg(n).arg(format == "jpeg" ? u"jpg"_s : u"bmp"_s));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray bytes = file.readAll();
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        QCOMPARE(reader.format(), format);
        const QImage image = reader.read();
        QCOMPARE(image.size(), size);
        if (format == "bmp") {
            // BITMAPINFOHEADER: 24 bits a pixel, no compression, rows padded to 4 bytes.
            const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
            const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
            QCOMPARE(bytes.left(2), "BM"_ba);
            QCOMPARE(u32(14), 40u);
            QCOMPARE(u16(28), 24);
            QCOMPARE(u32(30), 0u);
            QCOMPARE(qsizetype(u32(2)), bytes.size());
            QCOMPARE(bytes.size(), 54 + ((size.width() * 3 + 3) / 4 * 4) * size.height());
        } else {
            QVERIFY(!image.isGrayscale());
        }

        LeisureWindow* leisure = openLeisure();
        QVERIFY(leisure);
        QCOMPARE(box(leisure, n)->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 image.convertToFormat(QImage::Format_RGB32));
    }

    void pressingAPictureStoresItsNumberAndOpensThatGame_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("path");
        QTest::newRow("1") << 1 << u"Kestrune软件-娱乐休闲-植物僵尸"_s << u"/4399swf/upload_swf/ftp/20090929/1/pvz_9_15.swf"_s;
        QTest::newRow("2") << 2 << u"Kestrune软件-娱乐休闲-二战前线2无敌版"_s
                           << u"/4399swf/upload_swf/ftp/20100501/commando2super/play888.swf"_s;
        QTest::newRow("3") << 3 << u"Kestrune软件-娱乐休闲-地下城DNF"_s << u"/4399swf/upload_swf/ftp/20080212wen/1.swf"_s;
        QTest::newRow("4") << 4 << u"Kestrune软件-娱乐休闲-火娃冰娃"_s << u"/4399swf/upload_swf/ftp/20100514/1.swf"_s;
        QTest::newRow("5") << 5 << u"Kestrune软件-娱乐休闲-合金弹头"_s << u"/4399swf/upload_swf/ftp/20100325/1.swf"_s;
        QTest::newRow("6") << 6 << u"Kestrune软件-娱乐休闲-赛车"_s << u"/4399swf/upload_swf/ftp/20100528wen/18.swf"_s;
        QTest::newRow("7") << 7 << u"Kestrune软件-娱乐休闲-拳王1.4"_s << u"/4399swf/upload_swf/ftp2/haibo/20101203/1/41.swf"_s;
        QTest::newRow("8") << 8 << u"Kestrune软件-娱乐休闲-水果连连看"_s << u"/4399swf/upload_swf/ftp/20090513wen/29.swf"_s;
        QTest::newRow("9") << 9 << u"Kestrune软件-娱乐休闲-大鱼吃小鱼"_s << u"/4399swf/upload_swf/ftp/20100427/6.swf"_s;
        QTest::newRow("10") << 10 << u"Kestrune软件-娱乐休闲-打屁股"_s
                            << u"/4399swf/upload_swf/ftp2/hanbao/20101203/1/17.swf"_s;
    }
    void pressingAPictureStoresItsNumberAndOpensThatGame()
    {
        QFETCH(int, n);
        QFETCH(QString, caption);
        QFETCH(QString, path);
        写配置项(u"提示"_s, u"是否提示"_s, u"4"_s);
        写配置项(u"游戏"_s, u"地址"_s, u"3"_s);
        LeisureWindow* leisure = openLeisure();
        QVERIFY(leisure);

        QTest::mousePress(box(leisure, n), Qt::LeftButton, {}, QPoint(30, 20));
        // Open on the press already, before any release.
        QCOMPARE(读配置项(u"游戏"_s, u"地址"_s), QString::number(n));
        GameWindow* game = theWindow<GameWindow>();
        QVERIFY(game);
        QCOMPARE(game->objectName(), u"窗口游戏浏览"_s);
        QCOMPARE(game->windowTitle(), caption);
        QVERIFY(!config::host(u"game"_s + QString::number(n)).isEmpty());
        QCOMPARE(browserOf(game)->address(), gameAddress(n, path));
        QVERIFY(game->isVisible());
        QVERIFY(onTop(game));
        QVERIFY(!game->parentWidget());
        QVERIFY(os_.messages.isEmpty());
        QTest::mouseRelease(box(leisure, n), Qt::LeftButton, {}, QPoint(30, 20));
        QCOMPARE(theWindow<LeisureWindow>(), leisure);
        QVERIFY(leisure->isVisible());
    }

    void firstOpeningShowsTheTipOnceThenNeverAgain()
    {
        bool sawEmptyWindow = false;
        os_.onMessage = [&] {
            // The tip comes before the page and the caption, and before "4" is stored.
            const QList<GameWindow*> games = openWindows<GameWindow>();
            sawEmptyWindow = games.size() == 1 && games[0]->windowTitle().isEmpty()
                             && browserOf(games[0])->address().isEmpty()
                             && 读配置项(u"提示"_s, u"是否提示"_s).isEmpty() && 读配置项(u"游戏"_s, u"地址"_s) == u"7"_s;
        };
        QVERIFY(!QFile::exists(config::configPath()));
        LeisureWindow* leisure = openLeisure();
        QTest::mousePress(box(leisure, 7), Qt::LeftButton);

        QCOMPARE(os_.messages.size(), 1);
        QCOMPARE(os_.messages[0].text, kTip);
        QCOMPARE(os_.messages[0].icon, 64);
        QCOMPARE(os_.messages[0].title, u"友情提示"_s);
        QVERIFY(sawEmptyWindow);
        QCOMPARE(读配置项(u"提示"_s, u"是否提示"_s), u"4"_s);
        QCOMPARE(读配置项(u"游戏"_s, u"地址"_s), u"7"_s);
        GameWindow* first = theWindow<GameWindow>();
        QVERIFY(first);
        QCOMPARE(first->windowTitle(), u"Kestrune软件-娱乐休闲-拳王1.4"_s);
        QVERIFY(onTop(first));

        // Another picture while a game is open: the open game window makes way for the new game.
        const QPointer<GameWindow> old = first;
        QTest::mousePress(box(leisure, 3), Qt::LeftButton);
        QCOMPARE(os_.messages.size(), 1);
        GameWindow* second = theWindow<GameWindow>();
        QVERIFY(second);
        QVERIFY(!old);
        QCOMPARE(second->windowTitle(), u"Kestrune软件-娱乐休闲-地下城DNF"_s);

        // Closed and opened again: still no tip.
        second->close();
        QTest::mousePress(box(leisure, 3), Qt::LeftButton);
        QVERIFY(theWindow<GameWindow>());
        QCOMPARE(os_.messages.size(), 1);
    }

    void tipUnlessTheFlagIsExactlyFour_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("tip");
        QTest::newRow("no key") << "[游戏]\r\n地址=1\r\n"_ba << true;
        QTest::newRow("empty") << "[提示]\r\n是否提示=\r\n"_ba << true;
        QTest::newRow("1") << "[提示]\r\n是否提示=1\r\n"_ba << true;
        QTest::newRow("真") << "[提示]\r\n是否提示=真\r\n"_ba << true;
        QTest::newRow("44") << "[提示]\r\n是否提示=44\r\n"_ba << true;
        QTest::newRow("04") << "[提示]\r\n是否提示=04\r\n"_ba << true;
        QTest::newRow("4") << "[提示]\r\n是否提示=4\r\n"_ba << false;
    }
    void tipUnlessTheFlagIsExactlyFour()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, tip);
        QFile f(config::configPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(config::toGbk(QString::fromUtf8(ini)));
        f.close();
        windows::载入窗口游戏浏览();
        QCOMPARE(os_.messages.size(), tip ? 1 : 0);
        QCOMPARE(读配置项(u"提示"_s, u"是否提示"_s), u"4"_s);
        QVERIFY(onTop(theWindow<GameWindow>()));
    }

    void gameNumberMatchesExactly_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("row");
        QTest::newRow("1") << u"1"_s << 1;
        QTest::newRow("10") << u"10"_s << 10;
        QTest::newRow("01") << u"01"_s << 0;
        QTest::newRow("11") << u"11"_s << 0;
        QTest::newRow("0") << u"0"_s << 0;
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("-1") << u"-1"_s << 0;
        QTest::newRow("1.0") << u"1.0"_s << 0;
        QTest::newRow("text") << u"拳王"_s << 0;
    }
    void gameNumberMatchesExactly()
    {
        QFETCH(QString, stored);
        QFETCH(int, row);
        写配置项(u"提示"_s, u"是否提示"_s, u"4"_s);
        if (!stored.isEmpty())
            写配置项(u"游戏"_s, u"地址"_s, stored);
        GameWindow* game = windows::载入窗口游戏浏览();
        QVERIFY(game);
        if (row == 1) {
            QCOMPARE(game->windowTitle(), u"Kestrune软件-娱乐休闲-植物僵尸"_s);
            QCOMPARE(browserOf(game)->address(), gameAddress(1, u"/4399swf/upload_swf/ftp/20090929/1/pvz_9_15.swf"_s));
        } else if (row == 10) {
            QCOMPARE(game->windowTitle(), u"Kestrune软件-娱乐休闲-打屁股"_s);
            QCOMPARE(browserOf(game)->address(),
                     gameAddress(10, u"/4399swf/upload_swf/ftp2/hanbao/20101203/1/17.swf"_s));
        } else {
            QCOMPARE(game->windowTitle(), QString());
            QCOMPARE(browserOf(game)->address(), QString());
        }
        QVERIFY(game->isVisible());
        QVERIFY(os_.messages.isEmpty());
    }

    void gameBrowserFollowsTheWindowSize_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("browser");
        QTest::newRow("larger") << QSize(900, 700) << QSize(900, 680);
        QTest::newRow("smaller") << QSize(300, 200) << QSize(300, 180);
        QTest::newRow("21 high") << QSize(400, 21) << QSize(400, 1);
        QTest::newRow("lower than 20") << QSize(400, 12) << QSize(400, 0);
    }
    void gameBrowserFollowsTheWindowSize()
    {
        QFETCH(QSize, window);
        QFETCH(QSize, browser);
        写配置项(u"提示"_s, u"是否提示"_s, u"4"_s);
        GameWindow* game = windows::载入窗口游戏浏览();
        platform::BrowserControl* view = browserOf(game);
        QVERIFY(view);
        // Shown at the form's size, the browser already follows it.
        QCOMPARE(game->size(), QSize(652, 500));
        QCOMPARE(view->geometry(), QRect(0, 0, 652, 480));
        QVERIFY(game->minimumSize() != game->maximumSize());

        game->resize(window);
        QCOMPARE(game->size(), window);
        QCOMPARE(view->geometry(), QRect(QPoint(0, 0), browser));
    }

    void rightPressAndLabelsDoNothing()
    {
        写配置项(u"游戏"_s, u"地址"_s, u"5"_s);
        LeisureWindow* leisure = openLeisure();
        QTest::mousePress(box(leisure, 2), Qt::RightButton);
        QTest::mouseClick(box(leisure, 2), Qt::MiddleButton);
        for (int n = 1; n <= 10; ++n)
            QTest::mouseClick(leisure->findChild<QLabel*>(u"标签"_s + QString::number(n)), Qt::LeftButton);
        // 标签2 lies over the bottom of 图片框2: a press there reaches the label, not the picture.
        QTest::mousePress(leisure, Qt::LeftButton, {}, QPoint(100, 45));
        QCOMPARE(读配置项(u"游戏"_s, u"地址"_s), u"5"_s);
        QVERIFY(openWindows<GameWindow>().isEmpty());
        QVERIFY(os_.messages.isEmpty());
    }

    void musicAndFeedbackWindows_data()
    {
        QTest::addColumn<bool>("music");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("browser");
        QTest::addColumn<QString>("address");
        QTest::newRow("music") << true << u"窗口音乐"_s << u"Kestrune音乐是您茶余饭后的好去处！（每日更新网络新歌）"_s
                               << QSize(580, 547) << QRect(-216, -64, 1024, 768)
                               << u"http://"_s + config::host(u"music_widget"_s) + u"/html/widget_music.htm"_s;
        QTest::newRow("feedback") << false << u"窗口用户反馈"_s << u"Kestrune软件工作室欢迎用户反馈信息"_s
                                  << QSize(508, 416) << QRect(-12, -4, 516, 392) << config::address(u"feedback_chat"_s);
    }
    void musicAndFeedbackWindows()
    {
        QFETCH(bool, music);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(QRect, browser);
        QFETCH(QString, address);
        QVERIFY(!address.startsWith(u"http:///"_s) && address.startsWith(u"http://"_s));
        if (music)
            openLeisure()->findChild<QPushButton*>(u"按钮流行音乐"_s)->click();
        else
            main_->feedback->click();
        QWidget* window = music ? static_cast<QWidget*>(theWindow<MusicWindow>()) : theWindow<FeedbackWindow>();
        QVERIFY(window);
        QCOMPARE(window->objectName(), name);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->size(), size);
        QCOMPARE(window->minimumSize(), size);
        QCOMPARE(window->maximumSize(), size);
        QVERIFY(window->isVisible());
        QVERIFY(onTop(window));
        QVERIFY(!window->parentWidget());
        QCOMPARE(browserOf(window)->geometry(), browser);
        QCOMPARE(browserOf(window)->address(), address);
        if (music)
            QVERIFY(theWindow<LeisureWindow>()->isVisible());
    }

    void secondLoadBringsTheOpenWindowBack()
    {
        LeisureWindow* leisure = openLeisure();
        QVERIFY(leisure);
        leisure->setWindowState(Qt::WindowMinimized);
        main_->leisure->click();
        QCOMPARE(theWindow<LeisureWindow>(), leisure);
        QVERIFY(!leisure->isMinimized());

        QPushButton* musicButton = leisure->findChild<QPushButton*>(u"按钮流行音乐"_s);
        musicButton->click();
        MusicWindow* music = theWindow<MusicWindow>();
        musicButton->click();
        QCOMPARE(theWindow<MusicWindow>(), music);

        main_->feedback->click();
        FeedbackWindow* feedback = theWindow<FeedbackWindow>();
        main_->feedback->click();
        QCOMPARE(theWindow<FeedbackWindow>(), feedback);

        // Closed by the user, it comes back from its form.
        const QPointer<LeisureWindow> closed = leisure;
        leisure->close();
        QVERIFY(openWindows<LeisureWindow>().isEmpty());
        QVERIFY(!closed);
        QVERIFY(openLeisure());
    }

    void leisureTakesTheMainWindowStateOnce_data()
    {
        QTest::addColumn<Qt::WindowState>("mainState");
        QTest::newRow("normal") << Qt::WindowNoState;
        QTest::newRow("minimised") << Qt::WindowMinimized;
    }
    void leisureTakesTheMainWindowStateOnce()
    {
        QFETCH(Qt::WindowState, mainState);
        main_->setWindowState(mainState);
        LeisureWindow* leisure = openLeisure();
        QVERIFY(leisure);
        QCOMPARE(leisure->isMinimized(), mainState == Qt::WindowMinimized);
        QVERIFY(onTop(leisure));

        main_->setWindowState(mainState == Qt::WindowMinimized ? Qt::WindowNoState : Qt::WindowMinimized);
        QCOMPARE(leisure->isMinimized(), mainState == Qt::WindowMinimized);
    }

    void topBarButtonsCloseBothLinkMenus_data()
    {
        QTest::addColumn<bool>("leisureButton");
        QTest::addColumn<bool>("categoriesShown");
        QTest::addColumn<bool>("sitesShown");
        for (bool leisure : {true, false}) {
            const char* b = leisure ? "休闲娱乐" : "用户反馈";
            QTest::addRow("%s, both menus open", b) << leisure << true << true;
            QTest::addRow("%s, category menu open", b) << leisure << true << false;
            QTest::addRow("%s, no menu open", b) << leisure << false << false;
        }
    }
    void topBarButtonsCloseBothLinkMenus()
    {
        QFETCH(bool, leisureButton);
        QFETCH(bool, categoriesShown);
        QFETCH(bool, sitesShown);
        main_->categories->setVisible(categoriesShown);
        main_->sites->setVisible(sitesShown);
        const QPoint categoriesAt = main_->categories->pos();

        // Which menu hid when, and whether the window was there yet.
        QStringList seen;
        struct Watch : QObject {
            std::function<void(QObject*)> onHide;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::Hide)
                    onHide(o);
                return false;
            }
        } watch;
        watch.onHide = [&](QObject* menu) {
            const bool windowThere = leisureButton ? !openWindows<LeisureWindow>().isEmpty()
                                                   : !openWindows<FeedbackWindow>().isEmpty();
            seen << menu->objectName() + (windowThere ? u" after"_s : u" before"_s);
        };
        main_->categories->installEventFilter(&watch);
        main_->sites->installEventFilter(&watch);

        (leisureButton ? main_->leisure : main_->feedback)->click();
        main_->categories->removeEventFilter(&watch);
        main_->sites->removeEventFilter(&watch);

        QVERIFY(main_->categories->isHidden());
        QVERIFY(main_->sites->isHidden());
        QCOMPARE(main_->categories->pos(), categoriesAt);
        QVERIFY(leisureButton ? theWindow<LeisureWindow>() != nullptr : theWindow<FeedbackWindow>() != nullptr);
        QStringList expected;
        const QString when = leisureButton ? u" after"_s : u" before"_s;
        if (categoriesShown)
            expected << u"外形框空间入口"_s + when;
        if (sitesShown)
            expected << u"外形框空间入口应用"_s + when;
        QCOMPARE(seen, expected);
    }

    void installToleratesMissingButtons()
    {
        windows::install({});
        QVERIFY(openWindows<LeisureWindow>().isEmpty());
    }
};

QTEST_MAIN(TestLeisure)
#include "test_leisure.moc"
