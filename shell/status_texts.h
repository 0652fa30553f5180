#pragma once
// The texts of the status bar's three parts and the link menus' border style cycle.
#include <QDateTime>
#include <QString>

namespace shell {

QString memoryText(qint64 availableMB);
QString cpuText(int loadPercent);
// The date and time in the program's one text form, as in "2026年12月21日10时05分09秒".
QString dateTimeText(const QDateTime& when);
QString clockText(const QDateTime& when);
// 2 → 3 → 4 → 2; any other style stays.
int nextBorderStyle(int style);

} // namespace shell
