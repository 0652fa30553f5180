"""The leisure, game, music and feedback windows on the real binary."""
import re
import subprocess
import time
import unittest

from harness import wait_for, LauncherTest

# Centres of controls, in client coordinates of their window.
LEISURE_BUTTON = (151 + 1 + 32, 10 - 1 + 12)   # 按钮休闲娱乐 in the top bar 分组框1
FEEDBACK_BUTTON = (373 + 1 + 32, 10 - 1 + 12)  # 按钮用户反馈
PICTURE = {3: (174, 22), 7: (104, 92)}         # 图片框3, 图片框7 (clear of the boxes beside them)
MUSIC_BUTTON = (2 + 171, 138 + 12)             # 按钮流行音乐

TIP_TITLE = "友情提示"
MUSIC_TITLE = "Kestrune音乐是您茶余饭后的好去处！（每日更新网络新歌）"
FEEDBACK_TITLE = "Kestrune软件工作室欢迎用户反馈信息"


def exact(title):
    return "^" + re.escape(title) + "$"


class LeisureWindows(LauncherTest):
    def xprop(self, window, prop):
        return subprocess.run(["xprop", "-id", str(window), prop], env=self.display.env,
                              capture_output=True, text=True).stdout

    def assert_on_top(self, window):
        self.assertIn("_NET_WM_STATE_ABOVE", self.xprop(window, "_NET_WM_STATE"))

    def windows_titled(self, l, title):
        out = self.display.xdotool("search", "--all", "--onlyvisible", "--pid", l.proc.pid, "--name", exact(title),
                                   check=False)
        return out.split()

    def assert_no_window(self, l, title, wait=1.5):
        deadline = time.time() + wait
        while time.time() < deadline:
            self.assertEqual(self.windows_titled(l, title), [])
            time.sleep(0.1)

    def dismiss(self, window):
        self.display.xdotool("windowactivate", "--sync", window, check=False)
        self.display.xdotool("key", "--clearmodifiers", "Return")
        wait_for(lambda: "IsViewable" not in self.x_info(window))

    def close(self, window):
        subprocess.run(["wmctrl", "-i", "-c", str(window)], env=self.display.env, check=False)
        wait_for(lambda: "IsViewable" not in self.x_info(window), 10)

    def x_info(self, window):
        return subprocess.run(["xwininfo", "-id", str(window)], env=self.display.env, capture_output=True,
                              text=True).stdout

    def column(self, window, x):
        """The colours of one pixel column of the window's client area, top to bottom."""
        out = subprocess.run(["/usr/bin/import", "-display", self.display.name, "-window", str(window),
                              "-crop", f"1x10000+{x}+0", "txt:-"], env=self.display.env,
                             capture_output=True, text=True).stdout
        return [line.split()[2] for line in out.splitlines()[1:] if len(line.split()) > 2]

    def page_bottom(self, window):
        """The first row, from the top, of the window's own background below the page; None when the
        column shows one colour only."""
        rows = self.column(window, 3)
        if not rows or rows[-1] == rows[0]:
            return None
        below = len(rows)
        while below > 0 and rows[below - 1] == rows[-1]:
            below -= 1
        return below

    def assert_page_ends_at(self, window, row, timeout=30):
        # The page paints in steps: wait for the settled picture.
        deadline = time.time() + timeout
        seen = None
        while time.time() < deadline:
            seen = self.page_bottom(window)
            if seen == row:
                return
            time.sleep(0.3)
        self.assertEqual(seen, row)

    def open_leisure(self, l):
        l.click(*LEISURE_BUTTON)
        return l.find_window(exact("休闲娱乐"))

    def test_picture_7_opens_its_game_and_the_tip_comes_only_the_first_time(self):
        l = self.launcher().start()
        leisure = self.open_leisure(l)
        self.assertEqual(l.geometry(leisure)[2:], (350, 187))
        self.assert_on_top(leisure)

        l.click(*PICTURE[7], window=leisure)
        tip = l.find_window(exact(TIP_TITLE))
        # The number is stored before the tip; "4" only once the tip is dismissed.
        self.assertEqual(l.ini("游戏", "地址"), "7")
        self.assertEqual(l.ini("提示", "是否提示"), "")
        self.assert_no_window(l, "Kestrune软件-娱乐休闲-拳王1.4", wait=0.5)
        self.dismiss(tip)

        game = l.find_window(exact("Kestrune软件-娱乐休闲-拳王1.4"), timeout=30)
        self.assertEqual(l.ini("提示", "是否提示"), "4")
        self.assertEqual(l.geometry(game)[2:], (652, 500))
        self.assert_on_top(game)
        # The page fills all but the bottom 20 rows, at the form's size and after a resize.
        self.assert_page_ends_at(game, 480)
        self.display.xdotool("windowsize", game, 560, 330)
        self.assertTrue(wait_for(lambda: l.geometry(game)[2:] == (560, 330)), l.geometry(game))
        self.assert_page_ends_at(game, 310)
        self.assertIsNone(l.proc.poll())

        # Later openings show no tip, in this run and in the next.
        self.close(game)
        l.click(*PICTURE[3], window=leisure)
        l.find_window(exact("Kestrune软件-娱乐休闲-地下城DNF"), timeout=30)
        self.assertEqual(l.ini("游戏", "地址"), "3")
        self.assert_no_window(l, TIP_TITLE)
        self.assertEqual(l.close_window(), 0)

        l.start()
        leisure = self.open_leisure(l)
        l.click(*PICTURE[7], window=leisure)
        l.find_window(exact("Kestrune软件-娱乐休闲-拳王1.4"), timeout=30)
        self.assert_no_window(l, TIP_TITLE)
        self.assertEqual(l.close_window(), 0)

    def test_a_press_on_another_picture_replaces_the_open_game(self):
        l = self.launcher(ini="[提示]\r\n是否提示=4\r\n").start()
        leisure = self.open_leisure(l)
        l.click(*PICTURE[7], window=leisure)
        first = l.find_window(exact("Kestrune软件-娱乐休闲-拳王1.4"), timeout=30)
        # The game window covers the leisure window's pictures; move it aside as a user would.
        l.move_frame(420, 300, window=first)
        l.click(*PICTURE[3], window=leisure)
        l.find_window(exact("Kestrune软件-娱乐休闲-地下城DNF"), timeout=30)
        self.assert_no_window(l, "Kestrune软件-娱乐休闲-拳王1.4", wait=1)
        self.assert_no_window(l, TIP_TITLE, wait=0.5)
        self.assertEqual(l.close_window(), 0)

    def test_music_and_feedback_windows_open_fixed_and_on_top(self):
        l = self.launcher().start()
        leisure = self.open_leisure(l)
        l.click(*MUSIC_BUTTON, window=leisure)
        music = l.find_window(exact(MUSIC_TITLE), timeout=30)
        self.assertEqual(l.geometry(music)[2:], (580, 547))
        self.assert_on_top(music)

        l.click(*FEEDBACK_BUTTON)
        feedback = l.find_window(exact(FEEDBACK_TITLE), timeout=30)
        self.assertEqual(l.geometry(feedback)[2:], (508, 416))
        self.assert_on_top(feedback)

        # Fixed borders: a resize request changes nothing.
        for window, size in ((music, (580, 547)), (feedback, (508, 416)), (leisure, (350, 187))):
            self.display.xdotool("windowsize", window, 700, 650)
            l.settle()
            self.assertEqual(l.geometry(window)[2:], size)

        # A second press brings the open windows back instead of opening more.
        l.click(*FEEDBACK_BUTTON)
        l.click(*LEISURE_BUTTON)
        self.assertEqual(len(self.windows_titled(l, FEEDBACK_TITLE)), 1)
        self.assertEqual(len(self.windows_titled(l, "休闲娱乐")), 1)
        self.assertIsNone(l.proc.poll())
        self.assertEqual(l.close_window(), 0)


if __name__ == "__main__":
    unittest.main()
