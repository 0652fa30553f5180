#include "app/main_window.h"
#include "config/globals.h"
#include "platform/browser.h"
#include "platform/chinese_ui.h"
#include "platform/real_os.h"
#include "platform/session.h"

#include <QApplication>
#include <QByteArray>

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <optional>
#include <thread>

int main(int argc, char* argv[])
{
    platform::useRealOs();
    platform::prepareBrowserSandbox();
    platform::chooseDisplayPlatform();

    // Loading the font configuration takes several milliseconds, and the first text measured would
    // wait for it; done here, it overlaps with connecting to the display. fontconfig keeps one
    // configuration per process, shared by every thread.
    std::thread([] { FcInit(); }).detach();

    // The window's menu bar only holds the tray menu and stays hidden: it must never move into a
    // desktop's global menu, and asking the session bus for one cost milliseconds at start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    std::optional<platform::DisplayCheck> displayCheck(std::in_place);
    QApplication app(argc, argv);
    displayCheck.reset();
    platform::useUiFont(app);
    platform::useChineseQtTexts(app);
    // The program keeps running with only the tray icon when the window is hidden.
    app.setQuitOnLastWindowClosed(false);

    int code = 0;
    {
        窗口主界面 window;
        // A signal or the end of the session ends the program as closing the window does.
        platform::endOnSignals(&window, [&window] { window.close(); });
        window.创建完毕();
        window.show();
        code = app.exec();
    }
    config::皮肤提示.clear();
    // Worker threads are never waited for: ending the process ends them wherever they are.
    std::_Exit(code);
}
