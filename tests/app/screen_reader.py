# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives the main window through the accessibility bus as a screen reader
would: finds the boxes by their accessible names, types the inputs, presses
Calculate and reads the two results; then opens both Tools windows and reads
a key figure with its value and a refusal with its reason in each."""
import re
import sys
import time

import pyatspi
from gi.repository import GLib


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


def wait_for(what, probe, seconds=20):
    """probe() until it gives something, or fail naming `what`."""
    deadline = time.monotonic() + seconds
    while True:
        found = probe()
        if found is not None:
            return found
        if time.monotonic() > deadline:
            raise SystemExit(f"no {what}")
        time.sleep(0.2)


def open_tool(app, item, title):
    """Opens a Tools window by its menu item; returns the window."""
    action = find(app, item, (pyatspi.ROLE_MENU_ITEM,)).queryAction()
    # The window is modal: the program answers the action only when the
    # window closes, while it goes on answering every other question.
    pyatspi.setTimeout(1500, 15000)
    try:
        action.doAction(0)
    except GLib.GError:
        pass
    finally:
        pyatspi.setTimeout(25000, 15000)
    return wait_for(f"window {title!r}", lambda: pyatspi.findDescendant(
        app, lambda a: a is not None and a.name == title
        and a.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW)))


def named(root, prefix):
    """The accessible whose name starts with `prefix`, or None."""
    return pyatspi.findDescendant(
        root, lambda a: a is not None and a.name.startswith(prefix))


def type_into(window, name, text):
    box = find(window, name, (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY))
    box.queryEditableText().setTextContents(text)


def close(window):
    find(window, "Close", (pyatspi.ROLE_PUSH_BUTTON,)).queryAction().doAction(0)


def check_build_templates(app):
    """A key figure is read with its value; a refusal with its reason."""
    window = open_tool(app, "Build Templates...", "Build Templates")
    figure = wait_for("petal length", lambda: named(window, "Petal length: "))
    read = figure.name  # the label goes when the figures go
    value = read[len("Petal length: "):]
    if not re.fullmatch(r"\d+\.\d\d mm", value):
        raise SystemExit(f"petal length read as {read!r}")
    type_into(window, "Diameter", "abc")
    refusal = wait_for("refusal", lambda: named(window, "Refusal: "))
    if refusal.name != "Refusal: Please enter a number for the diameter.":
        raise SystemExit(f"refusal read as {refusal.name!r}")
    print("ok:", read, "/", refusal.name)
    close(window)


def check_dish_performance(app):
    window = open_tool(app, "Dish Performance...", "Dish Performance")
    # 2442 MHz: 299792458 / 2442e6 m.
    cell = wait_for("wavelength", lambda: named(window, "Wavelength: "))
    read = cell.name
    if read != "Wavelength: 122.77 mm":
        raise SystemExit(f"wavelength read as {read!r}")
    type_into(window, "Blockage diameter", "-5")
    message = wait_for("budget refusal",
                       lambda: named(window, "Antenna budget message: "))
    if "blockage" not in message.name:
        raise SystemExit(f"budget refusal read as {message.name!r}")
    print("ok:", read, "/", message.name)
    close(window)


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
    for check in (check_build_templates, check_dish_performance):
        check(app)
    find(app, "Exit", (pyatspi.ROLE_PUSH_BUTTON,)).queryAction().doAction(0)
    return 0


if __name__ == "__main__":
    sys.exit(main())
