"""Start, single instance and shutdown on the real binary."""
import time
import unittest

from harness import wait_for, LauncherTest, TITLE


class StartAndExit(LauncherTest):
    def test_first_start_at_origin_without_menu_bar(self):
        l = self.launcher().start()
        self.assertEqual(l.frame()[:2], (0, 0))
        self.assertEqual(l.geometry()[2:], (452, 241))
        # The window is fixed: a resize request does not change it.
        self.display.xdotool("windowsize", l.window, 600, 400)
        l.settle()
        self.assertEqual(l.geometry()[2:], (452, 241))
        self.assertEqual(l.close_window(), 0)

    def test_second_copy_ends_at_once_and_first_keeps_running(self):
        first = self.launcher().start()
        second_proc = __import__("subprocess").Popen([first.exe], env=first.env())
        self.assertEqual(second_proc.wait(10), 0)
        self.assertIsNone(first.proc.poll())
        self.assertEqual(first.close_window(), 0)

    def test_copy_under_another_name_runs(self):
        first = self.launcher().start()
        other = self.launcher(name="Kestrune网络搜索引擎tolvaneV2.1").start()
        self.assertIsNone(first.proc.poll())
        self.assertIsNone(other.proc.poll())
        self.assertEqual(other.close_window(), 0)
        self.assertEqual(first.close_window(), 0)

    def test_two_copies_at_the_same_moment_keep_one(self):
        import subprocess
        l = self.launcher()
        a = subprocess.Popen([l.exe], env=l.env())
        b = subprocess.Popen([l.exe], env=l.env())
        # One ends in its guard; the other has passed its guard once its window shows.
        self.assertTrue(wait_for(lambda: [p.poll() for p in (a, b)].count(None) == 1, 15))
        survivor = a if a.poll() is None else b
        self.assertTrue(wait_for(lambda: self.display.xdotool("search", "--onlyvisible", "--pid", survivor.pid,
                                                              check=False), 15))
        alive = [p for p in (a, b) if p.poll() is None]
        self.assertEqual(len(alive), 1)
        ended = [p for p in (a, b) if p.poll() is not None]
        self.assertEqual(ended[0].returncode, 0)
        l.proc = alive[0]
        l.window = l.find_window()
        self.assertEqual(l.close_window(), 0)

    def test_position_is_saved_and_taken_back_negative_included(self):
        l = self.launcher(ini="; mine\r\n[其他]\r\na=1\r\n\r\n")
        l.start()
        l.move_frame(-120, 37)
        moved = l.frame()[:2]
        self.assertEqual(l.close_window(), 0)
        self.assertEqual(l.ini("切换", "切换"), "0")
        self.assertEqual(l.ini("切换", "切换左边"), str(moved[0]))
        self.assertEqual(l.ini("切换", "切换顶边"), str(moved[1]))
        self.assertLess(moved[0], 0)
        self.assertTrue(l.ini_bytes().startswith("; mine\r\n[其他]\r\na=1\r\n\r\n".encode("gbk")))
        l.start()
        self.assertEqual(l.frame()[:2], moved)
        self.assertEqual(l.close_window(), 0)

    def test_unreachable_position_comes_back_on_screen(self):
        l = self.launcher(ini="[切换]\r\n切换顶边=99999999999\r\n切换左边=-2147483648\r\n").start()
        x, y, _, _ = l.frame()
        self.assertTrue(0 <= x <= 1280 - 452 and 0 <= y <= 800 - 241, (x, y))
        self.assertEqual(l.close_window(), 0)


if __name__ == "__main__":
    unittest.main()
