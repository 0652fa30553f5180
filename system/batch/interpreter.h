#pragma once
// A small command interpreter for the clean-up batch: @echo off, echo, echo., del, rd, md, pause,
// "&" between commands and %name% variables. It lives in a folder that stands in for drive c: and
// never reads, deletes or creates anything outside it.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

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

    bool rootUsable() const { return !root_.isEmpty(); }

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
        QString host;        // path on this machine
        QString shown;       // path as the console shows it
        QStringList parts;   // components below the drive root
    };

    QString expand(const QString& line) const;
    void runCommand(const QString& command);

    void echo(const QString& rest);
    void del(const QStringList& names, bool force, bool recurse);
    void rd(const QStringList& names, bool recurse);
    void md(const QStringList& args);
    void pause();

    Target resolve(const QString& name, bool wildcardLast) const;
    bool inside(const QString& hostPath) const;
    bool deleteMatches(const QString& dirHost, const QString& dirShown, const QString& pattern,
                       bool recurse, bool force);
    bool removeTree(const QString& host, const QString& shown);

    void line(const QString& text) { console_.write(text + u'\n'); }
    void refuse(const QString& shown);

    QString root_;            // canonical, no trailing "/"
    QStringList cwd_;         // components below the drive root
    QMap<QString, QString> vars_;
    Console console_;
    bool echoOn_ = true;
};

// True when a file name matches a cmd wildcard pattern ("*", "?", "*.*"), letter case ignored.
bool wildcardMatch(const QString& pattern, const QString& name);

} // namespace batch
