#pragma once
// Every entry of 配置.ini, once: its section and key, what a reader takes while it is unset, and
// how a switch is spelt. The folders read and write the file only through these, so a mistyped
// key does not compile and no two places can disagree on a spelling.
#include <QString>
#include <QStringView>

#include <optional>

namespace config {

// The two texts of a switch; a reader tests only for the "on" text, anything else is off.
struct Spelling {
    QStringView on;
    QStringView off;
};
inline constexpr Spelling kOneTwo{u"1", u"2"};
inline constexpr Spelling kTrueFalse{u"真", u"假"};
// Written once, when the thing has been shown; nothing ever writes it back.
inline constexpr Spelling kShownOnce{u"4", u""};

// A value kept as its text.
struct Setting {
    QStringView section;
    QStringView key;
};
// A decimal number; a missing or unreadable text reads as 0.
struct NumberSetting : Setting {
    // What storedNumber gives while the setting is unset; nothing: the reader does without.
    std::optional<int> whenUnset = std::nullopt;
    // Unset is the empty text, or for a value where 0 makes no sense, any text that reads as 0.
    bool zeroIsUnset = false;
};
// A switch.
struct FlagSetting : Setting {
    Spelling spelling;
};

// Named after their keys, which are all distinct.
namespace key {
inline constexpr NumberSetting 皮肤值{{u"皮肤", u"皮肤值"}};
inline constexpr NumberSetting 切换{{u"切换", u"切换"}};
inline constexpr NumberSetting 切换顶边{{u"切换", u"切换顶边"}};
inline constexpr NumberSetting 切换左边{{u"切换", u"切换左边"}};
inline constexpr FlagSetting 是否透明{{u"透明", u"是否透明"}, kOneTwo};
inline constexpr NumberSetting 透明值{{u"透明", u"透明值"}, 255, true}; // unset: opaque
inline constexpr FlagSetting 是否靠边{{u"靠边隐藏", u"是否靠边"}, kOneTwo};
inline constexpr NumberSetting 靠边隐藏值{{u"靠边隐藏", u"靠边隐藏值"}, 100}; // milliseconds
inline constexpr FlagSetting 是否最前{{u"最前", u"是否最前"}, kTrueFalse};
inline constexpr FlagSetting 开机自启动{{u"启动", u"开机自启动"}, kTrueFalse};
inline constexpr Setting 版本号{u"版本", u"版本号"};
inline constexpr FlagSetting 是否提示{{u"提示", u"是否提示"}, kShownOnce};
inline constexpr NumberSetting 地址{{u"游戏", u"地址"}};
} // namespace key

// Each call is one read or one write of the file, as 读配置项 and 写配置项 are; nothing is kept
// between calls, so a reader that needs a value twice reads it twice and sees any change between.
QString text(const Setting& s);
void setText(const Setting& s, const QString& value);
// Exact comparison of the stored text.
bool holds(const Setting& s, QStringView candidate);

int number(const NumberSetting& s);
void setNumber(const NumberSetting& s, int value);
// whenUnset while unset; otherwise the key is read a second time and that text taken as a number.
std::optional<int> storedNumber(const NumberSetting& s);

// Tests a text already read, without reading the file.
inline bool isOnText(const FlagSetting& s, QStringView stored) { return stored == s.spelling.on; }
bool isOn(const FlagSetting& s);
void setFlag(const FlagSetting& s, bool on);

} // namespace config
