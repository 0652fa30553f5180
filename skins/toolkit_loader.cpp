#include "skins/toolkit_loader.h"

#include "platform/disk/regular_file.h"
#include "platform/libraries.h"

#include <QFile>

using namespace Qt::StringLiterals;

// rcc's initialiser for the embedded toolkit; naming it keeps it in a static link.
int qInitResources_skin_toolkit();

namespace skins {

namespace {

Toolkit load(platform::UniqueFd fd)
{
    Toolkit t;
    const platform::LoadedLibrary library = platform::loadLibrary(std::move(fd));
    if (!library.handle)
        return t;
    t.handle = library.handle;
    t.attach = reinterpret_cast<AttachRes>(platform::librarySymbol(library.handle, "SkinH_AttachRes"));
    t.sealedFd = library.fd;
    return t;
}

} // namespace

QByteArray ownToolkit()
{
    static const bool registered = (qInitResources_skin_toolkit(), true);
    Q_UNUSED(registered);
    QFile file(u":/toolkit/SkinH_EL.dll"_s);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Toolkit openToolkit(const QString& dllPath, const QByteArray& own, const std::function<void()>& step)
{
    if (own.isEmpty())
        return {};
    const auto at = [&step] {
        if (step)
            step();
    };
    // Read once: a regular file, no link, no FIFO to hold the caller, at most one byte too many.
    QByteArray bytes;
    const bool read = platform::readRegularFile(dllPath, own.size(), platform::Links::Refuse, &bytes)
                   == platform::ReadStatus::Ok;
    at();
    if (read && bytes.size() == own.size()) {
        platform::UniqueFd copy = platform::sealedCopy("SkinH_EL.dll", bytes);
        at();
        if (copy && platform::holdsExactly(copy.get(), own)) {
            at();
            Toolkit t = load(std::move(copy));
            if (t.handle)
                return t;
        }
    }
    platform::UniqueFd copy = platform::sealedCopy("SkinH_EL.dll", own);
    if (!copy || !platform::holdsExactly(copy.get(), own))
        return {};
    return load(std::move(copy));
}

} // namespace skins
