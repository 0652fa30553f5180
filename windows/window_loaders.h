#pragma once
// Loading the leisure, game, music and feedback windows: each a top-level window with no owner, not
// modal; loading creates it, runs its created handler and shows it.
namespace windows {

class LeisureWindow;
class GameWindow;
class MusicWindow;
class FeedbackWindow;

// An open leisure, music or feedback window is brought to the front instead of a second one.
LeisureWindow* 载入窗口休闲娱乐();
MusicWindow* 载入窗口音乐();
FeedbackWindow* 载入窗口用户反馈();
// The game window takes its game only when created, so an open one is replaced by a new one.
GameWindow* 载入窗口游戏浏览();

} // namespace windows
