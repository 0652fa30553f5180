"""The window shell on the real binary: the version key, the tray icon and its actions, minimise to
tray, the status bar, edge hiding, transparency, always-on-top and the restored panel."""
import subprocess
import time
import unittest

from harness import LauncherTest, TITLE, wait_for

SCREEN_W, SCREEN_H = 1280, 800
# A start place that touches no edge, so nothing parks before a test moves the window.
CLEAR_OF_EDGES = "[切换]\r\n切换左边=300\r\n切换顶边=200\r\n"


class ShellTest(LauncherTest):
    def x(self, *args):
        return subprocess.run(list(args), env=self.display.env, capture_output=True, text=True).stdout

    def own_windows(self, l):
        """{id: (name, map state, x, y, w, h)} of every X window of the launcher's process."""
        out = {}
        for w in self.display.xdotool("search", "--pid", l.proc.pid, check=False).split():
            vals = {}
            for line in self.x("xwininfo", "-id", w).splitlines():
                if ":" in line:
                    k, v = line.split(":", 1)
                    vals[k.strip()] = v.strip()
                if "Window id" in line and '"' in line:
                    vals["name"] = line.split('"', 1)[1].rsplit('"', 1)[0]
            if "Map State" in vals:
                out[w] = (vals.get("name", ""), vals["Map State"], int(vals["Absolute upper-left X"]),
                          int(vals["Absolute upper-left Y"]), int(vals["Width"]), int(vals["Height"]))
        return out

    def tray_icon(self, l):
        """The launcher's window embedded in the tray host, as (id, centre x, centre y), or None."""
        panel = self.display.xdotool("search", "--class", "trayer", check=False).split()
        tree = "".join(self.x("xwininfo", "-tree", "-id", p) for p in panel)
        for w, (name, state, x, y, width, height) in self.own_windows(l).items():
            if hex(int(w)) in tree and state == "IsViewable":
                return w, x + width // 2, y + height // 2
        return None

    def quit_from_tray(self, l, icon):
        """Opens the tray icon's menu with a right click, clicks its one item 退出 and waits for the exit."""
        self.assertTrue(icon, "no tray icon")
        before = set(self.own_windows(l))
        self.display.xdotool("mousemove", icon[1], icon[2])
        self.display.xdotool("click", 3)
        menu = wait_for(lambda: [v for w, v in self.own_windows(l).items()
                                 if w not in before and v[1] == "IsViewable"])
        self.assertTrue(menu, "no tray menu")
        _, _, mx, my, mw, mh = menu[0]
        self.display.xdotool("mousemove", "--sync", mx + mw // 2, my + mh // 2)
        l.settle()
        self.display.xdotool("click", 1)
        self.assertEqual(l.wait_exit(), 0)

    def main_window(self, l):
        """The main window's id while it is viewable (its native window may be re-created)."""
        for w, (name, state, *_rest) in self.own_windows(l).items():
            if name == TITLE and state == "IsViewable":
                return w
        return None

    def in_client_list(self, w):
        return hex(int(w)) in self.x("xprop", "-root", "_NET_CLIENT_LIST")

    def grab(self, window, x, y, w, h):
        """Raw RGB bytes of a rectangle of a window."""
        return subprocess.run(["/usr/bin/import", "-display", self.display.name, "-window", str(window),
                               "-crop", f"{w}x{h}+{x}+{y}", "rgb:-"], capture_output=True, check=True).stdout

    def started(self, **kw):
        # A name of its own: the single-instance guard is machine-wide, and these tests are not
        # about it, so other runs of the program on this machine do not stop this one.
        kw.setdefault("name", "Kestrune外壳")
        l = self.launcher(**kw).start()
        # The settings threads have run once the version key is there.
        self.assertTrue(l.ready())
        return l


class TrayAndStatus(ShellTest):
    def test_first_start_writes_version_and_shows_tray_icon_with_tip(self):
        l = self.started()
        self.assertEqual(l.ini_bytes(), "[版本]\r\n版本号=2.1\r\n".encode("gbk"))
        icon = wait_for(lambda: self.tray_icon(l))
        self.assertTrue(icon, "no icon in the tray host")
        before = set(w for w, v in self.own_windows(l).items() if v[1] == "IsViewable")
        # Hovering the icon brings up its tip: a new window of the launcher next to the icon.
        self.display.xdotool("mousemove", icon[1], icon[2])
        tip = wait_for(lambda: [v for w, v in self.own_windows(l).items()
                                if v[1] == "IsViewable" and w not in before], timeout=6)
        self.assertTrue(tip, "no tip shown")
        self.assertLess(abs(tip[0][3] - icon[2]), 80)
        self.assertEqual(l.close_window(), 0)

    def test_version_key_is_written_into_an_existing_file(self):
        l = self.started(ini="; mine\r\n[其他]\r\na=1\r\n")
        self.assertEqual(l.ini_bytes(), "; mine\r\n[其他]\r\na=1\r\n[版本]\r\n版本号=2.1\r\n".encode("gbk"))
        self.assertEqual(l.close_window(), 0)

    def test_minimise_hides_and_tray_click_brings_back(self):
        l = self.started(ini="[切换]\r\n切换左边=200\r\n切换顶边=150\r\n")
        place = l.frame()[:2]
        icon = wait_for(lambda: self.tray_icon(l))
        self.display.xdotool("windowminimize", l.window)
        # Hidden: off the screen and out of the window manager's list (no taskbar entry).
        self.assertTrue(wait_for(lambda: self.main_window(l) is None))
        self.assertFalse(self.in_client_list(l.window))
        self.assertIsNotNone(self.tray_icon(l))
        self.display.xdotool("mousemove", icon[1], icon[2])
        self.display.xdotool("click", 1)
        w = wait_for(lambda: self.main_window(l))
        self.assertTrue(w, "the tray did not bring the window back")
        self.assertIn("Normal", self.x("xprop", "-id", w, "WM_STATE"))
        self.assertTrue(self.in_client_list(w))
        l.window = w
        self.assertTrue(wait_for(lambda: l.frame()[:2] == place), (l.frame(), place))
        self.assertEqual(l.close_window(), 0)

    def test_tray_menu_quit_ends_through_the_saving_handler(self):
        l = self.started(ini="[切换]\r\n切换左边=210\r\n切换顶边=160\r\n")
        self.quit_from_tray(l, wait_for(lambda: self.tray_icon(l)))
        self.assertEqual(l.ini("切换", "切换"), "0")
        self.assertEqual(l.ini("切换", "切换左边"), "210")
        self.assertEqual(l.ini("切换", "切换顶边"), "160")

    def test_status_bar_is_refreshed(self):
        l = self.started()
        # 状态条1 stands at (1, 172) in the client area, 454 by 57.
        first = self.grab(l.window, 1, 172, 451, 57)
        # The seconds of the clock change at least.
        self.assertTrue(wait_for(lambda: self.grab(l.window, 1, 172, 451, 57) != first, 5))
        second = self.grab(l.window, 1, 172, 451, 57)
        self.assertGreater(len(set(second)), 2)  # text, not a blank bar
        self.assertEqual(l.close_window(), 0)


class Appearance(ShellTest):
    def test_transparency(self):
        l = self.started(ini="[透明]\r\n是否透明=1\r\n透明值=200\r\n")
        out = self.x("xprop", "-id", l.window, "_NET_WM_WINDOW_OPACITY")
        self.assertIn(f"= {round(200 / 255 * 0xFFFFFFFF)}", out)
        self.assertEqual(l.close_window(), 0)
        l2 = self.started(ini="[透明]\r\n是否透明=2\r\n透明值=200\r\n")
        self.assertNotIn("=", self.x("xprop", "-id", l2.window, "_NET_WM_WINDOW_OPACITY"))
        self.assertEqual(l2.close_window(), 0)

    def test_always_on_top_stays_above_an_active_window(self):
        l = self.started(ini="[最前]\r\n是否最前=真\r\n[切换]\r\n切换左边=100\r\n切换顶边=100\r\n")
        self.assertIn("_NET_WM_STATE_ABOVE", self.x("xprop", "-id", l.window, "_NET_WM_STATE"))
        # Another window (a copy under another name runs beside it), made active over ours.
        other = self.launcher(name="Kestrune其他", ini="[切换]\r\n切换左边=150\r\n切换顶边=120\r\n").start()
        self.display.xdotool("windowactivate", "--sync", other.window, check=False)
        other.settle()
        l.settle()
        stacking = self.x("xprop", "-root", "_NET_CLIENT_LIST_STACKING").split("#", 1)[1]
        ids = [int(v, 16) for v in stacking.replace(",", " ").split()]
        self.assertGreater(ids.index(int(l.window)), ids.index(int(other.window)))
        self.assertEqual(other.close_window(), 0)
        self.assertEqual(l.close_window(), 0)

    def test_not_on_top_unless_true_spelling(self):
        l = self.started(ini="[最前]\r\n是否最前=1\r\n")
        self.assertNotIn("_NET_WM_STATE_ABOVE", self.x("xprop", "-id", l.window, "_NET_WM_STATE"))
        self.assertEqual(l.close_window(), 0)

    def test_saved_look_up_panel_opens_and_enter_still_runs_web_search(self):
        plain = self.started(ini="[切换]\r\n切换左边=100\r\n切换顶边=100\r\n")
        # The panel area between the toolbar and the status bar.
        web_view = self.grab(plain.window, 1, 81, 446, 90)
        self.assertEqual(plain.close_window(), 0)
        l = self.started(ini="[切换]\r\n切换=3\r\n切换左边=100\r\n切换顶边=100\r\n")
        self.assertTrue(wait_for(lambda: self.grab(l.window, 1, 81, 446, 90) != web_view))
        l.click(30, 130)
        l.type("abc")
        l.key("Return")
        self.assertEqual(l.wait_opened(1), ["http://www.baidu.com/s?wd=abc"])
        self.assertEqual(l.close_window(), 0)
        self.assertEqual(l.ini("切换", "切换"), "0")


class EdgeHidingTest(ShellTest):
    def place(self, l, left, top):
        """Puts the frame's corner at (left, top). Once the program has moved its window the window
        has static gravity, so a plain configure request would place the client area instead."""
        subprocess.run(["wmctrl", "-i", "-r", str(l.window), "-e", f"1,{left},{top},-1,-1"],
                       env=self.display.env, check=True)
        time.sleep(0.3)

    def park_cycle(self, l, start, away, strip, parked, back):
        """Moves the frame to start, takes the pointer away, then onto the strip. The window moves
        first: the pointer is still on it there, so no park from the old place races the move."""
        self.place(l, *start)
        self.display.xdotool("mousemove", *away)
        self.assertTrue(wait_for(lambda: l.frame()[:2] == parked), (l.frame(), parked))
        self.display.xdotool("mousemove", *strip)
        self.assertTrue(wait_for(lambda: l.frame()[:2] == back), (l.frame(), back))


class EdgeHidingWithoutWindowManager(EdgeHidingTest):
    """A bare X server takes every move as asked, so the parked places are exactly the rules'."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        for p in cls.display.procs:
            if p.args[0] == "openbox":
                p.terminate()
                p.wait(5)

    def place(self, l, left, top):
        # Without a manager there is no frame and nobody to ask: the window moves as told.
        before = l.frame()
        self.display.xdotool("windowmove", l.window, left, top)
        wait_for(lambda: l.frame() != before, 2)
        l.settle()

    def test_left_right_and_top(self):
        l = self.started(ini=CLEAR_OF_EDGES + "[靠边隐藏]\r\n是否靠边=1\r\n")
        _, _, w, h = l.frame()
        self.park_cycle(l, (0, 100), (700, 600), (1, 150), (2 - w, 100), (0, 100))
        # One column right of the strip still counts as on the window.
        self.display.xdotool("mousemove", 700, 600)
        self.assertTrue(wait_for(lambda: l.frame()[:2] == (2 - w, 100)))
        self.display.xdotool("mousemove", 2, 150)
        self.assertTrue(wait_for(lambda: l.frame()[:2] == (0, 100)))
        self.park_cycle(l, (SCREEN_W - w, 300), (100, 100), (SCREEN_W - 1, 350),
                        (SCREEN_W - 2, 300), (SCREEN_W - w, 300))
        self.park_cycle(l, (400, 0), (100, 600), (500, 1), (400, 2 - h), (400, 0))
        # The bottom edge is never used.
        self.place(l, 400, SCREEN_H - h)
        time.sleep(0.5)  # not a wait: five edge-hiding ticks in which nothing may move
        self.assertEqual(l.frame()[:2], (400, SCREEN_H - h))

    def test_off_leaves_the_window_where_it_is(self):
        l = self.started(ini="[靠边隐藏]\r\n是否靠边=2\r\n")
        self.display.xdotool("mousemove", 700, 600)
        self.place(l, 0, 100)
        time.sleep(0.6)  # not a wait: six edge-hiding ticks in which nothing may move
        self.assertEqual(l.frame()[:2], (0, 100))


class EdgeHidingUnderOpenbox(EdgeHidingTest):
    """Openbox keeps a tenth of a window on the screen whatever the window asks for; the program
    parks it as far as the manager lets it and brings it back from the screen's edge."""

    def test_parks_as_far_as_allowed_and_comes_back(self):
        l = self.started(ini=CLEAR_OF_EDGES + "[靠边隐藏]\r\n是否靠边=1\r\n")
        _, _, w, h = l.frame()
        self.park_cycle(l, (0, 100), (700, 600), (1, 150), (-(w * 9 // 10), 100), (0, 100))
        self.park_cycle(l, (SCREEN_W - w, 300), (100, 100), (SCREEN_W - 1, 350),
                        (SCREEN_W - w // 10, 300), (SCREEN_W - w, 300))
        self.park_cycle(l, (400, 0), (100, 600), (500, 1), (400, -(h * 9 // 10)), (400, 0))
        # Ending while parked saves the parked place.
        self.display.xdotool("mousemove", 100, 600)
        self.assertTrue(wait_for(lambda: l.frame()[:2] == (400, -(h * 9 // 10))))
        self.assertEqual(l.close_window(), 0)
        self.assertEqual(l.ini("切换", "切换顶边"), str(-(h * 9 // 10)))

if __name__ == "__main__":
    unittest.main()
