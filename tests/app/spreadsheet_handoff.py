# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Opens the points of 48/12/16 in the spreadsheet application, as a user
would: types the inputs through the accessibility bus, presses Calculate,
chooses File > Open Data in Microsoft Excel, and waits for a LibreOffice
Calc window showing a new, unsaved document. The program is then closed
(Calc must stay), and Calc is ended by its process id.

Usage: spreadsheet_handoff.py PROGRAM_PID HANDOFF_FOLDER PID_LOG"""
import os
import re
import signal
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screen_reader import find, find_app, shown_text  # noqa: E402

CALC_SECONDS = 120
TITLE = re.compile(r"^Untitled \d+ - LibreOffice Calc$")


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    return True


def wait_until(done, seconds):
    deadline = time.monotonic() + seconds
    while not done():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.2)
    return True


def calc_windows():
    found = subprocess.run(["xdotool", "search", "--name", "LibreOffice Calc"],
                           capture_output=True, text=True, check=False)
    titles = {}
    for window in found.stdout.split():
        name = subprocess.run(["xdotool", "getwindowname", window],
                              capture_output=True, text=True, check=False)
        titles[window] = name.stdout.strip()
    return titles


def boxes_shown(app):
    """The texts of the message boxes the program shows (none is expected)."""
    texts = []
    for box in pyatspi.findAllDescendants(
            app, lambda a: a is not None and a.getRole() in (pyatspi.ROLE_ALERT,
                                                              pyatspi.ROLE_DIALOG)):
        labels = pyatspi.findAllDescendants(
            box, lambda a: a is not None and a.getRole() == pyatspi.ROLE_LABEL)
        texts.append(" / ".join(label.name for label in labels if label.name))
    return texts


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    index = next((i for i, n in enumerate(names) if n in ("press", "click", "trigger")), 0)
    try:
        action.doAction(index)
    except Exception as error:  # a box opened by the command holds the reply back
        print("action reply:", error)


def parent_of(pid):
    with open(f"/proc/{pid}/stat", encoding="ascii") as stat:
        return int(stat.read().rsplit(")", 1)[1].split()[1])


def end_process(pid):
    if not alive(pid):
        return
    os.kill(pid, signal.SIGTERM)
    if not wait_until(lambda: not alive(pid), 30):
        os.kill(pid, signal.SIGKILL)
        wait_until(lambda: not alive(pid), 10)


def main():
    program_pid = int(sys.argv[1])
    folder = sys.argv[2]
    pid_log = sys.argv[3]

    app = find_app("quorvane")
    if app is None:
        raise SystemExit("the program did not appear on the accessibility bus")
    for name, value in (("Diameter", "48"), ("Depth", "12"), ("Segments", "16")):
        box = find(app, name, (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY))
        box.queryEditableText().setTextContents(value)
        if shown_text(box) != value:
            raise SystemExit(f"{name} box reads {shown_text(box)!r}")
    press(find(app, "Calculate", (pyatspi.ROLE_PUSH_BUTTON,)))

    command = find(app, "Open Data in Microsoft Excel", (pyatspi.ROLE_MENU_ITEM,))
    if not wait_until(lambda: command.getState().contains(pyatspi.STATE_ENABLED), 20):
        raise SystemExit("Open Data in Microsoft Excel stayed disabled after Calculate")
    if calc_windows():
        raise SystemExit(f"a Calc window was there before the command: {calc_windows()}")
    press(command)

    shown = {}

    def calc_appeared():
        shown.update(calc_windows())
        boxes = boxes_shown(app)
        if boxes:
            raise SystemExit(f"the program showed a box instead: {boxes}")
        return any(TITLE.match(title) for title in shown.values())

    if not wait_until(calc_appeared, CALC_SECONDS):
        raise SystemExit(f"no Calc window with a new document within {CALC_SECONDS} s: {shown}")
    window, title = next((w, t) for w, t in shown.items() if TITLE.match(t))
    calc_pid = int(subprocess.run(["xdotool", "getwindowpid", window], capture_output=True,
                                  text=True, check=True).stdout)
    launcher_pid = parent_of(calc_pid)
    with open(pid_log, "w", encoding="ascii") as log:
        log.write(f"{calc_pid} {launcher_pid}\n")
    print(f"ok: window {window} {title!r}, process {calc_pid}")

    workbooks = [f for f in os.listdir(folder) if f.endswith(".xlsx")]
    if len(workbooks) != 1:
        raise SystemExit(f"hand-off folder holds {os.listdir(folder)}")

    # Closing the program leaves Calc and its document to the user.
    press(find(app, "Exit", (pyatspi.ROLE_PUSH_BUTTON,)))
    if not wait_until(lambda: not alive(program_pid), 30):
        raise SystemExit("the program did not close")
    time.sleep(1)
    if window not in calc_windows() or not alive(calc_pid):
        raise SystemExit("closing the program ended Calc")

    end_process(calc_pid)
    if launcher_pid > 1:  # its launcher ends with it (or is ended here)
        end_process(launcher_pid)
    if alive(calc_pid):
        raise SystemExit(f"Calc ({calc_pid}) did not end")
    return 0


if __name__ == "__main__":
    sys.exit(main())
