#pragma once
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// Maps a path written the Windows way onto this machine: "\" becomes "/", a leading "c:" the drive
// root folder, ".exe" the platform's executable suffix (none here). Other paths only get "/".
QString nativePath(const QString& windowsPath);

// The folder names below the drive root of a path written "c:\\...", with the same mapping; nothing
// for a path on no drive or another one.
std::optional<QStringList> driveParts(const QString& windowsPath);

// The program folder joined with a file name, for files that live beside the executable.
QString besideProgram(const QString& fileName);

} // namespace platform
