/*
 * Checks the platform's file helpers against a real temporary folder: writing whole files, testing
 * for existence, and storing Windows-style attribute bits. The bits live in the extended attribute
 * user.DOSATTRIB as hexadecimal text, so two local helpers read and write that attribute directly,
 * and each side of the platform code is checked without relying on the other. The tests share one
 * folder but use different file names.
 */
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/xattr.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray rawAttribute(const QString& path)
{
    char buffer[64];
    const ssize_t n = ::getxattr(QFile::encodeName(path).constData(), "user.DOSATTRIB", buffer, sizeof buffer);
    return n < 0 ? QByteArray("<none>") : QByteArray(buffer, int(n));
}

void setRawAttribute(const QString& path, const QByteArray& value)
{
    // Flags of 0 create the attribute or replace it. A failed QCOMPARE leaves this helper only,
    // and the calling test runs on.
    QCOMPARE(::setxattr(QFile::encodeName(path).constData(), "user.DOSATTRIB", value.constData(), size_t(value.size()), 0), 0);
}

} // namespace

class TestFiles : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString path(const QString& name) const { return dir_.path() + u'/' + name; }

private slots:
    void writeFileHoldsExactlyTheBytes()
    {
        const QString file = path(u"SkinH_EL.dll"_s);
        QVERIFY(platform::writeFile(file, QByteArray("first version, longer")));
        // The length is given because the data starts with a NUL, at which a plain C string would
        // end. It is shorter than the first version, so leftover old bytes would show.
        QVERIFY(platform::writeFile(file, QByteArray("\0second", 7)));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\0second", 7));
        // Nothing is left behind beside it.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"SkinH_EL.dll"_s});
        QVERIFY(!platform::writeFile(path(u"no such folder/清理垃圾.bat"_s), QByteArray("x")));
        QFile::remove(file);
    }

    void existsForAnythingAtThePath()
    {
        QVERIFY(!platform::fileExists(path(u"missing"_s)));
        QVERIFY(!platform::fileExists(QString()));
        QVERIFY(platform::writeFile(path(u"文件"_s), QByteArray()));
        QVERIFY(platform::fileExists(path(u"文件"_s)));
        QVERIFY(QDir(dir_.path()).mkdir(u"folder"_s));
        QVERIFY(platform::fileExists(path(u"folder"_s)));
        // The link's target does not exist. A check that follows links would answer no, but the
        // name is taken all the same.
        QVERIFY(QFile::link(path(u"missing"_s), path(u"dangling"_s)));
        QVERIFY(platform::fileExists(path(u"dangling"_s)));
    }

    void attributesAsWineKeepsThem()
    {
        const QString file = path(u"attributes"_s);
        QVERIFY(platform::writeFile(file, QByteArray("x")));
        // A new file has no attribute at all, which is reported as nullopt and not as 0.
        QCOMPARE(platform::fileAttributes(file), std::nullopt);
        setRawAttribute(file, "0x21");
        // Hidden alone, replacing what was there.
        QVERIFY(platform::setFileAttributes(file, platform::kAttributeHidden));
        // The bits are replaced, not merged: 0x21 with hidden added would have read 0x23.
        QCOMPARE(rawAttribute(file), QByteArray("0x2"));
        QCOMPARE(platform::fileAttributes(file), std::optional<quint32>(0x2));
        QVERIFY(!platform::setFileAttributes(path(u"missing"_s), platform::kAttributeHidden));
    }

    void readsTheTextForms_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("bits"); // -1: not readable
        QTest::newRow("Wine") << QByteArray("0x22") << 0x22;
        // The length of 5 keeps the closing NUL in the stored value; the reader must ignore it.
        QTest::newRow("with a NUL, as older Samba") << QByteArray("0x27\0", 5) << 0x27;
        QTest::newRow("capital X") << QByteArray("0X1") << 0x1;
        QTest::newRow("binary form") << QByteArray("\3\0\3\0\1\0\0\0\2\0\0\0", 12) << -1;
        QTest::newRow("not hex") << QByteArray("0xhidden") << -1;
        // A prefix without digits is refused; it does not count as 0.
        QTest::newRow("bare prefix") << QByteArray("0x") << -1;
    }
    void readsTheTextForms()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, bits);
        const QString file = path(u"forms"_s);
        QVERIFY(platform::writeFile(file, QByteArray("x")));
        setRawAttribute(file, stored);
        QCOMPARE(platform::fileAttributes(file), bits < 0 ? std::nullopt : std::optional<quint32>(quint32(bits)));
    }
};

QTEST_APPLESS_MAIN(TestFiles)
#include "test_files.moc"
