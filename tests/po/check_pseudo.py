#!/usr/bin/env python3
"""The pseudo-language's catalogue as the build made it: every text of velmo.pot is there, in
brackets and at least 40 % longer (a line laid out in columns keeps its columns' places instead), and what
the game reads out of a text still works: the placeholders, each access key's letter, the key
names after a menu text's tab, a file filter's patterns.
Usage: check_pseudo.py <en@pseudo.po> <velmo.pot>"""
import re
import subprocess
import sys

import po_entries

def entries(path):
    """{(msgid, plural): [msgstr...]} of the catalogue, its header left out."""
    text = subprocess.run(["msgcat", "--no-wrap", path], capture_output=True, text=True,
                          check=True).stdout
    found = {}
    for fields, _ in po_entries.entries(text):
        found[(fields["msgid"], fields.get("msgid_plural"))] = po_entries.translations(fields)
    return found


def shown_parts(text):
    """The parts of a text that a player reads: a filter's descriptions, a menu text's words."""
    if text.endswith("||"):
        return text[:-2].split("|")[0::2]
    return [text.split("\t")[0]]


def faults_of(msgid, form):
    faults = []
    if sorted(re.findall(r"%[1-9%]", form)) != sorted(re.findall(r"%[1-9%]", msgid)):
        faults.append("placeholders")
    if re.findall(r"&(?!&)(.)", form) != re.findall(r"&(?!&)(.)", msgid):
        faults.append("access keys")
    if "\t" in msgid and form.split("\t", 1)[1] != msgid.split("\t", 1)[1]:
        faults.append("key names")
    if msgid.endswith("||") and form.split("|")[1::2] != msgid.split("|")[1::2]:
        faults.append("filter patterns")
    for english, pseudo in zip(shown_parts(msgid), shown_parts(form)):
        for line_en, line in zip(english.split("\n"), pseudo.split("\n")):
            words = line.strip()
            if not line_en.strip():
                continue
            if not (words.startswith("[") and words.endswith("]")):
                faults.append(f"brackets of {line!r}")
            columns = re.search(r"\S {3,}\S", line_en)
            if columns and len(line) > len(line_en) + 1:  # the closing bracket past the last
                faults.append(f"columns of {line!r}")
            if not columns and len(words) - 2 < 1.4 * len(line_en.strip()):
                faults.append(f"length of {line!r}")
    return faults


def main(po, pot):
    made, wanted = entries(po), entries(pot)
    faults = [f"{key[0]!r} is missing" for key in wanted if key not in made]
    for (msgid, plural), forms in made.items():
        for english, form in zip([msgid, plural or msgid], forms):
            faults += [f"{english!r}: {what}" for what in faults_of(english, form)]
    for fault in faults:
        print("FAIL:", fault)
    print(f"{len(faults)} faults in the pseudo-language's {len(made)} texts")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
