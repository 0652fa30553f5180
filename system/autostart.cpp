#include "config/settings.h"
#include "platform/os.h"
#include "system/system.h"
#include "program.h"

using namespace Qt::StringLiterals;

namespace sys {

namespace {
const QString kRunValue = u"kestrunerj"_s;
const QString kTitle = u"提示"_s;
} // namespace

QString autostartData()
{
    // Quoted, so that a blank in a folder name cannot turn the rest into another program's arguments.
    return u"\""_s + platform::os().programDir() + u"\\"_s + QString::fromUtf16(program::kFileName) + u".exe\""_s;
}

bool switchAutostart(bool checked)
{
    platform::Os& os = platform::os();
    // The change comes first: the key and the message follow only what really happened.
    if (checked) {
        if (!os.setAutostart(kRunValue, autostartData())) {
            os.messageBox(u"添加开机自运行失败！"_s, platform::kIconStop, kTitle);
            return false;
        }
        config::setFlag(config::key::开机自启动, true);
        os.messageBox(u"添加开机自运行成功！"_s, platform::kIconInformation, kTitle);
        return true;
    }
    if (!os.removeAutostart(kRunValue)) {
        os.messageBox(u"禁止开机自运行失败！"_s, platform::kIconStop, kTitle);
        return true;
    }
    os.messageBox(u"禁止开机自运行成功"_s, platform::kIconInformation, kTitle);
    config::setFlag(config::key::开机自启动, false);
    return false;
}

} // namespace sys
