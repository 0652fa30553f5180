/*
 * Exercises skinning from the toolkit file on disk to the pixels on screen. Applying a skin number
 * writes SkinH_EL.dll into the program folder if nothing of that name is there, runs the toolkit
 * from a sealed memory copy of the program's own bytes, and sets the application's style sheet and
 * palette. The tests follow that path: what happens to the file, what is really mapped into the
 * process, which look results, whether captions stay legible, and how worker threads and the
 * user-interface thread take turns. Style sheet, palette and program folder are shared by the
 * tests, so init clears the files and several tests first apply a known skin.
 */
#include "app/main_window.h"
#include "config/config_file.h"
#include "config/globals.h"
#include "platform/files.h"
#include "platform/recording_os.h"
#include "platform/threads.h"
#include "platform/widgets/balloon_tip.h"
#include "platform/widgets/shape_box.h"
#include "platform/widgets/status_bar.h"
#include "platform/widgets/super_button.h"
#include "platform/widgets/tool_bar.h"
#include "platform/widgets/transparent_label.h"
#include "skins/apply_lock.h"
#include "skins/skins.h"
#include "skins/toolkit_loader.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <cmath>
#include <functional>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Gives the style sheet of skin n from the built-in resources, or empty bytes when there is none,
// which is how numbers 0 and 34 are told apart from real skins.
QByteArray skinText(int n)
{
    QFile f(u":/skins/"_s + QString::number(n) + u".qss"_s);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A missing file and an empty one both give empty bytes, so a test that must tell them apart also
// asks whether the file exists.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Tells whether the file is mapped into this process.
bool mapped(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QByteArray maps = readAll(u"/proc/self/maps"_s);
    // The maps list holds resolved paths, hence the canonical one. For a missing file that path is
    // empty, and since contains() finds an empty string in any text, the check for empty must come
    // first.
    return !canonical.isEmpty() && maps.contains(QFile::encodeName(canonical));
}

// The line of /proc/self/maps that holds the address.
QByteArray mappingOf(const void* address)
{
    const auto at = quintptr(address);
    for (const QByteArray& line : readAll(u"/proc/self/maps"_s).split('\n')) {
        // A line starts with "from-to" in hexadecimal, the end not included. value(0) and value(1)
        // give an empty array for a blank line, which then fails to parse and is skipped.
        const QList<QByteArray> range = line.split(' ').value(0).split('-');
        bool ok1 = false, ok2 = false;
        const quintptr from = range.value(0).toULongLong(&ok1, 16);
        const quintptr to = range.value(1).toULongLong(&ok2, 16);
        if (ok1 && ok2 && from <= at && at < to)
            return line;
    }
    return {};
}

// The toolkit that runs is a sealed memory file holding exactly the program's own bytes, and its
// code is mapped from there, not from any file on the disk.
void checkSealedCopy(const skins::Toolkit& t)
{
    // A failed check leaves this helper only, not the test that called it; a caller that must stop
    // has to ask currentTestFailed itself.
    QVERIFY(t.attach);
    QVERIFY(t.sealedFd >= 0);
    // The whole set is compared: the contents can be neither written, grown nor cut, and the last
    // seal keeps the set itself from being changed.
    QCOMPARE(::fcntl(t.sealedFd, F_GET_SEALS), F_SEAL_SEAL | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE);
    const QByteArray own = skins::ownToolkit();
    // One byte more than expected is asked for, so a file with extra bytes at its end would return
    // a larger count and fail.
    QByteArray held(own.size() + 1, '\0');
    QCOMPARE(::pread(t.sealedFd, held.data(), size_t(held.size()), 0), ssize_t(own.size()));
    held.chop(1);
    QVERIFY(held == own);
    QVERIFY2(mappingOf(reinterpret_cast<const void*>(t.attach)).contains("/memfd:SkinH_EL.dll"),
             mappingOf(reinterpret_cast<const void*>(t.attach)).constData());
}

void writeInPlace(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite)); // no truncation: the same inode, rewritten
    // The data may sit in QFile's buffer until f is destroyed on return, so callers see the new
    // bytes once this function is done. Bytes past the written length stay as they were.
    QCOMPARE(f.write(bytes), bytes.size());
}

// Turns each 8-bit channel into linear light and weights it by how bright it looks, giving 0 for
// black and 1 for white.
double luminance(QRgb c)
{
    const auto ch = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * ch(qRed(c)) + 0.7152 * ch(qGreen(c)) + 0.0722 * ch(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    // The order of the colours does not matter. Equal colours give 1, black and white give 1.05 /
    // 0.05 = 21, and the added 0.05 keeps the divisor above zero.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// What a change drew: how many pixels it touched and the strongest contrast between old and new.
struct Change {
    int pixels = 0;
    // 1.0 is the contrast of a colour with itself, so "nothing changed" needs no special value.
    double strongest = 1.0;
};

Change difference(const QImage& before, const QImage& after)
{
    Change c;
    // Both pictures are brought to one format without alpha, so that only visible colour counts.
    // Pictures of different size give an untouched Change with 0 pixels, and callers have to check
    // the size themselves.
    const QImage a = before.convertToFormat(QImage::Format_RGB32);
    const QImage b = after.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size())
        return c;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++c.pixels;
                c.strongest = qMax(c.strongest, contrast(a.pixel(x, y), b.pixel(x, y)));
            }
    return c;
}

double differingShare(const QImage& a, const QImage& b)
{
    const Change c = difference(a, b);
    // Pictures of different size count as wholly different.
    return a.size() == b.size() ? double(c.pixels) / (a.width() * a.height()) : 1.0;
}

// Same advance as the CJK captions below, so that a blank caption keeps every size.
QString blank(const QString& caption) { return QString(caption.size(), QChar(0x3000)); }

// A window with one control of every kind the program uses, laid out at fixed places as the forms do.
struct SampleWindow {
    // Members are initialised in the order they are declared, so client must stay ahead of the
    // controls that take it as parent, and panel and group ahead of theirs. The window takes over
    // client in the constructor and deletes the whole tree with itself.
    QMainWindow window;
    QWidget* client = new QWidget;
    platform::ToolBar* toolBar = new platform::ToolBar(client);
    platform::ShapeBox* panel = new platform::ShapeBox(client);
    QPushButton* button = new QPushButton(u"默认皮肤"_s, panel);
    platform::SuperButton* link = new platform::SuperButton(panel);
    platform::SuperButton* groupBuy = new platform::SuperButton(panel);
    QLineEdit* edit = new QLineEdit(u"天气预报"_s, panel);
    QRadioButton* radio = new QRadioButton(u"百度网页"_s, panel);
    QRadioButton* radio2 = new QRadioButton(u"谷歌网页"_s, panel);
    QCheckBox* check = new QCheckBox(u"开启靠边隐藏"_s, panel);
    QGroupBox* group = new QGroupBox(u"隐藏参数"_s, panel);
    QLabel* label = new QLabel(u"毫秒"_s, group);
    QSlider* slider = new QSlider(Qt::Horizontal, panel);
    platform::TransparentLabel* clear = new platform::TransparentLabel(panel);
    platform::StatusBar* statusBar = new platform::StatusBar({120, 100, 0}, client);

    SampleWindow()
    {
        window.setCentralWidget(client);
        toolBar->addButton(u"网页搜索"_s);
        toolBar->addSeparator();
        toolBar->addButton(u"视频搜索"_s);
        toolBar->setGeometry(0, 0, 452, 26);
        panel->setGeometry(1, 28, 446, 160);
        button->setGeometry(8, 8, 112, 24);
        link->setText(u"个人空间"_s);
        link->setGeometry(128, 10, 80, 20);
        groupBuy->setObjectName(u"超级按钮QQ团购"_s);
        groupBuy->setText(u"团购"_s);
        groupBuy->setColors(QColor(233, 233, 233), Qt::white, QColor(233, 233, 233));
        groupBuy->setGeometry(216, 12, 72, 16);
        edit->setGeometry(296, 8, 140, 24);
        radio->setGeometry(8, 40, 112, 20);
        radio2->setGeometry(128, 40, 112, 20);
        radio->setChecked(true);
        check->setGeometry(248, 40, 150, 24);
        group->setGeometry(8, 68, 200, 56);
        label->setGeometry(16, 20, 60, 24);
        slider->setGeometry(216, 80, 160, 32);
        slider->setRange(150, 240);
        clear->setText(u"透明标签"_s);
        clear->setGeometry(216, 130, 120, 20);
        statusBar->setPartText(0, u"可用内存"_s);
        statusBar->setGeometry(0, 190, 452, 22);
        // The fixed size keeps pictures taken under different skins comparable pixel by pixel;
        // differingShare would call two sizes wholly different.
        window.setFixedSize(452, 241);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    QImage shot(QWidget* w)
    {
        // Pending layout and paint events run first, so that a caption changed a moment ago is in
        // the picture. The grab is a cut-out of the window, not of the control, so what lies
        // behind a transparent label is included.
        QCoreApplication::processEvents();
        return window.grab(QRect(w->mapTo(&window, QPoint(0, 0)), w->size())).toImage();
    }
    QImage shot() { return window.grab().toImage(); }
};

// One legibility check: the picture is taken with the text or mark absent and again with it
// present, and what differs between the two is what the skin drew for it.
struct Probe {
    QString what;
    std::function<QImage()> shoot;
    std::function<void(bool)> change; // true: the state that draws the text (or the mark)
    double least;                     // the contrast that the change must reach
};

} // namespace

class TestSkins : public QObject {
    Q_OBJECT
    platform::RecordingOs os_;
    // The folder lives as long as the test object, so a file left by one test would meet the next
    // one if init did not remove it.
    QTemporaryDir dir_;
    QString plainStyle_;
    QPalette plainPalette_;

    QString dll() const { return dir_.path() + u"/SkinH_EL.dll"_s; }

    // Compares the look with what initTestCase recorded: no style sheet, the same widget style,
    // and three palette colours that a skin's palette would replace.
    void checkPlainLook()
    {
        QCOMPARE(qApp->styleSheet(), QString());
        QCOMPARE(QApplication::style()->name(), plainStyle_);
        QCOMPARE(QApplication::palette().color(QPalette::Window), plainPalette_.color(QPalette::Window));
        QCOMPARE(QApplication::palette().color(QPalette::WindowText), plainPalette_.color(QPalette::WindowText));
        QCOMPARE(QApplication::palette().color(QPalette::Button), plainPalette_.color(QPalette::Button));
    }

    void checkSkinLook(int n)
    {
        const QByteArray text = skinText(n);
        QCOMPARE(qApp->styleSheet(), QString::fromUtf8(text));
        // The palette follows the skin's header, for what a style sheet does not reach.
        const QRegularExpression window(u"Window=(#[0-9a-f]{6})"_s);
        // The header writes the colour in lower case with six digits, the form QColor::name()
        // returns, so the texts can be compared directly.
        const QString expected = window.match(QString::fromUtf8(text)).captured(1);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(QApplication::palette().color(QPalette::Window).name(), expected);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        os_.folder = dir_.path();
        // Recorded before any skin is applied; taken later, these could hold a skin's own look and
        // checkPlainLook would prove nothing.
        plainStyle_ = QApplication::style()->name();
        plainPalette_ = QApplication::palette();
    }

    void init()
    {
        // Earlier tests may leave a read-only file or a folder under this name. Permissions are
        // given back first, then the file is removed, then an empty folder; a step that does not
        // fit what is there simply fails and is ignored.
        QFile::setPermissions(dll(), QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(dll());
        ::rmdir(QFile::encodeName(dll()).constData());
        QFile::remove(config::configPath());
        config::皮肤序号 = 0;
    }

    void writesToolkitHiddenWhenMissing()
    {
        const QByteArray own = skins::ownToolkit();
        // The literal is split because E is a hexadecimal digit: written together, the escape
        // would read on past 7f.
        QVERIFY(own.startsWith("\x7f" "ELF"));
        skins::释放皮肤模块();
        QCOMPARE(readAll(dll()), own);
        // Hidden must be the one attribute stored, with no other bit beside it.
        QCOMPARE(platform::fileAttributes(dll()), std::optional<quint32>(platform::kAttributeHidden));
        // The written file is a toolkit that passes the check; what runs is its sealed copy.
        const skins::Toolkit t = skins::openToolkit(dll(), own);
        checkSealedCopy(t);
        QVERIFY(!mapped(dll()));
    }

    void existingFileIsLeftAlone_data()
    {
        // Whatever already bears the name stays as it is, be it foreign, read-only, outdated or
        // empty, and the skin still has to apply.
        const QByteArray own = skins::ownToolkit();
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("attributes"); // -1: none stored
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("foreign, hidden") << QByteArray("not a toolkit") << 0x2 << false;
        QTest::newRow("foreign, read-only") << QByteArray("MZ\x90\0\3", 5) << 0x1 << true;
        // The program's own bytes plus one: almost right, but it must not be refreshed either.
        QTest::newRow("stale toolkit, no attributes") << QByteArray(own + "x") << -1 << false;
        QTest::newRow("empty") << QByteArray() << 0x20 << false;
    }
    void existingFileIsLeftAlone()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, attributes);
        QFETCH(bool, readOnly);
        QVERIFY(platform::writeFile(dll(), bytes));
        if (attributes >= 0)
            QVERIFY(platform::setFileAttributes(dll(), quint32(attributes)));
        if (readOnly)
            QVERIFY(QFile::setPermissions(dll(), QFile::ReadOwner));
        const QFileInfo before(dll());

        skins::应用皮肤(6);

        QCOMPARE(readAll(dll()), bytes);
        const QFileInfo after(dll());
        QCOMPARE(after.lastModified(), before.lastModified());
        QCOMPARE(after.permissions(), before.permissions());
        QCOMPARE(platform::fileAttributes(dll()),
                 attributes >= 0 ? std::optional<quint32>(quint32(attributes)) : std::nullopt);
        // The skin applies all the same, from the program's own toolkit.
        checkSkinLook(6);
    }

    void folderOfThatNameIsLeftAlone()
    {
        // A folder cannot be opened or written as a file, so both reading and writing the toolkit
        // fail here, and the skin must still come out.
        QVERIFY(QDir().mkpath(dll()));
        skins::应用皮肤(12);
        QVERIFY(QFileInfo(dll()).isDir());
        checkSkinLook(12);
    }

    void loadsOnlyItsOwnToolkit_data()
    {
        const QByteArray own = skins::ownToolkit();
        QByteArray patched = own;
        // Flipping one bit in the middle keeps the length, so comparing sizes alone would take
        // this file for the real one.
        patched[patched.size() / 2] = char(patched[patched.size() / 2] ^ 1);
        QTest::addColumn<QByteArray>("bytes");
        // The bytes are not written for this row. They serve as the expected contents, since
        // readAll gives empty bytes for a file that does not exist.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("own toolkit") << own;
        // Still a loadable library: loading it would show in the process's mappings.
        QTest::newRow("stale: one byte longer") << QByteArray(own + QByteArray(1, '\0'));
        QTest::newRow("one bit changed") << patched;
        QTest::newRow("cut short") << own.left(own.size() - 1);
        QTest::newRow("foreign text") << QByteArray("@echo off\r\n");
    }
    void loadsOnlyItsOwnToolkit()
    {
        QFETCH(QByteArray, bytes);
        // Each row its own file: the dynamic loader keeps what it once loaded.
        const QString path = dir_.path() + u"/load-"_s + QString::fromLatin1(QTest::currentDataTag()) + u"/SkinH_EL.dll"_s;
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        const bool missing = QByteArray(QTest::currentDataTag()) == "missing";
        if (!missing)
            QVERIFY(platform::writeFile(path, bytes));

        const skins::Toolkit t = skins::openToolkit(path, skins::ownToolkit());

        // The outcome is the same for every row: the sealed copy runs, and the file is neither
        // mapped nor altered, nor created where it was missing.
        checkSealedCopy(t);
        QVERIFY(!mapped(path));
        QCOMPARE(readAll(path), bytes);
        QCOMPARE(QFileInfo::exists(path), !missing);
    }

    // A second process rewrites SkinH_EL.dll in place, at each step of the loader in turn: the
    // program runs its own bytes whatever the moment, and a rewrite after loading never reaches
    // the code that runs.
    void inPlaceRewriteAtEveryStep()
    {
        const QByteArray own = skins::ownToolkit();
        QByteArray foreign = own;
        // Inverts 64 bytes a quarter of the way in and keeps the length, so the rewritten file
        // differs in content alone.
        for (qsizetype i = own.size() / 4; i < own.size() / 4 + 64; ++i)
            foreign[i] = char(~foreign[i]);
        for (int at = 0; at < 4; ++at) {
            const QString path = dir_.path() + u"/step-"_s + QString::number(at) + u"/SkinH_EL.dll"_s;
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QVERIFY(platform::writeFile(path, own));
            int count = 0;
            // The loader calls this function at its own steps, and the file is rewritten at call
            // number "at", counted from 0. Each round has its own folder, so it starts from an
            // unspoilt file.
            const skins::Toolkit t = skins::openToolkit(path, own, [&] {
                if (count++ == at)
                    writeInPlace(path, foreign);
            });
            QVERIFY(count >= 1);
            checkSealedCopy(t);
            QVERIFY(!mapped(path));
            // When the loader makes fewer calls than "at" asks for, no rewrite took place. With
            // two calls, for instance, rounds 0 and 1 leave the foreign bytes and rounds 2 and 3
            // the program's own.
            QCOMPARE(readAll(path), at < count ? foreign : own);

            // After loading: the file's bytes under the running entry point are changed in place.
            const QByteArray mapping = mappingOf(reinterpret_cast<const void*>(t.attach));
            // After simplified() the fields are the address range, the permissions and the offset
            // in the mapped file.
            const QList<QByteArray> fields = mapping.simplified().split(' ');
            const quintptr start = fields.value(0).split('-').value(0).toULongLong(nullptr, 16);
            // Place of the entry point in the file: its distance from the start of the mapping
            // plus the mapping's offset. An entry 0x40 past the start of a mapping with offset
            // 0x2000 lies at 0x2040.
            const qsizetype offset = qsizetype(quintptr(t.attach) - start + fields.value(2).toULongLong(nullptr, 16));
            // The next lines change and read 16 bytes from here, so all of them must lie within
            // the array.
            QVERIFY(offset > 0 && offset + 16 <= own.size());
            // QByteArray copies the bytes, so this is a snapshot from before the rewrite and not a
            // view of the running code.
            const QByteArray code(reinterpret_cast<const char*>(t.attach), 16);
            QByteArray patched = own;
            for (qsizetype i = offset; i < offset + 16; ++i)
                patched[i] = char(0xcc); // int3: the process would trap on the next call
            writeInPlace(path, patched);
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(t.attach), 16), code);
            // Makes sure that the patch really differs from the code; otherwise the comparison
            // above would pass even if the rewrite had reached it.
            QVERIFY(code != patched.mid(offset, 16));
        }
    }

    // The same rewrite from a second thread, at no chosen moment, round after round.
    void inPlaceRewriteRacesTheLoader()
    {
        const QByteArray own = skins::ownToolkit();
        QByteArray foreign = own;
        foreign[own.size() / 2] = char(foreign[own.size() / 2] ^ 0x5a);
        const QString path = dir_.path() + u"/race/SkinH_EL.dll"_s;
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(platform::writeFile(path, own));
        std::atomic<bool> stop{false};
        std::thread writer([&] {
            // Writes the two versions in turn, the program's own on even rounds and the foreign
            // one on odd rounds. Both have the same length, so the file's size gives no hint of
            // which one is there.
            for (int i = 0; !stop; ++i) {
                QFile f(path);
                if (f.open(QIODevice::ReadWrite))
                    f.write(i % 2 ? foreign : own);
            }
        });
        for (int round = 0; round < 40; ++round) {
            const skins::Toolkit t = skins::openToolkit(path, own);
            checkSealedCopy(t);
            // The helper's failure does not end this test. Leaving the loop by break still reaches
            // the join below, whereas returning with the thread running would end the process
            // through std::terminate.
            if (QTest::currentTestFailed())
                break;
        }
        stop = true;
        writer.join();
        QVERIFY(!mapped(path));
    }

    void unwritableFolderStillSkins()
    {
        // A program folder that cannot take files: the write fails unnoticed, the skin applies.
        const QString notAFolder = dir_.path() + u"/not-a-folder"_s;
        // A plain file takes the folder's place, so no file can be created under it by any user.
        // Removing write permission would not stop a test run as root.
        QVERIFY(platform::writeFile(notAFolder, QByteArray("x")));
        os_.folder = notAFolder;
        skins::应用皮肤(9);
        // Put back before the checks, because a failed check returns at once and would leave the
        // wrong folder to the tests that follow.
        os_.folder = dir_.path();
        QVERIFY(!platform::fileExists(notAFolder + u"/SkinH_EL.dll"_s));
        checkSkinLook(9);
    }

    void pipeOfThatNameDoesNotHold()
    {
        // Opening a pipe for reading normally waits until someone opens it for writing, and here
        // nobody does. A loader that simply opened the file would hang.
        QVERIFY(::mkfifo(QFile::encodeName(dll()).constData(), 0600) == 0);
        QElapsedTimer clock;
        clock.start();
        const skins::Toolkit t = skins::openToolkit(dll(), skins::ownToolkit());
        QVERIFY(clock.elapsed() < 2000);
        // The time limit alone is not enough: the toolkit must have been loaded in spite of the
        // pipe.
        QVERIFY(t.attach);
        QFile::remove(dll());
    }

    void skinNumberSelectsResource_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("skinned");
        // Both ends of the range, 1 and 33, and some numbers between them.
        for (int n : {1, 6, 9, 11, 12, 33})
            QTest::addRow("%d", n) << n << true;
        // Just outside the range on either side, and the extremes of int, where arithmetic on the
        // number could overflow. All of these must give the plain look.
        for (int n : {0, -1, 34, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
            QTest::addRow("%d", n) << n << false;
    }
    void skinNumberSelectsResource()
    {
        QFETCH(int, n);
        QFETCH(bool, skinned);
        skins::应用皮肤(5); // some other look first, so that a no-op cannot pass
        skins::应用皮肤(n);
        // Every number writes the toolkit's file, the empty skin too.
        QCOMPARE(readAll(dll()), skins::ownToolkit());
        if (skinned)
            checkSkinLook(n);
        else
            checkPlainLook();
    }

    void skinsAreAllDifferent()
    {
        QSet<QByteArray> seen;
        for (int n = 1; n <= 33; ++n) {
            const QByteArray text = skinText(n);
            QVERIFY2(text.startsWith("/* Kestrune skin"), qPrintable(QString::number(n)));
            seen.insert(text);
        }
        // The set drops duplicates, so 33 entries mean that no two skins share the same text.
        QCOMPARE(seen.size(), 33);
        QVERIFY(skinText(34).isEmpty());
        QVERIFY(skinText(0).isEmpty());
    }

    void offeredSkinsLookDifferent()
    {
        SampleWindow sample;
        QMap<int, QImage> shots;
        // One window stays open while the skins change, which also shows that controls already on
        // screen take on the new look.
        for (int n : {0, 6, 9, 11, 12}) {
            skins::应用皮肤(n);
            shots[n] = sample.shot();
        }
        // Each pair is compared once. With one device pixel per unit the window has 452 x 241 =
        // 108932 pixels, so more than 32679 of them must differ.
        for (auto a = shots.cbegin(); a != shots.cend(); ++a)
            for (auto b = std::next(a); b != shots.cend(); ++b)
                QVERIFY2(differingShare(a.value(), b.value()) > 0.3,
                         qPrintable(u"%1 vs %2: %3"_s.arg(a.key()).arg(b.key()).arg(differingShare(a.value(), b.value()))));
    }

    void everySkinKeepsCaptionsReadable_data()
    {
        QTest::addColumn<int>("n");
        for (int n = 0; n <= 33; ++n)
            QTest::addRow("%d", n) << n;
    }
    void everySkinKeepsCaptionsReadable()
    {
        QFETCH(int, n);
        // The skin comes first, so the controls below are created under it, unlike in
        // offeredSkinsLookDifferent.
        skins::应用皮肤(n);
        SampleWindow s;
        QMenu menu;
        QAction* exitItem = menu.addAction(u"退出"_s);
        QMessageBox box(QMessageBox::Information, u"提示"_s, u"您当前的皮肤是中国风"_s, QMessageBox::Ok);
        QMenu* barMenu = s.window.menuBar()->addMenu(u"操作"_s);

        // Makes the switch for a control with setText. The widget pointer and the text are
        // captured by value because the returned function outlives this call.
        const auto caption = [](auto* w, const QString& text) {
            return [w, text](bool on) { w->setText(on ? text : blank(text)); };
        };
        // Menus and message boxes are windows of their own, so they are shown and grabbed by
        // themselves and not cut out of the sample window.
        const auto top = [](QWidget* w) {
            return [w] {
                w->show();
                QCoreApplication::processEvents();
                return w->grab().toImage();
            };
        };
        // Sends the enter or leave event straight to the button, so the hovered look does not
        // depend on where the real pointer is.
        const auto hover = [](platform::SuperButton* b, bool in) {
            if (in) {
                QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
                QCoreApplication::sendEvent(b, &enter);
            } else {
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(b, &leave);
            }
        };
        platform::BalloonTip tip(&s.window);
        // The probes share one window and change it for good, so their order matters. The captions
        // of radio2 and check are tested before the ring and frame probes empty them, and the
        // disabled probes come last because they switch off every control. Captions need a
        // contrast of 4.0, disabled ones 2.0, and frames, marks and handles between 1.3 and 2.0.
        const QList<Probe> probes{
            {u"push button"_s, [&] { return s.shot(s.button); }, caption(s.button, s.button->text()), 4.0},
            {u"super button"_s, [&] { return s.shot(s.link); }, caption(s.link, s.link->text()), 4.0},
            {u"super button, hovered"_s, [&] { return s.shot(s.link); },
             [&](bool on) { hover(s.link, true); s.link->setText(on ? u"个人空间"_s : blank(u"个人空间"_s)); }, 4.0},
            {u"group-buy button"_s, [&] { return s.shot(s.groupBuy); }, caption(s.groupBuy, s.groupBuy->text()), 4.0},
            {u"group-buy button, hovered"_s, [&] { return s.shot(s.groupBuy); },
             [&](bool on) { hover(s.groupBuy, true); s.groupBuy->setText(on ? u"团购"_s : blank(u"团购"_s)); }, 4.0},
            {u"radio button"_s, [&] { return s.shot(s.radio2); }, caption(s.radio2, s.radio2->text()), 4.0},
            {u"check box"_s, [&] { return s.shot(s.check); }, caption(s.check, s.check->text()), 4.0},
            {u"line edit"_s, [&] { return s.shot(s.edit); }, caption(s.edit, s.edit->text()), 4.0},
            {u"label"_s, [&] { return s.shot(s.label); }, caption(s.label, s.label->text()), 4.0},
            {u"transparent label"_s, [&] { return s.shot(s.clear); }, caption(s.clear, s.clear->text()), 4.0},
            {u"group box"_s, [&] { return s.shot(s.group); },
             [&](bool on) { s.group->setTitle(on ? u"隐藏参数"_s : blank(u"隐藏参数"_s)); }, 4.0},
            {u"tool bar"_s, [&] { return s.shot(s.toolBar); },
             [&](bool on) { static_cast<QToolButton*>(s.toolBar->item(0))->setText(on ? u"网页搜索"_s : blank(u"网页搜索"_s)); }, 4.0},
            {u"status bar"_s, [&] { return s.shot(s.statusBar); },
             [&](bool on) { s.statusBar->setPartText(0, on ? u"可用内存"_s : blank(u"可用内存"_s)); }, 4.0},
            {u"menu bar"_s, [&] { return s.shot(s.window.menuBar()); },
             [&](bool on) { barMenu->setTitle(on ? u"操作"_s : blank(u"操作"_s)); }, 4.0},
            {u"menu"_s, top(&menu), caption(exitItem, exitItem->text()), 4.0},
            {u"message box"_s, top(&box), caption(&box, box.text()), 4.0},
            {u"balloon tip"_s, [&] { return tip.grab().toImage(); },
             [&](bool on) { tip.showAt(QPoint(100, 100), on ? u"请输入关键字"_s : blank(u"请输入关键字"_s)); }, 4.0},
            // Boxes, marks and handles must show as well.
            {u"radio ring"_s, [&] { return s.shot(s.radio2); }, [&](bool on) { s.radio2->setText(QString()); s.radio2->setVisible(on); }, 1.3},
            {u"check box frame"_s, [&] { return s.shot(s.check); }, [&](bool on) { s.check->setText(QString()); s.check->setVisible(on); }, 1.3},
            {u"radio mark"_s, [&] { return s.shot(s.radio2); }, [&](bool on) { (on ? s.radio2 : s.radio)->setChecked(true); }, 2.0},
            {u"check mark"_s, [&] { return s.shot(s.check); }, [&](bool on) { s.check->setChecked(on); }, 2.0},
            {u"slider handle"_s, [&] { return s.shot(s.slider); }, [&](bool on) { s.slider->setValue(on ? 240 : 150); }, 1.5},
            // The main window is disabled while the settings window is open: still legible.
            {u"disabled button"_s, [&] { return s.shot(s.button); },
             [&](bool on) { s.client->setEnabled(false); s.button->setText(on ? u"默认皮肤"_s : blank(u"默认皮肤"_s)); }, 2.0},
            {u"disabled label"_s, [&] { return s.shot(s.label); },
             [&](bool on) { s.client->setEnabled(false); s.label->setText(on ? u"毫秒"_s : blank(u"毫秒"_s)); }, 2.0},
        };
        for (const Probe& p : probes) {
            // Qt's own plain look greys disabled text further than the skins may.
            if (n == 0 && p.what.startsWith(u"disabled"_s))
                continue;
            // Off first, then on. This order also gives the mark probes a known start: the other
            // radio button is checked before radio2 is.
            p.change(false);
            const QImage without = p.shoot();
            p.change(true);
            const QImage with = p.shoot();
            const Change c = difference(without, with);
            // Sizes are checked on their own because difference() reports 0 pixels for a mismatch,
            // which would look like an invisible caption.
            QVERIFY2(without.size() == with.size(), qPrintable(p.what));
            // The strongest pixel decides, since the smoothed edges of letters are always fainter.
            // At least 8 changed pixels are needed, so that a stray dot does not count as text.
            QVERIFY2(c.pixels >= 8 && c.strongest >= p.least,
                     qPrintable(u"skin %1, %2: %3 pixels, contrast %4"_s.arg(n).arg(p.what).arg(c.pixels).arg(c.strongest, 0, 'f', 2)));
        }
    }

    void runsNeverOverlap()
    {
        config::皮肤序号 = 11;
        {
            // The lock is held in an inner block and must be released before the wait below, or
            // the worker could not finish and the wait could not succeed.
            std::lock_guard inProgress(skins::applyLock()); // a run in progress
            platform::startThread(skins::皮肤线程);
            QTest::qWait(300);
            // The second run waits before it touches anything.
            QVERIFY(!QFileInfo::exists(dll()));
            // With no time allowed, this reports whether a thread is still running now. It shows
            // that the worker is waiting and has not already given up.
            QVERIFY(!platform::waitThreadsIdle(0));
        }
        QVERIFY(platform::waitThreadsIdle());
        QVERIFY(QFileInfo::exists(dll()));
        checkSkinLook(11);
    }

    void threadAppliesChosenSkinOnUiThread()
    {
        // Gives the plain look to start from, which the check after the thread has ended relies
        // on.
        skins::应用皮肤(0);
        config::皮肤序号 = 9;
        // A plain join blocks without running Qt events, so what the worker handed over is still
        // queued when the next check looks.
        std::thread(skins::皮肤线程).join();
        // Taken by the toolkit, put in force only once the user-interface thread gets to it.
        checkPlainLook();
        QCoreApplication::processEvents();
        checkSkinLook(9);
    }

    void lastSkinWins()
    {
        skins::应用皮肤(0);
        // Both requests come from one worker and are still queued when it ends. Handling the
        // events must leave the later one, 11, in force.
        std::thread([] {
            skins::应用皮肤(6);
            skins::应用皮肤(11);
        }).join();
        QCoreApplication::processEvents();
        checkSkinLook(11);

        // A run on the user-interface thread is in force at once, and an older request from a
        // worker that is still queued does not undo it.
        std::thread([] { skins::应用皮肤(6); }).join();
        skins::应用皮肤(12);
        checkSkinLook(12);
        QCoreApplication::processEvents();
        checkSkinLook(12);
    }

    void storedSkinAtStart_data()
    {
        QTest::addColumn<QByteArray>("ini"); // empty: no 配置.ini
        QTest::addColumn<int>("skin");       // -1: the toolkit is not called
        QTest::newRow("6") << QByteArray("[皮肤]\r\n皮肤值=6\r\n") << 6;
        // A value that is no number still calls the toolkit and gives the plain look, as does 34,
        // which is out of range. An empty value or a missing file does not call it at all.
        QTest::newRow("abc") << QByteArray("[皮肤]\r\n皮肤值=abc\r\n") << 0;
        QTest::newRow("34") << QByteArray("[皮肤]\r\n皮肤值=34\r\n") << 0;
        QTest::newRow("empty") << QByteArray("[皮肤]\r\n皮肤值=\r\n") << -1;
        QTest::newRow("no file") << QByteArray() << -1;
    }
    void storedSkinAtStart()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, skin);
        // The literals are UTF-8 and are converted to GBK, the encoding the tests write settings
        // in. For the row without a file nothing is written, as init has already removed the old
        // one.
        if (!ini.isEmpty())
            QVERIFY(platform::writeFile(config::configPath(), config::toGbk(QString::fromUtf8(ini))));
        // A look the toolkit would replace: it survives only when the toolkit is not called.
        const QString sentinel = u"QLabel { color: #123456; }"_s;
        skins::应用皮肤(0);
        // The call above has just written the toolkit's file. With it removed, finding the file
        // later proves that the start-up itself called the toolkit.
        QFile::remove(dll());
        qApp->setStyleSheet(sentinel);

        {
            窗口主界面 w;
            // Calls the created handler directly, which starts the threads that the next line
            // waits for.
            w.创建完毕();
            QVERIFY(platform::waitThreadsIdle());
            // No start-up routine may have asked the program to exit, whatever the stored value
            // was.
            QCOMPARE(os_.exitCodes, QList<int>{});
            if (skin < 0) {
                // The sentinel has survived and no file was written, so neither half of applying a
                // skin took place.
                QCOMPARE(qApp->styleSheet(), sentinel);
                QVERIFY(!QFileInfo::exists(dll()));
            } else {
                QCOMPARE(readAll(dll()), skins::ownToolkit());
                if (skin == 0)
                    checkPlainLook();
                else
                    checkSkinLook(skin);
            }
            // The stored number is applied without being copied into the global: with 6 in the
            // file, skin 6 is in force while this still reads 0.
            QCOMPARE(config::皮肤序号.load(), 0);
        }
        // The rows with -1 leave the sentinel in force; it is cleared here, once the window is
        // gone, so that it does not colour what runs next.
        qApp->setStyleSheet(QString());
    }
};

// Style sheets, palettes and widgets need a full QApplication, which this macro creates before the
// tests run.
QTEST_MAIN(TestSkins)
#include "test_skins.moc"
