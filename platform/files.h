#pragma once
// Files and their Windows attributes, for the files the program writes beside itself or on the drive.
#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// Windows file attribute bits, as Samba and Wine keep them.
inline constexpr quint32 kAttributeReadOnly = 0x1;
inline constexpr quint32 kAttributeHidden = 0x2;
inline constexpr quint32 kAttributeSystem = 0x4;
inline constexpr quint32 kAttributeArchive = 0x20;

// True when anything stands at the path: a file, a folder, even a symbolic link that leads nowhere.
bool fileExists(const QString& path);

// Reads the whole file into *out in a few system calls, with none of QFile's set-up: for files read
// several times a second (配置.ini, /proc). False when it cannot be opened.
bool readWholeFile(const QString& path, QByteArray* out);

// Writes the bytes as the whole file. They go to a new file that then replaces the old one, so a
// reader never sees half of them. True when the file holds them.
bool writeFile(const QString& path, const QByteArray& bytes);

// Sets the file's attributes to exactly these bits, replacing any others. Kept in the extended
// attribute user.DOSATTRIB as the text "0x" + hex digits, the way Wine writes it (and Samba reads).
bool setFileAttributes(const QString& path, quint32 attributes);

// The attribute bits stored for the file; nothing when none are stored or they cannot be read.
std::optional<quint32> fileAttributes(const QString& path);

} // namespace platform
