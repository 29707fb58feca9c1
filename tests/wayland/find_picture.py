#!/usr/bin/env python3
"""Prints "X Y": where a picture lies unscaled in a screenshot, found by three of its rows.
Usage: find_picture.py SCREENSHOT PICTURE (any format ImageMagick reads)."""
import subprocess
import sys


def raw(path):
    size = subprocess.run(["identify", "-format", "%w %h", path + "[0]"], check=True,
                          capture_output=True, text=True).stdout.split()
    pixels = subprocess.run(["convert", path + "[0]", "rgb:-"], check=True,
                            capture_output=True).stdout
    return int(size[0]), int(size[1]), pixels


def main():
    width, _, shot = raw(sys.argv[1])
    pw, ph, picture = raw(sys.argv[2])
    rows = [ph // 4, ph // 2, 3 * ph // 4]
    row = lambda y: picture[3 * pw * y:3 * pw * (y + 1)]
    start = 0
    while True:
        at = shot.find(row(rows[0]), start)
        if at < 0:
            sys.exit("the picture is not in the screenshot")
        start = at + 1
        if at % 3:
            continue
        x, y = (at // 3) % width, (at // 3) // width - rows[0]
        if x + pw > width or y < 0:
            continue
        if all(shot.find(row(r), 3 * ((y + r) * width + x)) == 3 * ((y + r) * width + x)
               for r in rows[1:]):
            print(x, y)
            return


main()
