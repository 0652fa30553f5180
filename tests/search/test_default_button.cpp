// Enter in a plain window clicks the flagged button nearest to the focus.
#include "platform/default_button.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Shaped like the main window: a keyword box on the client area, a panel with its search button and
// a radio button, and a bar inside a frame with its own edit box and query button.
struct Fixture {
    // Members are built in the order of their declaration, so a parent has to stand above its
    // children. The window is held by value and deletes the other widgets through Qt's parent
    // links.
    QWidget window;
    QWidget* client = new QWidget(&window);
    QLineEdit* keyword = new QLineEdit(client);
    QFrame* panel = new QFrame(client);
    QPushButton* search = new QPushButton(u"search"_s, panel);
    QRadioButton* radio = new QRadioButton(u"site"_s, panel);
    QFrame* top = new QFrame(client);
    QFrame* bar = new QFrame(top);
    QLineEdit* station = new QLineEdit(bar);
    QPushButton* query = new QPushButton(u"query"_s, bar);

    // Puts each box level with its button: the search button lies at 80 + 40 = 120 in the client,
    // as the keyword box does, and the station box and query button share y 4 in the bar. No flag
    // is set here; the tests do that.
    Fixture()
    {
        window.resize(400, 200);
        client->resize(400, 200);
        panel->setGeometry(0, 80, 400, 112);
        search->setGeometry(370, 40, 30, 24);
        radio->setGeometry(10, 80, 40, 16);
        keyword->setGeometry(8, 120, 300, 24);
        top->setGeometry(0, 0, 400, 40);
        bar->setGeometry(0, 0, 400, 32);
        station->setGeometry(60, 4, 100, 24);
        query->setGeometry(360, 4, 40, 24);
        // Installed before the tests change flags, visibility or enabled state, so the rule has to
        // read them when the key comes.
        platform::installDefaultButtons(&window);
        window.show();
    }
};

class TestDefaultButton : public QObject {
    Q_OBJECT

private slots:
    void enter_data()
    {
        QTest::addColumn<bool>("searchFlag");
        QTest::addColumn<bool>("queryFlag");
        QTest::addColumn<bool>("barShown");
        QTest::addColumn<bool>("searchEnabled");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("clicked");
        // QTest wants a value of exactly its column's type, so the key and modifier enums become
        // int here and in the rows.
        const int ret = Qt::Key_Return, ent = Qt::Key_Enter, none = Qt::NoModifier;
        QTest::newRow("keyword box, one flag") << true << false << true << true << u"keyword"_s << ret << none << u"search"_s;
        QTest::newRow("keypad enter") << true << false << true << true << u"keyword"_s << ent << int(Qt::KeypadModifier)
                                      << u"search"_s;
        QTest::newRow("keyword box, both flagged") << true << true << true << true << u"keyword"_s << ret << none
                                                   << u"search"_s;
        QTest::newRow("station box, both flagged") << true << true << true << true << u"station"_s << ret << none
                                                   << u"query"_s;
        QTest::newRow("radio in the panel") << true << true << true << true << u"radio"_s << ret << none << u"search"_s;
        // Distance ranks the flagged buttons but sets no limit: with the panel's button unflagged,
        // Enter in the keyword box reaches the bar's button.
        QTest::newRow("only the bar's flag") << false << true << true << true << u"keyword"_s << ret << none
                                             << u"query"_s;
        // A flag on a button in a hidden bar does not count, whether it is the sole flag, as here,
        // or has a rival, as in the next row.
        QTest::newRow("bar hidden, its flag kept") << false << true << false << true << u"keyword"_s << ret << none
                                                   << QString();
        QTest::newRow("bar hidden beside the panel's") << true << true << false << true << u"keyword"_s << ret << none
                                                       << u"search"_s;
        QTest::newRow("disabled flagged button") << true << false << true << false << u"keyword"_s << ret << none
                                                 << QString();
        QTest::newRow("no flag") << false << false << true << true << u"keyword"_s << ret << none << QString();
        // Shift or Ctrl keeps Return from clicking, while the keypad modifier above belongs to a
        // plain Enter.
        QTest::newRow("shift return") << true << false << true << true << u"keyword"_s << ret << int(Qt::ShiftModifier)
                                      << QString();
        QTest::newRow("ctrl return") << true << false << true << true << u"keyword"_s << ret
                                     << int(Qt::ControlModifier) << QString();
        QTest::newRow("other key") << true << false << true << true << u"keyword"_s << int(Qt::Key_A) << none
                                   << QString();
    }
    void enter()
    {
        QFETCH(bool, searchFlag);
        QFETCH(bool, queryFlag);
        QFETCH(bool, barShown);
        QFETCH(bool, searchEnabled);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, clicked);

        Fixture f;
        f.search->setDefault(searchFlag);
        f.query->setDefault(queryFlag);
        // Hides the query button through its parent; the button's own flag stays set.
        f.bar->setVisible(barShown);
        f.search->setEnabled(searchEnabled);
        // A name other than the two boxes means the radio button.
        QWidget* target = focus == u"keyword"_s ? static_cast<QWidget*>(f.keyword)
                          : focus == u"station"_s ? static_cast<QWidget*>(f.station)
                                                  : static_cast<QWidget*>(f.radio);
        target->setFocus();
        // The spies start after the set-up, so they count the key's clicks alone. Both are
        // compared: a wrong button or a second click fails, and an empty name expects 0 and 0.
        QSignalSpy searchSpy(f.search, &QPushButton::clicked);
        QSignalSpy querySpy(f.query, &QPushButton::clicked);

        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(searchSpy.size(), clicked == u"search"_s ? 1 : 0);
        QCOMPARE(querySpy.size(), clicked == u"query"_s ? 1 : 0);
    }

    // Typing goes on as before: the filter takes Enter only.
    void typingStaysInTheBox()
    {
        Fixture f;
        f.search->setDefault(true);
        f.keyword->setFocus();
        QSignalSpy spy(f.search, &QPushButton::clicked);
        QTest::keyClicks(f.keyword, u"ab c"_s);
        // Two Returns must give two clicks, so the first changes nothing that the second relies
        // on.
        QTest::keyClick(f.keyword, Qt::Key_Return);
        QTest::keyClick(f.keyword, Qt::Key_Return);
        QCOMPARE(f.keyword->text(), u"ab c"_s);
        QCOMPARE(spy.size(), 2);
    }

    // Calls the rule directly. Without a focus it still finds the flagged button of the window;
    // without a window it gives null, even for a focus widget.
    void ruleWithoutFocus()
    {
        Fixture f;
        f.query->setDefault(true);
        QCOMPARE(platform::defaultButtonFor(nullptr, &f.window), f.query);
        QCOMPARE(platform::defaultButtonFor(f.keyword, nullptr), nullptr);
    }
};

// The class with Q_OBJECT sits in a .cpp, so the moc output has to be included at the end.
QTEST_MAIN(TestDefaultButton)
#include "test_default_button.moc"
