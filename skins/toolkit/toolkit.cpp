// The skinning toolkit. SkinH_AttachRes takes one skin's bytes, or none, and gives every window of
// the application that look. It may be called from any thread; the look changes on the thread of the
// application object, at once when the caller is that thread, else as soon as its event loop runs.
//
// A skin is UTF-8 text: a Qt style sheet that opens with a header comment
//   /* Kestrune skin
//   name: ...
//   style: Fusion
//   palette: Window=#f0f0f0 WindowText=#000000 Disabled.Text=#808080 ...
//   */
// The whole text, header included, becomes the application's style sheet; the style and the palette
// cover what a style sheet does not reach (message box backgrounds, tool tips, disabled text).
#include <QApplication>
#include <QColor>
#include <QList>
#include <QMetaEnum>
#include <QPalette>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QSocketNotifier>
#include <QThread>

#include <atomic>
#include <mutex>
#include <optional>

#include <sys/eventfd.h>

#if defined(_WIN32)
#define SKIN_EXPORT extern "C" __declspec(dllexport)
#define SKIN_CALL __stdcall
#else
#define SKIN_EXPORT extern "C" __attribute__((visibility("default")))
#define SKIN_CALL
#endif

using namespace Qt::StringLiterals;

namespace {

struct ColorEntry {
    std::optional<QPalette::ColorGroup> group; // none: every group
    QPalette::ColorRole role;
    QColor color;
};

struct Look {
    QString styleName;
    QList<ColorEntry> colors;
    QString styleSheet;
};

// What the application looked like before the first skin: the empty skin gives this back.
struct PlainLook {
    bool captured = false;
    QString styleName;
    QPalette palette;
};

std::mutex pendingMutex;
bool pendingSet = false;
std::optional<Look> pendingLook; // nothing: the plain look
PlainLook plain;                 // user-interface thread only

std::optional<Look> parseSkin(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QString magic = u"/* Kestrune skin"_s;
    if (!text.startsWith(magic))
        return std::nullopt;
    const qsizetype end = text.indexOf(u"*/"_s);
    if (end < 0)
        return std::nullopt;

    Look look;
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    const QMetaEnum groups = QMetaEnum::fromType<QPalette::ColorGroup>();
    const QStringList lines = text.mid(magic.size(), end - magic.size()).split(u'\n');
    for (const QString& raw : lines) {
        const qsizetype colon = raw.indexOf(u':');
        if (colon < 0)
            continue;
        const QString key = raw.left(colon).trimmed().toLower();
        const QString value = raw.mid(colon + 1).trimmed();
        if (key == u"style"_s) {
            look.styleName = value;
        } else if (key == u"palette"_s) {
            for (const QString& token : value.split(u' ', Qt::SkipEmptyParts)) {
                const qsizetype eq = token.indexOf(u'=');
                if (eq < 0)
                    continue;
                QString name = token.left(eq);
                ColorEntry entry;
                const qsizetype dot = name.indexOf(u'.');
                if (dot >= 0) {
                    bool ok = false;
                    const int g = groups.keyToValue(name.left(dot).toLatin1().constData(), &ok);
                    if (!ok)
                        continue;
                    entry.group = QPalette::ColorGroup(g);
                    name = name.mid(dot + 1);
                }
                bool ok = false;
                const int r = roles.keyToValue(name.toLatin1().constData(), &ok);
                entry.color = QColor::fromString(token.mid(eq + 1));
                if (!ok || !entry.color.isValid())
                    continue;
                entry.role = QPalette::ColorRole(r);
                look.colors << entry;
            }
        }
    }
    look.styleSheet = text;
    return look;
}

void setStyleNamed(const QString& name)
{
    if (name.isEmpty() || QApplication::style()->name().compare(name, Qt::CaseInsensitive) == 0)
        return;
    if (QStyle* style = QStyleFactory::create(name))
        QApplication::setStyle(style);
}

// Runs on the application's thread: puts the newest requested look in force. Requests that arrive
// before it runs replace each other, so the last call always wins.
void applyPending()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    std::optional<Look> look;
    {
        std::lock_guard lock(pendingMutex);
        if (!pendingSet)
            return;
        pendingSet = false;
        look = std::move(pendingLook);
        pendingLook.reset();
    }
    if (!plain.captured) {
        plain.captured = true;
        plain.styleName = QApplication::style()->name();
        plain.palette = QApplication::palette();
    }

    // The old sheet goes first, so that the style change does not repolish under it.
    app->setStyleSheet(QString());
    if (!look) {
        setStyleNamed(plain.styleName);
        QApplication::setPalette(plain.palette);
        return;
    }
    setStyleNamed(look->styleName.isEmpty() ? plain.styleName : look->styleName);
    QPalette palette = plain.palette;
    for (const ColorEntry& c : std::as_const(look->colors)) {
        if (c.group)
            palette.setColor(*c.group, c.role, c.color);
        else
            palette.setColor(c.role, c.color);
    }
    QApplication::setPalette(palette);
    app->setStyleSheet(look->styleSheet);
}

// Wakes the application's thread for a request from another thread. No object crosses threads: the
// request waits in pendingLook under pendingMutex, and a write and a read on one eventfd order the
// two threads, visibly also to ThreadSanitizer (which cannot see inside Qt's posted-event locks).
struct Wakeup {
    int fd = -1;
    QSocketNotifier* notifier = nullptr; // application thread only
    std::atomic<bool> live{false};       // read by other threads
};

Wakeup wakeup;

// On the application's thread only: the notifier has to live there.
void ensureWakeup(QCoreApplication* app)
{
    if (wakeup.notifier)
        return;
    if (wakeup.fd < 0)
        wakeup.fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeup.fd < 0)
        return;
    wakeup.notifier = new QSocketNotifier(wakeup.fd, QSocketNotifier::Read, app);
    QObject::connect(wakeup.notifier, &QSocketNotifier::activated, [] {
        eventfd_t value = 0;
        ::eventfd_read(wakeup.fd, &value);
        applyPending();
    });
    QObject::connect(app, &QObject::destroyed, [] {
        wakeup.live = false;
        wakeup.notifier = nullptr;
    });
    wakeup.live = true;
}

bool onAppThread(QCoreApplication* app) { return app && QThread::currentThread() == app->thread(); }

// Loaded on the application's thread (the usual case), the toolkit is ready for requests from any
// thread before the first one comes.
[[maybe_unused]] const bool wakeupAtLoad = [] {
    QCoreApplication* app = QCoreApplication::instance();
    if (qobject_cast<QApplication*>(app) && onAppThread(app))
        ensureWakeup(app);
    return true;
}();

} // namespace

// The skin's bytes (null or a count of 0 for the plain look), its password (unused: our skins are
// not encrypted) and three reserved zeros. The caller may release the bytes once this returns.
// 0: the look is in force or on its way; 1: there is no widget application; 2: not a skin.
SKIN_EXPORT int SKIN_CALL SkinH_AttachRes(const unsigned char* data, int size, const char* password, int, int, int)
{
    Q_UNUSED(password);
    QCoreApplication* app = QCoreApplication::instance();
    if (!qobject_cast<QApplication*>(app))
        return 1;
    std::optional<Look> look;
    if (data && size > 0) {
        look = parseSkin(QByteArray(reinterpret_cast<const char*>(data), size));
        if (!look)
            return 2;
    }
    {
        std::lock_guard lock(pendingMutex);
        pendingSet = true;
        pendingLook = std::move(look);
    }
    if (onAppThread(app)) {
        ensureWakeup(app);
        applyPending();
    } else if (wakeup.live) {
        ::eventfd_write(wakeup.fd, 1);
    } else {
        // Only for a toolkit loaded elsewhere and never called on the application's thread: one
        // queued call, which also sets up the wake-up for every later request.
        QMetaObject::invokeMethod(app, [app] {
            ensureWakeup(app);
            applyPending();
        }, Qt::QueuedConnection);
    }
    return 0;
}
