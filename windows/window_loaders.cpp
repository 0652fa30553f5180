#include "windows/window_loaders.h"

#include "windows/feedback_window.h"
#include "windows/game_window.h"
#include "windows/leisure_window.h"
#include "windows/music_window.h"

#include <QPointer>

namespace windows {

namespace {

QPointer<LeisureWindow> openLeisure;
QPointer<GameWindow> openGame;
QPointer<MusicWindow> openMusic;
QPointer<FeedbackWindow> openFeedback;

template <class W>
W* create(QPointer<W>& slot)
{
    auto* window = new W;
    // Closed by the user means gone, so the next load starts from the form again.
    window->setAttribute(Qt::WA_DeleteOnClose);
    slot = window;
    window->创建完毕();
    window->show();
    return window;
}

template <class W>
W* loadOrRaise(QPointer<W>& slot)
{
    if (W* open = slot.data()) {
        open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    return create(slot);
}

} // namespace

LeisureWindow* 载入窗口休闲娱乐() { return loadOrRaise(openLeisure); }
MusicWindow* 载入窗口音乐() { return loadOrRaise(openMusic); }
FeedbackWindow* 载入窗口用户反馈() { return loadOrRaise(openFeedback); }

GameWindow* 载入窗口游戏浏览()
{
    if (GameWindow* old = openGame.data())
        old->close();
    return create(openGame);
}

} // namespace windows
