/*
 * Checks the typed settings on top of the configuration file: numbers that may be unset, and flags
 * stored as one of two texts. A test describes a setting by section and key, places bytes in the
 * file or writes through the accessors, and compares the outcome with the expected value or the
 * raw stored text. init() removes the file before each row, so a row that writes none starts with
 * no file.
 */
#include "config/config_file.h"
#include "config/settings.h"
#include "platform/recording_os.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The accessors, on settings made here; the program's own entries are checked where they are used.
class TestSettings : public QObject {
    Q_OBJECT
    platform::RecordingOs os_;
    QTemporaryDir dir_;

    void setFile(const QByteArray& bytes)
    {
        QFile f(config::configPath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private slots:
    void init()
    {
        os_.folder = dir_.path();
        QFile::remove(config::configPath());
    }

    void storedNumber_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QVariant>("whenUnset");
        QTest::addColumn<bool>("zeroIsUnset");
        QTest::addColumn<QVariant>("value");
        // An invalid QVariant stands for no value in both columns: no fallback in whenUnset, and
        // no result in value.
        const QVariant none;
        QTest::newRow("no file, nothing") << QByteArray() << none << false << none;
        QTest::newRow("empty, nothing") << QByteArray("[s]\r\nk=\r\n") << none << false << none;
        QTest::newRow("number") << QByteArray("[s]\r\nk=12\r\n") << none << false << QVariant(12);
        // Text that is present but not numeric counts as 0, whereas an empty value counts as unset
        // and gives nothing.
        QTest::newRow("not a number") << QByteArray("[s]\r\nk=abc\r\n") << none << false << QVariant(0);
        QTest::newRow("missing key, fallback") << QByteArray("[s]\r\nj=7\r\n") << QVariant(100) << false << QVariant(100);
        QTest::newRow("0 is a value") << QByteArray("[s]\r\nk=0\r\n") << QVariant(100) << false << QVariant(0);
        QTest::newRow("0 unset") << QByteArray("[s]\r\nk=0\r\n") << QVariant(255) << true << QVariant(255);
        // Two rules act in turn: x1 converts to 0, and zeroIsUnset then turns that 0 into the
        // fallback 255. Other numbers, such as -5 below, pass through.
        QTest::newRow("not a number, 0 unset") << QByteArray("[s]\r\nk=x1\r\n") << QVariant(255) << true << QVariant(255);
        QTest::newRow("empty, 0 unset") << QByteArray("[s]\r\nk=\r\n") << QVariant(255) << true << QVariant(255);
        QTest::newRow("negative, 0 unset") << QByteArray("[s]\r\nk=-5\r\n") << QVariant(255) << true << QVariant(-5);
    }
    void storedNumber()
    {
        QFETCH(QByteArray, file);
        QFETCH(QVariant, whenUnset);
        QFETCH(bool, zeroIsUnset);
        QFETCH(QVariant, value);
        // A null array means that no file is written at all, which differs from an array with
        // content whose key is empty.
        if (!file.isNull())
            setFile(file);
        const config::NumberSetting s{{u"s", u"k"},
                                      whenUnset.isValid() ? std::optional<int>(whenUnset.toInt()) : std::nullopt,
                                      zeroIsUnset};
        const std::optional<int> got = config::storedNumber(s);
        // Presence is compared first; a mismatch returns here, so the value below is compared only
        // when both sides have one.
        QCOMPARE(got.has_value(), value.isValid());
        if (got)
            QCOMPARE(*got, value.toInt());
    }

    void flagsAreTheirOnTextExactly_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("on");
        QTest::newRow("on") << QByteArray("[s]\r\nk=开\r\n") << true;
        QTest::newRow("off") << QByteArray("[s]\r\nk=关\r\n") << false;
        // The stored text must match exactly, so a single blank in front already turns the flag
        // off.
        QTest::newRow("blank before") << QByteArray("[s]\r\nk= 开\r\n") << false;
        QTest::newRow("another flag's on") << QByteArray("[s]\r\nk=1\r\n") << false;
        QTest::newRow("empty") << QByteArray("[s]\r\nk=\r\n") << false;
        QTest::newRow("no file") << QByteArray() << false;
    }
    void flagsAreTheirOnTextExactly()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, on);
        // The rows hold UTF-8 from the source text and are converted to GBK, the encoding the file
        // uses.
        if (!file.isNull())
            setFile(config::toGbk(QString::fromUtf8(file)));
        const config::FlagSetting s{{u"s", u"k"}, {u"开", u"关"}};
        QCOMPARE(config::isOn(s), on);
        // Judging a text already read must agree with isOn(), which does its own reading.
        QCOMPARE(config::isOnText(s, config::读配置项(u"s"_s, u"k"_s)), on);
    }

    void writesGoToTheirKey()
    {
        const config::FlagSetting flag{{u"s", u"f"}, {u"开", u"关"}};
        // Only section and key are given, so the fallback and the zero rule take their defaults.
        const config::NumberSetting number{{u"t", u"n"}};
        config::setFlag(flag, true);
        config::setNumber(number, -37);
        QCOMPARE(config::读配置项(u"s"_s, u"f"_s), u"开"_s);
        QCOMPARE(config::读配置项(u"t"_s, u"n"_s), u"-37"_s);
        QVERIFY(config::holds(number, u"-37"));
        // The whole number has to match: -3 is merely the beginning of the stored -37.
        QVERIFY(!config::holds(number, u"-3"));
        config::setFlag(flag, false);
        QCOMPARE(config::读配置项(u"s"_s, u"f"_s), u"关"_s);
        // The config:: prefix is needed because the local variable hides the function of the same
        // name.
        QCOMPARE(config::number(number), -37);
    }
};

QTEST_APPLESS_MAIN(TestSettings)
#include "test_settings.moc"
