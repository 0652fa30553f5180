// The browser control on the real engine plugin, offscreen.
#include "platform/browser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Starts from the folder of the executable, so the working directory does not matter.
// applicationDirPath() needs the application object, hence the call from init() and not from a
// static value.
QString builtPlugin()
{
    // Test executables sit in tests/ of the build folder; the plugin is built into bin/plugins.
    return QDir(QCoreApplication::applicationDirPath() + u"/../bin/plugins"_s).absoluteFilePath(u"browser_engine"_s);
}

// Returns the page's file address, or an empty string if the file cannot be opened. The file is
// closed when the function returns, so the content is complete on disk before a test loads it.
QString writePage(const QTemporaryDir& dir, const QString& name, const QByteArray& body)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(body);
    return QUrl::fromLocalFile(file.fileName()).toString();
}

} // namespace

// Each test sets an address, shows the control and counts loadFinished signals through a
// QSignalSpy; the signal's argument tells success from failure.
class TestBrowser : public QObject {
    Q_OBJECT
private slots:
    // Repeated before each test because withoutThePluginTheControlKeepsItsAddress points the path
    // elsewhere.
    void init() { platform::BrowserControl::setEnginePath(builtPlugin()); }

    void engineWaitsForShowThenLoadsTheAddress()
    {
        QTemporaryDir dir;
        const QString first = writePage(dir, u"first.html"_s, "<html><body>first</body></html>");
        const QString second = writePage(dir, u"第二页.html"_s, "<html><body>second</body></html>");

        QWidget window;
        window.resize(300, 200);
        auto* browser = new platform::BrowserControl(&window);
        browser->setGeometry(-20, -10, 340, 260);
        // Connected before the first address is set, so that no signal can be missed.
        QSignalSpy finished(browser, &platform::BrowserControl::loadFinished);
        browser->setAddress(first);
        QVERIFY(!browser->engineLoaded());
        QCOMPARE(browser->address(), first);

        window.show();
        // Checked without waiting: the engine must be there as soon as show() returns, though the
        // page itself takes longer.
        QVERIFY(browser->engineLoaded());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QCOMPARE(finished.at(0).at(0).toBool(), true);

        // A new address on a shown control loads at once; the view follows the control's size.
        browser->setAddress(second);
        QCOMPARE(browser->address(), second);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 60000);
        QCOMPARE(finished.at(1).at(0).toBool(), true);
        browser->resize(400, 300);
        QWidget* view = browser->findChild<QWidget*>();
        QVERIFY(view);
        QCOMPARE(view->geometry(), QRect(0, 0, 400, 300));
    }

    // The file is never written, so the load must end with one signal carrying false and not stay
    // silent.
    void unreachablePageReportsFailure()
    {
        QTemporaryDir dir;
        platform::BrowserControl browser;
        QSignalSpy finished(&browser, &platform::BrowserControl::loadFinished);
        browser.setAddress(QUrl::fromLocalFile(dir.filePath(u"missing.html"_s)).toString());
        browser.resize(200, 100);
        browser.show();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
    }

    void withoutThePluginTheControlKeepsItsAddress()
    {
        QTemporaryDir dir;
        platform::BrowserControl::setEnginePath(dir.filePath(u"plugins/browser_engine"_s));
        platform::BrowserControl browser;
        QSignalSpy finished(&browser, &platform::BrowserControl::loadFinished);
        browser.setAddress(u"http://www.ip138.com/jb.htm"_s);
        browser.resize(200, 100);
        browser.show();
        QVERIFY(!browser.engineLoaded());
        browser.setAddress(u"http://www.duba.net/shadu/onlinescan/main.html"_s);
        QCOMPARE(browser.address(), u"http://www.duba.net/shadu/onlinescan/main.html"_s);
        // Lets pending events run, so that a late signal would still be counted.
        QTest::qWait(50);
        QCOMPARE(finished.count(), 0);
        QVERIFY(browser.findChildren<QWidget*>().isEmpty());
    }
};

int main(int argc, char* argv[])
{
    // As the program's own start does: the engine needs shared GL contexts, and no sandbox as root.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Made after the settings above, since Qt reads the shared-context attribute while the
    // application is constructed.
    QApplication app(argc, argv);
    TestBrowser test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_links_browser.moc"
