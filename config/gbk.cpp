#include "config/gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace config {

// One converter per thread: opening a converter costs more than a short conversion, and the
// edge-hiding tick reads the file ten times a second. A converter is reset after every use.
QByteArray toGbk(const QString& text)
{
    thread_local QStringEncoder enc("GBK");
    QByteArray out = enc.encode(text);
    enc.resetState();
    return out;
}

QString fromGbk(const QByteArray& bytes)
{
    thread_local QStringDecoder dec("GBK");
    QString out = dec.decode(bytes);
    dec.resetState();
    return out;
}

} // namespace config
