/*
 * Exercises reading and writing of the configuration file at two levels: functions that work on
 * bytes in memory, and calls that go through the real file at configPath(). The path follows
 * os_.folder, so a test picks its file by setting that field first, and init() points it back to
 * an emptied place before each test or row. The tests cover the byte format, odd objects standing
 * in the file's place, threads writing at once, and the reuse of bytes already read. That last
 * group needs files that have lain unchanged for a while, which initTestCase() prepares once for
 * the whole run.
 */
#include "config/config_file.h"
#include "platform/disk/regular_file.h"
#include "platform/recording_os.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace config;

namespace {

// QVERIFY and QCOMPARE return from the function they stand in, so a failure here is recorded but
// leaves only this helper, and the calling test runs on.
void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Kind, target and times of what stands at the path, without following it.
QString standing(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return u"nothing"_s;
    // The octal mode carries the file type as well as the rights: a FIFO made with 0600 gives
    // 10600. The access time is left out, since a mere read may move it.
    return QString::number(st.st_mode, 8) + u' ' + QString::number(st.st_size) + u' '
         + QString::number(st.st_mtim.tv_sec) + u'.' + QString::number(st.st_mtim.tv_nsec) + u' '
         + QFileInfo(path).symLinkTarget();
}

// Bytes this process has read through system calls so far, as the kernel counts them.
qint64 bytesRead()
{
    QFile f(u"/proc/self/io"_s);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The rchar line counts bytes handed over by read calls even when they come from the page
    // cache, so reading a cached file again still shows up. A result of -1 means the counter could
    // not be had.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

} // namespace

class TestConfig : public QObject {
    Q_OBJECT
    platform::RecordingOs os_;
    QTemporaryDir dir_;

    // A file that cannot be opened gives the same empty result as an empty one, so a comparison
    // with expected bytes fails in both cases.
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

    // Folders whose 配置.ini was written before the test started, so that it has been quiet for
    // longer than the time the reader waits before reusing bytes.
    QTemporaryDir quietRoot_;
    // Folders 0 and 1 hold the big files for quietFileIsReadOnce(), folders 2 to 5 serve one entry
    // each of the change list in changesAreSeenAtTheNextRead(). Those tests alter their file, so a
    // folder is good for one use only.
    QStringList quiet_;

private slots:
    void initTestCase()
    {
        // Six is two big files plus four kinds of change; a further kind of change needs a further
        // folder here.
        for (int i = 0; i < 6; ++i) {
            const QString folder = quietRoot_.path() + u"/q"_s + QString::number(i);
            QVERIFY(QDir().mkpath(folder));
            quiet_ << folder;
        }
        // Two quiet folders with big files: 8 MB of lines, and one line of 1 MB.
        QByteArray many = "[s]\r\nk=old-value\r\n[junk]\r\n";
        // The current length serves as the key's number, which keeps the keys distinct: the text
        // starts with 26 bytes, so the first is key26 and the next key49.
        while (many.size() < (8 << 20))
            many += "key" + QByteArray::number(many.size()) + "=some junk value\r\n";
        // The wanted section comes last, so a lookup has to get past all 8 MB of lines.
        many += "[end]\r\nk=last\r\n";
        put(quiet_[0] + u"/配置.ini"_s, many);
        // The long line stands before [s], so finding k there means passing over it.
        put(quiet_[1] + u"/配置.ini"_s, "[long]\r\nv=" + QByteArray(1 << 20, 'x') + "\r\n[s]\r\nk=old-value\r\n");
        for (int i = 2; i < quiet_.size(); ++i)
            put(quiet_[i] + u"/配置.ini"_s, "[s]\r\nk=old-value\r\nother=1\r\n");
        // The wait comes after the last write so that all six files age together. The division to
        // milliseconds rounds down, and the extra 200 ms more than covers the lost fraction.
        QTest::qSleep(int(platform::timeStampSlackNs(quiet_[0]) / 1'000'000) + 200);
    }

    // Qt Test calls this before each test function and each data row. The folder is set first
    // because configPath() depends on it, and an earlier test may have pointed it elsewhere.
    void init()
    {
        os_.folder = dir_.path();
        QFile::remove(configPath());
    }

    void pathIsBesideTheProgramEveryTime()
    {
        QCOMPARE(configPath(), dir_.path() + u"/配置.ini"_s);
        QTemporaryDir other;
        // Changing the folder after a path was already asked for shows that the path is not
        // remembered from the first call.
        os_.folder = other.path();
        写配置项(u"版本"_s, u"版本号"_s, u"2.1"_s);
        QVERIFY(QFile::exists(other.path() + u"/配置.ini"_s));
        QVERIFY(!QFile::exists(dir_.path() + u"/配置.ini"_s));
    }

    void missingFileSectionOrKeyIsEmpty()
    {
        // QString compares a null and an empty text as equal, so these checks do not tell the two
        // apart.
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
        // Sections appear in the order of the writes, with CRLF line ends and GBK bytes.
        QCOMPARE(fileBytes(), toGbk(u"[版本]\r\n版本号=2.1\r\n[最前]\r\n是否最前=真\r\n"_s));
        QCOMPARE(读配置项(u"最前"_s, u"是否最前"_s), u"真"_s);
    }

    void writeKeepsEverythingElse()
    {
        // Mixes a comment, blank lines, a line without an equals sign and bytes that are no text,
        // all of which must survive. The length 13 is given by hand because the last literal
        // contains a zero byte, at which a plain conversion would stop.
        const QByteArray before = toGbk(u"; a comment\r\n\r\n[其他]\r\nx = keep me \r\n\r\n[切换]\r\n切换=3\r\n"
                                          "切换顶边=-200\r\n\r\n\r\n[尾]\r\njunk line without equals\r\n"_s)
                                  + QByteArray("\xff\xfe\x00\x01 binary\r\n", 13);
        setFile(before);
        写配置项(u"切换"_s, u"切换"_s, u"0"_s);
        写配置项(u"切换"_s, u"切换左边"_s, u"-7"_s);
        写配置项(u"新"_s, u"k"_s, u"v"_s);
        QByteArray expected = before;
        // The three edits mirror the three writes: a known key changes in place, a new key follows
        // the last key line of its section and precedes the blank lines, and a new section goes to
        // the end.
        expected.replace(toGbk(u"切换=3"_s), toGbk(u"切换=0"_s));
        expected.replace(toGbk(u"切换顶边=-200\r\n"_s), toGbk(u"切换顶边=-200\r\n切换左边=-7\r\n"_s));
        expected += toGbk(u"[新]\r\nk=v\r\n"_s);
        QCOMPARE(fileBytes(), expected);
        // Blanks before the equals sign do not belong to the key, while those after it and at the
        // line's end belong to the value.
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
        // Only the first [s] is searched: it lacks k, so the k=2 in the second one is not found.
        QTest::newRow("first duplicate section wins") << QByteArray("[s]\nj=1\n[s]\nk=2\n") << QByteArray();
        QTest::newRow("no final newline") << QByteArray("[s]\nk=9") << QByteArray("9");
        QTest::newRow("lf only") << QByteArray("[s]\nk=8\n") << QByteArray("8");
        QTest::newRow("case counts") << QByteArray("[S]\nk=1\n") << QByteArray();
        QTest::newRow("comment is no key") << QByteArray("[s]\n;k=1\n") << QByteArray();
        // The byte functions return the value undecoded, so bytes that are not valid GBK come back
        // unchanged.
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
        // Putting the old result back must work for the empty rows too, where the key stays with
        // an empty value and reads the same as a missing one.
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
        // A writer that simply appended CRLF here would produce a=1 CR CR LF, and the value could
        // then read back as 1 with a stray CR. Both line-end styles are tried, as the last line
        // differs from the others in each.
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
        // Only the line breaks are dropped. The brackets and the equals sign stay, harmless in the
        // middle of a line, so no section x comes into being.
        QCOMPARE(读配置项(u"s"_s, u"k"_s), u"a[x]y=1"_s);
        QCOMPARE(读配置项(u"x"_s, u"y"_s), QString());
    }

    void unreadableFileIsNotReplaced()
    {
        setFile("[s]\r\nk=1\r\n");
        QFile::setPermissions(configPath(), QFileDevice::Permissions());
        QFile probe(configPath());
        // Some accounts, such as root, read a file whatever its permissions say; the case cannot
        // be set up for them, so it is skipped.
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("running with rights that read any file");
        写配置项(u"s"_s, u"j"_s, u"2"_s);
        // The rights must return before fileBytes(), which would otherwise fail to open the file
        // and give empty bytes.
        QFile::setPermissions(configPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(fileBytes(), QByteArray("[s]\r\nk=1\r\n"));
    }

    // Eight threads add 40 keys each to one file, 320 in all. Each write has to keep what the
    // others stored, so two overlapping read-change-write rounds without mutual exclusion would
    // drop a key.
    void concurrentWritesLoseNothing()
    {
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([t] {
                for (int i = 0; i < 40; ++i)
                    写配置项(u"t"_s + QString::number(t), u"k"_s + QString::number(i), QString::number(i));
            });
        // All threads are joined before the first check, because a failing QCOMPARE returns, and
        // destroying a thread that is still joinable ends the program.
        for (std::thread& th : threads)
            th.join();
        for (int t = 0; t < 8; ++t)
            for (int i = 0; i < 40; ++i)
                QCOMPARE(读配置项(u"t"_s + QString::number(t), u"k"_s + QString::number(i)), QString::number(i));
    }

    // What may stand in the file's place. Reads give the empty text at once, as for a missing file,
    // and a write leaves the thing exactly as it was.
    void otherThingsInPlaceOfTheFile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("FIFO") << 0;
        QTest::newRow("socket") << 1;
        QTest::newRow("folder") << 2;
        QTest::newRow("link loop") << 3;
        QTest::newRow("link to a device") << 4;
        QTest::newRow("larger than any real file") << 5;
    }
    void otherThingsInPlaceOfTheFile()
    {
        QFETCH(int, kind);
        const QByteArray path = QFile::encodeName(configPath());
        int sock = -1;
        switch (kind) {
        case 0:
            // Opening a FIFO for reading normally blocks until a writer turns up, which is one
            // reason for the time limit further down.
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
            break;
        case 1: {
            sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            // The path field of a Unix socket address is a small fixed array, and qstrcpy does not
            // check bounds, so a long temporary path must stop the test here.
            QVERIFY(size_t(path.size()) < sizeof addr.sun_path);
            qstrcpy(addr.sun_path, path.constData());
            QCOMPARE(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
            QCOMPARE(::listen(sock, 1), 0);
            break;
        }
        case 2:
            // The inner folder makes the outer one non-empty, so a plain rmdir could not clear it
            // away either.
            QVERIFY(QDir().mkpath(configPath() + u"/inner"_s));
            break;
        case 3:
            // Each link names the other, so following them never arrives at a file and the open
            // fails.
            QVERIFY(QFile::link(configPath() + u".b"_s, configPath()));
            QVERIFY(QFile::link(configPath(), configPath() + u".b"_s));
            break;
        case 4:
            // This device delivers zero bytes without end, so a read up to the end of the file
            // would never finish.
            QVERIFY(QFile::link(u"/dev/zero"_s, configPath()));
            break;
        case 5: {
            // The file begins with a valid k=1, so the empty result expected below shows that its
            // size alone rules it out.
            put(configPath(), "[s]\r\nk=1\r\n");
            QCOMPARE(::truncate(path.constData(), off_t(1) << 40), 0); // sparse: a terabyte on no disk
            break;
        }
        }
        // Taken after the set-up and before the first call, so any difference later comes from the
        // reads and the write.
        const QString before = standing(configPath());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(读配置项(u"s"_s, u"k"_s), QString());
        QCOMPARE(读配置项(u"切换"_s, u"切换"_s), QString());
        写配置项(u"s"_s, u"k"_s, u"2"_s);
        QCOMPARE(读配置项(u"s"_s, u"k"_s), QString());
        QVERIFY(clock.elapsed() < 2000);
        QCOMPARE(standing(configPath()), before);
        // QDir::System is needed for FIFOs, sockets and broken links to be listed at all. The
        // filter matches names that contain the file's name, and the link loop accounts for two of
        // them by itself.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).filter(u"配置.ini"_s).size(),
                 kind == 3 ? 2 : 1); // no temporary file left behind
        if (sock >= 0)
            ::close(sock);
        QFile::remove(configPath() + u".b"_s);
        // QFile::remove() does not delete a folder, and init() uses nothing else, so the folder
        // has to go here or it would stand in the next row's way.
        QDir(configPath()).removeRecursively();
        QFile::remove(configPath());
    }

    // A link named 配置.ini is the user's own arrangement: read and written through, and kept.
    void linkNamedLikeTheFile()
    {
        QTemporaryDir elsewhere;
        const QString target = elsewhere.path() + u"/real.ini"_s;
        put(target, "[s]\r\nk=1\r\n");
        QVERIFY(QFile::link(target, configPath()));
        QCOMPARE(读配置项(u"s"_s, u"k"_s), u"1"_s);
        写配置项(u"s"_s, u"k"_s, u"2"_s);
        QCOMPARE(读配置项(u"s"_s, u"k"_s), u"2"_s);
        // Renaming a new file onto the link's own path would replace the link by a plain file;
        // this check and the next ones show that the target was changed instead.
        QCOMPARE(QFileInfo(configPath()).symLinkTarget(), target);
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("[s]\r\nk=2\r\n"));
        QFile::remove(configPath());
    }

    // Bytes are reused while the file stays as it was; every kind of change is seen at the very
    // next read, also one that leaves the size and the modification time as they were.
    void changesAreSeenAtTheNextRead()
    {
        const QString tag = u"k=new-value"_s;
        const QList<QPair<QString, std::function<void(const QString&)>>> changes{
            {u"edit in place, same size"_s, [](const QString& p) {
                 QFile f(p);
                 QVERIFY(f.open(QIODevice::ReadWrite));
                 const QByteArray text = f.readAll();
                 // Reading moved the position to the end, so it is set back to the value. Old and
                 // new text are both nine bytes long, which keeps the size.
                 QVERIFY(f.seek(text.indexOf("old-value")));
                 f.write("new-value");
             }},
            {u"same edit, modification time set back"_s, [](const QString& p) {
                 struct stat st;
                 QCOMPARE(::stat(QFile::encodeName(p).constData(), &st), 0);
                 {
                     // The inner block closes the file before the times are set; buffered bytes
                     // written at a later close would move the modification time again.
                     QFile f(p);
                     QVERIFY(f.open(QIODevice::ReadWrite));
                     const QByteArray text = f.readAll();
                     QVERIFY(f.seek(text.indexOf("old-value")));
                     f.write("new-value");
                 }
                 // utimensat takes the access time first, then the modification time. It cannot
                 // set the inode's change time, so that still tells the edit apart.
                 const timespec times[2] = {st.st_atim, st.st_mtim};
                 QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(p).constData(), times, 0), 0);
             }},
            {u"renamed over"_s, [](const QString& p) {
                 // The new file has the same length as the old one but is a different inode.
                 put(p + u".new"_s, "[s]\r\nk=new-value\r\nother=1\r\n");
                 QVERIFY(::rename(QFile::encodeName(p + u".new"_s).constData(), QFile::encodeName(p).constData()) == 0);
             }},
            {u"written by a second process"_s, [](const QString& p) {
                 QProcess sh;
                 // The shell's 1<> opens the file without truncating it, so the 18 printed bytes
                 // replace the first 18 and the line other=1 stays. With -c, the argument after
                 // the script becomes $0, here the path.
                 sh.start(u"/bin/sh"_s, {u"-c"_s, u"printf '[s]\\r\\nk=new-value\\r\\n' 1<> \"$0\""_s, p});
                 QVERIFY(sh.waitForFinished(5000));
                 QCOMPARE(sh.exitCode(), 0);
             }},
        };
        for (qsizetype i = 0; i < changes.size(); ++i) {
            // Entry i uses folder i + 2, past the two big files.
            os_.folder = quiet_[i + 2];
            QCOMPARE(读配置项(u"s"_s, u"k"_s), u"old-value"_s);
            QCOMPARE(读配置项(u"s"_s, u"k"_s), u"old-value"_s); // from the bytes kept
            changes[i].second(configPath());
            QVERIFY2(读配置项(u"s"_s, u"k"_s) == u"new-value"_s, qPrintable(changes[i].first));
        }
        // A file changed twice within one tick of the file clock: still the last content each time.
        os_.folder = dir_.path();
        for (int round = 0; round < 200; ++round) {
            // Both values have nine characters, so neither the size nor, within one clock tick,
            // the modification time gives the change away. Bytes of so fresh a file must not be
            // reused.
            const QByteArray value = round % 2 ? "odd-value" : "even-val1";
            put(configPath(), "[s]\r\nk=" + value + "\r\n");
            QCOMPARE(读配置项(u"s"_s, u"k"_s), QString::fromLatin1(value));
        }
    }

    // A big quiet file costs one whole read, not one at every use.
    void quietFileIsReadOnce_data()
    {
        QTest::addColumn<int>("folder");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("8 MB of lines") << 0 << u"end"_s << u"k"_s << u"last"_s;
        QTest::newRow("a line of 1 MB") << 1 << u"s"_s << u"k"_s << u"old-value"_s;
    }
    void quietFileIsReadOnce()
    {
        QFETCH(int, folder);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        os_.folder = quiet_[folder];
        const qint64 size = QFileInfo(configPath()).size();
        QCOMPARE(读配置项(section, key), value);
        // The counter is taken after the first lookup, so the one whole read that is allowed does
        // not count.
        const qint64 before = bytesRead();
        QVERIFY(before >= 0);
        for (int i = 0; i < 100; ++i) {
            QCOMPARE(读配置项(section, key), value);
            QCOMPARE(读配置项(u"s"_s, u"missing"_s), QString());
        }
        // The 200 lookups together must stay below one file size; a single further whole read
        // would already reach it.
        QVERIFY2(bytesRead() - before < size, qPrintable(QString::number(bytesRead() - before)));
        // A write is seen at once, and the file then read whole again.
        写配置项(section, key, u"changed"_s);
        QCOMPARE(读配置项(section, key), u"changed"_s);
    }

    void textToInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("plain") << u"250"_s << 250;
        QTest::newRow("negative") << u"-200"_s << -200;
        // Conversion takes the leading digits and stops at the first other character: abc gives 0,
        // 12abc gives 12 and 2.1 gives 2.
        QTest::newRow("letters") << u"abc"_s << 0;
        QTest::newRow("digits then letters") << u"12abc"_s << 12;
        QTest::newRow("int min") << u"-2147483648"_s << INT_MIN;
        // Numbers beyond the range of int stop at its nearest limit and do not wrap around.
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
        // The smallest int has no positive counterpart, so a conversion that first negates the
        // number would fail here.
        QCOMPARE(到文本(INT_MIN), u"-2147483648"_s);
        QCOMPARE(到文本(1234567), u"1234567"_s);
    }
};

QTEST_APPLESS_MAIN(TestConfig)
#include "test_config.moc"
