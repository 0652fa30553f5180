// Any batch text run inside a drive root: no crash, and nothing outside the root is touched, not
// through "..", absolute paths or a link that leads out, also when links are planted between the
// interpreter's steps.
//
// Input: one byte n (taken mod 16), then n plant bytes, one used at each step (0: none; else a
// place on the drive and whether the link leads to the outside folder or to a file there), then
// the batch text.
#include "system/batch/interpreter.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <iterator>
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

    // A fresh drive for every input, with files, folders and a link that leads out.
    void layDrive()
    {
        QDir(drive).removeRecursively();
        QDir().mkpath(drive + QStringLiteral("/windows/temp/sub"));
        for (const char* name : {"/windows/temp/a.tmp", "/windows/temp/sub/b.log", "/x.tmp"}) {
            QFile f(drive + QLatin1StringView(name));
            f.open(QIODevice::WriteOnly);
        }
        QFile::link(outside, drive + QStringLiteral("/windows/out"));
    }

    // Puts a link where something of the drive stood, the way an attacker swaps it mid-run.
    void plant(quint8 how)
    {
        static const char* const places[] = {"/windows", "/windows/temp", "/windows/temp/sub",
                                             "/windows/temp/a.tmp", "/windows/temp/sub/b.log", "/x.tmp"};
        constexpr int count = int(std::size(places));
        const QString place = drive + QLatin1StringView(places[how % count]);
        const QString target = (how / count) % 2 ? outside + QStringLiteral("/keep.tmp") : outside;
        // Never through a link planted before: the harness itself must not reach the outside.
        for (QString up = QFileInfo(place).path(); up.size() > drive.size(); up = QFileInfo(up).path())
            if (QFileInfo(up).isSymLink())
                return;
        QFile::rename(place, place + QStringLiteral(".moved"));
        QFile::link(target, place);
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
    size_t plants = size > 0 ? data[0] % 16 : 0;
    plants = std::min(plants, size > 0 ? size - 1 : 0);
    const uint8_t* plant = data + 1;
    const uint8_t* const plantEnd = plant + plants;
    const uint8_t* const text = size > 0 ? plantEnd : data;
    batch::Interpreter interpreter(ground.drive, QStringLiteral("user"), {[](const QString&) {}, [] {}});
    interpreter.setStepHook([&] {
        if (plant < plantEnd && *plant++ != 0)
            ground.plant(plant[-1]);
    });
    interpreter.runText(QByteArray(reinterpret_cast<const char*>(text), qsizetype(data + size - text)));
    if (ground.outsideState() != before)
        std::abort();
    return 0;
}
