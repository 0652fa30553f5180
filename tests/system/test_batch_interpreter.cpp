// The batch interpreter against prepared drive folders, in-process and as the program itself.
#include "system/batch/interpreter.h"
#include "system/system.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// A temporary folder holding the drive ("c") and, beside it, a folder that is off the drive.
struct Drive {
    // Deleted with everything below it when the Drive goes out of scope, so one test's files never
    // reach the next. The drive and the outside folder share this parent, which puts the outside
    // exactly one ".." above the root.
    QTemporaryDir tmp;
    QString root() const { return tmp.path() + u"/c"_s; }
    QString outside() const { return tmp.path() + u"/outside"_s; }

    // The names off the drive carry endings the tests delete on it (.tmp, .log, .bak), so a
    // command that strays outside finds something to delete and outsideState() shows the loss.
    Drive()
    {
        QDir().mkpath(root());
        QDir().mkpath(outside());
        put(outside() + u"/secret.tmp"_s);
        put(outside() + u"/inner/notes.log"_s);
        put(outside() + u"/inner/photo.bak"_s);
    }

    // Makes missing parent folders and truncates a file that is already there. QVERIFY returns
    // from this helper alone: after a failed open the test is marked failed, but the caller runs
    // on.
    static void put(const QString& path, const QByteArray& bytes = "data")
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void file(const QString& rel) { put(root() + u'/' + rel); }
    void dir(const QString& rel) { QDir().mkpath(root() + u'/' + rel); }
    void link(const QString& rel, const QString& target) { QVERIFY(QFile::link(target, root() + u'/' + rel)); }
    // exists() follows a link, so for a link to a missing target it answers false; isSymLink()
    // looks at the link itself. Both are needed to count a dangling link such as "nowhere" as
    // present.
    bool has(const QString& rel) const { return QFileInfo(root() + u'/' + rel).exists() || QFileInfo(root() + u'/' + rel).isSymLink(); }

    // Every path and content off the drive, to show that nothing there changed.
    QStringList outsideState() const
    {
        // One entry per path, such as ".../secret.tmp data"; a folder cannot be opened for reading
        // and becomes "<dir>". Paths are absolute and contain the temporary folder's name, so two
        // states compare only within the same Drive.
        QStringList out;
        QDirIterator it(outside(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            QFile f(p);
            out << p + u" "_s + (f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : u"<dir>"_s);
        }
        // The iterator promises no order, and without sorting two equal states could compare
        // unequal.
        out.sort();
        return out;
    }
};

// Stands in for the console: collects the printed text and counts the waits for a key, answering
// them at once so that "pause" does not block an in-process test.
struct Run {
    QString output;
    int keys = 0;
    // Both callbacks hold this object's address. The Run has to stay in place and outlive the
    // interpreter, which is why the tests declare it first.
    batch::Interpreter::Console console()
    {
        return {[this](const QString& s) { output += s; }, [this] { ++keys; }};
    }
};

} // namespace

class TestBatchInterpreter : public QObject {
    Q_OBJECT

private slots:
    void cleanupBatchOnAPreparedDrive()
    {
        Drive d;
        // Endings in mixed case and files in nested folders are included, so the patterns have to
        // ignore case and reach below the folder they start in.
        const QStringList gone{
            u"a.tmp"_s, u"x/y/z._mp"_s, u"deep/er/trace.LOG"_s, u"help.gid"_s, u"file0001.chk"_s, u"config.old"_s,
            u"recycled/r.dat"_s, u"recycled/sub/noext"_s, u"windows/setup.bak"_s, u"windows/sub/k2.bak"_s,
            u"windows/prefetch/app.pf"_s, u"windows/prefetch/sub/layout.ini"_s, u"windows/temp/t.txt"_s,
            u"windows/temp/sub/t2"_s, u"Users/tester/cookies/c.txt"_s, u"Users/tester/recent/r.lnk"_s,
            u"Users/tester/recent/sub/r2.lnk"_s,
            u"Users/tester/Local Settings/Temporary Internet Files/Content.IE5/page.htm"_s,
            u"Users/tester/Local Settings/Temp/setup.dat"_s,
        };
        // The file below cookies/sub stays although cookies/c.txt goes, while recent loses its
        // nested file too: one folder is cleared at its top level, the other all the way down. The
        // running batch must also survive its own cleanup.
        const QStringList kept{
            u"keep.txt"_s, u"windows/win.ini"_s, u"Users/tester/cookies/sub/deep.txt"_s, u"notes.txt"_s,
            u"Users/tester/Documents/letter.doc"_s, u"windows/system32/清理垃圾.bat"_s,
        };
        // Has to run before the batch is stored: the list of kept files holds the batch's path as
        // well, and this loop writes the placeholder "data" there.
        for (const QString& f : gone + kept)
            d.file(f);
        QVERIFY(QFile::setPermissions(d.root() + u"/a.tmp"_s, QFile::ReadOwner)); // read-only: /f deletes it
        Drive::put(d.root() + u"/windows/system32/清理垃圾.bat"_s, sys::cleanupBatch());
        const QStringList before = d.outsideState();

        Run run;
        batch::Interpreter interpreter(d.root(), u"tester"_s, run.console());
        QVERIFY(interpreter.runFile(d.root() + u"/windows/system32/清理垃圾.bat"_s));

        for (const QString& f : gone)
            QVERIFY2(!d.has(f), qPrintable(f));
        for (const QString& f : kept)
            QVERIFY2(d.has(f), qPrintable(f));
        // Line 12 removes the temporary folder and makes it anew, empty.
        QVERIFY(QDir(d.root() + u"/windows/temp"_s).exists());
        QVERIFY(QDir(d.root() + u"/windows/temp"_s).isEmpty());
        QVERIFY(QDir(d.root() + u"/recycled/sub"_s).exists()); // del leaves folders
        QCOMPARE(d.outsideState(), before);

        QVERIFY(run.output.startsWith(u"正在清除系统垃圾文件，请稍等...... （Kestrune加强版批处理....）\n"_s));
        QVERIFY(run.output.contains(u"删除文件 - C:\\windows\\prefetch\\app.pf\n"_s));
        QVERIFY(run.output.endsWith(u"清除系统垃圾完成！（欢迎使用Kestrune软件！） \n \n请按任意键继续. . . \n"_s));
        // These three messages stand for an unknown command, a bad switch and a refused deletion.
        // Their absence shows that the interpreter knew the commands and switches of the batch and
        // was denied nothing.
        QVERIFY2(!run.output.contains(u"不是内部或外部命令"_s), qPrintable(run.output));
        QVERIFY2(!run.output.contains(u"无效开关"_s), qPrintable(run.output));
        QVERIFY2(!run.output.contains(u"拒绝访问"_s), qPrintable(run.output));
        QCOMPARE(run.keys, 1);
    }

    // The expected output is compared whole. The last column lists entries below the root that
    // must still be there afterwards, links included.
    void nothingOffTheDriveIsTouched_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("keptOnDrive");
        // Follows the path that was refused. A path with ".." or a share is shown as typed; one
        // stopped at a link is shown from "C:\" up to the place where it was stopped.
        const QString denied = u"拒绝访问。\n"_s;
        QTest::newRow("up and out") << u"del /f /q ..\\outside\\secret.tmp"_s
                                    << u"..\\outside\\secret.tmp\n"_s + denied << QStringList{};
        QTest::newRow("up inside a path") << u"del /f /s /q c:\\windows\\..\\..\\outside\\*.*"_s
                                          << u"c:\\windows\\..\\..\\outside\\*.*\n"_s + denied << QStringList{};
        // The path would end up on the drive again, yet ".." alone is enough to refuse it. This
        // drive has no windows folder either, and the answer is still a denial, not a missing
        // path.
        QTest::newRow("up, then back in") << u"md c:\\windows\\..\\made"_s << u"c:\\windows\\..\\made\n"_s + denied
                                          << QStringList{};
        QTest::newRow("another drive") << u"rd /s /q d:\\outside"_s << u"系统找不到指定的驱动器。\n"_s << QStringList{};
        QTest::newRow("a share") << u"del /f /q \\\\server\\share\\*.*"_s << u"\\\\server\\share\\*.*\n"_s + denied
                                 << QStringList{};
        // A leading slash means the root of the drive, not of the host. The path is looked up as
        // C:\outside, which does not exist there.
        QTest::newRow("host path is a drive path") << u"del /f /q \"/outside/secret.tmp\""_s
                                                   << u"系统找不到指定的路径。\n"_s << QStringList{};
        QTest::newRow("rd of a link out") << u"rd /s /q c:\\away"_s << u"C:\\away\n"_s + denied
                                          << QStringList{u"away"_s};
        QTest::newRow("del through a link out") << u"del /f /s /q c:\\away\\*.*"_s << u"C:\\away\n"_s + denied
                                                << QStringList{u"away"_s};
        QTest::newRow("md through a link out") << u"md c:\\away\\made"_s << u"C:\\away\\made\n"_s + denied
                                               << QStringList{u"away"_s};
        // The link's target does not exist, so an md that followed it would create a new folder
        // outside.
        QTest::newRow("md through a dangling link") << u"md c:\\nowhere\\made"_s
                                                    << u"C:\\nowhere\\made\n"_s + denied << QStringList{u"nowhere"_s};
        QTest::newRow("file link out") << u"del /f /q c:\\secret.tmp"_s << u"C:\\secret.tmp\n"_s + denied
                                       << QStringList{u"secret.tmp"_s};
        // Where a link leads is never looked at, so a walk names every link it meets.
        QTest::newRow("walk meets links out")
            << u"del /f /s /q c:\\*.tmp"_s
            << u"C:\\away\n"_s + denied + u"C:\\inlink\n"_s + denied + u"C:\\nowhere\n"_s + denied + u"C:\\secret.tmp\n"_s + denied
               + u"C:\\tree\\exit\n"_s + denied + u"删除文件 - C:\\tree\\old.tmp\n"_s
            << QStringList{u"away"_s, u"inlink"_s, u"nowhere"_s, u"secret.tmp"_s};
        // A link is refused even when it leads to another place on the same drive. The file it
        // would reach, tree/old.tmp, must therefore stay.
        QTest::newRow("link inside the drive") << u"del /f /q c:\\inlink\\*.*"_s << u"C:\\inlink\n"_s + denied
                                               << QStringList{u"inlink"_s, u"tree/old.tmp"_s};
        QTest::newRow("rd of a link inside the drive") << u"rd /s /q c:\\inlink"_s << u"C:\\inlink\n"_s + denied
                                                       << QStringList{u"inlink"_s, u"tree/old.tmp"_s};
        // The folder cannot go while the refused link is in it. The link is the one entry that has
        // to survive; tree/old.tmp is not listed as kept.
        QTest::newRow("rd of a tree holding a link out")
            << u"rd /s /q c:\\tree"_s << u"C:\\tree\\exit\n"_s + denied << QStringList{u"tree/exit"_s};
    }
    void nothingOffTheDriveIsTouched()
    {
        QFETCH(QString, line);
        QFETCH(QString, output);
        QFETCH(QStringList, keptOnDrive);
        Drive d;
        d.link(u"away"_s, d.outside());
        d.link(u"secret.tmp"_s, d.outside() + u"/secret.tmp"_s);
        d.link(u"nowhere"_s, d.outside() + u"/missing"_s);
        d.file(u"tree/old.tmp"_s);
        d.link(u"tree/exit"_s, d.outside() + u"/inner"_s);
        d.link(u"inlink"_s, d.root() + u"/tree"_s);
        const QStringList before = d.outsideState();

        Run run;
        batch::Interpreter interpreter(d.root(), u"tester"_s, run.console());
        // Echoing is on at the start and would put a prompt and the command into the output. The
        // "@" keeps this line itself from being shown.
        interpreter.runLine(u"@echo off"_s);
        interpreter.runLine(line);

        // An exact comparison, so it also fixes the order of a walk: away, inlink, nowhere,
        // secret.tmp, then the entries of tree.
        QCOMPARE(run.output, output);
        QCOMPARE(d.outsideState(), before);
        QVERIFY(!QFileInfo::exists(d.outside() + u"/made"_s));
        // This place lies beside both the drive and the outside folder, where outsideState() does
        // not look. An "md" that climbed one folder above the root would leave its result here.
        QVERIFY(!QFileInfo::exists(d.tmp.path() + u"/made"_s));
        for (const QString& rel : keptOnDrive)
            QVERIFY2(d.has(rel), qPrintable(rel));
    }

    // The attack of a folder or file swapped for a link while the interpreter works: the swap is made
    // at each step in turn, from before the first to after the last, for every command the batch
    // uses. Whatever the moment, nothing off the drive changes and the planted link is left standing.
    void linksPlantedAtEveryStep_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("swapped"); // the entry below c:\a that becomes a link
        const QStringList lines{u"rd /s /q c:\\a"_s, u"del /f /s /q c:\\a\\*.tmp"_s, u"del /f /s /q c:\\*.*"_s,
                                u"rd /s /q c:\\a\\z"_s, u"md c:\\a\\z\\inner\\made"_s, u"del /f /q c:\\a\\z\\*.*"_s};
        // Six commands by four swapped entries give 24 rows, and each row repeats its command for
        // all the steps it takes.
        for (const QString& l : lines)
            for (const QString& s : {u"z"_s, u"z/inner"_s, u"f.tmp"_s, u"z/data.tmp"_s})
                QTest::addRow("%s, %s", qPrintable(l), qPrintable(s)) << l << s;
    }
    void linksPlantedAtEveryStep()
    {
        QFETCH(QString, line);
        QFETCH(QString, swapped);
        // Also the loop's bound, which is read anew before each round. It starts at 0 to let round
        // -1 in; if that round counts 5 steps, the loop goes on with rounds 0 to 5.
        int steps = 0;
        // Round -1 swaps nothing and counts the steps of an undisturbed run.
        for (int at = -1; at <= steps; ++at) {
            // Built anew in each round, because the command deletes the tree and the swap alters
            // it.
            Drive d;
            for (int i = 0; i < 4; ++i)
                d.file(u"a/b/f"_s + QString::number(i) + u".tmp"_s);
            for (const QString& f : {u"a/f.tmp"_s, u"a/z/data.tmp"_s, u"a/z/inner/x.tmp"_s, u"a/z/inner/y.log"_s})
                d.file(f);
            // Named like the files in a/z and a/z/inner. If one of these folders becomes a link to
            // the outside, a deletion that goes by path would hit a file of the same name here.
            // They must exist before the state is recorded.
            Drive::put(d.outside() + u"/data.tmp"_s);
            Drive::put(d.outside() + u"/x.tmp"_s);
            const QStringList before = d.outsideState();
            const QString place = d.root() + u"/a/"_s + swapped;
            // Decided before the run, while the place still holds the real entry: "z" and
            // "z/inner" are folders and get a link to the outside folder, "f.tmp" and "z/data.tmp"
            // get one to the file data.tmp.
            const QString target = QFileInfo(place).isDir() ? d.outside() : d.outside() + u"/data.tmp"_s;
            // Stays false when the command has already deleted the entry: the rename fails, no
            // link is made, and there is none to look for afterwards.
            bool planted = false;
            int count = 0;
            Run run;
            batch::Interpreter interpreter(d.root(), u"tester"_s, run.console());
            // The hook captures the locals by reference, so they are declared before the
            // interpreter. The counter goes up on each call, also on those that do nothing, which
            // lets a round swap at exactly one step.
            interpreter.setStepHook([&] {
                if (count++ != at)
                    return;
                // Renamed away, and a link to the outside put in its place.
                planted = QFile::rename(place, place + u".moved"_s) && QFile::link(target, place);
            });
            interpreter.runLine(u"@echo off"_s);
            interpreter.runLine(line);
            if (at < 0)
                steps = count;
            const QString where = line + u" at step "_s + QString::number(at);
            QVERIFY2(d.outsideState() == before, qPrintable(where));
            if (planted)
                QVERIFY2(QFileInfo(place).isSymLink(), qPrintable(where));
        }
        // If the hook were never called, no link would be planted and the checks above would pass
        // without testing anything.
        QVERIFY(steps > 2);
    }

    // Each row is a line and its complete output, with echoing off. Closing blanks count.
    void readsLinesAsCmdDoes_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("output");
        QTest::newRow("echo keeps the closing blank") << u"echo hello "_s << u"hello \n"_s;
        QTest::newRow("echo.") << u"echo."_s << u"\n"_s;
        // The blank between "echo." and "&" belongs to the text, so the first line of output is a
        // single blank.
        QTest::newRow("echo. before &") << u"echo. & echo x"_s << u" \nx\n"_s;
        QTest::newRow("echo.text") << u"echo.text"_s << u"text\n"_s;
        QTest::newRow("echo alone") << u"echo"_s << u"ECHO 处于关闭状态。\n"_s;
        // Names are found whatever their case, the user name given to the constructor forms the
        // profile path, and "|" in this line is printed like other text.
        QTest::newRow("variables") << u"echo %SystemDrive%|%WINDIR%|%userprofile%"_s
                                   << u"C:|C:\\windows|C:\\Users\\tester\n"_s;
        // "%%" gives "%", while the undefined variable, "%1" and the lone "%" at the end give
        // nothing. What is left is "100% x y " with its closing blank.
        QTest::newRow("percent forms") << u"echo 100%% %undefined%x %1y %"_s << u"100% x y \n"_s;
        QTest::newRow("& in quotes") << u"echo \"a & b\""_s << u"\"a & b\"\n"_s;
        QTest::newRow("unknown command") << u"format c:"_s
                                         << u"'format' 不是内部或外部命令，也不是可运行的程序\n或批处理文件。\n"_s;
        QTest::newRow("unknown switch") << u"del /p c:\\keep.txt"_s << u"无效开关 - \"p\"。\n"_s;
        QTest::newRow("del without a name") << u"del /f /q"_s << u"命令语法不正确。\n"_s;
        QTest::newRow("missing folder") << u"del /f /q c:\\nothere\\*.*"_s << u"系统找不到指定的路径。\n"_s;
        QTest::newRow("no match") << u"del /f /s /q c:\\*.zzz"_s << u"找不到 C:\\*.zzz\n"_s;
        QTest::newRow("rd of nothing") << u"rd /s /q c:\\missing"_s << u"系统找不到指定的文件。\n"_s;
        QTest::newRow("rd of a file") << u"rd /s /q c:\\keep.txt"_s << u"目录名称无效。\n"_s;
        QTest::newRow("rd of the drive") << u"rd /s /q c:\\"_s << u"C:\\\n拒绝访问。\n"_s;
        QTest::newRow("md of what is there") << u"md %windir%"_s << u"子目录或文件 C:\\windows 已经存在。\n"_s;
        // A wildcard may stand in the last part of a path but not in a folder's name; the line is
        // rejected as bad syntax.
        QTest::newRow("wildcard in a folder") << u"del /f /q c:\\win*\\x.txt"_s
                                              << u"文件名、目录名或卷标语法不正确。\n"_s;
    }
    void readsLinesAsCmdDoes()
    {
        QFETCH(QString, line);
        QFETCH(QString, output);
        Drive d;
        d.file(u"keep.txt"_s);
        d.dir(u"windows"_s);
        Run run;
        batch::Interpreter interpreter(d.root(), u"tester"_s, run.console());
        // The closing blank is deliberate input: "off " must still switch echoing off and not be
        // printed as text.
        interpreter.runLine(u"@echo off "_s);
        interpreter.runLine(line);
        QCOMPARE(run.output, output);
        QVERIFY(d.has(u"keep.txt"_s));
    }

    void echoOnShowsEachCommand()
    {
        Drive d;
        d.dir(u"windows/system32"_s);
        Drive::put(d.root() + u"/windows/system32/t.bat"_s, "echo one\r\n@echo two\r\n");
        Run run;
        batch::Interpreter interpreter(d.root(), u"tester"_s, run.console());
        QVERIFY(interpreter.runFile(d.root() + u"/windows/system32/t.bat"_s));
        // A shown command gets an empty line, then the folder of the batch as prompt, then its
        // output. The line with "@" adds its output alone, and the carriage returns of the file do
        // not appear.
        QCOMPARE(run.output, u"\nC:\\windows\\system32>echo one\none\ntwo\n"_s);
    }

    void deletesWhatThePatternNames()
    {
        Drive d;
        for (const QString& f : {u"README"_s, u"readme.txt"_s, u"readme2.txt"_s, u"A.TMP"_s, u"b.tmpx"_s,
                                 u"locked.log"_s})
            d.file(f);
        QVERIFY(QFile::setPermissions(d.root() + u"/locked.log"_s, QFile::ReadOwner));
        Run run;
        batch::Interpreter interpreter(d.root(), u"tester"_s, run.console());
        interpreter.runLine(u"@echo off"_s);
        // Three commands on one line, run one after the other. "readme.*" takes README, which has
        // no dot, but not readme2.txt.
        interpreter.runLine(u"del /f /q c:\\readme.* & del /q c:\\*.tmp & del /q c:\\*.log"_s);
        QVERIFY(!d.has(u"README"_s));
        QVERIFY(!d.has(u"readme.txt"_s));
        QVERIFY(d.has(u"readme2.txt"_s));
        QVERIFY(!d.has(u"A.TMP"_s));
        QVERIFY(d.has(u"b.tmpx"_s));
        // Without /f a read-only file stays.
        QVERIFY(d.has(u"locked.log"_s));
        // Without /s, del does not name the files it deletes, so the refused file is all there is
        // to see.
        QCOMPARE(run.output, u"C:\\locked.log\n拒绝访问。\n"_s);
    }

    // Names that are not UTF-8 are deleted by the bytes the disk holds, in folders of such names too.
    void namesThatAreNotUtf8()
    {
        Drive d;
        const QByteArray root = QFile::encodeName(d.root());
        QVERIFY(::mkdir(root + "/dir\xff", 0700) == 0);
        // The bytes 0xfd, 0xfe and 0xff never occur in UTF-8, so a QString cannot be relied on to
        // carry these names and the files are made with system calls. A \x escape runs on to the
        // next character that is no hex digit; here "." or "/" ends it.
        for (const QByteArray& name : {QByteArray("/\xfe.tmp"), QByteArray("/dir\xff/in\xfd.tmp")}) {
            const int fd = ::open(root + name, O_CREAT | O_WRONLY, 0600);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        Run run;
        batch::Interpreter interpreter(d.root(), u"tester"_s, run.console());
        interpreter.runLine(u"@echo off"_s);
        interpreter.runLine(u"del /f /s /q c:\\*.tmp"_s);
        struct stat st;
        QVERIFY(::lstat(root + "/\xfe.tmp", &st) != 0);
        QVERIFY(::lstat(root + "/dir\xff/in\xfd.tmp", &st) != 0);
        QVERIFY2(!run.output.contains(u"拒绝访问"_s), qPrintable(run.output));
        // The names cannot be compared as text, so the lines reporting a deletion are counted: one
        // for the file in the root, one for the file in the folder.
        QCOMPARE(run.output.count(u"删除文件 - "_s), 2);
    }

    void wildcards_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        QTest::newRow("ending, other case") << u"*.tmp"_s << u"SETUP.TMP"_s << true;
        QTest::newRow("longer ending") << u"*.tmp"_s << u"a.tmpx"_s << false;
        // The dot in "*.log" has to be matched, so a bare "log" fails. The rows for "*.*" and
        // "readme.*" below are the other case: there a name without a dot does match.
        QTest::newRow("ending only") << u"*.log"_s << u"log"_s << false;
        QTest::newRow("*.* without a dot") << u"*.*"_s << u"noext"_s << true;
        QTest::newRow("name.* bare") << u"readme.*"_s << u"readme"_s << true;
        QTest::newRow("name.* other") << u"readme.*"_s << u"readme2.txt"_s << false;
        QTest::newRow("question mark") << u"a?c"_s << u"abc"_s << true;
        QTest::newRow("question mark needs one") << u"a?c"_s << u"ac"_s << false;
        QTest::newRow("underscore ending") << u"*._mp"_s << u"x._mp"_s << true;
        // The first star takes "xx" and the second the "xx" between "a" and "b"; the match must
        // still end at the last character.
        QTest::newRow("two stars") << u"*a*b"_s << u"xxaxxb"_s << true;
        QTest::newRow("Chinese") << u"清理*.bat"_s << u"清理垃圾.bat"_s << true;
    }
    void wildcards()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        QCOMPARE(batch::wildcardMatch(pattern, name), matches);
    }

    void theProgramRunsTheBatchAndWaitsForAKey()
    {
        const QString program = QCoreApplication::applicationDirPath() + u"/../bin/kestrune-cmd"_s;
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
        Drive d;
        d.file(u"Users/tester/recent/r.lnk"_s);
        d.file(u"windows/temp/t.txt"_s);
        // Makes one of the folders the batch clears a link off the drive, so the real program has
        // to refuse it and carry on with the rest.
        d.link(u"windows/prefetch"_s, d.outside() + u"/inner"_s);
        const QString bat = d.root() + u"/windows/system32/清理垃圾.bat"_s;
        Drive::put(bat, sys::cleanupBatch());
        const QStringList before = d.outsideState();

        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The command line names no user, so the environment is set to match the Users/tester
        // folder prepared above; the rest of the environment is passed on unchanged.
        env.insert(u"USER"_s, u"tester"_s);
        p.setProcessEnvironment(env);
        p.start(program, {u"--drive"_s, d.root(), bat});
        QVERIFY(p.waitForStarted());
        // It waits at "pause" until a key comes.
        QVERIFY(!p.waitForFinished(1000));
        // Checked while the program still waits, which shows that the deletion comes before the
        // pause and does not depend on the key.
        QVERIFY(!d.has(u"Users/tester/recent/r.lnk"_s));
        p.write("k");
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(5000));
        QCOMPARE(p.exitCode(), 0);
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(out.contains(u"C:\\windows\\prefetch\n拒绝访问。\n"_s), qPrintable(out));
        QVERIFY(out.endsWith(u"请按任意键继续. . . \n"_s));
        QVERIFY(!d.has(u"windows/temp/t.txt"_s));
        QCOMPARE(d.outsideState(), before);
    }

    // The batch file is read like everything on the drive: a link at it or on the way to it, or a
    // thing that is no file, is not read, and nothing of what it leads to runs.
    void theBatchItselfIsReadBeneathTheRoot_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("the batch is a link out") << 0;
        QTest::newRow("its folder is a link out") << 1;
        QTest::newRow("a FIFO") << 2;
        QTest::newRow("a folder") << 3;
    }
    // All four kinds must end alike: runFile() returns false, prints the one message for a missing
    // file and deletes nothing.
    void theBatchItselfIsReadBeneathTheRoot()
    {
        QFETCH(int, kind);
        Drive d;
        d.file(u"keep.tmp"_s);
        const QString bat = d.root() + u"/windows/system32/t.bat"_s;
        // This batch would delete keep.tmp on the drive. For the two link cases the file's
        // survival proves that the batch behind the link did not run.
        Drive::put(d.outside() + u"/t.bat"_s, "del /f /q c:\\keep.tmp\r\n");
        d.dir(u"windows/system32"_s);
        if (kind == 0)
            d.link(u"windows/system32/t.bat"_s, d.outside() + u"/t.bat"_s);
        if (kind == 1) {
            // The real folder has to go first, since QFile::link() does not replace an existing
            // entry.
            QVERIFY(QDir(d.root() + u"/windows/system32"_s).removeRecursively());
            d.link(u"windows/system32"_s, d.outside());
        }
        // Nobody writes to this FIFO. An ordinary blocking open for reading would wait for a
        // writer forever, so the test also shows that runFile() comes back by itself.
        if (kind == 2)
            QCOMPARE(::mkfifo(QFile::encodeName(bat).constData(), 0600), 0);
        if (kind == 3)
            d.dir(u"windows/system32/t.bat"_s);
        Run run;
        batch::Interpreter interpreter(d.root(), u"tester"_s, run.console());
        QVERIFY(!interpreter.runFile(bat));
        QCOMPARE(run.output, u"系统找不到指定的文件。\n"_s);
        QVERIFY(d.has(u"keep.tmp"_s));
    }

    void theProgramReportsAMissingFile()
    {
        const QString program = QCoreApplication::applicationDirPath() + u"/../bin/kestrune-cmd"_s;
        Drive d;
        QProcess p;
        // No key is sent: with nothing to run, the program has to end on its own, with exit code 1
        // and its message on standard output.
        p.start(program, {u"--drive"_s, d.root(), d.root() + u"/none.bat"_s});
        QVERIFY(p.waitForFinished(5000));
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), u"系统找不到指定的文件。\n"_s);
    }
};

// Starts a QCoreApplication, so the tests need no display, and applicationDirPath() can locate the
// program beside the test folder.
QTEST_GUILESS_MAIN(TestBatchInterpreter)
#include "test_batch_interpreter.moc"
