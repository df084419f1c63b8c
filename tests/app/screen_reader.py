# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives the main window through the accessibility bus as a screen reader
would: finds the boxes by their accessible names, types the inputs, presses
Calculate and reads the two results."""
import sys
import time

import pyatspi


def find_app(name, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == name:
                return app
        time.sleep(0.2)
    return None


def find(root, name, roles):
    found = pyatspi.findDescendant(
        root, lambda a: a is not None and a.name == name and a.getRole() in roles)
    if found is None:
        raise SystemExit(f"no accessible named {name!r}")
    return found


def find_value(root, name):
    """The accessible of that name that shows a value (the caption label in
    front of it has the same name but no text of its own)."""
    for acc in pyatspi.findAllDescendants(root, lambda a: a is not None and a.name == name):
        try:
            acc.queryText()
        except NotImplementedError:
            continue
        return acc
    raise SystemExit(f"nothing named {name!r} shows a value")


def shown_text(acc):
    text = acc.queryText()
    return text.getText(0, text.characterCount)


def main():
    app = find_app("quorvane")
    if app is None:
        raise SystemExit("the program did not appear on the accessibility bus")
    boxes = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
    for name, value in (("Diameter", "100"), ("Depth", "10"), ("Segments", "16")):
        box = find(app, name, boxes)
        box.queryEditableText().setTextContents(value)
        if shown_text(box) != value:
            raise SystemExit(f"{name} box reads {shown_text(box)!r}")
    calculate = find(app, "Calculate", (pyatspi.ROLE_PUSH_BUTTON,))
    calculate.queryAction().doAction(0)

    expected = {"Focal Length": "62.50", "Linear Diameter": "102.60"}
    deadline = time.monotonic() + 20
    while True:
        read = {name: shown_text(find_value(app, name)) for name in expected}
        if read == expected:
            break
        if time.monotonic() > deadline:
            raise SystemExit(f"read {read}, expected {expected}")
        time.sleep(0.2)
    print("ok:", read)
    find(app, "Exit", (pyatspi.ROLE_PUSH_BUTTON,)).queryAction().doAction(0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
