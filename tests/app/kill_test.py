#!/usr/bin/env python3
"""The game killed with SIGKILL at random moments while a script trades in it.

Usage: kill_test.py KILL_CHILD     (HEMLINE_KILLS=200 for the long form; HEMLINE_KILL_SEED to repeat a run)

The long form also requires a quarter of its kills to come after an order paid in their round.

Each round starts the child on the same data folder, reads its reports and kills it
once it reports the frame drawn for that round. After each kill, on a copy of the
files: the database passes integrity_check, and its keys are those the child reported
after some frame's commit, at most five seconds of frames before the last report, with
no paid order in the frames lost; every paid order was in the committed world record.
The next start then loads it without an error, a damaged copy or a file moved aside.
"""

import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile

FRAMES_PER_SECOND = 60
MOST_FRAMES_LOST = 5 * FRAMES_PER_SECOND
# The kill moments, in frames of a round: from the first frames of a start to a few trades in.
FIRST_KILL_FRAME, LAST_KILL_FRAME = 2, 4800
DEFAULT_KILLS = 10
# The share of the long form's kills that must come after an order was paid in their round, so that
# the check on paid orders is met by kills and not only by the frames before them. The script pays
# about halfway through the range of kill frames.
LEAST_SHARE_AFTER_PAYMENT = 0.25


def fnv(text):
    h = 1469598103934665603
    for byte in text.encode():
        h = ((h ^ byte) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return h


def state_hash(rows, keys):
    text = ""
    for key in keys:
        value = rows.get(key)
        if value is None:
            shown = "-"
        elif isinstance(value, float):
            shown = "%.17g" % value
        else:
            shown = str(value)
        text += key + "=" + shown + "\n"
    return fnv(text)


def check_database(folder, keys, scratch):
    """The integrity verdict and the hash of the child's keys, read from a copy of the files."""
    copy = os.path.join(scratch, "copy.db")
    for suffix in ("", "-wal"):
        if os.path.exists(copy + suffix):
            os.remove(copy + suffix)
        source = os.path.join(folder, "preferences.db" + suffix)
        if os.path.exists(source):
            shutil.copy(source, copy + suffix)
    db = sqlite3.connect(copy)
    verdict = db.execute("PRAGMA integrity_check").fetchone()[0]
    rows = dict(db.execute("SELECT key, value FROM preferences").fetchall())
    db.close()
    return verdict, state_hash(rows, keys)


class Round:
    """One start of the child, read report by report."""

    def __init__(self, child, folder, log):
        read, write = os.pipe()
        self.process = subprocess.Popen([child], stdout=log, stderr=subprocess.STDOUT, pass_fds=(write,),
                                        env=dict(os.environ, HEMLINE_KILL_DIR=folder,
                                                 HEMLINE_KILL_REPORTS=str(write)))
        os.close(write)
        self.reports = os.fdopen(read)
        self.keys = []
        self.frames = {}  # state hash -> the last frame that left it
        self.last = None  # (frame, hash, errors, damaged, loaded)
        self.paid = []  # (frame, whole)

    def read_until(self, frame):
        """Reads reports up to `frame`; False when the child ended first."""
        for line in self.reports:
            kind, *fields = line.split()
            if kind == "K":
                self.keys = fields
            elif kind == "P":
                self.paid.append((int(fields[0]), fields[2] == "ok"))
            elif kind == "F":
                n, h, errors, damaged, loaded = (int(f) for f in fields)
                self.frames[h] = n
                self.last = (n, h, errors, damaged, loaded)
                if n >= frame:
                    return True
        return False

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        # Reports written before the kill landed are still in the pipe.
        self.read_until(float("inf"))
        self.reports.close()


def main():
    child = sys.argv[1]
    kills = int(os.environ.get("HEMLINE_KILLS", str(DEFAULT_KILLS)))
    seed = int(os.environ.get("HEMLINE_KILL_SEED", random.randrange(1 << 30)))
    draw = random.Random(seed)
    scratch = tempfile.mkdtemp(prefix="hemline-kill-")
    folder = os.path.join(scratch, "data")
    failures, newer, paid, lost_most, reported, after_payment = [], 0, 0, 0, 0, 0
    with open(os.path.join(scratch, "child.log"), "w") as log:
        for n in range(kills + 1):
            target = draw.randint(FIRST_KILL_FRAME, LAST_KILL_FRAME) if n < kills else FIRST_KILL_FRAME
            game = Round(child, folder, log)
            if not game.read_until(target):
                failures.append(f"round {n}: the child ended before frame {target} (see {log.name})")
                break
            game.kill()
            frame, _, errors, damaged, _ = game.last
            if errors or damaged:
                failures.append(f"round {n}: {errors} errors logged by the load, {damaged} damaged copies kept")
            if any(f.startswith("preferences.db.damaged") for f in os.listdir(folder)):
                failures.append(f"round {n}: the database was moved aside")
            paid += len(game.paid)
            failures += [f"round {n}: the order paid at frame {f} was not in the world record"
                         for f, whole in game.paid if not whole]
            if n == kills:
                break
            if game.paid:
                after_payment += 1
            verdict, restored = check_database(folder, game.keys, scratch)
            if verdict != "ok":
                failures.append(f"round {n}: integrity_check says {verdict}")
            if restored in game.frames:
                saved_at = game.frames[restored]
                lost = frame - saved_at
                lost_most = max(lost_most, lost)
                if lost > MOST_FRAMES_LOST:
                    failures.append(f"round {n}: {lost} frames lost (kill after {frame}, saved at {saved_at})")
                failures += [f"round {n}: the order paid at frame {f} was lost" for f, _ in game.paid if f > saved_at]
            else:
                newer += 1  # a frame committed after its last report, before the kill landed
            print(f"round {n}: killed after frame {frame}, {len(game.paid)} orders paid", flush=True)
            for failure in failures[reported:]:
                print("FAIL:", failure, flush=True)
            reported = len(failures)
    print(f"{kills} kills (seed {seed}): {paid} orders paid, {after_payment} kills after a payment in their round, "
          f"at most {lost_most} frames lost, {newer} kills after a commit that was not reported yet")
    if kills > DEFAULT_KILLS and after_payment < LEAST_SHARE_AFTER_PAYMENT * kills:
        failures.append(f"only {after_payment} of {kills} kills came after a payment in their round")
    for failure in failures[reported:]:
        print("FAIL:", failure)
    if not failures:
        shutil.rmtree(scratch)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
