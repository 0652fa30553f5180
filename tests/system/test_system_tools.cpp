// Start at log-on and the two clean-ups, with the recording platform, and the real autostart entry.
#include "config/config_file.h"
#include "platform/recording_os.h"
#include "platform/system_os.h"
#include "system/system.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString kBatch = u"/windows/system32/清理垃圾.bat"_s;
const QString kResidue = u"/windows/system32/Kestrune软件"_s;

QString startKey() { return config::读配置项(u"启动"_s, u"开机自启动"_s); }

// Notes what the outside world looked like when each message box came up.
class SnapshotOs : public platform::RecordingOs {
public:
    QStringList keyAtMessage;
    QList<bool> entryAtMessage;
    QList<QByteArray> batchAtMessage;
    QList<int> runsAtMessage;
    void messageBox(const QString& text, int icon, const QString& title) override
    {
        keyAtMessage << startKey();
        entryAtMessage << autostart.contains(u"kestrunerj"_s);
        QFile f(drive + kBatch);
        batchAtMessage << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
        runsAtMessage << int(batchesRun.size());
        RecordingOs::messageBox(text, icon, title);
    }
};

void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSystemTools : public QObject {
    Q_OBJECT
    SnapshotOs os_;
    QTemporaryDir folder_;
    QTemporaryDir drive_;

private slots:
    void init()
    {
        os_.forget();
        os_.folder = folder_.path();
        os_.drive = drive_.path();
        os_.keyAtMessage.clear();
        os_.entryAtMessage.clear();
        os_.batchAtMessage.clear();
        os_.runsAtMessage.clear();
        QFile::remove(config::configPath());
        QDir(drive_.path()).removeRecursively();
        QDir().mkpath(drive_.path());
    }

    void batchTextIsTheNineteenLines()
    {
        const QString expected =
            u"@echo off \r\n"
            u"echo 正在清除系统垃圾文件，请稍等...... （Kestrune加强版批处理....）\r\n"
            u"del /f /s /q %systemdrive%\\*.tmp \r\n"
            u"del /f /s /q %systemdrive%\\*._mp \r\n"
            u"del /f /s /q %systemdrive%\\*.log \r\n"
            u"del /f /s /q %systemdrive%\\*.gid \r\n"
            u"del /f /s /q %systemdrive%\\*.chk \r\n"
            u"del /f /s /q %systemdrive%\\*.old \r\n"
            u"del /f /s /q %systemdrive%\\recycled\\*.* \r\n"
            u"del /f /s /q %windir%\\*.bak \r\n"
            u"del /f /s /q %windir%\\prefetch\\*.* \r\n"
            u"rd /s /q %windir%\\temp & md %windir%\\temp \r\n"
            u"del /f /q %userprofile%\\cookies\\*.* \r\n"
            u"del /f /q %userprofile%\\recent\\*.* \r\n"
            u"del /f /s /q \"%userprofile%\\Local Settings\\Temporary Internet Files\\*.*\" \r\n"
            u"del /f /s /q \"%userprofile%\\Local Settings\\Temp\\*.*\" \r\n"
            u"del /f /s /q \"%userprofile%\\recent\\*.*\" \r\n"
            u"echo 清除系统垃圾完成！（欢迎使用Kestrune软件！） \r\n"
            u"echo. & pause \r\n"_s;
        const QByteArray bytes = sys::cleanupBatch();
        QCOMPARE(config::fromGbk(bytes), expected);
        QCOMPARE(bytes.count("\r\n"), 19);
        QCOMPARE(bytes.count('\n'), 19);
        QVERIFY(bytes.endsWith("echo. & pause \r\n"));
        // GBK, not UTF-8: 正在 is D5FD D4DA, the full-width comma A3AC.
        QVERIFY(bytes.contains(QByteArray::fromHex("6563686f20d5fdd4da")));
        QVERIFY(bytes.contains(QByteArray::fromHex("a3ac")));
        QVERIFY(!bytes.contains(u"正在"_s.toUtf8()));
    }

    void junkCleanupWarnsThenWritesAndRuns()
    {
        put(drive_.path() + kBatch, "old text");
        sys::cleanJunk();
        QCOMPARE(os_.messages.size(), 1);
        QCOMPARE(os_.messages[0].text, u"如需要更加深度的优化，请使用专业的优化软件！"_s);
        QCOMPARE(os_.messages[0].icon, 64);
        QCOMPARE(os_.messages[0].title, u"提示"_s);
        // The message comes before any work.
        QCOMPARE(os_.batchAtMessage, QList<QByteArray>{"old text"});
        QCOMPARE(os_.runsAtMessage, QList<int>{0});
        QCOMPARE(read(drive_.path() + kBatch), sys::cleanupBatch());
        QCOMPARE(os_.batchesRun, QStringList{drive_.path() + kBatch});
    }

    void junkCleanupMakesTheSystemFolder()
    {
        sys::cleanJunk();
        QCOMPARE(read(drive_.path() + kBatch), sys::cleanupBatch());
        QCOMPARE(os_.batchesRun.size(), 1);
    }

    // Links planted on the drive: the batch is written beneath the drive root and never through
    // a link, the clean-ups never reach a file elsewhere, and the interpreter is handed only the
    // path on the drive.
    void plantedLinksOnTheDrive_data()
    {
        QTest::addColumn<QString>("link");   // below the drive root
        QTest::addColumn<bool>("toFolder"); // else to a file
        QTest::addColumn<bool>("written");  // the batch stands at its place afterwards
        QTest::newRow("the batch is a link") << kBatch << false << true;
        QTest::newRow("system32 is a link") << u"/windows/system32"_s << true << false;
        QTest::newRow("windows is a link") << u"/windows"_s << true << false;
        QTest::newRow("the residue is a link") << kResidue << false << true;
    }
    void plantedLinksOnTheDrive()
    {
        QFETCH(QString, link);
        QFETCH(bool, toFolder);
        QFETCH(bool, written);
        QTemporaryDir outside;
        put(outside.path() + u"/system32/清理垃圾.bat"_s, "outside batch");
        put(outside.path() + u"/清理垃圾.bat"_s, "outside file");
        put(outside.path() + u"/Kestrune软件"_s, "outside program");
        QDir().mkpath(QFileInfo(drive_.path() + link).path());
        QVERIFY(QFile::link(toFolder ? outside.path() : outside.path() + u"/"_s + QFileInfo(link).fileName(),
                            drive_.path() + link));
        const auto outsideState = [&] {
            return QStringList{QString::fromUtf8(read(outside.path() + u"/system32/清理垃圾.bat"_s)),
                               QString::fromUtf8(read(outside.path() + u"/清理垃圾.bat"_s)),
                               QString::fromUtf8(read(outside.path() + u"/Kestrune软件"_s))};
        };
        const QStringList before = outsideState();
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 3);

        sys::cleanJunk();
        QCOMPARE(outsideState(), before);
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 3);
        // Where a folder on the way is a link nothing was written: the files there are unchanged.
        if (written) {
            const QFileInfo batch(drive_.path() + kBatch);
            QVERIFY(!batch.isSymLink());
            QCOMPARE(read(batch.filePath()), sys::cleanupBatch());
        }
        QCOMPARE(os_.batchesRun, QStringList{drive_.path() + kBatch});

        sys::cleanResidue();
        QCOMPARE(outsideState(), before);
        QCOMPARE(os_.messages.last().text.startsWith(u"清除成功！"_s), written);
    }

    void residueCleanup_data()
    {
        QTest::addColumn<int>("residue"); // 0 absent, 1 a file, 2 cannot be removed
        QTest::addColumn<int>("batch");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("neither there") << 0 << 0 << QStringList{};
        QTest::newRow("both there") << 1 << 1 << QStringList{};
        QTest::newRow("only the batch") << 0 << 1 << QStringList{};
        QTest::newRow("batch stuck") << 1 << 2 << QStringList{kBatch};
        QTest::newRow("both stuck") << 2 << 2 << QStringList{kResidue, kBatch};
    }
    void residueCleanup()
    {
        QFETCH(int, residue);
        QFETCH(int, batch);
        QFETCH(QStringList, left);
        // A folder in a file's place is one thing a delete cannot remove, for any user.
        const auto place = [this](const QString& rel, int how) {
            if (how == 1)
                put(drive_.path() + rel, "x");
            if (how == 2)
                put(drive_.path() + rel + u"/inside"_s, "x");
        };
        place(kResidue, residue);
        place(kBatch, batch);
        os_.autostart.insert(u"kestrunerj"_s, u"data"_s);
        config::写配置项(u"启动"_s, u"开机自启动"_s, u"真"_s);

        sys::cleanResidue();

        for (const QString& rel : {kResidue, kBatch})
            QCOMPARE(QFileInfo::exists(drive_.path() + rel), left.contains(rel));
        QCOMPARE(os_.messages.size(), 1);
        if (left.isEmpty()) {
            QCOMPARE(os_.messages[0].text, u"清除成功！"_s);
            QCOMPARE(os_.messages[0].icon, 64);
        } else {
            QStringList paths;
            for (const QString& rel : left)
                paths << drive_.path() + rel;
            QCOMPARE(os_.messages[0].text, u"未能清除以下文件：\n"_s + paths.join(u'\n'));
            QCOMPARE(os_.messages[0].icon, 16);
        }
        QCOMPARE(os_.messages[0].title, u"提示"_s);
        // The residue clean-up leaves start at log-on alone.
        QCOMPARE(os_.autostart.value(u"kestrunerj"_s), u"data"_s);
        QCOMPARE(startKey(), u"真"_s);
    }

    void startAtLogOn_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<bool>("entryBefore");
        QTest::addColumn<QString>("keyBefore");
        QTest::addColumn<bool>("shows");
        QTest::addColumn<bool>("entryAfter");
        QTest::addColumn<QString>("keyAfter");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("keyAtMessage");
        QTest::addColumn<bool>("entryAtMessage");
        QTest::newRow("on") << true << false << false << QString() << true << true << u"真"_s
                            << u"添加开机自运行成功！"_s << 64 << u"真"_s << true;
        QTest::newRow("on again") << true << false << true << u"真"_s << true << true << u"真"_s
                                  << u"添加开机自运行成功！"_s << 64 << u"真"_s << true;
        QTest::newRow("on fails") << true << true << false << u"假"_s << false << false << u"假"_s
                                  << u"添加开机自运行失败！"_s << 16 << u"假"_s << false;
        QTest::newRow("off") << false << false << true << u"真"_s << false << false << u"假"_s
                             << u"禁止开机自运行成功"_s << 64 << u"真"_s << false;
        QTest::newRow("off with no value") << false << false << false << QString() << false << false << u"假"_s
                                           << u"禁止开机自运行成功"_s << 64 << QString() << false;
        QTest::newRow("off fails") << false << true << true << u"真"_s << true << true << u"真"_s
                                   << u"禁止开机自运行失败！"_s << 16 << u"真"_s << true;
    }
    void startAtLogOn()
    {
        QFETCH(bool, checked);
        QFETCH(bool, fails);
        QFETCH(bool, entryBefore);
        QFETCH(QString, keyBefore);
        QFETCH(bool, shows);
        QFETCH(bool, entryAfter);
        QFETCH(QString, keyAfter);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QFETCH(QString, keyAtMessage);
        QFETCH(bool, entryAtMessage);
        const QString data = u"\""_s + folder_.path() + u"\\Kestrune网络搜索引擎TolvaneV2.1.exe\""_s;
        if (entryBefore)
            os_.autostart.insert(u"kestrunerj"_s, data);
        if (!keyBefore.isNull())
            config::写配置项(u"启动"_s, u"开机自启动"_s, keyBefore);
        os_.autostartFails = fails;
        os_.exeName = u"renamed"_s; // the data names the fixed file name, not the running one

        QCOMPARE(sys::switchAutostart(checked), shows);

        QCOMPARE(os_.autostart.contains(u"kestrunerj"_s), entryAfter);
        if (entryAfter)
            QCOMPARE(os_.autostart.value(u"kestrunerj"_s), data);
        QCOMPARE(startKey(), keyAfter);
        QCOMPARE(os_.messages.size(), 1);
        QCOMPARE(os_.messages[0].text, message);
        QCOMPARE(os_.messages[0].icon, icon);
        QCOMPARE(os_.messages[0].title, u"提示"_s);
        QCOMPARE(os_.keyAtMessage, QStringList{keyAtMessage});
        QCOMPARE(os_.entryAtMessage, QList<bool>{entryAtMessage});
    }

    // The entry as a desktop launches it: GLib's own launcher starts exactly the named file.
    void realEntryStartsTheProgramFile_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("Chinese and blanks") << u"程序 a  b"_s;
        QTest::newRow("quote") << u"say \"hi\""_s;
        QTest::newRow("dollar") << u"$HOME and ${PATH}"_s;
        QTest::newRow("backslash") << u"back\\slash\\"_s;
        QTest::newRow("backtick and command") << u"`touch pwned` $(touch pwned)"_s;
        QTest::newRow("shell marks") << u"a;b&c|d>e<f'g"_s;
        QTest::newRow("tab and newline") << u"tab\there\nnext"_s;
        QTest::newRow("percent") << u"100% sure %f %%u"_s;
        QTest::newRow("equals and dash") << u"-x a=b"_s;
    }
    void realEntryStartsTheProgramFile()
    {
        QFETCH(QString, folderName);
        const QString gio = QStandardPaths::findExecutable(u"gio"_s);
        QVERIFY2(!gio.isEmpty(), "gio (libglib2.0-bin) is needed to launch the entry");
        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + u"/config"_s));
        const QString folder = home.path() + u'/' + folderName;
        const QString program = folder + u"/Kestrune网络搜索引擎TolvaneV2.1"_s;
        const QString marker = home.path() + u"/started"_s;
        put(program, "#!/bin/sh\nprintf '%s' \"$0\" > \"$MARKER\"\n");
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        platform::SystemOs real;
        QVERIFY(real.setAutostart(u"kestrunerj"_s, u"\""_s + folder + u"\\Kestrune网络搜索引擎TolvaneV2.1.exe\""_s));
        const QString entry = home.path() + u"/config/autostart/kestrunerj.desktop"_s;
        QVERIFY(read(entry).startsWith("[Desktop Entry]\n"));
        const QString validator = QStandardPaths::findExecutable(u"desktop-file-validate"_s);
        QVERIFY2(!validator.isEmpty(), "desktop-file-validate (desktop-file-utils) is needed");
        QProcess validate;
        validate.start(validator, {entry});
        QVERIFY(validate.waitForFinished(10000));
        const QByteArray said = validate.readAllStandardOutput() + validate.readAllStandardError();
        QVERIFY2(validate.exitCode() == 0 && said.isEmpty(), said.constData());

        QProcess launch;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"MARKER"_s, marker);
        launch.setProcessEnvironment(env);
        launch.setWorkingDirectory(home.path());
        launch.start(gio, {u"launch"_s, entry});
        QVERIFY(launch.waitForFinished(10000));
        QCOMPARE(launch.exitCode(), 0);
        QTRY_VERIFY(QFileInfo::exists(marker));
        QTRY_COMPARE(QString::fromUtf8(read(marker)), program);
        QVERIFY(!QFileInfo::exists(home.path() + u"/pwned"_s));
        qunsetenv("XDG_CONFIG_HOME");
    }

    // The Exec text by the Desktop Entry rules: a shell runs its first argument, the program file;
    // each argument quoted, ", `, $ and \ escaped inside the quotes, then every \ escaped once more
    // as a string value; % doubled.
    void realEntryExecText_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << u"/opt/程序"_s << u"\"/opt/程序/Kestrune网络搜索引擎TolvaneV2.1\""_s;
        QTest::newRow("every mark") << u"/opt/a \"b$c`d\\e"_s
                                    << u"\"/opt/a \\\\\"b\\\\$c\\\\`d\\\\\\\\e/Kestrune网络搜索引擎TolvaneV2.1\""_s;
        QTest::newRow("percent") << u"/opt/100% sure"_s << u"\"/opt/100%% sure/Kestrune网络搜索引擎TolvaneV2.1\""_s;
        QTest::newRow("line break") << u"/opt/a\nb"_s << u"\"/opt/a\\nb/Kestrune网络搜索引擎TolvaneV2.1\""_s;
    }
    void realEntryExecText()
    {
        QFETCH(QString, folder);
        QFETCH(QString, exec);
        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        platform::SystemOs real;
        QVERIFY(real.setAutostart(u"kestrunerj"_s, u"\""_s + folder + u"\\Kestrune网络搜索引擎TolvaneV2.1.exe\""_s));
        const QString text = QString::fromUtf8(read(home.path() + u"/autostart/kestrunerj.desktop"_s));
        const QStringList lines = text.split(u'\n');
        QVERIFY2(lines.contains(u"Exec=/bin/sh -c \"exec \\\\\"\\\\$0\\\\\"\" "_s + exec), qPrintable(text));
        QCOMPARE(lines.first(), u"[Desktop Entry]"_s);
        QVERIFY(lines.contains(u"Type=Application"_s));
        // Shown in a session's autostart list by name, with the program's icon.
        QVERIFY(lines.contains(u"Name=Kestrune网络搜索引擎"_s));
        QVERIFY(lines.contains(u"Icon=com.kestrune.Tolvane"_s));
        QVERIFY(lines.contains(u"Comment=一个搜索框，众多网站的搜索"_s));
        qunsetenv("XDG_CONFIG_HOME");
    }

    void realEntryRemoval()
    {
        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        const QString entry = home.path() + u"/autostart/kestrunerj.desktop"_s;
        platform::SystemOs real;
        // Removing what is not there succeeds.
        QVERIFY(real.removeAutostart(u"kestrunerj"_s));
        QVERIFY(real.setAutostart(u"kestrunerj"_s, u"\"/opt/k\\Kestrune网络搜索引擎TolvaneV2.1.exe\""_s));
        QVERIFY(QFileInfo::exists(entry));
        QVERIFY(real.removeAutostart(u"kestrunerj"_s));
        QVERIFY(!QFileInfo::exists(entry));
        // Something that a delete cannot remove stands in the entry's place.
        QVERIFY(QDir().mkpath(entry + u"/x"_s));
        QVERIFY(!real.removeAutostart(u"kestrunerj"_s));
        qunsetenv("XDG_CONFIG_HOME");
    }

    void realEntryFailsWhereNoFolderCanBe()
    {
        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        // A file where the autostart folder belongs: no user, root included, can write the entry.
        put(home.path() + u"/autostart"_s, "not a folder");
        platform::SystemOs real;
        QVERIFY(!real.setAutostart(u"kestrunerj"_s, u"\"/opt/k\\Kestrune网络搜索引擎TolvaneV2.1.exe\""_s));
        qunsetenv("XDG_CONFIG_HOME");
    }
};

QTEST_GUILESS_MAIN(TestSystemTools)
#include "test_system_tools.moc"
