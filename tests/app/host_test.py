#!/usr/bin/env python3
"""The desktop host's promises: every option works, and a bad option, an unreadable
settings file, an unwritable data folder, a missing display and a second copy on the
same folder each get one clear line and a non-zero exit.

Usage: host_test.py HEMLINE_BINARY
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BINARY = None
# Generous: a headless frame computes quickly, but CI machines are busy.
TIMEOUT = 120


def run(*args, env=None):
    environment = dict(os.environ, SDL_AUDIODRIVER="dummy")
    environment.update(env or {})
    return subprocess.run([BINARY, *args], capture_output=True, text=True, timeout=TIMEOUT, env=environment)


class HostTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.data = Path(self.folder.name) / "data"

    def tearDown(self):
        self.folder.cleanup()

    def assert_one_clear_line(self, result, words):
        self.assertNotEqual(result.returncode, 0)
        lines = [line for line in result.stderr.splitlines() if line.startswith("hemline: ")]
        self.assertEqual(len(lines), 1, result.stderr)
        self.assertIn(words, lines[0])

    def test_headless_run_writes_its_screenshot_and_its_data(self):
        shot = Path(self.folder.name) / "shot.png"
        result = run("--headless", "--frames", "3", "--size", "320x200", "--seed", "7",
                     "--screenshot", str(shot), "--data-dir", str(self.data))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(shot.read_bytes()[:8], b"\x89PNG\r\n\x1a\n")
        self.assertTrue((self.data / "preferences.db").is_file())
        self.assertTrue((self.data / "masterdata_0.fo").is_file())

    def test_settings_file_is_laid_over_the_defaults(self):
        settings = Path(self.folder.name) / "settings.json"
        settings.write_text(json.dumps({"remoteConfigUrl": ""}))
        result = run("--headless", "--frames", "2", "--settings", str(settings), "--data-dir", str(self.data))
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_refusals_each_get_one_clear_line(self):
        self.assert_one_clear_line(run("--no-such-option"), "--no-such-option")
        self.assert_one_clear_line(run("--size", "big"), "--size")
        broken = Path(self.folder.name) / "broken.json"
        broken.write_text("{ not json")
        self.assert_one_clear_line(run("--headless", "--settings", str(broken), "--data-dir", str(self.data)),
                                   "settings")
        self.assert_one_clear_line(run("--headless", "--settings", str(broken) + ".missing",
                                       "--data-dir", str(self.data)), "cannot be read")
        blocker = Path(self.folder.name) / "file"
        blocker.write_text("a file, not a folder")
        self.assert_one_clear_line(run("--headless", "--data-dir", str(blocker / "data")), "data folder")
        no_display = {"DISPLAY": "", "WAYLAND_DISPLAY": ""}
        self.assert_one_clear_line(run("--data-dir", str(self.data), env=no_display), "no display")

    def test_a_second_copy_on_the_same_folder_is_refused(self):
        first = subprocess.Popen([BINARY, "--headless", "--frames", "1000000000", "--data-dir", str(self.data)],
                                 stderr=subprocess.PIPE, text=True, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
        try:
            deadline = time.monotonic() + TIMEOUT
            while not (self.data / "masterdata_0.fo").exists() and time.monotonic() < deadline:
                time.sleep(0.1)
            second = run("--headless", "--frames", "2", "--data-dir", str(self.data))
            self.assert_one_clear_line(second, "already running")
        finally:
            first.terminate()
            self.assertEqual(first.wait(timeout=TIMEOUT), 0, "SIGTERM quits in good order")

    def test_a_broken_catalogue_stops_the_start_naming_each_file_and_key(self):
        # The host reads the assets beside its binary first: a copy of both, the catalogue broken.
        home = Path(self.folder.name) / "game"
        shutil.copytree(Path(BINARY).resolve().parents[2] / "assets", home / "assets")
        shutil.copy2(BINARY, home / "hemline")
        products = home / "assets" / "catalogue" / "products.json"
        text = products.read_text()
        products.write_text(text.replace('"packageSize": 12,', "", 1).replace('"boxtshirt12"', '"boxtshirt13"', 1))
        result = subprocess.run([str(home / "hemline"), "--headless", "--frames", "2", "--data-dir", str(self.data)],
                                capture_output=True, text=True, timeout=TIMEOUT, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
        self.assertNotEqual(result.returncode, 0)
        lines = [line for line in result.stderr.splitlines() if line.startswith("hemline: ")]
        self.assertIn("products.json: assets.CloudcottonTee.packageSize: missing", "\n".join(lines))
        self.assertIn('products.json: assets.CloudcottonTee.boxData.boxSO: no BoxSO named "boxtshirt13"', "\n".join(lines))


if __name__ == "__main__":
    BINARY = sys.argv.pop(1)
    unittest.main()
