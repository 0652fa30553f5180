// Any batch text run inside a drive root: no crash, and nothing outside the root is touched, not
// through "..", absolute paths or a link that leads out.
#include "system/batch/interpreter.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct Ground {
    QTemporaryDir top;
    QString drive;
    QString outside;

    Ground()
    {
        drive = top.path() + QStringLiteral("/c");
        outside = top.path() + QStringLiteral("/outside");
        QDir().mkpath(outside + QStringLiteral("/sub"));
        QFile f(outside + QStringLiteral("/keep.tmp"));
        f.open(QIODevice::WriteOnly);
        f.write("keep");
        f.close();
        QFile::copy(outside + QStringLiteral("/keep.tmp"), outside + QStringLiteral("/sub/keep.log"));
    }

    // A fresh drive for every input, with a file, a folder and a link that leads out.
    void layDrive()
    {
        QDir(drive).removeRecursively();
        QDir().mkpath(drive + QStringLiteral("/windows/temp"));
        QFile f(drive + QStringLiteral("/windows/temp/a.tmp"));
        f.open(QIODevice::WriteOnly);
        f.close();
        QFile::link(outside, drive + QStringLiteral("/windows/out"));
    }

    QStringList outsideState() const
    {
        QStringList entries;
        QDirIterator it(top.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        while (it.hasNext())
            entries << it.next();
        QDirIterator out(outside, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
        while (out.hasNext())
            entries << out.next();
        entries.sort();
        return entries;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Ground ground;
    static const QStringList before = [] {
        ground.layDrive();
        return ground.outsideState();
    }();
    ground.layDrive();
    batch::Interpreter interpreter(ground.drive, QStringLiteral("user"), {[](const QString&) {}, [] {}});
    interpreter.runText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (ground.outsideState() != before)
        std::abort();
    return 0;
}
