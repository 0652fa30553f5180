#pragma once
// 配置.ini: one key per read or write. A read reuses the bytes of the last read, and the values
// already looked up in them, only while the file's device, inode, size and times are unchanged.
#include <QByteArray>
#include <QString>

#include "config/gbk.h"

namespace config {

// The path of 配置.ini, beside the executable, or in the settings folder when the program folder
// cannot be written; asked for anew on every read and write.
QString configPath();

// The value text exactly as it stands after "=", or the empty text when the file, the section or
// the key is missing.
QString 读配置项(const QString& section, const QString& key);
// Creates the file, section or key when missing and replaces an existing value; every other byte of
// the file stays. The new file replaces the old one whole, so a crash leaves one or the other.
void 写配置项(const QString& section, const QString& key, const QString& value);

// The byte-level rules behind the two operations, for any INI text.
QByteArray readValue(const QByteArray& text, const QByteArray& section, const QByteArray& key);
QByteArray writeValue(const QByteArray& text, const QByteArray& section, const QByteArray& key,
                      const QByteArray& value);

// A decimal integer with an optional leading "-" gives that integer (leading blanks skipped, digits
// read up to the first other character, saturated to the int range); no digits give 0.
int 到整数(const QString& text);
// Decimal digits, "-" when negative, no leading zeros, separators or blanks.
QString 到文本(int value);

} // namespace config
