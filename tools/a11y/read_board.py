#!/usr/bin/python3
"""Reads the running game's board as a screen reader sees it over AT-SPI, then sends keys and
prints what assistive technologies were told: focus changes and the board's notifications.

    read_board.py [KEY...]      (KEY as xdotool names it: Right, Down, Return, Home, ...)

Run by scripts/accessibility.sh, inside its D-Bus session and X display."""
import subprocess
import sys
import threading
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

APP = "vesksol"
EVENTS = ("object:state-changed:focused", "object:state-changed:showing")


def find_app():
    for _ in range(100):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == APP:
                return app
        time.sleep(0.1)
    return None


def find_board(obj):
    # The board: the pane whose children are the thirteen piles and the status.
    if obj.get_role() == Atspi.Role.PANEL and obj.get_child_count() == 14:
        return obj
    for i in range(obj.get_child_count()):
        found = find_board(obj.get_child_at_index(i))
        if found is not None:
            return found
    return None


def describe(obj):
    states = obj.get_state_set()
    marks = [s for s in ("focused", "showing") if states.contains(getattr(Atspi.StateType, s.upper()))]
    box = obj.get_extents(Atspi.CoordType.SCREEN)
    return f"[{obj.get_role_name()}] {obj.get_name()!r} {box.width}x{box.height}+{box.x}+{box.y}" + (
        f" ({', '.join(marks)})" if marks else "")


def dump(obj, depth=0):
    print("  " * depth + describe(obj))
    for i in range(obj.get_child_count()):
        dump(obj.get_child_at_index(i), depth + 1)


def main(keys):
    app = find_app()
    if app is None:
        print(f"no application named {APP} on the accessibility bus")
        return 1
    board = find_board(app)
    if board is None:
        print("no board found")
        return 1
    print("== the board")
    dump(board)

    told = []

    def on_event(event):
        if event.type.endswith("showing") and event.source.get_role() != Atspi.Role.NOTIFICATION:
            return
        if event.detail1:
            told.append(f"{event.type.split(':')[-1]}: {describe(event.source)}")

    listener = Atspi.EventListener.new(on_event)
    for name in EVENTS:
        listener.register(name)
    loop = GLib.MainLoop()

    def send():
        for key in keys:
            subprocess.run(["xdotool", "key", key], check=False)
            time.sleep(0.4)
        GLib.timeout_add(500, loop.quit)

    GLib.timeout_add(300, lambda: threading.Thread(target=send).start() and False)
    loop.run()
    print("== told while the keys " + " ".join(keys) + " were pressed")
    for line in told:
        print(line)
    print("== the accessible focus now")
    for i in range(board.get_child_count()):
        pile = board.get_child_at_index(i)
        for item in [pile] + [pile.get_child_at_index(k) for k in range(pile.get_child_count())]:
            if item.get_state_set().contains(Atspi.StateType.FOCUSED):
                print(describe(item), "in", repr(pile.get_name()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
