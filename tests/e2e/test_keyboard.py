"""The keyboard on the real binary: typing at once, where Tab goes, Escape, the hint that is never in
the way, and panels that are seen one at a time."""
import os
import subprocess
import time
import unittest
import urllib.parse

import test_search
from harness import LauncherTest
from test_search import Screen

# A name of its own: the single-instance guard is machine-wide.
NAME = "Kestrune-keyboard-e2e"

PANEL = (1, 81)
KEYWORD = (28, 132)
# Toolbar item -> the address its panel's default site opens for the keyword "a b".
FIRST_SITE = {
    0: "http://www.baidu.com/s?wd=a b",
    2: "http://s.taobao.com/search?q=a b&commend=all&ssid=s5-e&search_type=item&atype=&filterFineness=",
    4: "http://www.soku.com/search_video/q_a b",
    6: "http://tool.114la.com/tianqi/a b",
    8: "http://translate.google.com/translate_t?text=a b",
}
# Toolbar item -> Tab presses from the keyword box until it has the focus again: the top bar (6),
# the toolbar (5), the open panel's controls on screen (a radio group is one stop), the keyword box
# and the search button.
TAB_CYCLE = {0: 21, 2: 17, 4: 14, 6: 14, 8: 17}


def plain(address):
    return urllib.parse.unquote(address)


class Keyboard(LauncherTest):
    def start(self, ini=None):
        l = self.launcher(name=NAME, ini=ini).start()
        self.wait_for(lambda: self.panel_open(l), "no panel opened")
        return l

    def wait_for(self, condition, message, timeout=5):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if condition():
                return
            time.sleep(0.1)
        self.fail(message)

    # The search panels' own helpers: a panel's border shows it open; items found by their captions.
    panel_open = test_search.SearchPanels.panel_open
    toolbar = test_search.SearchPanels.toolbar

    def keyword_focused(self, s):
        # The edit box's frame takes the highlight colour while it has the focus.
        r, g, b = s.rgb(100, 120)
        return b > r + 60

    def paste(self, l, text):
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode(), env=self.display.env,
                       check=True)
        time.sleep(0.2)
        l.key("ctrl+v")

    def test_a_keyword_typed_right_after_start_is_searched_by_enter(self):
        l = self.start()
        l.type("kestrel")
        l.key("Return")
        self.assertEqual(l.wait_opened(1), ["http://www.baidu.com/s?wd=kestrel"])
        time.sleep(0.5)
        self.assertEqual(len(l.opened()), 1)

    def test_after_each_toolbar_item_typing_goes_to_the_keyword_box(self):
        l = self.start()
        count = 0
        for item in (2, 4, 6, 8, 0, 8, 4):
            self.toolbar(l, item)
            self.wait_for(lambda: self.keyword_focused(Screen(l)), f"item {item}: the keyword box has no focus")
            l.key("ctrl+a")
            l.key("BackSpace")
            # The blank would click a focused button; here it must land in the box.
            l.type("a b")
            l.key("Return")
            count += 1
            got = l.wait_opened(count)
            self.assertEqual([plain(a) for a in got[count - 1:]], [FIRST_SITE[item]], f"item {item}")
        time.sleep(0.5)
        self.assertEqual(len(l.opened()), count)

    def test_tab_walks_only_what_is_on_screen(self):
        l = self.start()
        for item in (0, 2, 4, 6, 8):
            self.toolbar(l, item)
            self.wait_for(lambda: self.keyword_focused(Screen(l)), f"item {item}: the keyword box has no focus")
            presses = 0
            while True:
                l.key("Tab")
                presses += 1
                if self.keyword_focused(Screen(l)) or presses > 40:
                    break
            self.assertEqual(presses, TAB_CYCLE[item], f"item {item}")
            # Shift+Tab walks the same stops backwards.
            for _ in range(TAB_CYCLE[item] - 1):
                l.key("shift+Tab")
                self.assertFalse(self.keyword_focused(Screen(l)), f"item {item}")
            l.key("shift+Tab")
            self.assertTrue(self.keyword_focused(Screen(l)), f"item {item}")

    def test_space_after_tab_never_clicks_a_collapsed_panels_control(self):
        l = self.start()
        # Thirteen stops from the keyword box: its search button, the checked engine, the top bar
        # and the toolbar. The next seven are the shown category boxes, and the one after them is
        # the keyword box again: no control of a collapsed panel in between.
        for _ in range(13):
            l.key("Tab")
        for _ in range(8):
            l.key("Tab")
            l.key("space")
        time.sleep(0.5)
        self.assertEqual(l.opened(), [])
        # The last blank went into the box; the last box clicked, 视频, is the category.
        l.type("z")
        l.key("Return")
        self.assertEqual([plain(a) for a in l.wait_opened(1)],
                         ["http://video.baidu.com/v?ct=301989888&rn=20&pn=0&db=0&s=7&word= z"])

    def test_escape_closes_the_link_menus_and_the_train_bar(self):
        l = self.start()
        # Above the keyword line, whose caret blinks.
        closed = Screen(l).crop(80, 36, 240, 82)
        l.click(110, 21)  # 空间入口
        l.click(140, 50)  # its first category: the site menu opens beside it
        time.sleep(0.3)
        self.assertNotEqual(Screen(l).crop(80, 36, 240, 82), closed)
        l.key("Escape")
        time.sleep(0.3)
        s = Screen(l)
        self.assertEqual(s.crop(80, 36, 240, 82), closed)
        # Nothing else changed: no page was opened and the keyword box still has the focus.
        self.assertEqual(l.opened(), [])
        self.assertTrue(self.keyword_focused(s))

        self.toolbar(l, 8)
        time.sleep(0.3)
        top = Screen(l).crop(5, 8, 440, 30)
        l.click(PANEL[0] + 168 + 30, PANEL[1] + 10 + 12)  # 列车时刻
        time.sleep(0.3)
        self.assertNotEqual(Screen(l).crop(5, 8, 440, 30), top)
        l.click(1 + 3 + 65 + 30, -1 + 8 + 4 + 12)  # into the start-station box
        l.type("x")
        l.key("Escape")
        # Off the top bar, whose buttons light up under the pointer.
        self.display.xdotool("mousemove", "--window", l.window, 440, 200)
        time.sleep(0.3)
        s = Screen(l)
        self.assertEqual(s.crop(5, 8, 440, 30), top)
        # The hidden station box hands the focus to the keyword box, not to a top-bar button.
        self.assertTrue(self.keyword_focused(s))
        l.type(" q")
        l.key("Return")
        self.assertEqual([plain(a) for a in l.wait_opened(1)], ["http://translate.google.com/translate_t?text= q"])

    def test_the_hint_lets_clicks_through_and_keeps_the_focus_in_the_box(self):
        l = self.start()
        self.toolbar(l, 4)
        time.sleep(0.3)
        l.click(PANEL[0] + 202 + 8, PANEL[1] + 16 + 6)  # 单选框专业cd解析
        l.click(*KEYWORD)
        time.sleep(0.4)
        s = Screen(l)
        # The balloon hangs from its tail's tip at the pointer; beside its rounded corners and its
        # tail the screen shows what lies there, not the black of a window's unpainted pixels.
        x, y = KEYWORD[0] - 20, KEYWORD[1]
        self.assertEqual(s.rgb(x + 5, y + 14), (255, 255, 225))
        for dx, dy in ((0, 10), (1, 11), (2, 2), (37, 2)):
            self.assertNotEqual(s.rgb(x + dx, y + dy), (0, 0, 0), (dx, dy))
        # A radio button under the balloon takes the click, the box takes the paste at once.
        l.click(PANEL[0] + 57 + 8, PANEL[1] + 80 + 6)  # 单选框土豆, under the balloon
        l.click(*KEYWORD)
        self.paste(l, "tips")
        l.key("Return")
        self.assertEqual(l.wait_opened(1), ["http://so.tudou.com/isearch/tips"])

    def test_a_restored_panel_shows_one_panel(self):
        # Alone: the look-up panel after a toolbar switch.
        l = self.start()
        self.toolbar(l, 6)
        time.sleep(0.5)
        alone = Screen(l)
        l.cleanup()
        # Restored at start: the look-up panel opens where the web-search panel is open too.
        l = self.start(ini="[切换]\r\n切换=3\r\n")
        time.sleep(0.5)
        restored = Screen(l)
        # Above and below the keyword line (whose caret blinks) both show the same captions.
        for top, height in ((82, 36), (146, 46)):
            self.assertEqual(restored.crop(2, top, 443, height), alone.crop(2, top, 443, height))

    def test_closing_the_settings_window_leaves_a_panel_shown(self):
        # The tools panel is open when the settings window closes, which parks it collapsed; with
        # the tools panel saved at the last exit its expansion starts again at the same time.
        for ini, items in ((None, (8,)), ("[切换]\r\n切换=4\r\n", (0, 8))):
            l = self.start(ini=ini)
            for item in items:
                self.toolbar(l, item)
                time.sleep(0.3)
            tools = Screen(l).crop(2, 82, 443, 36)
            l.click(299 + 1 + 32, -1 + 10 + 12)  # 功能设置
            settings = l.find_window("皮肤选择")
            subprocess.run(["wmctrl", "-i", "-c", settings], env=self.display.env, check=False)
            time.sleep(1.0)
            self.wait_for(lambda: self.panel_open(l), f"{ini!r}: no panel after the settings window")
            self.display.xdotool("mousemove", "--window", l.window, 440, 200)
            time.sleep(0.3)
            self.assertEqual(Screen(l).crop(2, 82, 443, 36), tools, ini)
            l.click(*KEYWORD)
            l.type("w")
            l.key("Return")
            self.assertEqual([plain(a) for a in l.wait_opened(1)], ["http://translate.google.com/translate_t?text=w"],
                             ini)
            l.cleanup()

    def test_an_unknown_game_number_leaves_the_caption_empty(self):
        l = self.start()
        l.click(151 + 1 + 32, -1 + 10 + 12)  # 休闲娱乐
        leisure = l.find_window("休闲娱乐")
        x, y, _, _ = l.geometry(leisure)
        self.display.xdotool("mousemove", x + 30, y + 20, "click", 1)  # 图片框1
        tip = l.find_window("友情提示")
        # The number is read again once the first-open tip is gone: make it one of no game.
        data = l.ini_bytes().decode("gbk").replace("地址=1", "地址=99")
        l.write_ini(data)
        self.display.xdotool("windowactivate", "--sync", tip, "key", "Return")
        time.sleep(1.0)
        games = self.display.xdotool("search", "--all", "--onlyvisible", "--pid", l.proc.pid, "--class", ".",
                                     check=False).split()
        names = {w: self.display.xdotool("getwindowname", w, check=False) for w in games}
        # Qt's own unseen leader window carries the program's name (its tray tip): so would the
        # game window's empty title.
        game = [w for w, n in names.items()
                if n not in ("休闲娱乐", "Kestrune网络搜索TolvainV2.1版", "Kestrune网络搜索引擎TolvaneV2.1版")]
        self.assertEqual(len(game), 1, names)
        self.assertEqual(names[game[0]].strip(), "")
        self.assertEqual(l.ini("游戏", "地址"), "99")


if __name__ == "__main__":
    unittest.main()
