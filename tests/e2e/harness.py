"""Drives the real launcher binary on a real X server (Xvfb) with a tray host.

Every Launcher copies the built binary into a fresh program folder, so that 配置.ini and the other
files it writes land there, puts a recording xdg-open first on PATH and gives the process a home of
its own (autostart folder, drive root)."""
import os
import shlex
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

EXE_NAME = "Kestrune网络搜索引擎TolvaneV2.1"
TITLE = "Kestrune网络搜索TolvainV2.1版"
HERE = os.path.dirname(os.path.abspath(__file__))


def wait_for(check, timeout=5.0, step=0.02):
    """The first true value of check() within the time, else the last value."""
    deadline = time.time() + timeout
    value = check()
    while not value and time.time() < deadline:
        time.sleep(step)
        value = check()
    return value


class Display:
    """An Xvfb server with a tray host, shared by the tests of one file."""

    def __init__(self, width=1280, height=800, tray=True):
        self.procs = []
        # Xvfb picks a free display itself and writes its number once it accepts clients, so two
        # test files (or two whole runs) never end up on one server.
        read_fd, write_fd = os.pipe()
        self.procs.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_fd,)))
        os.close(write_fd)
        number = b""
        with os.fdopen(read_fd, "rb") as r:
            while not number.endswith(b"\n"):
                chunk = r.read(1)
                if not chunk:
                    raise RuntimeError("Xvfb did not start")
                number += chunk
        self.number = int(number)
        self.name = f":{self.number}"
        self.env = dict(os.environ, DISPLAY=self.name)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("QT_QPA_PLATFORM", None)
        try:
            self._start_desktop(tray)
        except BaseException:
            self.close()
            raise

    def _start_desktop(self, tray):
        # A real desktop has a window manager: it draws frames, honours fixed sizes, closes windows.
        # It runs its start-up command once it manages the screen; a window mapped before that may
        # never be managed.
        marker_dir = tempfile.mkdtemp(prefix="launcher-e2e-wm-")
        marker = os.path.join(marker_dir, "ready")
        try:
            self.procs.append(subprocess.Popen(["openbox", "--sm-disable", "--startup", "touch " + shlex.quote(marker)],
                                               env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            if not wait_for(lambda: os.path.exists(marker), 20):
                raise RuntimeError("openbox did not start")
        finally:
            shutil.rmtree(marker_dir, ignore_errors=True)
        if tray:
            self.procs.append(self.start_tray())

    def run(self, *args):
        return subprocess.run(list(args), env=self.env, capture_output=True, text=True).stdout

    def start_tray(self):
        """Starts the tray host and returns its process once its panel is mapped; it takes the tray
        selection before it maps the panel."""
        proc = subprocess.Popen(
            ["trayer", "--edge", "bottom", "--align", "right", "--widthtype", "pixel", "--width", "120",
             "--heighttype", "pixel", "--height", "24", "--SetDockType", "true"],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_for(lambda: self.xdotool("search", "--onlyvisible", "--class", "trayer", check=False), 20):
            raise RuntimeError("trayer did not start")
        return proc

    def stop(self, proc):
        proc.terminate()
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()

    def tray_holds(self, pid):
        """Whether a window of that process is embedded in the tray host."""
        tree = "".join(self.run("xwininfo", "-tree", "-id", p)
                       for p in self.xdotool("search", "--class", "trayer", check=False).split())
        own = self.xdotool("search", "--pid", pid, check=False).split()
        return any(hex(int(w)) in tree for w in own)

    def xdotool(self, *args, check=True):
        r = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True, text=True)
        if check and r.returncode != 0:
            raise RuntimeError(f"xdotool {args} failed: {r.stderr}")
        return r.stdout.strip()

    def screenshot(self, path):
        subprocess.run(["/usr/bin/import", "-display", self.name, "-window", "root", path], check=True)

    def close(self):
        for p in reversed(self.procs):
            self.stop(p)


class Launcher:
    """One program folder with a copy of the binary; start() runs it on the display."""

    def __init__(self, display, name=EXE_NAME, ini=None, folder=None):
        self.display = display
        self.root = tempfile.mkdtemp(prefix="launcher-e2e-")
        self.folder = folder or os.path.join(self.root, "程序")
        os.makedirs(self.folder, exist_ok=True)
        self.exe = os.path.join(self.folder, name)
        # Companions built beside the binary (plugins, helper programs) come along.
        built = os.path.dirname(os.environ["LAUNCHER_BIN"])
        for entry in os.listdir(built):
            src = os.path.join(built, entry)
            if src == os.environ["LAUNCHER_BIN"]:
                continue
            if os.path.isdir(src):
                shutil.copytree(src, os.path.join(self.folder, entry), symlinks=True)
            else:
                shutil.copy2(src, os.path.join(self.folder, entry))
        shutil.copy2(os.environ["LAUNCHER_BIN"], self.exe)
        self.home = os.path.join(self.root, "home")
        os.makedirs(self.home)
        self.bin = os.path.join(self.root, "bin")
        os.makedirs(self.bin)
        self.opened_log = os.path.join(self.root, "opened.log")
        with open(os.path.join(self.bin, "xdg-open"), "w") as f:
            f.write('#!/bin/sh\nprintf "%s %s\\n" "$(date +%s.%N)" "$1" >> "$OPENED_LOG"\n')
        os.chmod(os.path.join(self.bin, "xdg-open"), 0o755)
        if ini is not None:
            self.write_ini(ini)
        self.proc = None
        self.window = None
        # Put before the program, e.g. to run it as another user.
        self.prefix = []

    @property
    def ini_path(self):
        return os.path.join(self.folder, "配置.ini")

    def env(self):
        env = dict(self.display.env)
        env.update(
            HOME=self.home,
            XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
            XDG_DATA_HOME=os.path.join(self.home, ".local/share"),
            XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
            PATH=self.bin + os.pathsep + os.environ.get("PATH", ""),
            OPENED_LOG=self.opened_log,
            LC_ALL="C.UTF-8",
        )
        env.pop("DESKTOP_SESSION", None)
        env.pop("XDG_CURRENT_DESKTOP", None)
        return env

    def write_ini(self, text):
        with open(self.ini_path, "wb") as f:
            f.write(text.encode("gbk") if isinstance(text, str) else text)

    def ini_bytes(self):
        try:
            with open(self.ini_path, "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    def ini(self, section, key):
        """The value as the program reads it: first section, first key, blanks trimmed."""
        data = self.ini_bytes()
        if data is None:
            return ""
        current = None
        for raw in data.decode("gbk", "replace").splitlines():
            line = raw.strip()
            if line.startswith("[") and "]" in line:
                if current == section:
                    return ""
                current = line[1:line.index("]")].strip()
            elif current == section and "=" in raw and not line.startswith(";"):
                k, v = raw.split("=", 1)
                if k.strip() == key:
                    return v.strip()
        return ""

    def start(self, wait_window=True):
        self.proc = subprocess.Popen([*self.prefix, self.exe], cwd=self.root, env=self.env(),
                                     stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.root, "stderr.log"), "w"))
        if wait_window:
            self.window = self.find_window()
        return self

    def find_window(self, title=TITLE, timeout=15):
        deadline = time.time() + timeout
        while time.time() < deadline:
            out = self.display.xdotool("search", "--all", "--onlyvisible", "--pid", self.proc.pid, "--name", title, check=False)
            if out:
                return out.splitlines()[0]
            if self.proc.poll() is not None:
                raise RuntimeError(f"launcher ended with {self.proc.returncode}")
            time.sleep(0.05)
        raise RuntimeError(f"no window titled {title}")

    def geometry(self, window=None):
        """(left, top, width, height) of the window's client area on the screen."""
        # xwininfo, not xdotool: xdotool counts a reparenting manager's frame offset twice.
        out = subprocess.run(["xwininfo", "-id", str(window or self.window)], env=self.display.env,
                             capture_output=True, text=True, check=True).stdout
        vals = {}
        for line in out.splitlines():
            if ":" in line:
                k, v = line.split(":", 1)
                vals[k.strip()] = v.strip()
        return (int(vals["Absolute upper-left X"]), int(vals["Absolute upper-left Y"]),
                int(vals["Width"]), int(vals["Height"]))

    def frame_extents(self, window=None):
        """(left, right, top, bottom) border widths that the window manager added."""
        out = subprocess.run(["xprop", "-id", str(window or self.window), "_NET_FRAME_EXTENTS"],
                             env=self.display.env, capture_output=True, text=True).stdout
        if "=" not in out:
            return (0, 0, 0, 0)
        return tuple(int(v) for v in out.split("=", 1)[1].split(","))

    def frame(self, window=None):
        """(left, top, width, height) of the window with its frame, as the program places it."""
        x, y, w, h = self.geometry(window)
        l, r, t, b = self.frame_extents(window)
        return x - l, y - t, w + l + r, h + t + b

    def move_frame(self, left, top, window=None):
        """Moves the window so that its frame's corner is at (left, top), as a user's drag does. True
        once it stands there; a window manager may keep it elsewhere, which the caller checks."""
        w = window or self.window
        self.display.xdotool("windowmove", w, left, top)
        placed = wait_for(lambda: self.frame(w)[:2] == (left, top), 2)
        self.settle()
        return placed

    def idle(self):
        """Whether the program's user-interface thread sleeps in its event loop with no unread bytes
        on any of its sockets: every event the X server sent it so far has been handled."""
        pid = self.proc.pid
        try:
            # The command name is the file name cut at 15 bytes, not always whole UTF-8.
            with open(f"/proc/{pid}/task/{pid}/stat", "rb") as f:
                state = f.read().rsplit(b")", 1)[1].split()[0].decode()
            with open(f"/proc/{pid}/task/{pid}/wchan") as f:
                where = f.read()
            inodes = {os.readlink(f"/proc/{pid}/fd/{fd}")[8:-1] for fd in os.listdir(f"/proc/{pid}/fd")
                      if os.readlink(f"/proc/{pid}/fd/{fd}").startswith("socket:[")}
        except (FileNotFoundError, ProcessLookupError, IndexError):
            return True
        if state != "S" or "poll" not in where:
            return False
        for row in subprocess.run(["ss", "-xn"], capture_output=True, text=True).stdout.splitlines()[1:]:
            fields = row.split()
            if len(fields) > 5 and fields[5] in inodes and fields[2] != "0":
                return False
        return True

    def settle(self, timeout=5):
        """Waits until the program has handled what it was sent (twice idle in a row)."""
        return wait_for(lambda: self.idle() and (time.sleep(0.01) or self.idle()), timeout)

    def ready(self):
        """Waits until the start-up settings threads have run (they write the version key) and the
        program has handled everything since."""
        ok = wait_for(lambda: self.ini("版本", "版本号") == "2.1", 15)
        self.settle()
        return ok

    def quiet(self, timeout=10):
        """Waits until the program is idle and no address it handed on is still being recorded."""
        def recording():
            for pid in filter(str.isdigit, os.listdir("/proc")):
                try:
                    with open(f"/proc/{pid}/cmdline", "rb") as f:
                        if self.bin.encode() in f.read():
                            return True
                except OSError:
                    pass
            return False
        return self.settle(timeout) and wait_for(lambda: not recording(), timeout)

    def click(self, x, y, window=None, button=1):
        """A click at (x, y) inside the window, handled once this returns."""
        w = window or self.window
        self.display.xdotool("mousemove", "--window", w, x, y)
        # The widget under the pointer knows it is entered before the press comes.
        self.settle()
        self.display.xdotool("click", button)
        self.settle()

    def type(self, text):
        self.display.xdotool("type", "--delay", 20, text)
        self.settle()

    def key(self, *keys):
        self.display.xdotool("key", *keys)
        self.settle()

    def opened(self):
        try:
            with open(self.opened_log, encoding="utf-8") as f:
                return [line.rstrip("\n").split(" ", 1)[1] for line in f if " " in line]
        except FileNotFoundError:
            return []

    def wait_opened(self, count, timeout=5):
        deadline = time.time() + timeout
        while time.time() < deadline:
            got = self.opened()
            if len(got) >= count:
                return got
            time.sleep(0.05)
        return self.opened()

    def close_window(self, timeout=10):
        """Closes the main window as the window manager's close button does."""
        subprocess.run(["wmctrl", "-i", "-c", str(self.window)], env=self.display.env, check=False)
        return self.wait_exit(timeout)

    def wait_exit(self, timeout=10):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.send_signal(signal.SIGKILL)
            self.proc.wait()

    def cleanup(self):
        self.stop()
        shutil.rmtree(self.root, ignore_errors=True)


class LauncherTest(unittest.TestCase):
    """One display for the class; every test gets its launchers stopped and removed."""

    @classmethod
    def setUpClass(cls):
        cls.display = Display()

    @classmethod
    def tearDownClass(cls):
        cls.display.close()

    def setUp(self):
        self._launchers = []

    def tearDown(self):
        for l in self._launchers:
            l.cleanup()

    def launcher(self, **kw):
        l = Launcher(self.display, **kw)
        self._launchers.append(l)
        return l
