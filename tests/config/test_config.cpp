#include "config/config_file.h"
#include "platform/recording_os.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using namespace config;

class TestConfig : public QObject {
    Q_OBJECT
    platform::RecordingOs os_;
    QTemporaryDir dir_;

    QByteArray fileBytes()
    {
        QFile f(configPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void setFile(const QByteArray& bytes)
    {
        QFile f(configPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private slots:
    void init()
    {
        os_.folder = dir_.path();
        QFile::remove(configPath());
    }

    void pathIsBesideTheProgramEveryTime()
    {
        QCOMPARE(configPath(), dir_.path() + u"/配置.ini"_s);
        QTemporaryDir other;
        os_.folder = other.path();
        写配置项(u"版本"_s, u"版本号"_s, u"2.1"_s);
        QVERIFY(QFile::exists(other.path() + u"/配置.ini"_s));
        QVERIFY(!QFile::exists(dir_.path() + u"/配置.ini"_s));
    }

    void missingFileSectionOrKeyIsEmpty()
    {
        QCOMPARE(读配置项(u"切换"_s, u"切换"_s), QString());
        setFile("[a]\r\nb=1\r\n");
        QCOMPARE(读配置项(u"切换"_s, u"b"_s), QString());
        QCOMPARE(读配置项(u"a"_s, u"c"_s), QString());
        QCOMPARE(读配置项(u"a"_s, u"b"_s), u"1"_s);
    }

    void writeCreatesTheFileInGbk()
    {
        写配置项(u"版本"_s, u"版本号"_s, u"2.1"_s);
        写配置项(u"最前"_s, u"是否最前"_s, u"真"_s);
        QCOMPARE(fileBytes(), toGbk(u"[版本]\r\n版本号=2.1\r\n[最前]\r\n是否最前=真\r\n"_s));
        QCOMPARE(读配置项(u"最前"_s, u"是否最前"_s), u"真"_s);
    }

    void writeKeepsEverythingElse()
    {
        const QByteArray before = toGbk(u"; a comment\r\n\r\n[其他]\r\nx = keep me \r\n\r\n[切换]\r\n切换=3\r\n"
                                          "切换顶边=-200\r\n\r\n\r\n[尾]\r\njunk line without equals\r\n"_s)
                                  + QByteArray("\xff\xfe\x00\x01 binary\r\n", 13);
        setFile(before);
        写配置项(u"切换"_s, u"切换"_s, u"0"_s);
        写配置项(u"切换"_s, u"切换左边"_s, u"-7"_s);
        写配置项(u"新"_s, u"k"_s, u"v"_s);
        QByteArray expected = before;
        expected.replace(toGbk(u"切换=3"_s), toGbk(u"切换=0"_s));
        expected.replace(toGbk(u"切换顶边=-200\r\n"_s), toGbk(u"切换顶边=-200\r\n切换左边=-7\r\n"_s));
        expected += toGbk(u"[新]\r\nk=v\r\n"_s);
        QCOMPARE(fileBytes(), expected);
        QCOMPARE(读配置项(u"其他"_s, u"x"_s), u" keep me "_s);
        QCOMPARE(读配置项(u"切换"_s, u"切换顶边"_s), u"-200"_s);
    }

    void byteRulesOnOddInput_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty file") << QByteArray() << QByteArray();
        QTest::newRow("no section lines") << QByteArray("k=v\n") << QByteArray();
        QTest::newRow("first duplicate key wins") << QByteArray("[s]\nk=1\nk=2\n") << QByteArray("1");
        QTest::newRow("first duplicate section wins") << QByteArray("[s]\nj=1\n[s]\nk=2\n") << QByteArray();
        QTest::newRow("no final newline") << QByteArray("[s]\nk=9") << QByteArray("9");
        QTest::newRow("lf only") << QByteArray("[s]\nk=8\n") << QByteArray("8");
        QTest::newRow("case counts") << QByteArray("[S]\nk=1\n") << QByteArray();
        QTest::newRow("comment is no key") << QByteArray("[s]\n;k=1\n") << QByteArray();
        QTest::newRow("not gbk") << QByteArray("[s]\nk=\x80\xff\n") << QByteArray("\x80\xff");
        QTest::newRow("blank before the value counts") << QByteArray("[s]\nk= 1\r\n") << QByteArray(" 1");
        QTest::newRow("long line") << QByteArray("[s]\nk=") + QByteArray(1 << 20, 'x') + "\n"
                                   << QByteArray(1 << 20, 'x');
    }
    void byteRulesOnOddInput()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(readValue(text, "s", "k"), expected);
        // A write then reads back, and changes nothing but that value.
        const QByteArray written = writeValue(text, "s", "k", "new");
        QCOMPARE(readValue(written, "s", "k"), QByteArray("new"));
        QCOMPARE(readValue(writeValue(written, "s", "k", expected), "s", "k"), expected);
    }

    // A last line that ends in a lone "\r" keeps its value when a write adds lines after it.
    void addedLinesLeaveTheLastValue_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::newRow("new section") << QByteArray("s");
        QTest::newRow("key added to the last section") << QByteArray("o");
    }
    void addedLinesLeaveTheLastValue()
    {
        QFETCH(QByteArray, section);
        for (const QByteArray& text : {QByteArray("[o]\r\nb=2\r\na=1\r"), QByteArray("[o]\nb=2\na=1\r")}) {
            const QByteArray written = writeValue(text, section, "k", "v");
            QCOMPARE(readValue(written, "o", "a"), QByteArray("1"));
            QCOMPARE(readValue(written, "o", "b"), QByteArray("2"));
            QCOMPARE(readValue(written, section, "k"), QByteArray("v"));
        }
    }

    void valueCannotAddLines()
    {
        写配置项(u"s"_s, u"k"_s, u"a\r\n[x]\r\ny=1"_s);
        QCOMPARE(读配置项(u"s"_s, u"k"_s), u"a[x]y=1"_s);
        QCOMPARE(读配置项(u"x"_s, u"y"_s), QString());
    }

    void unreadableFileIsNotReplaced()
    {
        setFile("[s]\r\nk=1\r\n");
        QFile::setPermissions(configPath(), QFileDevice::Permissions());
        QFile probe(configPath());
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("running with rights that read any file");
        写配置项(u"s"_s, u"j"_s, u"2"_s);
        QFile::setPermissions(configPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(fileBytes(), QByteArray("[s]\r\nk=1\r\n"));
    }

    void concurrentWritesLoseNothing()
    {
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([t] {
                for (int i = 0; i < 40; ++i)
                    写配置项(u"t"_s + QString::number(t), u"k"_s + QString::number(i), QString::number(i));
            });
        for (std::thread& th : threads)
            th.join();
        for (int t = 0; t < 8; ++t)
            for (int i = 0; i < 40; ++i)
                QCOMPARE(读配置项(u"t"_s + QString::number(t), u"k"_s + QString::number(i)), QString::number(i));
    }

    void textToInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("plain") << u"250"_s << 250;
        QTest::newRow("negative") << u"-200"_s << -200;
        QTest::newRow("letters") << u"abc"_s << 0;
        QTest::newRow("digits then letters") << u"12abc"_s << 12;
        QTest::newRow("int min") << u"-2147483648"_s << INT_MIN;
        QTest::newRow("too large") << u"99999999999"_s << INT_MAX;
        QTest::newRow("too small") << u"-99999999999999999999"_s << INT_MIN;
        QTest::newRow("leading zero") << u"01"_s << 1;
        QTest::newRow("fraction") << u"2.1"_s << 2;
        QTest::newRow("leading blank") << u" 7"_s << 7;
        QTest::newRow("lone minus") << u"-"_s << 0;
    }
    void textToInteger()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(到整数(text), value);
    }

    void integerToText()
    {
        QCOMPARE(到文本(0), u"0"_s);
        QCOMPARE(到文本(-200), u"-200"_s);
        QCOMPARE(到文本(INT_MIN), u"-2147483648"_s);
        QCOMPARE(到文本(1234567), u"1234567"_s);
    }
};

QTEST_APPLESS_MAIN(TestConfig)
#include "test_config.moc"
