#!/usr/bin/env python3
"""Kills the game with SIGKILL while it saves, and starts two copies at once.

  tools/save_kill_check.py BUILD_RUN_DIR [--kills N] [--pairs N] [--copies K] [--as-user NAME]

BUILD_RUN_DIR holds korvane, korvane_runner and data/. Each kill round starts
either a headless game (which writes save/screen.dat, score.dat and
config.dat at its end) or a bot game of the runner (which also saves a
replay into slot 1), and kills it at a random moment: half of the rounds
as soon as a temporary file of a writer shows in save/ or replay/ (plus a
random few hundred microseconds), half at a random time of the run. After
each kill every file must be whole (its full size, first word 99) and none
may be missing. The next start must remove the temporary files the kills
left. Each pair round starts two (or K) headless games in one folder
together: exactly one may save, the others must say that another copy is
running.
With --as-user the pairs run as that user in a save folder of mode 0300.
Prints the figures; exits 1 when any round broke a file.
"""
import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SIZES = {"save/score.dat": 148, "save/config.dat": 24, "save/screen.dat": 12, "replay/replay_01.dat": 252168}


def make_folder(run_dir, owner=None):
    d = tempfile.mkdtemp(prefix="korvane-kill-")
    os.chmod(d, 0o755)
    for sub in ("save", "replay"):
        os.mkdir(os.path.join(d, sub), 0o755)
    os.symlink(os.path.join(run_dir, "data"), os.path.join(d, "data"))
    if owner is not None:
        for p in (d, os.path.join(d, "save"), os.path.join(d, "replay")):
            os.chown(p, owner[0], owner[1])
    return d


def temporaries(d):
    return [os.path.join(sub, n) for sub in ("save", "replay") for n in os.listdir(os.path.join(d, sub))
            if n.endswith(".tmp")]


def check_files(d):
    """The broken files: missing, of the wrong size, or not starting with 99."""
    broken = []
    for rel, size in SIZES.items():
        p = os.path.join(d, rel)
        try:
            with open(p, "rb") as f:
                data = f.read()
        except FileNotFoundError:
            broken.append(rel + " missing")
            continue
        if len(data) != size or data[:4] != b"\x63\0\0\0":
            broken.append("%s torn (%d bytes)" % (rel, len(data)))
    return broken


def command(run_dir, d, bot):
    if bot:
        return [os.path.join(run_dir, "korvane_runner"), "--dir", d, "--bot", "--bot-slot", "1", "--no-draw",
                "--frames", "200000"]
    return [os.path.join(run_dir, "korvane"), "--headless", "3"]


def kill_rounds(run_dir, rounds):
    d = make_folder(run_dir)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    for bot in (False, True):  # whole files to start from
        subprocess.run(command(run_dir, d, bot), cwd=d, env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
    durations = {}
    for bot in (False, True):
        t = time.monotonic()
        subprocess.run(command(run_dir, d, bot), cwd=d, env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
        durations[bot] = time.monotonic() - t
    torn = missing = in_write = left = 0
    failures = []
    for r in range(rounds):
        bot = r % 2 == 1
        at_tmp = random.random() < 0.5
        p = subprocess.Popen(command(run_dir, d, bot), cwd=d, env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + random.uniform(0, durations[bot] * 1.1)
        while p.poll() is None:
            if at_tmp and temporaries(d):
                time.sleep(random.uniform(0, 0.0005))
                in_write += 1
                break
            if not at_tmp and time.monotonic() >= deadline:
                break
        if p.poll() is None:
            p.send_signal(signal.SIGKILL)
        p.wait()
        left += len(temporaries(d))  # each removed by the next start
        for b in check_files(d):
            failures.append("round %d: %s" % (r, b))
            if "missing" in b:
                missing += 1
            else:
                torn += 1
    before = len(temporaries(d))
    subprocess.run(command(run_dir, d, False), cwd=d, env=env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    after = len(temporaries(d))
    shutil.rmtree(d)
    print("kill -9: %d rounds (%d killed while a temporary file was open), %d torn, %d missing; "
          "temporary files in the folders after each kill, summed over the rounds: %d; "
          "%d after the last kill, %d after the next start" % (rounds, in_write, torn, missing, left, before, after))
    for f in failures[:20]:
        print("  " + f)
    return not failures and after == 0


def pair_rounds(run_dir, rounds, user, copies):
    owner = None
    prefix = []
    if user:
        import pwd
        pw = pwd.getpwnam(user)
        owner = (pw.pw_uid, pw.pw_gid)
        prefix = ["setpriv", "--reuid=%d" % pw.pw_uid, "--regid=%d" % pw.pw_gid, "--clear-groups"]
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", HOME="/nonexistent")
    exactly_one = 0
    for r in range(rounds):
        d = make_folder(run_dir, owner)
        if user:
            os.chmod(os.path.join(d, "save"), 0o300)
        game = prefix + [os.path.join(run_dir, "korvane"), "--headless", "1200"]  # long enough to overlap
        ps = [subprocess.Popen(game, cwd=d, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
              for _ in range(copies)]
        said = [p.communicate()[1].decode(errors="replace") for p in ps]
        refused = sum("another copy" in s for s in said)
        if user:
            os.chmod(os.path.join(d, "save"), 0o755)
        saved = os.path.exists(os.path.join(d, "save/score.dat"))
        if refused == copies - 1 and saved:
            exactly_one += 1
        else:
            print("  round %d: %d of %d said another copy runs; %s" %
                  (r, refused, copies, "saved" if saved else "nothing saved"))
        shutil.rmtree(d)
    print("%d copies together%s: %d rounds, exactly one saved in %d" %
          (copies, " as %s, save/ mode 0300" % user if user else "", rounds, exactly_one))
    return exactly_one == rounds


def main():
    a = argparse.ArgumentParser()
    a.add_argument("run_dir")
    a.add_argument("--kills", type=int, default=200)
    a.add_argument("--pairs", type=int, default=50)
    a.add_argument("--copies", type=int, default=2)
    a.add_argument("--as-user", default="")
    o = a.parse_args()
    run_dir = os.path.abspath(o.run_dir)
    ok = kill_rounds(run_dir, o.kills) if o.kills > 0 else True
    if o.pairs > 0:
        ok = pair_rounds(run_dir, o.pairs, "", o.copies) and ok
        if o.as_user:
            ok = pair_rounds(run_dir, o.pairs, o.as_user, o.copies) and ok
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
