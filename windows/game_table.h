#pragma once
// The mini-game table: which page and caption each game number of the leisure window chooses.
#include <QString>

#include <array>

namespace windows {

struct GameRow {
    QString number;  // the text stored in [游戏] 地址
    QString caption; // the game window's caption
    QString path;    // the page's path on the game's host
};

// Rows 1 to 10, in this order.
const std::array<GameRow, 10>& 游戏表();

// The row's page: plain HTTP to the row's host (a setting, "game<n>") on port 8080, then the path.
QString 游戏页面地址(int row);

} // namespace windows
