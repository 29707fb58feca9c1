# Reads the game's accessible tree as a screen reader does, over the desktop's accessibility
# bus, and drives the game by keys and through the accessibility actions.
# Usage: accessible_tree.py <velmo's process id> english <transcript file>
#        accessible_tree.py <velmo's process id> german
#   english: the kept game's board, score and coming balls, each part where the picture shows
#            it, the cursor's focus, a jump by keys heard on the status line, Start pressed
#            through its action; then that new game played by keys alone from what the reader
#            says, to its end, and the best players' tables read; the first five turns go to
#            the transcript;
#   german:  the kept game's board in German words, each part where the picture shows it.
# The caller started the buses and the game.
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

pid, mode = int(sys.argv[1]), sys.argv[2]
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


def find(role, name=None, within=None):
    app = within or game()
    for node in walk(app) if app else []:
        try:
            if node.getRole() == role and (name is None or node.name == name):
                return node
        except Exception:
            pass
    return None


def named(role, name, seconds=20):
    return wait_for(f"a {role} named {name!r}", lambda: find(role, name), seconds)


def record(event):
    said = event.any_data if event.type.startswith("object:text-changed:insert") else ""
    try:
        role = event.source.getRole()
        name = event.source.name
    except Exception:
        role, name = None, ""
    events.append((event.type, name, event.detail1, said, role))


pyatspi.Registry.registerEventListener(record, "object:state-changed:focused")
pyatspi.Registry.registerEventListener(record, "object:text-changed:insert")


def said():
    """What the status line said, in order."""
    return [e[3] for e in events if e[0].startswith("object:text-changed:insert")
            and e[4] == pyatspi.ROLE_STATUS_BAR]


def heard(line_start, texts=None):
    """Whether a line of what the status line said begins so."""
    return any(line.startswith(line_start) for text in (said() if texts is None else texts)
               for line in text.split("\n"))


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


WORDS = {
    "kept": {
        "board": "Board", "score": "Score", "best": "Best shot", "coming": "Coming balls",
        "start": "Start", "exit": "Exit", "status": "Status",
        "cells": {(4, 0): "Row 5, column 1: yellow ball with a diamond",
                  (4, 2): "Row 5, column 3: bluish green ball with a square",
                  (7, 0): "Row 8, column 1: orange ball with a circle",
                  (0, 0): "Row 1, column 1: empty"},
        "empty": ": empty", "ball": "sky blue ball with a triangle",
    },
    "german": {
        "board": "Spielfeld", "score": "Punktestand", "best": "Bester Zug",
        "coming": "Kommende Kugeln", "start": "Start", "exit": "Beenden", "status": "Status",
        "cells": {(4, 0): "Zeile 5, Spalte 1: gelbe Kugel mit einer Raute",
                  (4, 2): "Zeile 5, Spalte 3: blaugrüne Kugel mit einem Quadrat",
                  (7, 0): "Zeile 8, Spalte 1: orange Kugel mit einem Kreis",
                  (0, 0): "Zeile 1, Spalte 1: leer"},
        "empty": ": leer", "ball": "himmelblaue Kugel mit einem Dreieck",
    },
}


def window_named(title):
    ids = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                          "--name", f"^{re.escape(title)}$"], capture_output=True,
                         text=True).stdout.split()
    return ids[0] if ids else None


def window_id():
    return window_named("Velmo")


def screen_pixels():
    """The whole screen as (width, height, RGB bytes), in the X server's own pixels."""
    ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], capture_output=True,
                         check=True).stdout
    m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
    return int(m.group(1)), int(m.group(2)), ppm[m.end():]


def check_the_picture(words):
    """Each part's rectangle lies where the picture draws it, in the window's coordinates, and
    on the screen's pixels the cells with balls show them."""
    board = named(pyatspi.ROLE_TABLE, words["board"])
    picture = board.parent
    px, py, pw, ph = extents(picture)
    if (pw, ph) != (382, 430):
        fail(f"the picture is {pw} by {ph}")

    def at(node, expected, what):
        x, y, w, h = extents(node)
        if (x - px, y - py, w, h) != expected:
            fail(f"{what} lies at {(x - px, y - py, w, h)} of the picture, not {expected}")

    at(board, (11, 34, 360, 360), "the board")
    table = board.queryTable()
    for row, col in [(0, 0), (4, 2), (8, 8)]:
        at(table.getAccessibleAt(row, col), (11 + 40 * col, 34 + 40 * row, 40, 40),
           f"cell ({row}, {col})")
    at(named(pyatspi.ROLE_LABEL, words["score"]), (17, 6, 80, 21), "the score")
    at(named(pyatspi.ROLE_LABEL, words["best"]), (285, 6, 80, 21), "the best shot")
    coming = named(pyatspi.ROLE_LIST, words["coming"])
    at(coming, (121, 7, 139, 19), "the coming balls")
    at(coming.getChildAtIndex(1), (141, 7, 19, 19), "the second coming ball")
    at(named(pyatspi.ROLE_PUSH_BUTTON, words["start"]), (9, 400, 72, 25), "Start")
    at(named(pyatspi.ROLE_PUSH_BUTTON, words["exit"]), (301, 400, 72, 25), "Exit")
    # The screen's pixels: the reader's rectangles grown by the window's scale land on the
    # balls the cells name and on the empty cells' ground.
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window_id()],
                              capture_output=True, text=True).stdout
    width = int(re.search(r"WIDTH=(\d+)", geometry).group(1))
    window = extents(picture.parent)
    scale = width / window[2]
    sw, sh, rgb = screen_pixels()

    def colour(node):
        """The mean of the middle half of the node's rectangle on the screen."""
        x, y, w, h = (int(v * scale) for v in extents(node))
        sums, count = [0, 0, 0], 0
        for py_ in range(y + h // 4, y + 3 * h // 4):
            for px_ in range(x + w // 4, x + 3 * w // 4):
                i = 3 * (py_ * sw + px_)
                for k in range(3):
                    sums[k] += rgb[i + k]
                count += 1
        return tuple(v // count for v in sums)

    yellow, orange, ground = (colour(table.getAccessibleAt(r, c)) for r, c in
                              [(4, 0), (7, 0), (0, 0)])
    if not (yellow[0] > 150 and yellow[1] > 150 and yellow[2] < 150):
        fail(f"the yellow ball's cell shows {yellow} at scale {scale}")
    if not (orange[0] > 150 and 100 < orange[1] < 200 and orange[2] < 100):
        fail(f"the orange ball's cell shows {orange} at scale {scale}")
    if ground in (yellow, orange):
        fail(f"the empty cell shows a ball's colour {ground}")
    print(f"each part where the picture shows it, at scale {scale:g}")
    return board


def check_the_kept_game(words):
    board = named(pyatspi.ROLE_TABLE, words["board"])
    table = board.queryTable()
    if (table.nRows, table.nColumns, board.childCount) != (9, 9, 81):
        fail(f"the board is {table.nRows} by {table.nColumns} with {board.childCount} cells")
    for (row, col), name in words["cells"].items():
        cell = table.getAccessibleAt(row, col)
        if cell.name != name:
            fail(f"cell ({row}, {col}) reads {cell.name!r}, not {name!r}")
    names = [c.name for c in children(board)]
    if sum(n.endswith(words["empty"]) for n in names) != 77:
        fail(f"not 77 empty cells: {names}")
    score = named(pyatspi.ROLE_LABEL, words["score"])
    if score.queryValue().currentValue != 5:
        fail(f"the score reads {score.queryValue().currentValue}")
    best = named(pyatspi.ROLE_LABEL, words["best"])
    if best.queryValue().currentValue != 3:
        fail(f"the best shot reads {best.queryValue().currentValue}")
    balls = [c.name for c in children(named(pyatspi.ROLE_LIST, words["coming"]))]
    if balls != [words["ball"]] * 3:
        fail(f"the coming balls read {balls}")
    named(pyatspi.ROLE_STATUS_BAR, words["status"])
    print("the tree: 81 cells, the score, the best shot, the coming balls, the status line")
    return board, score


def key(*names):
    window = window_id()
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
    subprocess.run(["xdotool", "key", "--window", window, *names], check=True)


def focused_cell(board):
    for cell in children(board):
        if cell.getState().contains(pyatspi.STATE_FOCUSED):
            return cell.name
    return None


def kept_game():
    words = WORDS["kept"]
    board, score = check_the_kept_game(words)
    check_the_picture(words)
    key("Right")  # the first arrow shows the cursor where it stands
    wait_for("the cursor's cell focused",
             lambda: focused_cell(board) == "Row 5, column 5: bluish green ball with a square")
    key("Right")
    wait_for("the focus one cell on", lambda: focused_cell(board) == "Row 5, column 6: empty")
    pump(0.5)
    focus = [e[1] for e in events if e[0] == "object:state-changed:focused" and e[2] == 1]
    if focus[-2:] != ["Row 5, column 5: bluish green ball with a square",
                      "Row 5, column 6: empty"]:
        fail(f"focus events: {focus}")
    print("the cursor's moves: focus events on", focus[-2:])

    # The yellow ball over both green ones by keys alone: the status line says the turn's
    # result with its points.
    key(*["Left"] * 5, "space", *["Right"] * 5, "space")
    wait_for("the jump announced",
             lambda: any(s.startswith("Jumped 2 balls to row 5, column 6: 3 points")
                         for s in said()))
    wait_for("the score after the jump", lambda: score.queryValue().currentValue == 8)
    print("a jump by keys, heard on the status line:", said()[-1].replace("\n", " / "))

    start = named(pyatspi.ROLE_PUSH_BUTTON, "Start")
    action = start.queryAction()
    if action.getName(0) != "Press":
        fail(f"Start's action is {action.getName(0)!r}")
    action.doAction(0)

    # A game in progress asks first; its box is answered through its own accessible button.
    def answered():
        yes = find(pyatspi.ROLE_PUSH_BUTTON, "Yes") or find(pyatspi.ROLE_PUSH_BUTTON, "&Yes")
        if yes:
            yes.queryAction().doAction(0)
            return True
        return score.queryValue().currentValue == 0

    wait_for("the question answered or the new game", answered)
    wait_for("a new game's score", lambda: score.queryValue().currentValue == 0)
    wait_for("the new game announced",
             lambda: any(s.startswith("New game\nNew balls: ") for s in said()))
    wait_for("a new board",
             lambda: sum(not c.name.endswith(": empty") for c in children(board)) != 4)
    print("Start through its action: a new game, heard:", said()[-1].replace("\n", " / "))


def german():
    words = WORDS["german"]
    check_the_kept_game(words)
    check_the_picture(words)


# A whole game by keys, as a player who hears the board plays it: the board from the cells'
# names, the cursor from the focus, each turn's result from the status line.
CELL = re.compile(r"^Row (\d), column (\d): (.*)$")


def read_board(board):
    cells = {}
    for cell in children(board):
        m = CELL.match(cell.name)
        if not m:
            fail(f"a cell reads {cell.name!r}")
        what = m.group(3).split(", ")[0]
        cells[(int(m.group(1)) - 1, int(m.group(2)) - 1)] = None if what == "empty" else what
    return cells


def jump_on(cells):
    """The longest straight jump over two or more single balls of one colour, or None."""
    best = None
    for (row, col), ball in cells.items():
        if ball is None:
            continue
        for dr, dc in [(0, 1), (0, -1), (1, 0), (-1, 0)]:
            jumped, colour, r, c = 0, None, row + dr, col + dc
            while (r, c) in cells and cells[(r, c)] is not None and colour in (None, cells[(r, c)]):
                colour = cells[(r, c)]
                land = (r + dr, c + dc)
                if land not in cells or cells[land] is not None:
                    break
                jumped += 1
                if jumped >= 2 and (best is None or jumped > best[0]):
                    best = (jumped, (row, col), land)
                r, c = land[0] + dr, land[1] + dc
    return best and best[1:]


def step_on(cells):
    for (row, col), ball in sorted(cells.items()):
        if ball is None:
            continue
        for dr in (-1, 0, 1):
            for dc in (-1, 0, 1):
                to = (row + dr, col + dc)
                if to != (row, col) and to in cells and cells[to] is None:
                    return (row, col), to
    return None


def cursor_to(board, target):
    now = focused_cell(board)
    for _ in range(10):  # the window takes the first key once it is active again
        if now is not None:
            break
        key("Right")
        pump(0.5)
        now = focused_cell(board)
    m = CELL.match(now)
    row, col = int(m.group(1)) - 1, int(m.group(2)) - 1
    keys = (["Down"] * (target[0] - row) + ["Up"] * (row - target[0]) +
            ["Right"] * (target[1] - col) + ["Left"] * (col - target[1]))
    if keys:
        key(*keys)
    wait_for(f"the cursor on {target}",
             lambda: (focused_cell(board) or "").startswith(
                 f"Row {target[0] + 1}, column {target[1] + 1}:"))


def play(board, ball, to):
    """The cells' names where Space was pressed, and what the status line said then."""
    cursor_to(board, ball)
    pressed = [focused_cell(board)]
    key("space")
    cursor_to(board, to)
    pressed.append(focused_cell(board))
    heard = len(said())
    key("space")
    return pressed, wait_for("the turn's result", lambda: said()[heard:], 60)


def whole_game(transcript):
    board = named(pyatspi.ROLE_TABLE, "Board")
    turns = []
    while not heard("Game over"):
        if len(turns) > 200:
            fail("the game did not end")
        pump(0.3)  # the new balls' words
        cells = read_board(board)
        move = jump_on(cells) or step_on(cells)
        if move is None:
            fail(f"no move on a board that is not over: {cells}")
        pressed, result = play(board, *move)
        if result[0].startswith("Not allowed"):
            fail(f"the move {move} on {cells} was refused: {result}")
        turns.append((pressed, result))
    over = [line for text in said() for line in text.split("\n") if line.startswith("Game over")][0]
    for _, turn in turns:
        if not re.match(r"^(Moved to|Jumped \d+ balls? to) row \d, column \d.*\nNew balls: ",
                        turn[0]):
            fail(f"a turn read {turn}")
    print(f"a whole game by keys: {len(turns)} turns, {over!r}")

    # The name entry, its field named by its label, then the three tables read.
    field = wait_for("the name's field", lambda: find(pyatspi.ROLE_TEXT), 60)
    # The end is heard before the name entry takes the focus.
    def first(wanted):
        return next((i for i, e in enumerate(events) if wanted(e)), None)

    focused = wait_for("the name's field focused", lambda: first(
        lambda e: e[0] == "object:state-changed:focused" and e[2] == 1 and
        e[4] == pyatspi.ROLE_TEXT))
    end = first(lambda e: e[4] == pyatspi.ROLE_STATUS_BAR and "\nGame over" in e[3])
    if end is None or end > focused:
        fail("the game's end was heard after the name entry took the focus")
    box = wait_for("the name entry", lambda: window_named("Game over ! Enter your name..."))
    subprocess.run(["xdotool", "windowfocus", "--sync", box], check=False)
    subprocess.run(["xdotool", "key", "ctrl+a", "BackSpace"], check=True)
    subprocess.run(["xdotool", "type", "Reader"], check=True)
    wait_for("the name typed", lambda: field.queryText().getText(0, -1) == "Reader")
    subprocess.run(["xdotool", "key", "Return"], check=True)
    tables = {}
    for name in ["Easy difficulty", "Normal difficulty", "Hard difficulty"]:
        table = named(pyatspi.ROLE_TABLE, name, 60)
        t = table.queryTable()
        heads = [t.getColumnHeader(c).name for c in range(t.nColumns)]
        rows = [[t.getAccessibleAt(r, c).name for c in range(t.nColumns)]
                for r in range(t.nRows)]
        if heads != ["Rank", "Name", "Score", "Best shot"] or len(rows) != 10:
            fail(f"the table {name!r} reads {heads} and {len(rows)} rows")
        tables[name] = rows
    score, best = re.match(r"Game over: (\d+) points?, best shot (\d+)", over).groups()
    if ["Reader", score, best] not in [row[1:] for row in tables["Normal difficulty"]]:
        fail(f"the Normal table reads {tables['Normal difficulty']}")
    if tables["Easy difficulty"][0] != ["1", "Tarsk", "2", "2"]:
        fail(f"the Easy table reads {tables['Easy difficulty']}")
    print("the three tables read:", tables["Normal difficulty"][:2])
    dialog = wait_for("the best players", lambda: window_named("Velmo Best Players !!!"))
    subprocess.run(["xdotool", "windowfocus", "--sync", dialog], check=False)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    wait_for("the tables closed", lambda: not window_named("Velmo Best Players !!!"))
    with open(transcript, "w") as out:
        out.write("A game played by keys alone: the cells the focus read where Space was "
                  "pressed, then what the status line said.\n\n")
        for number, (pressed, turn) in enumerate(turns[:5], 1):
            out.write(f"Turn {number}: Space on {pressed[0]!r}, then on {pressed[1]!r}\n")
            for line in "\n".join(turn).split("\n"):
                out.write(f"  {line}\n")
        out.write(f"\n... {len(turns)} turns in all; {over}\n")


if mode == "english":
    kept_game()
    whole_game(sys.argv[3])
else:
    german()
