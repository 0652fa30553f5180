#pragma once
// Loading the skinning toolkit. Only bytes that were checked ever run: the file's bytes are copied
// once into a sealed memory file, the copy is compared with the program's own toolkit and that
// very copy is loaded; when it differs, a sealed copy of the program's own bytes is. Nothing
// written to SkinH_EL.dll afterwards can reach the running program.
#include <QByteArray>
#include <QString>

#include <functional>

namespace skins {

// SkinH_AttachRes: skin bytes or null, their count, the password text, then three zeros.
using AttachRes = int (*)(const unsigned char* data, int size, const char* password, int, int, int);

struct Toolkit {
    void* handle = nullptr;
    AttachRes attach = nullptr;
    // The sealed memory file that was loaded; it stays open while the library is.
    int sealedFd = -1;
};

// The toolkit's bytes that the program carries.
QByteArray ownToolkit();

// Loads the copy of the file at dllPath when it holds exactly `own`, else a copy of `own`; the file
// is left alone. Each call loads anew; callers keep the result for the process. `step`, when
// given, runs between the steps (opened, copied, sealed, checked), for tests that change the file
// at those moments.
Toolkit openToolkit(const QString& dllPath, const QByteArray& own, const std::function<void()>& step = {});

} // namespace skins
