#include "skins/skins.h"

#include "config/globals.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "skins/apply_lock.h"
#include "skins/toolkit_loader.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace skins {

std::mutex& applyLock()
{
    static std::mutex lock;
    return lock;
}

namespace {

QString dllPath() { return platform::settingsFile(u"SkinH_EL.dll"_s); }

// Loaded at the first run and kept for the process; guarded by applyLock.
AttachRes toolkit()
{
    static bool tried = false;
    static Toolkit loaded;
    if (!tried) {
        tried = true;
        loaded = openToolkit(dllPath(), ownToolkit());
    }
    return loaded.attach;
}

} // namespace

void 释放皮肤模块()
{
    const QString path = dllPath();
    if (platform::fileExists(path))
        return;
    // Neither result is looked at: a skin still applies from the program's own copy.
    platform::writeFile(path, ownToolkit());
    platform::setFileAttributes(path, platform::kAttributeHidden);
}

void 应用皮肤(int n)
{
    std::lock_guard guard(applyLock());
    释放皮肤模块();
    // A private copy of the resource for this call, released when the call returns.
    QByteArray skin;
    if (n >= 1 && n <= 33) {
        QFile file(u":/skins/"_s + QString::number(n) + u".qss"_s);
        if (file.open(QIODevice::ReadOnly))
            skin = file.readAll();
    }
    if (AttachRes attach = toolkit())
        attach(skin.isEmpty() ? nullptr : reinterpret_cast<const unsigned char*>(skin.constData()),
               int(skin.size()), "", 0, 0, 0);
}

void 皮肤线程() { 应用皮肤(config::皮肤序号.load()); }

} // namespace skins
