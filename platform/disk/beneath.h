#pragma once
// Work below one folder through descriptors. Every folder is opened relative to the descriptor of
// the folder it is in, one name at a time and never through a symbolic link, and every delete goes
// to the parent's descriptor; so nothing outside the folder is reached, whatever is renamed or
// linked while the work runs.
#include "platform/disk/regular_file.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include <sys/stat.h>

namespace platform {

class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Hands the descriptor over, open, to a caller that keeps it.
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_ = -1;
};

// What a mode of entryAt or list says the entry is.
inline bool isLinkMode(mode_t mode) { return S_ISLNK(mode); }
inline bool isFolderMode(mode_t mode) { return S_ISDIR(mode); }

struct FolderEntry {
    QByteArray raw; // the name as the disk holds it: what every call is given back
    QString name;   // the same decoded, for showing and matching
    mode_t mode = 0; // from fstatat without following; 0 when it went away before it was looked at
};

class Beneath {
public:
    // Opens the root folder once; the root itself is the caller's and may be reached through links.
    explicit Beneath(const QString& root);
    bool isOpen() const { return bool(root_); }
    int fd() const { return root_.get(); }

    // The folder `name` inside dirFd. *error is ELOOP for a link, ENOTDIR for another thing.
    static UniqueFd openFolderAt(int dirFd, const QByteArray& name, int* error = nullptr);
    // What stands at `name` inside dirFd, a link not followed; nothing when nothing does.
    static std::optional<struct stat> entryAt(int dirFd, const QByteArray& name);
    // The folder's entries sorted by name, without "." and "..".
    static QList<FolderEntry> list(int dirFd);
    // Makes the folder `name` inside dirFd; true when it was made or a folder or anything else
    // already stands there (what it is, openFolderAt tells).
    static bool makeFolderAt(int dirFd, const QByteArray& name);
    // Removes the entry itself, a link included (never what it leads to).
    static bool removeAt(int dirFd, const QByteArray& name, bool folder, int* error = nullptr);
    // A name of one step: not empty, no "/", not "." or "..".
    static bool isStep(const QByteArray& name);

    // The folder below the root at `parts`, step by step; with `create` missing steps are made.
    UniqueFd openFolder(const QStringList& parts, bool create, int* error = nullptr) const;
    // The same for names as the disk holds them.
    UniqueFd openFolder(const QList<QByteArray>& parts, bool create, int* error = nullptr) const;
    // True while the folder open at fd is still the one that `parts` reach from the root: a folder
    // moved off the root while it was worked in is left alone.
    bool stillAt(int fd, const QList<QByteArray>& parts) const;
    static QList<QByteArray> encoded(const QStringList& parts);

    ReadStatus readFile(const QStringList& parts, qint64 limit, QByteArray* out) const;
    // Makes missing folders, writes the bytes to a new file in the last folder and renames it over
    // the old one there: a link of that name is replaced, never written through.
    bool writeFile(const QStringList& parts, const QByteArray& bytes) const;
    // Removes what stands at `parts`, never following it. True when nothing stands there after.
    bool removeFile(const QStringList& parts) const;
    bool exists(const QStringList& parts) const;

private:
    UniqueFd root_;
};

} // namespace platform
