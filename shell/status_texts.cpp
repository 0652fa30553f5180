#include "shell/status_texts.h"

#include "config/config_file.h"

using namespace Qt::StringLiterals;

namespace shell {

QString memoryText(qint64 availableMB)
{
    return u"可用内存:"_s + QString::number(availableMB) + u"MB"_s;
}

QString cpuText(int loadPercent) { return u"CPU占用: "_s + config::到文本(loadPercent) + u"%"_s; }

QString dateTimeText(const QDateTime& when)
{
    return when.toString(u"yyyy年MM月dd日HH时mm分ss秒"_s);
}

QString clockText(const QDateTime& when) { return u" 系统时间：（"_s + dateTimeText(when) + u"）"_s; }

int nextBorderStyle(int style)
{
    switch (style) {
    case 2:
        return 3;
    case 3:
        return 4;
    case 4:
        return 2;
    default:
        return style;
    }
}

} // namespace shell
