#!/usr/bin/env python3
"""The game's catalogues as the test command holds them: po/velmo.pot follows the sources
(scripts/update-pot writes it again), every po/<lang>.po passes msgfmt --check, a language in
po/LINGUAS has every text translated and none fuzzy, keeps each text's placeholders and says
the game's words as po/glossary.tsv does. The catalogues of the documentation in po/docs are
held the same way to their template and their own LINGUAS, and keep the help page's markup.
Usage: check_catalogues.py <source folder>"""
import os
import re
import subprocess
import sys
import tempfile

import po_entries

root = sys.argv[1]
po_dir = os.path.join(root, "po")
faults = []


def run(*args):
    return subprocess.run(args, capture_output=True, text=True, cwd=root)


def without_date(text):
    return re.sub(r'^"POT-Creation-Date: .*\n', "", text, flags=re.M)


def entries(path):
    """(msgid, [msgstr...], fuzzy) of every entry but the header and the obsolete ones."""
    listed = run("msgattrib", "--no-wrap", "--no-obsolete", path)
    if listed.returncode != 0:
        faults.append(f"msgattrib cannot read {path}: {listed.stderr}")
    text = listed.stdout
    for fields, fuzzy in po_entries.entries(text):
        yield fields["msgid"], fields.get("msgid_plural"), po_entries.translations(fields), fuzzy


DOMAINS = [(po_dir, "velmo.pot"), (os.path.join(po_dir, "docs"), "velmo-docs.pot")]
with tempfile.TemporaryDirectory() as temp:
    fresh = [os.path.join(temp, pot) for _, pot in DOMAINS]
    made = run(os.path.join(root, "scripts", "update-pot"), *fresh)
    if made.returncode != 0:
        faults.append("scripts/update-pot failed: " + made.stderr)
    for made_pot, (folder, pot) in zip(fresh, DOMAINS):
        if made.returncode == 0 and without_date(open(made_pot).read()) != without_date(
                open(os.path.join(folder, pot)).read()):
            faults.append(f"{os.path.relpath(os.path.join(folder, pot), root)} is stale: "
                          "run scripts/update-pot")


def languages(folder):
    return [l.strip() for l in open(os.path.join(folder, "LINGUAS")) if l.strip() and not l.startswith("#")]


def tags(text):
    return sorted(re.findall(r"(?<![BIR])<[^>]*>", text))  # HTML, not the man page's B<bold>


shipped = languages(po_dir)
rows = [l.rstrip("\n").split("\t") for l in open(os.path.join(po_dir, "glossary.tsv")) if not l.startswith("#")]
heads, rows = rows[0], rows[1:]
catalogues = [(po_dir, name, os.path.join(po_dir, "velmo.pot"), shipped, True)
              for name in sorted(os.listdir(po_dir))]
docs_dir = DOMAINS[1][0]
catalogues += [(docs_dir, name, os.path.join(docs_dir, DOMAINS[1][1]), languages(docs_dir), False)
               for name in sorted(os.listdir(docs_dir))]

for folder, name, pot, shipped, game in catalogues:
    if not name.endswith(".po"):
        continue
    lang, path = name[:-3], os.path.join(folder, name)
    name = os.path.relpath(path, po_dir)
    checked = run("msgfmt", "--check", "--statistics", "-o", os.devnull, path)
    if checked.returncode != 0:
        faults.append(f"{name} fails msgfmt --check:\n{checked.stderr}")
    if lang not in shipped:
        continue
    if "fuzzy" in checked.stderr or "untranslated" in checked.stderr:
        faults.append(f"{name}: {checked.stderr.strip()}")
    compared = run("msgcmp", path, pot)
    if compared.returncode != 0:
        faults.append(f"{name} lacks texts of velmo.pot:\n{compared.stderr}")
    # The documentation follows the game's glossary once the game speaks the language.
    if lang not in heads and game:
        faults.append(f"po/glossary.tsv has no column for {lang}")
    column = heads.index(lang) if lang in heads else None
    for msgid, plural, strs, fuzzy in entries(path):
        english = (msgid + " " + (plural or "")).replace("&", "")
        for form in strs:
            said = form.replace("&", "").lower()
            if sorted(set(re.findall(r"%\d", form))) != sorted(set(re.findall(r"%\d", msgid))):
                faults.append(f"{name}: the placeholders of {msgid!r} differ in {form!r}")
            if not game and tags(form) != tags(msgid):
                faults.append(f"{name}: the markup of {msgid!r} differs in {form!r}")
            for row in rows if column is not None else []:
                if re.search(row[1], english, re.I) and not any(
                        word.lower() in said for word in row[column].split("|")):
                    faults.append(f"{name}: {msgid!r} says {row[0]!r} without "
                                  f"{row[column]!r}: {form!r}")

for fault in faults:
    print("FAIL:", fault)
print(f"{len(faults)} faults in the catalogues of {', '.join(languages(po_dir))} "
      f"and the documentation's of {', '.join(languages(docs_dir))}")
sys.exit(1 if faults else 0)
