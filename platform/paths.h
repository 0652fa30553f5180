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

// Where a file the program keeps for itself (配置.ini, SkinH_EL.dll) lives: beside the executable
// when the program folder can be written, else in $XDG_CONFIG_HOME/Kestrune/, made on first use.
// The first time that folder is chosen without a 配置.ini of its own, the program folder's
// 配置.ini, if any, is copied there as the starting values.
QString settingsFile(const QString& fileName);

// Whether this process can create files in the folder: by permission bits and by the mount, so
// that root on a read-only mount is told no as well.
bool folderWritable(const QString& folder);

} // namespace platform
