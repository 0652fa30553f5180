"""The settings window, start at log-on and the clean-ups on the real binary."""
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

from harness import wait_for, EXE_NAME, Launcher, LauncherTest

OPEN_SETTINGS = (1 + 299 + 32, -1 + 10 + 12)  # 按钮功能设置 in the top bar 分组框1
# In the settings window's client area; check boxes are clicked on their box.
SKIN_CHINA = (1 + 7 + 56, 5 + 53 + 12)        # 按钮5 in 分组框2
AUTOSTART_BOX = (260 + 7, 5 + 14)             # 选择框自运行
ON_TOP_BOX = (260 + 7, 73 + 8)                # 选择框窗口最前
RESIDUE = (273 + 40, 29 + 12)                 # 超级按钮1
JUNK = (265 + 48, 52 + 8)                     # 超级按钮2

SETTINGS_TITLE = "皮肤选择"
MESSAGE_TITLE = "提示"
CONSOLE_TITLE = "清理垃圾.bat"

BATCH_LINES = [
    "@echo off ",
    "echo 正在清除系统垃圾文件，请稍等...... （Kestrune加强版批处理....）",
    r"del /f /s /q %systemdrive%\*.tmp ",
    r"del /f /s /q %systemdrive%\*._mp ",
    r"del /f /s /q %systemdrive%\*.log ",
    r"del /f /s /q %systemdrive%\*.gid ",
    r"del /f /s /q %systemdrive%\*.chk ",
    r"del /f /s /q %systemdrive%\*.old ",
    r"del /f /s /q %systemdrive%\recycled\*.* ",
    r"del /f /s /q %windir%\*.bak ",
    r"del /f /s /q %windir%\prefetch\*.* ",
    r"rd /s /q %windir%\temp & md %windir%\temp ",
    r"del /f /q %userprofile%\cookies\*.* ",
    r"del /f /q %userprofile%\recent\*.* ",
    r'del /f /s /q "%userprofile%\Local Settings\Temporary Internet Files\*.*" ',
    r'del /f /s /q "%userprofile%\Local Settings\Temp\*.*" ',
    r'del /f /s /q "%userprofile%\recent\*.*" ',
    "echo 清除系统垃圾完成！（欢迎使用Kestrune软件！） ",
    "echo. & pause ",
]


def exact(title):
    return "^" + re.escape(title) + "$"


def exec_arguments(value):
    """The arguments of an Exec value by the Desktop Entry rules: string escapes, then quoting, then %%."""
    text, i = "", 0
    while i < len(value):
        if value[i] == "\\" and i + 1 < len(value):
            text += {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}.get(value[i + 1], "\\" + value[i + 1])
            i += 2
        else:
            text += value[i]
            i += 1
    args, current, quoted, any_, i = [], "", False, False, 0
    while i < len(text):
        c = text[i]
        if quoted and c == "\\" and i + 1 < len(text) and text[i + 1] in '"`$\\':
            current += text[i + 1]
            i += 2
            continue
        if c == '"':
            quoted, any_ = not quoted, True
        elif c == " " and not quoted:
            if any_:
                args.append(current)
            current, any_ = "", False
        else:
            current += c
            any_ = True
        i += 1
    if any_:
        args.append(current)
    return [a.replace("%%", "%") for a in args]


class Settings(LauncherTest):
    def windows_titled(self, l, title, pid=None):
        args = ["search", "--all", "--onlyvisible"]
        if pid is not False:
            args += ["--pid", pid or l.proc.pid]
        out = self.display.xdotool(*args, "--name", exact(title), check=False)
        return out.split()

    def wait_titled(self, l, title, pid=None, timeout=15):
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = self.windows_titled(l, title, pid)
            if found:
                return found[0]
            time.sleep(0.05)
        self.fail(f"no window titled {title}")

    def wait_gone(self, l, title, pid=None, timeout=10):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if not self.windows_titled(l, title, pid):
                return
            time.sleep(0.05)
        self.fail(f"window {title} still there")

    def open_settings(self, l):
        l.click(*OPEN_SETTINGS)
        window = self.wait_titled(l, SETTINGS_TITLE)
        l.settle()  # the loader fills the controls through the user-interface thread
        return window

    def click(self, l, window, point):
        self.display.xdotool("windowactivate", "--sync", window, check=False)
        l.click(*point, window=window)

    def dismiss_message(self, l):
        box = self.wait_titled(l, MESSAGE_TITLE)
        self.display.xdotool("windowactivate", "--sync", box, check=False)
        self.display.xdotool("key", "--clearmodifiers", "Return")
        self.wait_gone(l, MESSAGE_TITLE)

    def close_settings(self, l, window):
        subprocess.run(["wmctrl", "-i", "-c", str(window)], env=self.display.env, check=False)
        self.wait_gone(l, SETTINGS_TITLE)
        time.sleep(0.3)

    def drive(self, l):
        return os.path.join(l.home, ".local/share/Kestrune/c")

    def autostart_entry(self, l):
        return os.path.join(l.home, ".config/autostart/kestrunerj.desktop")

    def test_new_user_opens_the_defaults_and_closing_writes_them(self):
        l = self.launcher().start()
        window = self.open_settings(l)
        # The main window cannot open a second settings window meanwhile.
        l.click(*OPEN_SETTINGS)
        self.assertEqual(len(self.windows_titled(l, SETTINGS_TITLE)), 1)
        self.close_settings(l, window)
        self.assertEqual(l.ini("透明", "是否透明"), "2")
        self.assertEqual(l.ini("靠边隐藏", "是否靠边"), "2")
        self.assertEqual(l.ini("靠边隐藏", "靠边隐藏值"), "100")
        self.assertEqual(l.ini("透明", "透明值"), "150")
        self.assertEqual(l.ini("最前", "是否最前"), "")
        # The main window takes clicks again: a second opening works.
        window = self.open_settings(l)
        self.close_settings(l, window)
        self.assertEqual(l.close_window(), 0)

    def test_china_skin_closes_the_window_and_applies_skin_6(self):
        l = self.launcher().start()
        dll = os.path.join(l.folder, "SkinH_EL.dll")
        window = self.open_settings(l)
        self.assertFalse(os.path.exists(dll))
        self.click(l, window, SKIN_CHINA)
        self.wait_gone(l, SETTINGS_TITLE)
        l.settle()
        self.assertEqual(l.ini("皮肤", "皮肤值"), "6")
        self.assertEqual(l.ini("透明", "是否透明"), "2")
        self.assertTrue(os.path.exists(dll))
        self.assertEqual(l.close_window(), 0)

    def test_only_the_exact_text_checks_a_box(self):
        # Values are compared exactly: a blank before "真" makes it another text.
        l = self.launcher(ini="[最前]\r\n是否最前= 真\r\n").start()
        window = self.open_settings(l)
        self.click(l, window, ON_TOP_BOX)
        self.assertEqual(l.ini("最前", "是否最前"), "真")  # it was unchecked, the click checked it
        self.click(l, window, ON_TOP_BOX)
        self.assertEqual(l.ini("最前", "是否最前"), "假")
        self.close_settings(l, window)
        self.assertEqual(l.close_window(), 0)

    def test_start_at_log_on_on_off_and_a_refused_change(self):
        base = tempfile.mkdtemp(prefix="launcher-e2e-folder-")
        self.addCleanup(shutil.rmtree, base, True)
        folder = os.path.join(base, '程序 a "b" $HOME `id` back\\slash')
        l = self.launcher(folder=folder).start()
        entry = self.autostart_entry(l)
        window = self.open_settings(l)

        self.click(l, window, AUTOSTART_BOX)
        self.dismiss_message(l)
        self.assertEqual(l.ini("启动", "开机自启动"), "真")
        with open(entry, encoding="utf-8") as f:
            lines = f.read().splitlines()
        self.assertEqual(lines[0], "[Desktop Entry]")
        exec_line = [x for x in lines if x.startswith("Exec=")]
        self.assertEqual(len(exec_line), 1)
        # A shell runs its first argument, the program file: a "%" in the folder cannot stop GLib.
        self.assertEqual(exec_arguments(exec_line[0][len("Exec="):]), ["/bin/sh", "-c", 'exec "$0"', l.exe])

        self.click(l, window, AUTOSTART_BOX)
        self.dismiss_message(l)
        self.assertFalse(os.path.exists(entry))
        self.assertEqual(l.ini("启动", "开机自启动"), "假")

        # A file where the autostart folder belongs: the change cannot be made, by any user.
        autostart = os.path.dirname(entry)
        shutil.rmtree(autostart)
        with open(autostart, "w") as f:
            f.write("in the way")
        self.click(l, window, AUTOSTART_BOX)
        self.dismiss_message(l)
        self.assertEqual(l.ini("启动", "开机自启动"), "假")
        # The box went back: the next click switches on again, and now it works.
        os.remove(autostart)
        self.click(l, window, AUTOSTART_BOX)
        self.dismiss_message(l)
        self.assertEqual(l.ini("启动", "开机自启动"), "真")
        self.assertTrue(os.path.exists(entry))
        self.close_settings(l, window)
        self.assertEqual(l.close_window(), 0)

        # The entry as the desktop starts it: exactly the program file, whatever the folder holds.
        marker = os.path.join(l.root, "started")
        with open(l.exe, "w") as f:
            f.write('#!/bin/sh\nprintf "%s" "$0" > "$MARKER"\n')
        os.chmod(l.exe, 0o755)
        env = dict(l.env(), MARKER=marker)
        subprocess.run(["gio", "launch", entry], env=env, cwd=l.root, check=True, timeout=20)
        deadline = time.time() + 10
        while not os.path.exists(marker) and time.time() < deadline:
            time.sleep(0.05)
        # The marker is written in one go; it holds the path once it is not empty.
        self.assertTrue(wait_for(lambda: os.path.getsize(marker) > 0))
        with open(marker, encoding="utf-8") as f:
            self.assertEqual(f.read(), l.exe)

    def test_junk_cleanup_writes_the_batch_and_runs_it_in_a_console(self):
        l = self.launcher()
        base_env = l.env
        l.env = lambda: dict(base_env(), USER="tester")
        c = self.drive(l)
        outside = os.path.join(l.root, "outside")
        files = {
            "gone": ["a.tmp", "sub/trace.log", "windows/prefetch/app.pf", "windows/temp/t/x.txt",
                     "Users/tester/recent/r.lnk", "Users/tester/Local Settings/Temp/setup.dat"],
            "kept": ["keep.txt", "windows/win.ini", "Users/tester/cookies/sub/deep.txt"],
        }
        paths = [os.path.join(c, rel) for rel in files["gone"] + files["kept"]]
        paths += [os.path.join(outside, "secret.tmp"), os.path.join(outside, "inner/notes.log")]
        for path in paths:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write("x")
        os.symlink(outside, os.path.join(c, "escape"))
        l.start()
        window = self.open_settings(l)
        self.click(l, window, JUNK)
        self.dismiss_message(l)

        batch = os.path.join(c, "windows/system32/清理垃圾.bat")
        deadline = time.time() + 10
        while not os.path.exists(batch) and time.time() < deadline:
            time.sleep(0.05)
        with open(batch, "rb") as f:
            self.assertEqual(f.read(), "".join(line + "\r\n" for line in BATCH_LINES).encode("gbk"))
        self.wait_titled(l, CONSOLE_TITLE, pid=False)
        # The batch has run its deletions once the last of them is gone.
        wait_for(lambda: not any(os.path.exists(os.path.join(c, rel)) for rel in files["gone"]), 10)
        for rel in files["gone"]:
            self.assertFalse(os.path.exists(os.path.join(c, rel)), rel)
        for rel in files["kept"]:
            self.assertTrue(os.path.exists(os.path.join(c, rel)), rel)
        self.assertTrue(os.path.isdir(os.path.join(c, "windows/temp")))
        self.assertTrue(os.path.islink(os.path.join(c, "escape")))
        self.assertTrue(os.path.exists(os.path.join(outside, "secret.tmp")))
        self.assertTrue(os.path.exists(os.path.join(outside, "inner/notes.log")))

        # The console waits at pause until a key comes, then goes.
        console = self.wait_titled(l, CONSOLE_TITLE, pid=False, timeout=1)
        # A real key press to the focused console: xterm ignores keys sent to a window directly.
        self.display.xdotool("windowactivate", "--sync", console, check=False)
        self.display.xdotool("key", "space")
        self.wait_gone(l, CONSOLE_TITLE, pid=False)
        self.close_settings(l, window)
        self.assertEqual(l.close_window(), 0)

    def test_residue_cleanup_removes_both_files(self):
        l = self.launcher()
        system32 = os.path.join(self.drive(l), "windows/system32")
        os.makedirs(system32)
        for name in ("Kestrune软件", "清理垃圾.bat"):
            with open(os.path.join(system32, name), "w") as f:
                f.write("x")
        l.start()
        window = self.open_settings(l)
        self.click(l, window, RESIDUE)
        self.dismiss_message(l)
        self.assertEqual(os.listdir(system32), [])
        self.close_settings(l, window)
        self.assertEqual(l.close_window(), 0)


if __name__ == "__main__":
    unittest.main()
