#!/usr/bin/env python3
"""Runs tools/check-includes over the fixture tree beside this file.

Every line of the fixture that the check must report ends in a `// bad:` comment,
so the fixture itself lists what is expected.
"""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
CHECK = HERE.parent.parent / "tools" / "check-includes"
FIXTURE = HERE / "includes" / "src"
MARK = "// bad:"


def run_check(src):
    return subprocess.run([sys.executable, str(CHECK), str(src)], capture_output=True, text=True, check=False)


def marked_lines(src):
    """The 'src/…:line' places of the fixture marked as bad."""
    places = set()
    for path in sorted(src.rglob("*")):
        if path.is_file():
            for number, line in enumerate(path.read_text().splitlines(), start=1):
                if MARK in line:
                    places.add(f"{path.relative_to(src.parent)}:{number}")
    return places


class CheckIncludesTest(unittest.TestCase):
    def test_reports_exactly_the_marked_lines(self):
        result = run_check(FIXTURE)
        self.assertEqual(result.returncode, 1, result.stderr)
        reported = {":".join(line.split(":")[:2]) for line in result.stdout.splitlines()}
        self.assertEqual(reported, marked_lines(FIXTURE))

    def test_names_the_layers_and_the_library(self):
        out = run_check(FIXTURE).stdout
        self.assertIn("src/game/store/Store.h:6: game may not include orvane (orvane/core/Screen.h)", out)
        self.assertIn("src/engine/ui/Widget.h:2: engine/ui may not include engine/physics", out)
        self.assertIn("src/engine/physics/Body.h:2: Bullet header btBulletDynamicsCommon.h included from a header", out)

    def test_passes_once_the_bad_lines_are_gone(self):
        with tempfile.TemporaryDirectory() as tmp:
            src = Path(tmp) / "src"
            shutil.copytree(FIXTURE, src)
            for path in src.rglob("*"):
                if path.is_file():
                    kept = [line for line in path.read_text().splitlines() if MARK not in line]
                    path.write_text("\n".join(kept) + "\n")
            result = run_check(src)
            self.assertEqual(result.returncode, 0, result.stdout)

    def test_refuses_a_missing_folder(self):
        self.assertEqual(run_check(FIXTURE / "missing").returncode, 2)


if __name__ == "__main__":
    unittest.main()
