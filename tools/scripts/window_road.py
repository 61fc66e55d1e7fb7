#!/usr/bin/env python3
"""Plays BMX's stage 2-6 in the development game's own window with the mouse, for as long as it is told, the way a
restless player on a loaded machine would: from the title and the map to the race, two races left by Again, a false
start let go 1.9 s into the lamps, and then round after round of races (held 1 to 5 s at the lamps, so often a false
start) and of restarts from the pause window at every phase: the opening, the lamps, the hold, the false start, the
start dash, under way and at the goal; Again while the result rolls or once it stands. On the way it steers by drags,
presses the bolt button, clicks inside one frame, leaves the window with the button held, presses two buttons, turns
the wheel and stops the whole process for half a second to two seconds (SIGSTOP), so that the game runs its ticks
late and several to a drawn frame, as on a busy machine.

Each game runs on a new copy of a save made by tests/play/tools/save_before_stage.lua, with its standard error kept;
when a game dies another starts, until the time is up. It reads the window by its pixels (the look of the lessons,
the pause window, its question, the result and the before-match screen), so it needs Xvfb, xdotool and ImageMagick.

    tools/scripts/window_road.py --display 65 --minutes 90 --out /tmp/road            # the sanitizers' build
    tools/scripts/window_road.py --display 66 --build build --malloc-check --out /tmp/road-plain --readouts

It exits 1 if any game ended otherwise than by the SIGTERM that it sends at the end.
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WIDTH, HEIGHT = 450, 800
# Where Xvfb's screen puts the game's centred window.
SCREEN = (1280, 1024)
LEFT, TOP = (SCREEN[0] - WIDTH) // 2, (SCREEN[1] - HEIGHT) // 2
SANITIZER_OPTIONS = {
    "ASAN_OPTIONS": "detect_stack_use_after_return=1:quarantine_size_mb=2048:halt_on_error=1:abort_on_error=1:"
                    "detect_leaks=0:malloc_fill_byte=190:max_free_fill_size=4096:free_fill_byte=222",
    "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
}
MALLOC_CHECKS = {"MALLOC_CHECK_": "3", "MALLOC_PERTURB_": "165", "LD_PRELOAD": "libc_malloc_debug.so.0"}

# Places in the window, in its pixels from the top-left corner.
PAUSE_BUTTON = (408, 48)
RESTART = (225, 475)
RESUME = (225, 622)
YES = (318, 466)
AGAIN = (117, 748)
START = (260, 745)
TAP_TO_START = (225, 740)
BOLT = (360, 700)
CLOSE_DISTRICTS = (417, 83)
MENU = (18, 130)
MENU_CLOSE = (418, 30)
# The read-outs on the menu's first page: FPS counter, FPS graph, main loop profiling, memory.
READOUT_TOGGLES = [(30, y) for y in (126, 167, 208, 248)]


class Window:
    def __init__(self, display):
        self.display = display
        self.env = dict(os.environ, DISPLAY=display)

    def xdo(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=False)

    def move(self, x, y):
        self.xdo("mousemove", LEFT + int(x), TOP + int(y))

    def grab(self):
        data = subprocess.run(["import", "-display", self.display, "-window", "root", "-crop",
                               f"{WIDTH}x{HEIGHT}+{LEFT}+{TOP}", "+repage", "-depth", "8", "ppm:-"],
                              capture_output=True, check=False).stdout
        pixels = data.split(b"\n", 3)[-1]
        return Frame(pixels) if len(pixels) == WIDTH * HEIGHT * 3 else None


class Frame:
    def __init__(self, pixels):
        self.pixels = pixels

    def at(self, x, y):
        i = (y * WIDTH + x) * 3
        return self.pixels[i], self.pixels[i + 1], self.pixels[i + 2]


def orange(p): return p[0] > 235 and 150 < p[1] < 200 and p[2] < 90
def pure_orange(p): return abs(p[0] - 255) < 12 and abs(p[1] - 176) < 14 and abs(p[2] - 32) < 20
def cream(p): return min(p) > 225
def navy(p): return p[0] < 70 and p[1] < 75 and p[2] < 120
def teal(p): return p[0] < 60 and 160 < p[1] < 205 and 150 < p[2] < 190
def purple(p): return 90 < p[0] < 125 and 50 < p[1] < 80 and 140 < p[2] < 180


def card_top(frame):
    """The top of an open lesson card's orange heading, which spans the window; the console's buttons have gaps."""
    for y in range(60, 500, 3):
        if all(orange(frame.at(x, y)) for x in (45, 93, 181, 268, 355, 405)):
            return y
    return None


def popup_button(frame):
    for y in range(300, 700, 4):
        if orange(frame.at(225, y)):
            return 225, y + 6
    return None


def classify(frame):
    if frame is None:
        return "none"
    at = frame.at
    # The development menu, opened by a stray click on its grey square: the white boxes of its first page's toggles.
    if all(at(18, y) == (255, 255, 255) for y in (85, 126, 167, 208, 248, 288, 329)):
        return "menu"
    if teal(at(225, 140)) and orange(at(*RESUME)):
        return "pause"
    if orange(at(*YES)) and cream(at(70, 466)) and cream(at(380, 300)):
        return "question"
    if card_top(frame):
        return "card"
    if any(teal(at(40, y)) and teal(at(410, y)) for y in range(150, 650, 4)):
        return "popup"
    if all(navy(at(x, y)) for x, y in ((300, 25), (420, 30), (225, 20), (380, 20))):
        return "result"
    if orange(at(150, 745)) and orange(at(380, 745)) and orange(at(117, 748)):
        return "before"
    # The lamps' panel stands under the clock until the race is under way; its last lamp lights green at the start.
    if navy(at(110, 145)) and navy(at(225, 48)):
        last = at(300, 145)
        return "go" if last[1] > 150 and last[0] < 120 else "lamps"
    return "other"


def play_button(frame):
    """The map's orange play button beside the stage's label: the middle of the largest patch of its orange."""
    cells = {}
    for y in range(130, 640, 3):
        for x in range(10, 440, 3):
            if pure_orange(frame.at(x, y)):
                cells.setdefault((x // 45, y // 45), []).append((x, y))
    points = max(cells.values(), key=len, default=[])
    if len(points) < 25:
        return None
    return sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points)


class Player:
    """One game, played until it dies or the time is up."""

    def __init__(self, window, pid, until, log):
        self.window, self.pid, self.until, self.log = window, pid, until, log
        self.began = time.time()
        self.count = dict.fromkeys(["races", "results", "agains", "agains_while_rolling", "agains_in_passing",
                                    "restarts", "holds", "false_starts", "stalls", "cards", "popups", "drags",
                                    "bolts", "one_frame_clicks", "presses_out_of_the_window", "second_buttons",
                                    "wheels", "menus_closed"], 0)
        self.restarts_at = {}

    def say(self, *words):
        self.log.write(f"{time.time() - self.began:8.1f} " + " ".join(map(str, words)) + "\n")
        self.log.flush()

    def alive(self):
        try:
            with open(f"/proc/{self.pid}/stat") as stat:
                return stat.read().split()[2] != "Z"
        except (FileNotFoundError, IndexError):
            return False

    def going(self):
        return self.alive() and time.time() < self.until

    def state(self):
        frame = self.window.grab()
        return classify(frame), frame

    def click(self, x, y, hold=None):
        self.window.move(x, y)
        time.sleep(0.03)
        hold = random.choice([0, 0.05, 0.1, 0.15]) if hold is None else hold
        if hold == 0:
            self.window.xdo("mousedown", 1, "mouseup", 1)
            self.count["one_frame_clicks"] += 1
        else:
            self.window.xdo("mousedown", 1)
            time.sleep(hold)
            self.window.xdo("mouseup", 1)

    def stall(self, shortest=0.5, longest=2.0):
        seconds = random.uniform(shortest, longest)
        try:
            os.kill(self.pid, signal.SIGSTOP)
            time.sleep(seconds)
        finally:
            os.kill(self.pid, signal.SIGCONT)
        self.count["stalls"] += 1
        self.say(f"stalled {seconds:.2f} s")

    def leave_result(self):
        ends = time.time() + 20
        while time.time() < ends and self.state()[0] == "result":
            time.sleep(0.2)

    def wait_for(self, wanted, seconds):
        """Waits for one of the states, taking away what stands in the way: lessons, popups, a result, the pause
        window and its question."""
        ends = time.time() + seconds
        while time.time() < ends and self.alive():
            state, frame = self.state()
            if state in wanted:
                return state
            if state == "card":
                self.click(225, card_top(frame) + 60, random.choice([0, 0.1]))
                self.count["cards"] += 1
                time.sleep(0.4)
            elif state == "popup":
                self.click(*(popup_button(frame) or (225, 465)), 0.1)
                self.count["popups"] += 1
                time.sleep(0.5)
            elif state == "result":
                self.click(*AGAIN, 0.1)
                self.count["agains_in_passing"] += 1
                self.say("again, in passing")
                self.leave_result()
            elif state == "pause":
                self.click(*RESUME, 0.1)
                time.sleep(0.5)
            elif state == "menu":
                self.close_menu()
            elif state == "question":
                self.click(*YES, 0.1)
                time.sleep(0.5)
            else:
                time.sleep(0.15)
        return None

    def to_the_race(self):
        """From the title through the map, which stands on the stage, and the before-match screen."""
        for _ in range(60):
            if not self.alive():
                return
            state, frame = self.state()
            if state in ("lamps", "card", "go", "pause"):
                break
            if state == "before":
                self.click(*START, 0.1)
                time.sleep(4)
            elif state == "popup":
                self.click(*(popup_button(frame) or (225, 465)), 0.1)
                time.sleep(1)
            elif frame and purple(frame.at(60, 90)) and purple(frame.at(80, 98)):
                self.click(*CLOSE_DISTRICTS, 0.1)
                time.sleep(2)
            elif frame and cream(frame.at(140, 740)) and cream(frame.at(330, 740)) and not cream(frame.at(225, 40)):
                self.click(*TAP_TO_START, 0.1)
                time.sleep(5)
            elif frame and (button := play_button(frame)):
                self.click(*button, 0.1)
                self.say("the map's play button at", tuple(round(c) for c in button))
                time.sleep(5)
            else:
                time.sleep(2)
        self.say("in the race")

    def close_menu(self):
        self.click(*MENU_CLOSE, 0.1)
        self.count["menus_closed"] += 1
        self.say("closed the development menu")
        time.sleep(1.5)

    def show_readouts(self):
        self.click(*MENU, 0.1)
        time.sleep(2)
        for toggle in READOUT_TOGGLES:
            self.click(*toggle, 0.1)
            time.sleep(0.5)
        self.click(*MENU_CLOSE, 0.1)
        time.sleep(1.5)
        self.say("read-outs shown")

    def fidget(self):
        """Something that a player with a mouse may do in the race."""
        window = self.window
        kind = random.randrange(7)
        if kind == 0:
            window.move(random.uniform(120, 330), 560)
            window.xdo("mousedown", 1)
            for _ in range(random.randint(3, 12)):
                window.move(random.uniform(30, 420), random.uniform(450, 650))
                time.sleep(random.uniform(0.02, 0.2))
            window.xdo("mouseup", 1)
            self.count["drags"] += 1
        elif kind == 1:
            self.click(*BOLT, random.choice([0, 0.05, 0.2]))
            self.count["bolts"] += 1
        elif kind == 2:
            window.move(random.uniform(100, 350), 600)
            window.xdo("mousedown", 1)
            time.sleep(0.1)
            window.xdo("mousemove", LEFT + random.choice([-60, WIDTH + 70]), TOP + random.uniform(100, 700))
            time.sleep(0.2)
            window.xdo("mouseup", 1)
            time.sleep(0.2)
            window.move(225, 500)
            self.count["presses_out_of_the_window"] += 1
        elif kind == 3:
            window.move(random.uniform(50, 400), random.uniform(300, 700))
            window.xdo("mousedown", 1)
            time.sleep(0.05)
            window.xdo("mousedown", 3)
            time.sleep(random.uniform(0.05, 0.3))
            window.xdo("mouseup", 1)
            time.sleep(0.05)
            window.xdo("mouseup", 3)
            self.count["second_buttons"] += 1
        elif kind == 4:
            window.move(random.uniform(50, 400), random.uniform(200, 700))
            for _ in range(random.randint(1, 6)):
                window.xdo("click", random.choice([4, 5]))
            self.count["wheels"] += 1
        elif kind == 5:
            window.move(random.uniform(50, 400), random.uniform(200, 700))
            window.xdo("click", 2)
            self.count["second_buttons"] += 1
        else:
            self.stall()

    def start(self, hold):
        """At the lamps, presses and lets go `hold` seconds later, now and then with the game stopped meanwhile."""
        if self.wait_for({"lamps"}, 40) != "lamps":
            self.say("no lamps")
            return False
        time.sleep(random.uniform(0, 0.6))
        self.window.move(random.uniform(80, 370), random.uniform(420, 720))
        self.window.xdo("mousedown", 1)
        self.count["holds"] += 1
        pressed = time.time()
        if random.random() < 0.3:
            self.stall()
        time.sleep(max(0.0, hold - (time.time() - pressed)))
        state = self.state()[0]
        self.window.xdo("mouseup", 1)
        if state == "lamps":
            self.count["false_starts"] += 1
        self.say(f"held {time.time() - pressed:.2f} s, let go at", state)
        if random.random() < 0.3:
            self.stall()
        return True

    def finish(self, while_rolling):
        """Rides on to the result, fidgeting; Again as soon as the result shows, or once it stands."""
        ends = time.time() + 150
        fidget_at = time.time() + random.uniform(1, 5)
        while time.time() < ends and self.alive():
            state, frame = self.state()
            on_result = all(navy(frame.at(x, y)) for x, y in ((300, 25), (420, 30))) if frame else False
            if state == "result" or state == "popup" and on_result:
                self.count["results"] += 1
                if state == "popup" or not while_rolling:
                    for _ in range(10):
                        state, frame = self.state()
                        if state == "popup":
                            self.click(*(popup_button(frame) or (225, 465)), 0.1)
                            self.count["popups"] += 1
                            time.sleep(0.8)
                        elif state == "result":
                            break
                        else:
                            time.sleep(0.3)
                    time.sleep(random.uniform(0, 2))
                else:
                    self.count["agains_while_rolling"] += 1
                self.click(*AGAIN, random.choice([0, 0.1]))
                self.count["agains"] += 1
                self.say("again", "while it rolls" if while_rolling else "once it stands")
                self.leave_result()
                return True
            if state == "card":
                self.click(225, card_top(frame) + 60, 0.1)
                self.count["cards"] += 1
                time.sleep(0.4)
            elif state == "popup":
                self.click(*(popup_button(frame) or (225, 465)), 0.1)
                self.count["popups"] += 1
                time.sleep(0.5)
            elif state == "pause":
                self.click(*RESUME, 0.1)
                time.sleep(0.5)
            elif state == "menu":
                self.close_menu()
            elif time.time() > fidget_at and state in ("other", "go"):
                self.fidget()
                fidget_at = time.time() + random.uniform(1, 6)
            time.sleep(0.2)
        self.say("no result within 150 s")
        return False

    def restart(self, phase):
        for _ in range(2):
            self.click(*PAUSE_BUTTON, 0.08)
            if self.wait_for({"pause"}, 6) == "pause":
                break
        else:
            self.say("no pause window at", phase)
            return
        if random.random() < 0.2:
            self.stall(0.3, 1.0)
        self.click(*RESTART, 0.08)
        if self.wait_for({"question"}, 5) != "question":
            self.say("no question at", phase)
            return
        self.click(*YES, random.choice([0, 0.08]))
        self.count["restarts"] += 1
        self.restarts_at[phase] = self.restarts_at.get(phase, 0) + 1
        self.say("restart at", phase)

    def round(self):
        if random.random() < 0.3:
            hold = random.uniform(1.0, 3.0) if random.random() < 0.6 else random.uniform(3.0, 5.0)
            if self.start(hold):
                self.count["races"] += 1
                self.finish(while_rolling=random.random() < 0.5)
            return
        phase = random.choice(["opening", "lamps", "hold", "false start", "start dash", "under way", "goal"])
        if phase == "opening":
            time.sleep(random.uniform(0, 3))
        elif phase == "lamps":
            self.wait_for({"lamps"}, 40)
            time.sleep(random.uniform(0, 1.5))
        elif phase == "hold":
            self.wait_for({"lamps"}, 40)
            self.window.move(225, 600)
            self.window.xdo("mousedown", 1)
            time.sleep(random.uniform(0.2, 1.0))
            self.restart(phase)
            self.window.xdo("mouseup", 1)
            return
        elif phase == "false start":
            self.start(random.uniform(0.3, 1.9))
            time.sleep(random.uniform(0, 1.0))
        elif phase == "start dash":
            self.start(random.uniform(3.5, 5))
            time.sleep(random.uniform(0, 0.8))
        elif phase == "under way":
            self.start(random.uniform(1, 5))
            ends = time.time() + random.uniform(3, 25)
            while time.time() < ends:
                self.fidget()
                time.sleep(random.uniform(0.5, 3))
        elif phase == "goal":
            self.start(random.uniform(1, 5))
            if self.wait_for({"result"}, 120) == "result":
                self.count["races"] += 1
                self.count["results"] += 1
        self.restart(phase)

    def play(self, readouts):
        self.say("began")
        self.to_the_race()
        if readouts:
            self.show_readouts()
        for _ in range(2):
            if self.start(random.uniform(3.5, 5)):
                self.count["races"] += 1
                self.finish(while_rolling=False)
        if self.start(1.9):
            time.sleep(2)
        while self.going():
            self.round()
            self.say("counts", self.count, "restarts at", self.restarts_at)


def main():
    options = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    options.add_argument("--display", required=True, help="the X display's number, for an Xvfb of this script's own")
    options.add_argument("--minutes", type=float, default=90)
    options.add_argument("--seed", type=int, default=1)
    options.add_argument("--build", default="build/sanitize", help="the build folder whose kelvaro-dev plays")
    options.add_argument("--malloc-check", action="store_true", help="glibc's checking allocator, for a plain build")
    options.add_argument("--readouts", action="store_true", help="show the development menu's read-outs")
    options.add_argument("--frame-rate", type=int, choices=(30, 60), default=60, help="the options' frame rate")
    options.add_argument("--out", required=True, help="a folder for the logs, saves and standard errors")
    args = options.parse_args()

    out = Path(args.out).resolve()
    out.mkdir(parents=True, exist_ok=True)
    build = (ROOT / args.build).resolve()
    random.seed(args.seed)
    display = f":{args.display}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    save = out / "save"
    shutil.rmtree(save, ignore_errors=True)
    save.mkdir()
    subprocess.run([ROOT / "build/bin/playtest", "--development", "--user-dir", save,
                    ROOT / "tests/play/tools/save_before_stage.lua"], check=True, cwd=ROOT)
    preferences = json.loads((save / "preferences.json").read_text())
    preferences["_USER_SETTINGS_FRAME_RATE_TYPE_KEY_"] = 0 if args.frame_rate == 30 else 1
    (save / "preferences.json").write_text(json.dumps(preferences, indent=2))

    # A SIGTERM or SIGINT to this script ends the game and Xvfb too.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    environment = dict(os.environ, DISPLAY=display)
    environment.update(MALLOC_CHECKS if args.malloc_check else SANITIZER_OPTIONS)
    until = time.time() + args.minutes * 60
    window = Window(display)
    totals, deaths, games, game, player, interrupted = {}, [], 0, None, None, False

    def add_up():
        for key, value in player.count.items():
            totals[key] = totals.get(key, 0) + value
        for phase, value in player.restarts_at.items():
            totals[f"restarts at {phase}"] = totals.get(f"restarts at {phase}", 0) + value

    try:
        while time.time() < until - 60:
            games += 1
            user = out / f"user{games}"
            shutil.rmtree(user, ignore_errors=True)
            shutil.copytree(save, user)
            with open(out / f"game{games}.err", "wb") as errors, open(out / f"road{games}.log", "w") as log:
                game = subprocess.Popen(["nice", "-n", "10", build / "bin/kelvaro-dev", "--content", build / "content",
                                         "--user-dir", user, "--seed", str(args.seed * 1000 + games)],
                                        env=environment, stdout=errors, stderr=errors, cwd=ROOT)
                time.sleep(12)
                player = Player(window, game.pid, until, log)
                player.play(args.readouts)
                ended_by_us = player.alive()
                if ended_by_us:
                    os.kill(game.pid, signal.SIGCONT)
                    game.terminate()
                code = game.wait()
                player.say("ended", "by the time" if ended_by_us else "BY ITSELF", "with", code)
            add_up()
            player = None
            if not ended_by_us or code != 0:
                deaths.append((games, code))
    except (SystemExit, KeyboardInterrupt):
        interrupted = True
        if player:
            add_up()
    finally:
        if game and game.poll() is None:
            os.kill(game.pid, signal.SIGCONT)
            game.terminate()
            game.wait()
        xvfb.terminate()
    print(f"{games} games{', stopped' if interrupted else ''}; " +
          ", ".join(f"{key} {value}" for key, value in totals.items()))
    for number, code in deaths:
        print(f"game {number} ended by itself with {code}: see {out}/game{number}.err", file=sys.stderr)
    return 1 if deaths else 143 if interrupted else 0


if __name__ == "__main__":
    sys.exit(main())
