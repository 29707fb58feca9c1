# Reads the game's accessible tree as a screen reader does, over the desktop's accessibility
# bus, and drives the game by keys and through the accessibility actions.
# Usage: accessible_tree.py <velmo's process id>; the caller started the buses and the game.
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

pid = int(sys.argv[1])
events = []


def fail(message):
    sys.exit(f"FAIL: {message}")


def pump(seconds):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, find, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        pump(0.1)
    fail(f"waited in vain for {what}")


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def walk(node):
    yield node
    for child in children(node):
        if child is not None:
            yield from walk(child)


def game():
    for app in children(pyatspi.Registry.getDesktop(0)):
        try:
            if app and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def named(role, name):
    def find():
        app = game()
        if not app:
            return None
        for node in walk(app):
            if node.getRole() == role and node.name == name:
                return node
        return None
    return wait_for(f"a {role} named {name!r}", find)


def record(event):
    said = event.source.description if event.type.endswith("description") else ""
    events.append((event.type, event.source.name if event.source else "", event.detail1, said))


pyatspi.Registry.registerEventListener(record, "object:state-changed:focused")
pyatspi.Registry.registerEventListener(record, "object:property-change:accessible-description")

board = named(pyatspi.ROLE_TABLE, "Board")
table = board.queryTable()
if (table.nRows, table.nColumns, board.childCount) != (9, 9, 81):
    fail(f"the board is {table.nRows} by {table.nColumns} with {board.childCount} cells")
expected = {
    (4, 0): "Row 5, column 1: yellow ball with a diamond",
    (4, 2): "Row 5, column 3: bluish green ball with a square",
    (7, 0): "Row 8, column 1: orange ball with a circle",
    (0, 0): "Row 1, column 1: empty",
}
for (row, col), name in expected.items():
    cell = table.getAccessibleAt(row, col)
    if cell.name != name:
        fail(f"cell ({row}, {col}) reads {cell.name!r}, not {name!r}")
names = [c.name for c in children(board)]
if sum(n.endswith(": empty") for n in names) != 77:
    fail(f"not 77 empty cells: {names}")

score = named(pyatspi.ROLE_LABEL, "Score")
if score.queryValue().currentValue != 5:
    fail(f"the score reads {score.queryValue().currentValue}")
best = named(pyatspi.ROLE_LABEL, "Best shot")
if best.queryValue().currentValue != 3:
    fail(f"the best shot reads {best.queryValue().currentValue}")
coming = named(pyatspi.ROLE_LIST, "Coming balls")
balls = [c.name for c in children(coming)]
if balls != ["sky blue ball with a triangle"] * 3:
    fail(f"the coming balls read {balls}")
print("the tree: 81 cells, the score, the best shot, the coming balls")

window = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                         "--name", "^Velmo$"], capture_output=True, text=True).stdout.split()[0]


def key(name):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
    subprocess.run(["xdotool", "key", "--window", window, name], check=True)


def focused_cell():
    for cell in children(board):
        if cell.getState().contains(pyatspi.STATE_FOCUSED):
            return cell.name
    return None


key("Right")  # the first arrow shows the cursor where it stands
wait_for("the cursor's cell focused",
         lambda: focused_cell() == "Row 5, column 5: bluish green ball with a square")
key("Right")
wait_for("the focus one cell on", lambda: focused_cell() == "Row 5, column 6: empty")
pump(0.5)
focus = [e for e in events if e[0] == "object:state-changed:focused" and e[2] == 1]
if [e[1] for e in focus][-2:] != ["Row 5, column 5: bluish green ball with a square",
                                  "Row 5, column 6: empty"]:
    fail(f"focus events: {focus}")
print("the cursor's moves: focus events on", [e[1] for e in focus][-2:])

said = lambda: [e[3] for e in events if e[0].endswith("accessible-description")]
# The yellow ball over both green ones by keys alone: the turn's result is said with its points.
for name in ["Left"] * 5 + ["space"] + ["Right"] * 5 + ["space"]:
    key(name)
    pump(0.05)
wait_for("the jump announced",
         lambda: any(s.startswith("Jumped 2 balls to row 5, column 6: 3 points") for s in said()))
wait_for("the score after the jump", lambda: score.queryValue().currentValue == 8)
print("a jump by keys, announced:", said()[-1].replace("\n", " / "))

start = named(pyatspi.ROLE_PUSH_BUTTON, "Start")
action = start.queryAction()
if action.getName(0) != "Press":
    fail(f"Start's action is {action.getName(0)!r}")
action.doAction(0)


# A game in progress asks first; its box is answered through its own accessible button.
def answered():
    app = game()
    for node in walk(app) if app else []:
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name in ("Yes", "&Yes"):
            node.queryAction().doAction(0)
            return True
    return score.queryValue().currentValue == 0


wait_for("the question answered or the new game", answered)
wait_for("a new game's score", lambda: score.queryValue().currentValue == 0)
status = named(pyatspi.ROLE_LABEL, "Status")
wait_for("the new game announced", lambda: any(s.startswith("New game\nNew balls: ") for s in said()))
wait_for("a new board", lambda: sum(not c.name.endswith(": empty") for c in children(board)) != 4)
print("Start through its action: a new game, announced:", said()[-1].replace("\n", " / "))
