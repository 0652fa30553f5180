#pragma once
// Files and their Windows attributes, for the files the program writes beside itself or on the drive.
#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The Windows hidden attribute bit, as Samba and Wine keep it.
inline constexpr quint32 kAttributeHidden = 0x2;

// True when anything stands at the path: a file, a folder, even a symbolic link that leads nowhere.
bool fileExists(const QString& path);

// Writes the bytes as the whole file. They go to a new file that then replaces the old one, so a
// reader never sees half of them. True when the file holds them.
bool writeFile(const QString& path, const QByteArray& bytes);

// Files on the drive that stands in for c:, given by their Windows paths. They are reached from the
// drive root's descriptor without passing a link (platform/disk/beneath.h), so a link planted on
// the drive cannot turn a write or a delete to a file elsewhere.
// Writes a new file in the file's folder, made when missing, and renames it over the old one.
bool writeDriveFile(const QString& windowsPath, const QByteArray& bytes);
// Removes what stands there, a link itself included. True when nothing stands there afterwards.
bool removeDriveFile(const QString& windowsPath);

// Sets the file's attributes to exactly these bits, replacing any others. Kept in the extended
// attribute user.DOSATTRIB as the text "0x" + hex digits, the way Wine writes it (and Samba reads).
bool setFileAttributes(const QString& path, quint32 attributes);

// The attribute bits stored for the file; nothing when none are stored or they cannot be read.
std::optional<quint32> fileAttributes(const QString& path);

} // namespace platform
