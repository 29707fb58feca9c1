#!/usr/bin/env python3
"""The game's catalogues as the test command holds them: po/velmo.pot follows the sources
(scripts/update-pot writes it again), every po/<lang>.po passes msgfmt --check, a language in
po/LINGUAS has every text translated and none fuzzy, keeps each text's placeholders and says
the game's words as po/glossary.tsv does. Usage: check_catalogues.py <source folder>"""
import os
import re
import subprocess
import sys
import tempfile

root = sys.argv[1]
po_dir = os.path.join(root, "po")
faults = []


def run(*args):
    return subprocess.run(args, capture_output=True, text=True, cwd=root)


def without_date(text):
    return re.sub(r'^"POT-Creation-Date: .*\n', "", text, flags=re.M)


ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def unquote(line):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(0)), line[1:-1])


def entries(path):
    """(msgid, [msgstr...], fuzzy) of every entry but the header and the obsolete ones."""
    listed = run("msgattrib", "--no-wrap", "--no-obsolete", path)
    if listed.returncode != 0:
        faults.append(f"msgattrib cannot read {path}: {listed.stderr}")
    text = listed.stdout
    for block in text.strip().split("\n\n"):
        fuzzy = any(l.startswith("#,") and "fuzzy" in l for l in block.split("\n"))
        fields, current = {}, None
        for line in block.split("\n"):
            m = re.match(r'^(msgid|msgid_plural|msgstr(?:\[\d+\])?) (".*")$', line)
            if m:
                current = m.group(1)
                fields[current] = unquote(m.group(2))
            elif line.startswith('"') and current:
                fields[current] += unquote(line)
        if fields.get("msgid"):
            strs = [v for k, v in sorted(fields.items()) if k.startswith("msgstr")]
            yield fields["msgid"], fields.get("msgid_plural"), strs, fuzzy


with tempfile.TemporaryDirectory() as temp:
    fresh = os.path.join(temp, "velmo.pot")
    made = run(os.path.join(root, "scripts", "update-pot"), fresh)
    if made.returncode != 0:
        faults.append("scripts/update-pot failed: " + made.stderr)
    elif without_date(open(fresh).read()) != without_date(open(os.path.join(po_dir, "velmo.pot")).read()):
        faults.append("po/velmo.pot is stale: run scripts/update-pot")

shipped = [l.strip() for l in open(os.path.join(po_dir, "LINGUAS")) if l.strip() and not l.startswith("#")]
rows = [l.rstrip("\n").split("\t") for l in open(os.path.join(po_dir, "glossary.tsv")) if not l.startswith("#")]
heads, rows = rows[0], rows[1:]
pot = os.path.join(po_dir, "velmo.pot")

for name in sorted(os.listdir(po_dir)):
    if not name.endswith(".po"):
        continue
    lang, path = name[:-3], os.path.join(po_dir, name)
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
    if lang not in heads:
        faults.append(f"po/glossary.tsv has no column for {lang}")
        continue
    column = heads.index(lang)
    for msgid, plural, strs, fuzzy in entries(path):
        english = (msgid + " " + (plural or "")).replace("&", "")
        for form in strs:
            said = form.replace("&", "").lower()
            if sorted(set(re.findall(r"%\d", form))) != sorted(set(re.findall(r"%\d", msgid))):
                faults.append(f"{name}: the placeholders of {msgid!r} differ in {form!r}")
            for row in rows:
                if re.search(row[1], english, re.I) and not any(
                        word.lower() in said for word in row[column].split("|")):
                    faults.append(f"{name}: {msgid!r} says {row[0]!r} without "
                                  f"{row[column]!r}: {form!r}")

for fault in faults:
    print("FAIL:", fault)
print(f"{len(faults)} faults in the catalogues of {', '.join(shipped)}")
sys.exit(1 if faults else 0)
