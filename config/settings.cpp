/*
 * Maps typed setting entries onto single reads and writes of the configuration file: numbers and
 * switches are converted to and from text, and text and setText do the file access.
 */
#include "config/settings.h"

#include "config/config_file.h"

namespace config {

QString text(const Setting& s) { return 读配置项(s.section.toString(), s.key.toString()); }

void setText(const Setting& s, const QString& value) { 写配置项(s.section.toString(), s.key.toString(), value); }

bool holds(const Setting& s, QStringView candidate) { return text(s) == candidate; }

int number(const NumberSetting& s) { return 到整数(text(s)); }

void setNumber(const NumberSetting& s, int value) { setText(s, 到文本(value)); }

std::optional<int> storedNumber(const NumberSetting& s)
{
    const QString first = text(s);
    // A stored "0" gives 255 for 透明值, whose zeroIsUnset is true, but stays 0 for 靠边隐藏值.
    if (s.zeroIsUnset ? 到整数(first) == 0 : first.isEmpty())
        return s.whenUnset;
    return number(s);
}

bool isOn(const FlagSetting& s) { return isOnText(s, text(s)); }

void setFlag(const FlagSetting& s, bool on) { setText(s, (on ? s.spelling.on : s.spelling.off).toString()); }

} // namespace config
