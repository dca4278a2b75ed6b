#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the accessibility tree of the running game as a screen reader does.

Usage: access_tree.py names [N]    lists the controls, pictures and containers on screen
                                   without a name (exit 1 when there is one) and counts the
                                   named ones (exit 1 when fewer than N, 28 if not given)
       access_tree.py find <name>  exit 0 when a node on screen has that name
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# Roles a child or a screen reader acts on or looks at.
ROLES = {
    Atspi.Role.PUSH_BUTTON, Atspi.Role.CHECK_BOX, Atspi.Role.RADIO_BUTTON,
    Atspi.Role.COMBO_BOX, Atspi.Role.SPIN_BUTTON, Atspi.Role.IMAGE,
    Atspi.Role.TOGGLE_BUTTON, Atspi.Role.MENU_ITEM,
}
# Roles that hold others: named, or left out of the tree when they only lay out.
CONTAINERS = {
    Atspi.Role.PANEL, Atspi.Role.FILLER, Atspi.Role.GROUPING, Atspi.Role.SCROLL_PANE,
}


def app():
    desktop = Atspi.get_desktop(0)
    for _ in range(100):
        for i in range(desktop.get_child_count()):
            a = desktop.get_child_at_index(i)
            if a is not None and (a.get_name() or "").lower().startswith("wagonella"):
                return a
        time.sleep(0.1)
    sys.exit("the game is not in the accessibility tree")


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.get_child_count()):
        yield from walk(node.get_child_at_index(i), depth + 1)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def main():
    what = sys.argv[1]
    nodes = [n for n in walk(app()) if showing(n)]
    if what == "find":
        sys.exit(0 if any(n.get_name() == sys.argv[2] for n in nodes) else 1)
    unnamed, named = [], 0
    for n in nodes:
        if n.get_role() not in ROLES | CONTAINERS:
            continue
        if (n.get_name() or "").strip():
            named += 1
        else:
            parent = n.get_parent()
            unnamed.append(f"{n.get_role_name()} in {parent.get_role_name() if parent else '-'} "
                           f"\"{(parent.get_name() if parent else '') or ''}\" "
                           f"({n.get_child_count()} inside)")
    print(f"{named} controls and pictures named, {len(unnamed)} without a name: {unnamed}")
    least = int(sys.argv[2]) if len(sys.argv) > 2 else 28
    sys.exit(1 if unnamed or named < least else 0)


main()
