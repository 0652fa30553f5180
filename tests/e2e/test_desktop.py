"""Where the real binary meets the desktop around it: modal windows above the always-on-top ones,
minimise with and without a tray host, ending by a signal, no display at all, a program folder the
user cannot write, and the clean-up console in a session without a UTF-8 locale."""
import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from harness import Display, EXE_NAME, HERE, LauncherTest, TITLE, wait_for

LEISURE_BUTTON = (151 + 1 + 32, 10 - 1 + 12)  # 按钮休闲娱乐 in the top bar 分组框1
OPEN_SETTINGS = (1 + 299 + 32, -1 + 10 + 12)  # 按钮功能设置
PICTURE_7 = (104, 92)                         # 图片框7 in the leisure window
MUSIC_BUTTON = (2 + 171, 138 + 12)            # 按钮流行音乐
JUNK = (265 + 48, 52 + 8)                     # 超级按钮2 in the settings window
SHOTS = os.environ.get("E2E_SHOTS")           # a folder for screenshots, when asked for


def exact(title):
    return "^" + re.escape(title) + "$"


class DesktopTest(LauncherTest):
    def x(self, *args):
        return subprocess.run(list(args), env=self.display.env, capture_output=True, text=True).stdout

    def titled(self, l, title):
        out = self.display.xdotool("search", "--all", "--onlyvisible", "--pid", l.proc.pid, "--name", exact(title),
                                   check=False)
        return out.split()

    def stacking(self):
        """Client windows from bottom to top, as the window manager stacks them."""
        out = self.x("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", out)]

    def assert_above(self, upper, lower):
        order = self.stacking()
        self.assertIn(int(upper), order)
        self.assertGreater(order.index(int(upper)), order.index(int(lower)), order)

    def shot(self, name):
        if SHOTS:
            os.makedirs(SHOTS, exist_ok=True)
            self.display.screenshot(os.path.join(SHOTS, name + ".png"))

    def in_client_list(self, w):
        return hex(int(w)) in self.x("xprop", "-root", "_NET_CLIENT_LIST")


class ModalsStandAbove(DesktopTest):
    def test_first_open_tip_stands_above_the_leisure_window_in_the_middle(self):
        l = self.launcher().start()
        l.click(*LEISURE_BUTTON)
        leisure = l.find_window(exact("休闲娱乐"))
        l.move_frame(465, 306, window=leisure)
        l.click(*PICTURE_7, window=leisure)
        tip = l.find_window(exact("友情提示"))
        self.assertTrue(wait_for(lambda: self.stacking() and int(tip) in self.stacking()))
        self.assert_above(tip, leisure)
        self.shot("tip-above-leisure")
        # A click on the leisure window while the tip is up leaves the tip in front.
        x, y, w, h = l.geometry(leisure)
        self.display.xdotool("mousemove", x + 5, y + h - 5)
        self.display.xdotool("click", 1)
        self.assertTrue(wait_for(lambda: self.stacking().index(int(tip)) > self.stacking().index(int(leisure))))
        self.assert_above(tip, leisure)
        self.display.xdotool("windowactivate", "--sync", tip, check=False)
        self.display.xdotool("key", "--clearmodifiers", "Return")
        self.assertTrue(wait_for(lambda: l.ini("提示", "是否提示") == "4"))
        self.assertEqual(l.close_window(), 0)

    def test_settings_window_stands_above_the_music_window(self):
        l = self.launcher().start()
        l.click(*LEISURE_BUTTON)
        leisure = l.find_window(exact("休闲娱乐"))
        l.click(*MUSIC_BUTTON, window=leisure)
        music = l.find_window(exact("Kestrune音乐是您茶余饭后的好去处！（每日更新网络新歌）"), timeout=30)
        subprocess.run(["wmctrl", "-i", "-c", str(leisure)], env=self.display.env, check=False)
        # Over the main window, clear of the settings button only.
        l.move_frame(360, 0, window=music)
        self.assertTrue(wait_for(lambda: l.frame(music)[:2] == (360, 0)))
        l.click(*OPEN_SETTINGS)
        settings = l.find_window(exact("皮肤选择"))
        self.assertTrue(wait_for(lambda: int(settings) in self.stacking()))
        self.assert_above(settings, music)
        self.shot("settings-above-music")
        subprocess.run(["wmctrl", "-i", "-c", str(settings)], env=self.display.env, check=False)
        self.assertTrue(wait_for(lambda: not self.titled(l, "皮肤选择")))
        self.assertEqual(l.close_window(), 0)


class EndBySignal(DesktopTest):
    def test_term_int_and_hup_save_the_place_and_exit_0(self):
        for number, sig in enumerate((signal.SIGTERM, signal.SIGINT, signal.SIGHUP)):
            with self.subTest(signal=sig.name):
                l = self.launcher(ini="[切换]\r\n切换左边=300\r\n切换顶边=200\r\n").start()
                self.assertTrue(wait_for(lambda: l.ini("版本", "版本号") == "2.1"))
                place = (120 + number * 10, 70 + number)
                l.move_frame(*place)
                self.assertTrue(wait_for(lambda: l.frame()[:2] == place), l.frame())
                l.proc.send_signal(sig)
                self.assertEqual(l.wait_exit(), 0)
                self.assertEqual((l.ini("切换", "切换左边"), l.ini("切换", "切换顶边")),
                                 (str(place[0]), str(place[1])))
                self.assertEqual(l.ini("切换", "切换"), "0")

    def test_a_signal_while_a_message_box_is_up_still_saves(self):
        l = self.launcher(ini="[切换]\r\n切换左边=300\r\n切换顶边=200\r\n").start()
        l.click(*LEISURE_BUTTON)
        leisure = l.find_window(exact("休闲娱乐"))
        l.click(*PICTURE_7, window=leisure)
        l.find_window(exact("友情提示"))
        l.proc.send_signal(signal.SIGTERM)
        self.assertEqual(l.wait_exit(), 0)
        self.assertEqual(l.ini("切换", "切换左边"), "300")


class UnwritableProgramFolder(DesktopTest):
    START = "[切换]\r\n切换左边=300\r\n切换顶边=200\r\n[皮肤]\r\n皮肤值=6\r\n"

    def check_settings_last(self, l):
        own = os.path.join(l.home, ".config", "Kestrune")
        with open(l.ini_path, "rb") as f:
            before = f.read()
        l.start()
        # The program folder's file gave the starting values.
        self.assertTrue(wait_for(lambda: l.frame()[:2] == (300, 200)), l.frame())
        self.assertTrue(wait_for(lambda: os.path.exists(os.path.join(own, "配置.ini"))))
        l.move_frame(123, 77)
        self.assertTrue(wait_for(lambda: l.frame()[:2] == (123, 77)), l.frame())
        self.assertEqual(l.close_window(), 0)
        with open(os.path.join(own, "配置.ini"), "rb") as f:
            text = f.read().decode("gbk")
        self.assertIn("切换左边=123\r\n", text)
        self.assertIn("切换顶边=77\r\n", text)
        self.assertIn("版本号=2.1\r\n", text)
        # The stored skin wrote the toolkit there too; the program folder is as it was.
        self.assertTrue(os.path.exists(os.path.join(own, "SkinH_EL.dll")))
        self.assertFalse(os.path.exists(os.path.join(l.folder, "SkinH_EL.dll")))
        with open(l.ini_path, "rb") as f:
            self.assertEqual(f.read(), before)
        # The next start takes the place saved last, not the program folder's.
        l.start()
        self.assertTrue(wait_for(lambda: l.frame()[:2] == (123, 77)), l.frame())
        self.assertEqual(l.close_window(), 0)

    def test_root_on_a_read_only_mount(self):
        l = self.launcher(ini=self.START)
        r = subprocess.run(["mount", "--bind", l.folder, l.folder], capture_output=True)
        if r.returncode != 0:
            self.skipTest("no mount namespace to make a read-only folder in")
        self.addCleanup(subprocess.run, ["umount", "-l", l.folder], capture_output=True)
        subprocess.run(["mount", "-o", "remount,bind,ro", l.folder], check=True)
        self.check_settings_last(l)

    def test_a_user_without_write_access(self):
        if os.geteuid() != 0 or shutil.which("setpriv") is None:
            self.skipTest("needs root to start the program as another user")
        l = self.launcher(ini=self.START)
        # Everyone may read and run the program folder; only the home belongs to the user.
        for path in (l.root, l.folder):
            os.chmod(path, 0o755)
        r = subprocess.run(["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "true"],
                           capture_output=True)
        if r.returncode != 0:
            self.skipTest("this namespace has no user nobody")
        shutil.chown(l.home, "nobody", "nogroup")
        l.prefix = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
        self.check_settings_last(l)

    def test_a_writable_folder_keeps_everything_beside_the_program(self):
        l = self.launcher(ini=self.START).start()
        self.assertTrue(wait_for(lambda: l.ini("版本", "版本号") == "2.1"))
        self.assertEqual(l.close_window(), 0)
        self.assertTrue(os.path.exists(os.path.join(l.folder, "SkinH_EL.dll")))
        self.assertFalse(os.path.exists(os.path.join(l.home, ".config", "Kestrune")))


class ConsoleLocale(DesktopTest):
    def environ(self, pid):
        with open(f"/proc/{pid}/environ", "rb") as f:
            return dict(v.split(b"=", 1) for v in f.read().split(b"\0") if b"=" in v)

    def reads_its_terminal(self, pid):
        with open(f"/proc/{pid}/wchan") as f:
            where = f.read()
        return "tty" in where or where == "wait_woken"

    def children(self, pid):
        out = subprocess.run(["ps", "-o", "pid=", "--ppid", str(pid)], capture_output=True, text=True).stdout
        return [int(p) for p in out.split()]

    def net_named(self, l, title, timeout=15):
        """A visible window of the program by its _NET_WM_NAME: in a C locale Qt writes WM_NAME, which
        xdotool matches, as Latin-1 bytes that no Chinese pattern matches."""
        def find():
            for w in self.display.xdotool("search", "--all", "--onlyvisible", "--pid", l.proc.pid, check=False).split():
                if f'"{title}"' in self.x("xprop", "-id", w, "_NET_WM_NAME"):
                    return w
            return None
        found = wait_for(find, timeout)
        self.assertTrue(found, f"no window {title}")
        return found

    def test_the_console_waits_with_utf8_whatever_the_session_locale(self):
        for name, locale in {"LANG unset": {}, "C": {"LANG": "C"}, "POSIX": {"LC_ALL": "POSIX"}}.items():
            with self.subTest(name):
                l = self.launcher(name="Kestrune控制台")
                base_env = l.env

                def session(base_env=base_env, locale=locale):
                    env = {k: v for k, v in base_env().items() if not (k == "LANG" or k.startswith("LC_"))}
                    return dict(env, **locale)

                l.env = session
                l.start(wait_window=False)
                l.window = self.net_named(l, TITLE)
                l.click(*OPEN_SETTINGS)
                settings = self.net_named(l, "皮肤选择")
                self.display.xdotool("windowactivate", "--sync", settings, check=False)
                l.click(*JUNK, window=settings)
                box = self.net_named(l, "提示")
                self.display.xdotool("windowactivate", "--sync", box, check=False)
                self.display.xdotool("key", "--clearmodifiers", "Return")
                console = wait_for(lambda: self.display.xdotool("search", "--onlyvisible", "--name", "^清理垃圾.bat$",
                                                                check=False).split(), 15)
                self.assertTrue(console, "no console")
                xterm = int(self.display.xdotool("getwindowpid", console[0]))
                self.assertEqual(self.environ(xterm).get(b"LC_ALL"), b"C.UTF-8")
                interpreter = wait_for(lambda: self.children(xterm), 10)
                self.assertTrue(interpreter)
                self.assertEqual(self.environ(interpreter[0]).get(b"LC_ALL"), b"C.UTF-8")
                # It reaches the pause and waits there for a key, reading its terminal.
                self.assertTrue(wait_for(lambda: self.reads_its_terminal(interpreter[0]), 15))
                self.shot("console-" + name.replace(" ", "-"))
                self.assertTrue(self.display.xdotool("search", "--onlyvisible", "--name", "^清理垃圾.bat$", check=False))
                self.display.xdotool("windowactivate", "--sync", console[0], check=False)
                self.display.xdotool("key", "space")
                self.assertTrue(wait_for(lambda: not self.display.xdotool(
                    "search", "--onlyvisible", "--name", "^清理垃圾.bat$", check=False), 10))
                subprocess.run(["wmctrl", "-i", "-c", str(settings)], env=self.display.env, check=False)
                self.assertTrue(wait_for(lambda: "IsViewable" not in self.x("xwininfo", "-id", settings)))
                self.assertEqual(l.close_window(), 0)


class StatusNotifierTray(DesktopTest):
    def test_the_item_exports_the_quit_menu_and_is_titled_with_the_tip(self):
        if not os.path.exists("/usr/bin/python3") or subprocess.run(
                ["/usr/bin/python3", "-c", "import gi"], capture_output=True).returncode != 0:
            self.skipTest("the watcher needs the system's python3 with python3-gi")
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"], stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(self.display.stop, bus)
        address = bus.stdout.readline().strip()
        env = dict(self.display.env, DBUS_SESSION_BUS_ADDRESS=address)
        watcher = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "sni_watcher.py")], env=env,
                                   stdout=subprocess.PIPE, text=True)
        self.addCleanup(self.display.stop, watcher)
        self.assertEqual(watcher.stdout.readline().strip(), "ready")
        l = self.launcher(name="Kestrune通知区")
        base_env = l.env
        l.env = lambda: dict(base_env(), DBUS_SESSION_BUS_ADDRESS=address)
        l.start()
        item = json.loads(watcher.stdout.readline())
        self.assertEqual(item, {"title": "Kestrune网络搜索引擎TolvaneV2.1版", "menu": "/MenuBar", "labels": ["退出"]})
        self.assertEqual(l.close_window(), 0)


class NoDisplay(unittest.TestCase):
    def test_without_an_x_display_one_line_and_a_non_zero_exit(self):
        folder = tempfile.mkdtemp(prefix="launcher-e2e-nox-")
        self.addCleanup(shutil.rmtree, folder, True)
        exe = os.path.join(folder, EXE_NAME)
        shutil.copy2(os.environ["LAUNCHER_BIN"], exe)
        base = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        cases = {
            "no display at all": {},
            "Wayland without XWayland": {"WAYLAND_DISPLAY": "wayland-0", "XDG_SESSION_TYPE": "wayland"},
            "a display that is not there": {"DISPLAY": ":65000"},
        }
        for name, extra in cases.items():
            with self.subTest(name):
                r = subprocess.run([exe], env=dict(base, HOME=folder, **extra), capture_output=True, text=True,
                                   timeout=30)
                self.assertEqual(r.returncode, 1, r.stderr)
                lines = r.stderr.splitlines()
                self.assertEqual(len(lines), 1, r.stderr)
                self.assertIn("needs an X11 display or XWayland", lines[0])
                self.assertRegex(lines[0], "[\u4e00-\u9fff]")
                self.assertFalse(os.path.exists(os.path.join(folder, "配置.ini")))


class TrayLater(DesktopTest):
    @classmethod
    def setUpClass(cls):
        cls.display = Display(tray=False)

    def test_without_a_tray_minimise_stays_in_the_taskbar_and_a_later_tray_gets_the_icon(self):
        l = self.launcher(name="Kestrune无托盘", ini="[切换]\r\n切换左边=300\r\n切换顶边=200\r\n").start()
        self.assertTrue(wait_for(lambda: l.ini("版本", "版本号") == "2.1"))
        self.display.xdotool("windowminimize", l.window)
        self.assertTrue(wait_for(lambda: "Iconic" in self.x("xprop", "-id", l.window, "WM_STATE")))
        # Minimised, not hidden: the window manager still lists it, so a taskbar shows it.
        self.assertTrue(self.in_client_list(l.window))
        self.shot("minimised-without-tray")
        self.display.xdotool("windowactivate", "--sync", l.window, check=False)
        self.assertTrue(wait_for(lambda: "Normal" in self.x("xprop", "-id", l.window, "WM_STATE")))

        tray = self.display.start_tray()
        self.assertTrue(wait_for(lambda: self.display.tray_holds(l.proc.pid), timeout=10), "no icon in the new tray")
        self.display.xdotool("windowminimize", l.window)
        self.assertTrue(wait_for(lambda: not self.in_client_list(l.window)))
        self.shot("minimised-into-new-tray")
        l.proc.send_signal(signal.SIGTERM)
        self.assertEqual(l.wait_exit(), 0)
        self.display.stop(tray)


if __name__ == "__main__":
    unittest.main()
