#!/usr/bin/env python3
"""The game's saved-game record, for the runs that start the real program on a set board.

  saved_game.py write PATH ROW x9 [--numbers C B C2 M M2] [--selected COL ROW]
                                  [--score SCORE BEST] [--coming COLOUR]
  saved_game.py write PATH --full-but COL,ROW... [same options]
      A game in play. A ROW is nine cells, '.' empty and '0'-'6' a colour; --full-but fills
      every cell but the named ones with the colour (col + row) % 6. Nothing is selected and
      nothing is coming unless asked; the numbers default to Normal's.
  saved_game.py shown PATH        the board, then the score, best shot and coming balls in hex
  saved_game.py ball PATH         a ball with an empty cell beside it: "col row col row"
  saved_game.py field PATH OFFSET the 32-bit field at that offset
  saved_game.py tail PATH         the marks after the game's own record, in hex
  saved_game.py same PATH OTHER [record]
      fails unless alike but for the animation clocks and frames; with "record", only the
      game's own record is compared, not the marks after it
"""
import struct
import sys

RECORD = 1632  # the game's own record; the hint's and the undo's marks follow it
BOARD = 40  # offset of the first cell: a length byte, the magic, the version, five numbers
EMPTY = 99
# The bounce's clocks and frame, and the cross's: a start or a load may move them.
ANIMATION = set(range(704, 716)) | set(range(1528, 1540))


def record_bytes(cells, numbers, selected, score, coming):
    ints = list(numbers)
    for row in range(9):
        for col in range(9):
            ints += [cells[row][col], EMPTY]
    col, row = selected if selected else (0, 0)
    # idle, the selection (column, row, selected), the bounce (two clocks, a frame), the window
    # active, no route points
    ints += [0, col, row, 1 if selected else 0, 0, 0, 0, 1, 0] + [0] * 200
    ints += [EMPTY, 0, 0, 0, score[0], score[1]]  # no cross, its clocks and frame; score, best
    ints += [coming, EMPTY, EMPTY] * 7
    header = bytes([15]) + b"VELMO_SAVE_FILE" + struct.pack("<i", 100)
    data = header + struct.pack(f"<{len(ints)}i", *ints)
    assert len(data) == RECORD, len(data)
    return data


def parse_write(args):
    path, rest = args[0], args[1:]
    options = {"numbers": (6, 3, 6, 2, 2), "selected": None, "score": (0, 0), "coming": EMPTY}
    rows, empty = [], None
    while rest:
        word = rest.pop(0)
        if word == "--numbers":
            options["numbers"], rest = tuple(int(v) for v in rest[:5]), rest[5:]
        elif word == "--selected":
            options["selected"], rest = (int(rest[0]), int(rest[1])), rest[2:]
        elif word == "--score":
            options["score"], rest = (int(rest[0]), int(rest[1])), rest[2:]
        elif word == "--coming":
            options["coming"], rest = int(rest[0]), rest[1:]
        elif word == "--full-but":
            empty = set()
            while rest and not rest[0].startswith("--"):
                col, row = rest.pop(0).split(",")
                empty.add((int(col), int(row)))
        else:
            rows.append(word)
    if empty is not None:
        cells = [[EMPTY if (c, r) in empty else (c + r) % 6 for c in range(9)] for r in range(9)]
    else:
        if len(rows) != 9 or any(len(r) != 9 for r in rows):
            sys.exit(f"nine rows of nine cells, not {rows}")
        cells = [[EMPTY if ch == "." else int(ch) for ch in row] for row in rows]
    with open(path, "wb") as f:
        f.write(record_bytes(cells, **options))


def cell(data, col, row):
    return struct.unpack_from("<i", data, BOARD + 8 * (9 * row + col))[0]


def main(what, path, *rest):
    if what == "write":
        return parse_write([path, *rest])
    data = open(path, "rb").read()
    if what == "shown":
        board = "".join("." if cell(data, c, r) == EMPTY else str(cell(data, c, r))
                        for r in range(9) for c in range(9))
        print(board, data[1540:RECORD].hex())
    elif what == "ball":
        for row in range(9):
            for col in range(9):
                if cell(data, col, row) == EMPTY:
                    continue
                for c, r in ((col + 1, row), (col - 1, row), (col, row + 1), (col, row - 1)):
                    if 0 <= c < 9 and 0 <= r < 9 and cell(data, c, r) == EMPTY:
                        print(col, row, c, r)
                        return 0
        return 1
    elif what == "field":
        print(struct.unpack_from("<i", data, int(rest[0]))[0])
    elif what == "tail":
        print(data[RECORD:].hex())
    elif what == "same":
        other = open(rest[0], "rb").read()
        if rest[1:] == ("record",):
            data, other = data[:RECORD], other[:RECORD]
        if len(data) != len(other):
            sys.exit(f"{len(data)} and {len(other)} bytes")
        differ = [i for i in range(len(data)) if data[i] != other[i] and i not in ANIMATION]
        if differ:
            sys.exit(f"bytes differ at offsets {differ[:8]}")
    else:
        sys.exit(__doc__)
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
