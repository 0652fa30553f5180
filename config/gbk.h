#pragma once
// GBK, the code page of every text that leaves the program: 配置.ini and the clean-up batch.
#include <QByteArray>
#include <QString>

namespace config {

QByteArray toGbk(const QString& text);
// Bytes that are no GBK become the replacement character.
QString fromGbk(const QByteArray& bytes);

} // namespace config
