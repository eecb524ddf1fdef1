"""Runs the player's program in a real window, on an X server of its own. Its path is the first argument."""

import os
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

GAME = sys.argv.pop(1)
PATIENCE_SECONDS = 120


def wait_for(what, look):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (found := look()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.1)
    return found


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        server = self.spawn(
            ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1000x1100x24", "-fbdir", self.folder],
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
        )
        self.environment = {
            name: value for name, value in os.environ.items() if not name.startswith(("WAYLAND", "SDL"))
        }
        self.environment.update(DISPLAY=":" + server.stdout.readline().strip(), XDG_DATA_HOME=str(self.folder))

    def spawn(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *words], env=self.environment, capture_output=True, text=True).stdout

    def open_game(self):
        game = self.spawn([GAME], env=self.environment)

        def find_window():
            self.assertIsNone(game.poll(), "the game ended by itself")
            return self.xdotool("search", "--onlyvisible", "--name", "Velmarin").strip()

        return game, wait_for("the window", find_window)

    def colours_in(self, left, top, right, bottom):
        """How many colours that part of the screen shows. The server keeps its screen in an XWD file."""
        dump = (self.folder / "Xvfb_screen0").read_bytes()
        header = struct.unpack(">25I", dump[:100])
        start, row = header[0] + 12 * header[19], header[12]
        offsets = (start + y * row + x * 4 for y in range(top, bottom, 4) for x in range(left, right, 4))
        return len({dump[offset : offset + 3] for offset in offsets})

    def test_draws_in_a_portrait_window_follows_a_resize_and_quits_on_sigterm(self):
        game, window = self.open_game()
        self.assertIn("540x960", self.xdotool("getwindowgeometry", window))
        wait_for("a picture", lambda: self.colours_in(0, 0, 1000, 1100) > 200)

        self.xdotool("windowmove", window, "0", "0", "windowsize", window, "900", "700")
        wait_for("a picture in the new part of the window", lambda: self.colours_in(800, 0, 900, 700) > 10)

        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)

    def test_reaches_the_main_scene_and_saves_on_sigint(self):
        game, _ = self.open_game()
        save = self.folder / "Velmarin" / "GameData.ovk"
        wait_for("the first save", save.exists)
        time.sleep(1)
        before = save.read_bytes()
        game.send_signal(signal.SIGINT)
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)
        self.assertNotEqual(save.read_bytes(), before)

    def test_says_in_one_line_what_the_machine_lacks(self):
        for lack, change in [("display", {"DISPLAY": ""}), ("OpenGL ES 3", {"MESA_GLES_VERSION_OVERRIDE": "2.0"})]:
            with self.subTest(lack):
                result = subprocess.run(
                    [GAME], env=self.environment | change, capture_output=True, text=True, timeout=PATIENCE_SECONDS
                )
                self.assertEqual(result.returncode, 1)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertIn(lack, result.stderr)


if __name__ == "__main__":
    unittest.main()
