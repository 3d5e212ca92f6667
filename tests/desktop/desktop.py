"""A real X display for one scenario: Xvfb on a display of its own, optionally openbox, the
program with a fresh program folder, and the timetabler's pointer and keys through xdotool.

Widgets are found in the report the program writes when $ZURIPLAN_WIDGET_REPORT names a file
(shell/widget_report.h): object names, screen rectangles, focus, texts and grid cells, so no
step depends on where a font puts a widget.

Every wait is limited in idle time, not in wall time: a sanitizer-built program on a loaded
machine may work or wait for a processor for a long while, and only time in which neither the
program nor its X server ran or waited to run counts against a step's limit. A program that
works forever is caught by the scenario's own time limit.
"""

import ctypes
import json
import os
import shutil
import signal
import subprocess
import time

SCREEN_WIDTH = 1600
SCREEN_HEIGHT = 1000
PR_SET_PDEATHSIG = 1
FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")


class ScenarioFailure(AssertionError):
    pass


def busy_seconds(process):
    """The seconds a process's main thread has run or waited for a processor; 0 when it has
    ended or the kernel does not say."""
    try:
        with open(f"/proc/{process.pid}/schedstat") as stat:
            running, waiting = stat.read().split()[:2]
        return (int(running) + int(waiting)) / 1e9
    except (OSError, ValueError):
        return 0.0


class IdleClock:
    """The seconds since it was made in which none of the processes ran or waited to run: their
    signs of life stop it, so that a limit in it holds on a busy machine as on an idle one."""

    def __init__(self, processes):
        self.processes = [process for process in processes if process is not None]
        self.last = self.sample()
        self.idle = 0.0

    def sample(self):
        return time.monotonic(), sum(busy_seconds(process) for process in self.processes)

    def seconds(self):
        now = self.sample()
        wall, busy = now[0] - self.last[0], now[1] - self.last[1]
        self.idle += max(0.0, wall - busy)
        self.last = now
        return self.idle


def die_with_the_harness():
    """Run in a child before it starts: the kernel kills it when the harness ends, however the
    harness ends. A program left behind by a killed scenario would go on writing its reports
    into the folder the next run of that scenario uses."""
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def check(condition, message):
    if not condition:
        raise ScenarioFailure(message)


class Desktop:
    def __init__(self, program, window_manager, folder, data_folder):
        self.program = program
        self.window_manager = window_manager
        self.folder = folder
        self.data_folder = data_folder
        self.home = os.path.join(folder, "home")
        self.shots = os.path.join(folder, "screenshots")
        self.report_path = os.path.join(folder, "report.json")
        self.log_path = os.path.join(folder, "program.log")
        self.processes = []
        self.app = None
        self.shot_count = 0
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(self.shots)
        os.makedirs(self.home)

    # The X server and the window manager.

    def __enter__(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_the_harness)
        os.close(write_end)
        self.processes.append(xvfb)
        self.xvfb = xvfb
        with os.fdopen(read_end) as numbers:
            display = numbers.readline().strip()
        check(display, "Xvfb gave no display")
        self.env = dict(os.environ, DISPLAY=":" + display)
        if self.window_manager == "openbox":
            self.processes.append(subprocess.Popen(
                ["openbox", "--sm-disable"], env=self.env,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                preexec_fn=die_with_the_harness))
            self.wait(lambda: self.x_output(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).find("window id") >= 0,
                "openbox never managed the screen", also=self.processes)
        return self

    def __exit__(self, *failure):
        if self.app is not None and self.app.poll() is None:
            self.app.kill()
            self.app.wait()
        for process in reversed(self.processes):
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        return False

    def x_output(self, command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True).stdout

    # The program.

    def seed(self, data_file):
        """Copies a data file into the program folder: the shipped sample, or one of the
        fixtures this program made from it, so that no scenario waits for a run: RESUELTO.DAT,
        the sample solved; DOSHORAS.DAT, that with BIO of 1EA as one two-hour session, placed."""
        for folder in (self.data_folder, FIXTURES):
            if os.path.exists(os.path.join(folder, data_file)):
                shutil.copy(os.path.join(folder, data_file), self.home)
                return os.path.join(self.home, data_file)
        raise ScenarioFailure(f"no data file {data_file}")

    def start(self):
        # A settings folder of its own: Qt keeps the file chooser's columns there. The locale is
        # the suite's (CTest gives each window manager its own), the users' by default.
        locale = os.environ.get("LC_ALL") or "es_ES.UTF-8"
        env = dict(self.env, ZURIPLAN_HOME=self.home, ZURIPLAN_WIDGET_REPORT=self.report_path,
                   XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                   QT_QPA_PLATFORM="xcb", LANG=locale, LC_ALL=locale)
        env.pop("QT_QPA_PLATFORMTHEME", None)
        if os.path.exists(self.report_path):
            os.remove(self.report_path)
        self.log = open(self.log_path, "a")
        self.app = subprocess.Popen([self.program], env=env, cwd=self.home,
                                    stdout=self.log, stderr=subprocess.STDOUT,
                                    preexec_fn=die_with_the_harness)
        return self.wait_for(lambda r: self.find(r, "MainForm") is not None,
                             "the main window never showed")

    def alive(self):
        return self.app is not None and self.app.poll() is None

    def idle_clock(self, also=()):
        """The clock of a step's limit: the program's and its X server's signs of life stop it."""
        return IdleClock([self.app, self.xvfb, *also])

    def wait_exit(self, timeout=15):
        clock = self.idle_clock()
        while self.app.poll() is None:
            if clock.seconds() > timeout:
                raise ScenarioFailure("the program did not end")
            time.sleep(0.05)
        return self.app.returncode

    def report(self, timeout=10):
        """The program's report of its windows now: it writes one within moments whenever its
        event loop runs and no long piece of work is halfway (one that asks something reports
        its question), so only a program that sits idle without writing it hangs."""
        if os.path.exists(self.report_path):
            os.remove(self.report_path)
        clock = self.idle_clock()
        while clock.seconds() < timeout:
            if not self.alive():
                raise ScenarioFailure(
                    f"the program ended (exit status {self.app.returncode}); see {self.log_path}")
            if os.path.exists(self.report_path):
                with open(self.report_path) as report:
                    return json.load(report)
            time.sleep(0.02)
        raise ScenarioFailure(f"the program wrote no report in {timeout} s idle: it hangs")

    def wait_for(self, predicate, message, timeout=20):
        """The first report for which predicate holds."""
        return self.wait_value(lambda report: report if predicate(report) else None, message,
                               timeout)

    def wait_value(self, value, message, timeout=20):
        """The first value of a report that is not empty."""
        clock = self.idle_clock()
        while True:
            result = value(self.report())
            if result:
                return result
            if clock.seconds() > timeout:
                self.screenshot("timeout")
                raise ScenarioFailure(message)
            time.sleep(0.05)

    def wait(self, predicate, message, timeout=10, also=()):
        """Until predicate holds; the signs of life of the processes also (another program the
        step waits on) stop the clock too."""
        clock = self.idle_clock(also)
        while not predicate():
            if clock.seconds() > timeout:
                raise ScenarioFailure(message)
            time.sleep(0.1)

    # Finding things in a report.

    @staticmethod
    def windows(report, name=None):
        return [w for w in report["windows"] if name is None or w["name"] == name]

    @staticmethod
    def find(report, name, window=None, cls=None):
        """The first visible widget or window of that object name (or path ending)."""
        for top in report["windows"]:
            if window is not None and top["name"] != window:
                continue
            if top["name"] == name and cls is None:
                return top
            for widget in top["widgets"]:
                if (widget["name"] == name or widget["path"].endswith("/" + name)) and (
                        cls is None or widget["class"] == cls):
                    return widget
        return None

    def need(self, report, name, window=None, cls=None):
        found = self.find(report, name, window, cls)
        if found is None:
            self.screenshot("missing-" + name.replace("/", "-"))
        check(found is not None, f"no visible widget {name!r}")
        return found

    def wait_widget(self, name, window=None, cls=None, timeout=20):
        return self.wait_for(lambda r: self.find(r, name, window, cls), f"{name!r} never showed",
                             timeout)

    @staticmethod
    def focus_name(report):
        return report["focus"]["name"] if report["focus"] else None

    @staticmethod
    def active_name(report):
        return report["active"]["name"] if report["active"] else None

    # The timetabler's hands.

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.env, check=True, timeout=15)

    def move(self, x, y):
        # No --sync: it waits for a motion that never comes when the pointer is already there.
        self.xdotool("mousemove", str(int(x)), str(int(y)))
        time.sleep(0.05)

    def click_at(self, x, y, button=1, repeat=1):
        self.move(x, y)
        self.xdotool("click", "--repeat", str(repeat), "--delay", "80", str(button))
        time.sleep(0.15)

    @staticmethod
    def centre(rect):
        return rect[0] + rect[2] // 2, rect[1] + rect[3] // 2

    def click(self, widget, button=1, repeat=1):
        self.click_at(*self.centre(widget["rect"]), button=button, repeat=repeat)

    def drag(self, start, end, steps=8):
        """A press at start, a move in steps, a release at end (screen points)."""
        self.move(*start)
        self.xdotool("mousedown", "1")
        time.sleep(0.1)
        for step in range(1, steps + 1):
            self.move(start[0] + (end[0] - start[0]) * step / steps,
                      start[1] + (end[1] - start[1]) * step / steps)
            time.sleep(0.03)
        self.xdotool("mouseup", "1")
        time.sleep(0.3)

    def key(self, *keys):
        self.xdotool("key", "--delay", "60", *keys)
        time.sleep(0.15)

    def type(self, text):
        self.xdotool("type", "--delay", "40", text)
        time.sleep(0.15)

    def grab(self, *arguments, **run_options):
        """The whole screen taken by import, as arguments say (its options, then the file or
        "format:-"); the finished process. Silent: import rings the display's bell as it grabs,
        which a count of bells would hear as the program's."""
        return subprocess.run(["import", "-silent", "-window", "root", *arguments], env=self.env,
                              **run_options)

    def screenshot(self, step):
        self.shot_count += 1
        path = os.path.join(self.shots, f"{self.shot_count:02d}-{step}.png")
        self.grab(path, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return path

    # What the display hears.

    def bells(self):
        """The bells the display rings from now on, counted: a context of the count's reader."""
        return Bells(self)

    # Window geometry as the X server sees it.

    def x_windows(self, name):
        """Geometry (x, y, width, height) of every mapped window whose title matches name."""
        ids = self.x_output(["xdotool", "search", "--onlyvisible", "--name", name]).split()
        shapes = []
        for window in ids:
            info = self.x_output(["xwininfo", "-id", window])
            fields = dict(line.strip().split(":", 1) for line in info.splitlines()
                          if ":" in line and line.strip().startswith(("Absolute", "Width",
                                                                       "Height")))
            shapes.append((int(fields["Absolute upper-left X"]),
                           int(fields["Absolute upper-left Y"]),
                           int(fields["Width"]), int(fields["Height"])))
        return shapes


class Bells:
    """xkbevd told of every bell of the display, each appending a line to a file. The display's
    own bell (xkbbell) is rung until one is heard, so that no bell of the program rings before
    the listener is there; that one is not counted."""

    def __init__(self, screen):
        self.screen = screen
        self.path = os.path.join(screen.folder, "bells")
        self.listener = None
        self.heard_before = 0

    def __enter__(self):
        config = os.path.join(self.screen.folder, "bells.cf")
        with open(config, "w") as file:
            file.write(f'Bell() shell "echo bell >> {self.path}"\n')
        open(self.path, "w").close()
        self.listener = subprocess.Popen(["xkbevd", "-cfg", config], env=self.screen.env,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while self.rung() == 0:
            check(time.monotonic() < deadline, "xkbevd heard no bell of the display")
            subprocess.run(["xkbbell"], env=self.screen.env, check=True)
            time.sleep(0.2)
        time.sleep(0.5)  # a second ring of the probe may still be on its way
        self.restart()
        return self

    def __exit__(self, *failure):
        self.listener.terminate()
        self.listener.wait(5)
        return False

    def rung(self):
        with open(self.path) as file:
            return len(file.readlines())

    def restart(self):
        """Counts from zero again."""
        self.heard_before = self.rung()

    def count(self):
        """The bells rung since the listener was ready or the count restarted."""
        time.sleep(0.3)
        return self.rung() - self.heard_before
