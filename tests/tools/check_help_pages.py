#!/usr/bin/env python3
"""The help pages as the build writes them: the English page byte for byte as it has always
been, and each language's page with the English page's structure and links, its language named,
no text of the English template left untranslated, and its key list in the game's language
where the game has a catalogue for it.
Usage: check_help_pages.py <build folder> <source folder> <language>..."""
import os
import re
import sys

build, source, languages = sys.argv[1], sys.argv[2], sys.argv[3:]
sys.path.insert(0, os.path.join(source, "tools", "help"))
import help_page  # noqa: E402

faults = []
TITLES = {"de": "Velmo-Hilfe", "es": "Ayuda de Velmo", "fr": "Aide de Velmo",
          "it": "Guida di Velmo", "ja": "Velmo ヘルプ", "pl": "Pomoc Velmo",
          "pt_BR": "Ajuda do Velmo", "ru": "Справка Velmo"}


def read(path):
    with open(path, encoding="utf-8") as page:
        return page.read()


def skeleton(page):
    """The page's block tags in their order, with their attributes: its structure and links."""
    blocks = [t for t in help_page.TOKEN.findall(page) if help_page.is_block(t)]
    return [re.sub(r'^<html lang="[^"]*">$', "<html>", t) for t in blocks]


def targets(page):
    return sorted(re.findall(r'\b(?:href|id|name)="([^"]*)"', page))


def key_rows(page):
    return re.findall(r"<tr><td>[^<]*</td><td>[^<]*</td></tr>", page)


english = read(os.path.join(build, "velmo.html"))
if english != read(os.path.join(source, "tests", "data", "help", "velmo.html")):
    faults.append("velmo.html differs from the English page of tests/data/help")
template = read(os.path.join(source, "tools", "help", "velmo.html"))
untranslated = {text for _, _, _, text in help_page.texts(template) if len(text) > 12}

for lang in languages:
    path = os.path.join(build, f"velmo.{lang}.html")
    if not os.path.isfile(path):
        faults.append(f"no help page {path}")
        continue
    page = read(path)
    name = os.path.basename(path)
    if f'<html lang="{lang.replace("_", "-")}">' not in page:
        faults.append(f"{name} does not name its language")
    if skeleton(page) != skeleton(english):
        faults.append(f"{name} has another structure than the English page")
    if targets(page) != targets(english):
        faults.append(f"{name} has other links than the English page")
    if f"<title>{TITLES.get(lang)}</title>" not in page:
        faults.append(f"{name} lacks its title {TITLES.get(lang)!r}")
    for _, _, line, text in help_page.texts(page):
        if text in untranslated:
            faults.append(f"{name}:{line}: still English: {text!r}")
    rows, english_rows = key_rows(page), key_rows(english)
    if len(rows) != len(english_rows):
        faults.append(f"{name} lists {len(rows)} command keys, the English page {len(english_rows)}")
    if os.path.isfile(os.path.join(source, "po", f"{lang}.po")):
        for row in set(rows) & set(english_rows):
            faults.append(f"{name}: a command key in English: {row}")

for fault in faults:
    print("FAIL:", fault)
print(f"{len(faults)} faults in the help pages of English, {', '.join(languages)}")
sys.exit(1 if faults else 0)
