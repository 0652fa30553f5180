#pragma once
// A small command interpreter for the clean-up batch: @echo off, echo, echo., del, rd, md, pause,
// "&" between commands and %name% variables. It lives in a folder that stands in for drive c: and
// never reads, lists, deletes or creates anything outside it: it works only through descriptors
// beneath that folder, and every link it meets is refused.
#include "platform/disk/beneath.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace batch {

class Interpreter {
public:
    // write gets every piece of output (lines end with "\n"); waitKey returns after one key.
    struct Console {
        std::function<void(const QString&)> write;
        std::function<void()> waitKey;
    };

    // driveRoot is the folder that stands in for c:\; userName names the profile folder.
    Interpreter(const QString& driveRoot, const QString& userName, Console console);

    bool rootUsable() const { return drive_.isOpen(); }

    // Called before each step on the disk (a listing, a descent, a delete, a folder made), so that
    // a test can change the disk at exactly that moment.
    void setStepHook(std::function<void()> hook) { stepHook_ = std::move(hook); }

    // Runs a batch file given by its path on this machine. Its bytes are GBK, lines end in CR LF
    // or LF. The current folder becomes the file's folder when it lies on the drive, else c:\.
    // False when the file cannot be read.
    bool runFile(const QString& hostPath);
    // Runs the lines of a batch text.
    void runText(const QByteArray& gbkBytes);
    // Runs one line as a batch line.
    void runLine(const QString& line);

    // %name% values; names are matched without regard to case.
    QString variable(const QString& name) const;

private:
    struct Target {
        bool ok = false;
        QString error;       // the cmd-like message when not ok
        QString shown;       // path as the console shows it
        QStringList parts;   // components below the drive root
    };

    // A folder being worked in: its descriptor and where it lies below the root.
    struct Folder {
        platform::UniqueFd fd;
        QList<QByteArray> parts; // as the disk holds the names
        QString shown;
    };

    QString expand(const QString& line) const;
    void runCommand(const QString& command);

    void echo(const QString& rest);
    void del(const QStringList& names, bool force, bool recurse);
    void rd(const QStringList& names, bool recurse);
    void md(const QStringList& args);
    void pause();

    Target resolve(const QString& name, bool wildcardLast) const;
    // False, with the message on the console, for a name that did not resolve.
    bool usable(const Target& t);
    bool deleteMatches(const Folder& folder, const QString& pattern, bool recurse, bool force);
    bool removeTree(const Folder& parent, const platform::FolderEntry& entry);
    // Removes one entry of a folder that is still where it was, after a last look that it is no link.
    bool removeEntry(const Folder& folder, const QByteArray& raw, bool isFolder);
    // Opens a folder that a command names; says why when it cannot.
    platform::UniqueFd openNamed(const QStringList& parts, const QString& missing, const QString& shown);
    // Opens a subfolder of one being worked in; a link is refused.
    std::optional<Folder> descend(const Folder& parent, const platform::FolderEntry& entry, int* error);
    // The drive-relative parts of a path on this machine, when it lies on the drive.
    std::optional<QStringList> onDrive(const QString& hostPath) const;

    void step()
    {
        if (stepHook_)
            stepHook_();
    }
    void line(const QString& text) { console_.write(text + u'\n'); }
    void refuse(const QString& shown);

    platform::Beneath drive_;
    QStringList rootPaths_;   // the root as given and as it resolves, no trailing "/"
    std::function<void()> stepHook_;
    QStringList cwd_;         // components below the drive root
    QMap<QString, QString> vars_;
    Console console_;
    bool echoOn_ = true;
};

// True when a file name matches a cmd wildcard pattern ("*", "?", "*.*"), letter case ignored.
bool wildcardMatch(const QString& pattern, const QString& name);

} // namespace batch
