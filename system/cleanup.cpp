#include "config/config_file.h"
#include "platform/files.h"
#include "platform/os.h"
#include "platform/paths.h"
#include "system/system.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace sys {

namespace {
const QString kTitle = u"提示"_s;
} // namespace

QString batchPath() { return u"c:\\windows\\system32\\清理垃圾.bat"_s; }
QString residuePath() { return u"c:\\windows\\system32\\Kestrune软件.exe"_s; }

QByteArray cleanupBatch()
{
    // Every line but the second keeps its closing blank.
    static const char16_t* const lines[] = {
        u"@echo off ",
        u"echo 正在清除系统垃圾文件，请稍等...... （Kestrune加强版批处理....）",
        u"del /f /s /q %systemdrive%\\*.tmp ",
        u"del /f /s /q %systemdrive%\\*._mp ",
        u"del /f /s /q %systemdrive%\\*.log ",
        u"del /f /s /q %systemdrive%\\*.gid ",
        u"del /f /s /q %systemdrive%\\*.chk ",
        u"del /f /s /q %systemdrive%\\*.old ",
        u"del /f /s /q %systemdrive%\\recycled\\*.* ",
        u"del /f /s /q %windir%\\*.bak ",
        u"del /f /s /q %windir%\\prefetch\\*.* ",
        u"rd /s /q %windir%\\temp & md %windir%\\temp ",
        u"del /f /q %userprofile%\\cookies\\*.* ",
        u"del /f /q %userprofile%\\recent\\*.* ",
        u"del /f /s /q \"%userprofile%\\Local Settings\\Temporary Internet Files\\*.*\" ",
        u"del /f /s /q \"%userprofile%\\Local Settings\\Temp\\*.*\" ",
        u"del /f /s /q \"%userprofile%\\recent\\*.*\" ",
        u"echo 清除系统垃圾完成！（欢迎使用Kestrune软件！） ",
        u"echo. & pause ",
    };
    QString text;
    for (const char16_t* l : lines)
        text += QString::fromUtf16(l) + u"\r\n"_s;
    return config::toGbk(text);
}

void cleanJunk()
{
    platform::Os& os = platform::os();
    os.messageBox(u"如需要更加深度的优化，请使用专业的优化软件！"_s, platform::kIconInformation, kTitle);
    // Beneath the drive root and never through a link. The interpreter reads it the same way, so
    // where the write is refused (a folder on the way is a link) it runs nothing from elsewhere.
    platform::writeDriveFile(batchPath(), cleanupBatch());
    os.runBatch(platform::nativePath(batchPath()));
}

void cleanResidue()
{
    QStringList left;
    for (const QString& windowsPath : {residuePath(), batchPath()}) {
        // A file that was never there counts as removed; a link on the way leaves it unreached.
        if (!platform::removeDriveFile(windowsPath))
            left << platform::nativePath(windowsPath);
    }
    platform::Os& os = platform::os();
    if (left.isEmpty())
        os.messageBox(u"清除成功！"_s, platform::kIconInformation, kTitle);
    else
        os.messageBox(u"未能清除以下文件：\n"_s + left.join(u'\n'), platform::kIconStop, kTitle);
}

} // namespace sys
