#pragma once
// Loading the skinning toolkit: the file beside the program when it is our own toolkit, else our
// own copy from memory, so that a foreign or stale SkinH_EL.dll never runs.
#include <QByteArray>
#include <QString>

namespace skins {

// SkinH_AttachRes: skin bytes or null, their count, the password text, then three zeros.
using AttachRes = int (*)(const unsigned char* data, int size, const char* password, int, int, int);

struct Toolkit {
    void* handle = nullptr;
    AttachRes attach = nullptr;
    // True when the file at the path was loaded, false when our own copy was.
    bool fromFile = false;
};

// The toolkit's bytes that the program carries.
QByteArray ownToolkit();

// Loads the file at dllPath only when it holds exactly `own`; otherwise loads `own` from memory and
// leaves the file alone. Each call loads anew; callers keep the result for the process.
Toolkit openToolkit(const QString& dllPath, const QByteArray& own);

} // namespace skins
