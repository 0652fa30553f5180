"""The real binary on a disk prepared by someone with the user's rights: an update replacing the
running executable, things that are no file in place of 配置.ini, a SkinH_EL.dll rewritten in place
while the program starts, and a 配置.ini of 100 MB."""
import ctypes
import os
import select
import shutil
import socket
import stat
import subprocess
import tempfile
import threading
import time
import unittest

import test_settings
from harness import LauncherTest
from test_shell import wait_for

TICK = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat", "rb") as f:
        fields = f.read().rsplit(b")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


class ReplacedExecutable(LauncherTest):
    def test_second_copy_ends_after_an_update_replaced_the_running_file(self):
        first = self.launcher().start()
        # What an update does: a new copy beside it, moved over the running one.
        shutil.copy2(first.exe, first.exe + ".new")
        os.rename(first.exe + ".new", first.exe)
        self.assertTrue(os.readlink(f"/proc/{first.proc.pid}/exe").endswith(" (deleted)"))
        second = subprocess.Popen([first.exe], env=first.env(), stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        self.assertEqual(second.wait(10), 0)
        self.assertIsNone(first.proc.poll())
        self.assertEqual(first.close_window(), 0)


class NoFileAsConfig(LauncherTest):
    """A FIFO, a socket or a folder named 配置.ini: the program starts with the defaults of a
    missing file, keeps running, ends normally and leaves the thing as it was."""

    def check_runs_with_defaults(self, make):
        l = self.launcher()
        held = make(l.ini_path)
        before = os.lstat(l.ini_path)
        l.start()
        self.assertEqual(l.frame()[:2], (0, 0))
        time.sleep(1.0)
        self.assertIsNone(l.proc.poll())
        self.assertEqual(l.close_window(), 0)
        after = os.lstat(l.ini_path)
        self.assertEqual(stat.S_IFMT(after.st_mode), stat.S_IFMT(before.st_mode))
        self.assertEqual((after.st_ino, after.st_mtime_ns), (before.st_ino, before.st_mtime_ns))
        self.assertEqual([n for n in os.listdir(l.folder) if "配置" in n], ["配置.ini"])
        if held:
            held.close()

    def test_fifo(self):
        self.check_runs_with_defaults(lambda p: os.mkfifo(p))

    def test_socket(self):
        def make(p):
            s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            s.bind(p)
            s.listen(1)
            return s
        self.check_runs_with_defaults(make)

    def test_folder(self):
        self.check_runs_with_defaults(lambda p: os.makedirs(os.path.join(p, "inner")))


FOREIGN_C = r"""
#include <stdio.h>
#include <stdlib.h>
static void hit(void)
{
    const char* mark = getenv("FOREIGN_MARK");
    FILE* f = mark ? fopen(mark, "a") : NULL;
    if (f) {
        fputs("foreign code ran\n", f);
        fclose(f);
    }
}
__attribute__((constructor)) static void loaded(void) { hit(); }
int SkinH_AttachRes(const unsigned char* d, int n, const char* p, int a, int b, int c) { hit(); return 0; }
"""


IN_ACCESS = 0x1


class Watch:
    """inotify on one file: wait() returns at the next read of it by anybody."""

    def __init__(self, path):
        self.libc = ctypes.CDLL(None, use_errno=True)
        self.fd = self.libc.inotify_init1(os.O_CLOEXEC)
        if self.fd < 0 or self.libc.inotify_add_watch(self.fd, os.fsencode(path), IN_ACCESS) < 0:
            raise OSError(ctypes.get_errno(), "inotify")

    def wait(self, timeout):
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if ready:
            os.read(self.fd, 4096)
        return bool(ready)

    def close(self):
        os.close(self.fd)


class RewrittenToolkit(LauncherTest):
    def test_in_place_rewrite_while_starting_never_runs_foreign_code(self):
        cc = shutil.which("cc") or shutil.which("gcc")
        if not cc:
            self.skipTest("no C compiler to build a foreign library")
        l = self.launcher(ini="[皮肤]\r\n皮肤值=6\r\n")
        l.start()
        self.assertEqual(l.close_window(), 0)
        dll = os.path.join(l.folder, "SkinH_EL.dll")
        with open(dll, "rb") as f:
            own = f.read()
        src = os.path.join(l.root, "foreign.c")
        with open(src, "w") as f:
            f.write(FOREIGN_C)
        lib = os.path.join(l.root, "foreign.so")
        subprocess.run([cc, "-shared", "-fPIC", "-O1", "-o", lib, src], check=True)
        with open(lib, "rb") as f:
            foreign = f.read()
        self.assertLessEqual(len(foreign), len(own))
        foreign += b"\0" * (len(own) - len(foreign))  # a library of the same size
        mark = os.path.join(l.root, "foreign-ran")
        # The attack: as soon as the program has read the file, it is rewritten in place with the
        # foreign library, after a pause that differs from start to start.
        for delay_us in (0, 0, 20, 50, 100, 150, 200, 300, 500, 1000):
            fd = os.open(dll, os.O_RDWR)
            os.pwrite(fd, own, 0)
            watch = Watch(dll)
            fired = threading.Event()

            def rewrite():
                if watch.wait(15):
                    until = time.perf_counter() + delay_us / 1e6
                    while time.perf_counter() < until:
                        pass
                    os.pwrite(fd, foreign, 0)
                    fired.set()

            writer = threading.Thread(target=rewrite)
            writer.start()
            l.proc = subprocess.Popen([l.exe], cwd=l.root, env=dict(l.env(), FOREIGN_MARK=mark),
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                l.window = l.find_window()  # raises when the program ended, a crash included
                time.sleep(0.2)
                self.assertEqual(l.close_window(), 0)
            finally:
                writer.join()
                watch.close()
                os.close(fd)
            self.assertTrue(fired.is_set())
            self.assertFalse(os.path.exists(mark), f"foreign code ran after {delay_us} µs")
        with open(dll, "rb") as f:
            self.assertEqual(f.read(), foreign)  # the file was left as the attacker made it


class PlantedBatchLink(LauncherTest):
    """The junk clean-up on a drive where links were planted: what they lead to stays as it was."""
    windows_titled = test_settings.Settings.windows_titled
    wait_titled = test_settings.Settings.wait_titled
    wait_gone = test_settings.Settings.wait_gone
    open_settings = test_settings.Settings.open_settings
    click = test_settings.Settings.click
    dismiss_message = test_settings.Settings.dismiss_message
    close_settings = test_settings.Settings.close_settings
    drive = test_settings.Settings.drive

    def run_junk_cleanup(self, plant, runs=True):
        l = self.launcher()
        c = self.drive(l)
        outside = os.path.join(l.root, "outside")
        os.makedirs(os.path.join(c, "windows"))
        os.makedirs(outside)
        for name, text in (("file.txt", "precious"), ("清理垃圾.bat", "del /f /q c:\\keep.tmp\r\n")):
            with open(os.path.join(outside, name), "w") as f:
                f.write(text)
        with open(os.path.join(c, "keep.tmp"), "w") as f:
            f.write("x")
        plant(c, outside)
        before = {n: open(os.path.join(outside, n), "rb").read() for n in os.listdir(outside)}
        l.start()
        window = self.open_settings(l)
        self.click(l, window, test_settings.JUNK)
        self.dismiss_message(l)
        if runs:
            console = self.wait_titled(l, test_settings.CONSOLE_TITLE, pid=False)
            time.sleep(1)
            self.display.screenshot(os.path.join(tempfile.gettempdir(), "hostile-disk-console.png"))
            self.display.xdotool("windowactivate", "--sync", console, check=False)
            time.sleep(0.3)
            self.display.xdotool("key", "space")
        else:
            # The interpreter finds no batch to read beneath the drive and its console ends at once.
            time.sleep(2)
        self.wait_gone(l, test_settings.CONSOLE_TITLE, pid=False)
        self.assertEqual({n: open(os.path.join(outside, n), "rb").read() for n in os.listdir(outside)}, before)
        self.close_settings(l, window)
        self.assertEqual(l.close_window(), 0)
        return c

    def test_batch_planted_as_a_link_is_replaced_not_written_through(self):
        def plant(c, outside):
            os.makedirs(os.path.join(c, "windows/system32"))
            os.symlink(os.path.join(outside, "file.txt"), os.path.join(c, "windows/system32/清理垃圾.bat"))
        c = self.run_junk_cleanup(plant)
        batch = os.path.join(c, "windows/system32/清理垃圾.bat")
        self.assertFalse(os.path.islink(batch))
        with open(batch, "rb") as f:
            self.assertEqual(f.read(), "".join(line + "\r\n" for line in test_settings.BATCH_LINES).encode("gbk"))
        self.assertFalse(os.path.exists(os.path.join(c, "keep.tmp")))  # the real batch ran

    def test_system_folder_planted_as_a_link_gets_no_batch_and_runs_nothing_from_there(self):
        def plant(c, outside):
            os.symlink(outside, os.path.join(c, "windows/system32"))
        c = self.run_junk_cleanup(plant, runs=False)
        self.assertTrue(os.path.exists(os.path.join(c, "keep.tmp")))
        self.assertTrue(os.path.islink(os.path.join(c, "windows/system32")))


class BigConfig(LauncherTest):
    def test_100_mb_file_costs_little_at_rest_and_an_edit_shows_within_a_tick(self):
        l = self.launcher(name="Kestrune大配置")
        head = "[切换]\r\n切换左边=0\r\n切换顶边=100\r\n[靠边隐藏]\r\n是否靠边=2\r\n".encode("gbk")
        junk = b"".join(b"key%08d=%s\r\n" % (i, b"v" * 80) for i in range(1_100_000))
        with open(l.ini_path, "wb") as f:
            f.write(head + b"[junk]\r\n" + junk)
        self.assertGreater(os.path.getsize(l.ini_path), 100_000_000)
        flag = head.index("是否靠边=2".encode("gbk")) + len("是否靠边=".encode("gbk"))
        self.display.xdotool("mousemove", 700, 600)
        l.start()
        # The settings threads have run once the version key is at the file's end.
        def version_written():
            with open(l.ini_path, "rb") as f:
                f.seek(-64, os.SEEK_END)
                return "版本号=2.1".encode("gbk") in f.read()
        self.assertTrue(wait_for(version_written, timeout=20))
        time.sleep(3)
        t0, c0 = time.monotonic(), cpu_seconds(l.proc.pid)
        time.sleep(6)
        share = (cpu_seconds(l.proc.pid) - c0) / (time.monotonic() - t0) * 100
        print(f"CPU at rest with a {os.path.getsize(l.ini_path) // 1_000_000} MB 配置.ini: {share:.2f} %")
        self.assertLessEqual(share, 1.0)
        self.assertEqual(l.frame()[:2], (0, 100))
        # A hand edit in place, same size: edge hiding goes on at the next tick and the window parks.
        with open(l.ini_path, "r+b") as f:
            f.seek(flag)
            f.write(b"1")
        edited = time.monotonic()
        self.assertTrue(wait_for(lambda: l.frame()[0] < 0, timeout=5, step=0.01), l.frame())
        print(f"edit seen and the window parked after {(time.monotonic() - edited) * 1000:.0f} ms")
        self.assertEqual(l.close_window(), 0)


if __name__ == "__main__":
    unittest.main()
