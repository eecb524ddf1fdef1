"""Holds the driver to what outside scripts rely on. Its path is the first argument."""

import json
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

DRIVER = sys.argv.pop(1)


class DriverTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def run_driver(self, commands, *options, data="data"):
        command = [DRIVER, "--data", self.folder / data, *options]
        return subprocess.run(command, input="\n".join(commands), capture_output=True, text=True)

    def answers(self, commands, *options, data="data"):
        result = self.run_driver(commands, *options, data=data)
        self.assertEqual(result.returncode, 0, result.stderr)
        return [json.loads(line) for line in result.stdout.splitlines()]

    def test_a_bad_command_is_refused_and_the_game_goes_on_until_quit(self):
        bad = ["dance", "wait", "wait -1", "wait nan", "wait 1 2", "release", "type 你好", "shot /no/such/folder.png"]
        answers = self.answers([*bad, "wait 0.1", "quit", "wait 1"])
        self.assertEqual([answer["ok"] for answer in answers], [False] * len(bad) + [True, True])
        self.assertTrue(all(answer["error"] for answer in answers[: len(bad)]))

    def test_a_bad_option_ends_it_with_the_reason(self):
        for option, value in [("--size", "0x9"), ("--insets", "9"), ("--insets", "600,600"), ("--clock", "noon"), ("--set", "nothing=1"), ("--state", "none.json")]:
            with self.subTest(option):
                result = self.run_driver(["wait 1"], option, value)
                self.assertEqual((result.returncode, result.stdout), (1, ""))
                self.assertTrue(result.stderr)

    def test_points_count_from_the_top_left(self):
        _, screen = self.answers(["wait 1.5", "ui"], "--size", "600x800")
        rects = {widget["path"].rpartition("/")[2]: widget["rect"] for widget in screen["widgets"]}
        self.assertLess(rects["Island"][1], rects["Motto"][1])
        self.assertAlmostEqual(rects["Motto"][0] + rects["Motto"][2] / 2, 300, delta=1)

    def test_insets_keep_the_interface_off_the_edges(self):
        def portrait(*options):
            _, screen = self.answers(["wait 7", "ui"], *options, data="-".join(options) or "plain")
            return next(w["rect"] for w in screen["widgets"] if w["path"].endswith("Safe/Player/Portrait"))

        plain, inset = portrait(), portrait("--insets", "100,50")
        self.assertLess(plain[1], 100)
        self.assertAlmostEqual(inset[1], plain[1] + 100, delta=1)

    def test_a_given_state_and_the_shortcuts_show_in_the_state(self):
        given = self.folder / "state.json"
        given.write_text(json.dumps({"GameResources": {"allResources": {"0": 77}}}))
        commands = ["wait 6", "enter 2 -2", "wait 2", "place 3 -40", "enter 9 9", "state"]
        *_, nowhere, state = self.answers(commands, "--state", given)
        self.assertFalse(nowhere["ok"])
        self.assertEqual(state["save"]["GameResources"]["allResources"]["0"], 77)
        self.assertEqual(state["save"]["LastStayIsland"], [2, 0, -2])
        self.assertAlmostEqual(state["robot"]["position"][2], -40, delta=0.5)

    def test_the_same_seed_and_commands_give_the_same_game(self):
        def play(name):
            picture = self.folder / f"{name}.png"
            *_, state = self.answers(["wait 6", f"shot {picture}", "state"], "--seed", "7", data=name)
            return state, picture.read_bytes()

        self.assertEqual(play("first"), play("second"))

    def test_quits_cleanly_on_sigterm_while_it_waits_for_a_command(self):
        command = [DRIVER, "--data", self.folder]
        with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, bufsize=0) as driver:
            driver.stdin.write(b"wait 1\n")
            driver.stdout.readline()
            driver.send_signal(signal.SIGTERM)
            self.assertEqual(driver.wait(60), 0)


if __name__ == "__main__":
    unittest.main()
