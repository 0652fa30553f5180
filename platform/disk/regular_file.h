#pragma once
// Reading a file that anybody may have replaced with something else: a FIFO, a socket, a device,
// a folder, a link loop or an endless file never holds or floods the reader.
#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// What tells one version of a file's content from another without reading it: a write, a
// truncation, a rename over it or a change of its times each changes at least one field. The
// status-change time cannot be set back by anybody.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 mtimeSec = 0;
    qint64 mtimeNsec = 0;
    qint64 ctimeSec = 0;
    qint64 ctimeNsec = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

enum class ReadStatus {
    Ok,
    Missing, // nothing stands at the path (a link that leads nowhere included)
    Refused, // something stands there that is no regular file within the limit, or it cannot be read
};

enum class Links { Follow, Refuse };

// 配置.ini is read whole. The limit keeps a huge or endless file (a sparse file of a terabyte, one
// that grows while it is read) from taking the memory; it lies well above any real file, and a
// file of 100 MB works. A larger one reads as empty and is not written over.
constexpr qint64 kSettingsFileLimit = qint64(256) << 20;

// Reads the regular file whole. It is opened without blocking, with Links::Refuse not through a
// link at its last step, and checked with fstat before a byte is read; more than `limit` bytes,
// however they come, refuse it. *stamp gets the file's stamp from before the read when the read
// saw no change, else nothing.
ReadStatus readRegularFile(const QString& path, qint64 limit, Links links, QByteArray* out,
                           std::optional<FileStamp>* stamp = nullptr);
// The same for `name` inside the folder open at dirFd; never through a link.
ReadStatus readRegularFileAt(int dirFd, const QByteArray& name, qint64 limit, QByteArray* out);

// The stamp of the regular file at the path, links followed; nothing when it is missing or is no
// regular file. Opens nothing.
std::optional<FileStamp> regularFileStamp(const QString& path, ReadStatus* status = nullptr);

// How long after one change a second change may leave the file's times as they were: the tick of the
// clock that stamps them. Local disk and memory file systems take the kernel's coarse clock (a few
// milliseconds); FAT keeps two seconds and network ones take the server's clock, so every other
// kind gets two seconds.
qint64 timeStampSlackNs(const QString& path);

} // namespace platform
