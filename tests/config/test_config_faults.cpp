// The configuration file survives a writer killed at any moment, and concurrent writers lose nothing.
#include "config/config_file.h"
#include "platform/recording_os.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

// Both tests read the finished file directly and search it with readValue(), so the result does
// not rest on any bytes the library may keep.
class TestConfigFaults : public QObject {
    Q_OBJECT
    platform::RecordingOs os_;

private slots:
    // Starts a writer process on the same folder again and again, kills it after a short random
    // delay and examines what is left. The file carries over from round to round, so damage done
    // once would still be seen later.
    void killedWriterLeavesAWholeFile()
    {
        QTemporaryDir dir;
        os_.folder = dir.path();
        // Other content that every write must keep.
        QByteArray seed = config::toGbk(u"; 注释\r\n[其他]\r\na=1\r\n\r\n[轮]\r\n"_s);
        for (int j = 0; j < 10; ++j)
            seed += "k" + QByteArray::number(j) + "=" + QByteArray::number(j) + "\r\n";
        {
            QFile f(config::configPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(seed);
        }
        // KILL_ROUNDS sets the number of rounds; unset, zero, negative or non-numeric values leave
        // it at 1000.
        const int kills = qEnvironmentVariableIntValue("KILL_ROUNDS") > 0 ? qEnvironmentVariableIntValue("KILL_ROUNDS") : 1000;
        // The fixed seed repeats the same delays in every run, though the point the child has
        // reached at the kill still varies.
        QRandomGenerator rng(20261221);
        for (int round = 0; round < kills; ++round) {
            QProcess child;
            child.start(QStringLiteral(CONFIG_WRITER), {dir.path()});
            // Waiting for the child's first output keeps the kill from landing while the process
            // is still starting up. The delay then adds 0 to 2999 microseconds.
            QVERIFY(child.waitForReadyRead(5000));
            QThread::usleep(rng.bounded(3000));
            ::kill(pid_t(child.processId()), SIGKILL);
            // The child must be gone before the file is read, so that nothing changes it during
            // the checks.
            QVERIFY(child.waitForFinished(5000));

            QFile f(config::configPath());
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(QString::number(round)));
            const QByteArray text = f.readAll();
            QVERIFY2(text.startsWith(config::toGbk(u"; 注释\r\n[其他]\r\na=1\r\n\r\n[轮]\r\n"_s)), qPrintable(QString::number(round)));
            for (int j = 0; j < 10; ++j) {
                const QByteArray v = config::readValue(text, config::toGbk(u"轮"_s), "k" + QByteArray::number(j));
                bool ok = false;
                const long n = v.toLong(&ok);
                // The last digit ties a value to its key: for k3, the seed 3 or a later 4123
                // passes, while a cut-off 412 or another key's value fails.
                QVERIFY2(ok && n % 10 == j, qPrintable(u"round %1 key %2 value %3"_s.arg(round).arg(j).arg(QString::fromLatin1(v))));
            }
            // Five lines up to and including the section line plus ten keys make 15; a lost,
            // doubled or leftover line changes the count.
            QCOMPARE(text.count('\n'), 15);
        }
    }

    void eightThreadsLoseNoKey()
    {
        QTemporaryDir dir;
        os_.folder = dir.path();
        constexpr int threads = 8;
        constexpr int perThread = 1250; // 10,000 keys in all
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t)
            pool.emplace_back([t] {
                // The stored number is unique across threads, for example 2 * 1250 + 5 = 2505 for
                // thread 2 and key 5, so a value filed under the wrong key is noticed.
                for (int i = 0; i < perThread; ++i)
                    config::写配置项(u"线程"_s + QString::number(t), u"键"_s + QString::number(i), QString::number(t * perThread + i));
            });
        for (std::thread& th : pool)
            th.join();
        QFile f(config::configPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        for (int t = 0; t < threads; ++t)
            for (int i = 0; i < perThread; ++i)
                QCOMPARE(config::readValue(text, config::toGbk(u"线程"_s + QString::number(t)), config::toGbk(u"键"_s + QString::number(i))),
                         QByteArray::number(t * perThread + i));
    }
};

QTEST_GUILESS_MAIN(TestConfigFaults)
#include "test_config_faults.moc"
