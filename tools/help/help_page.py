#!/usr/bin/env python3
"""The help page's texts for its translators, and the page in their language.

  help_page.py pot PAGE OUTPUT            the page's texts as a gettext template
  help_page.py translate PAGE MO LANG OUTPUT   the page with each text as the catalogue has it

A text is what a block of the page (heading, paragraph, list item, table cell) says between
its block tags, with its inline markup (<b>, <a href>, <code>) in it, so that a translation may
move the markup with the words. Cells that name only numbers or files stay as they are."""
import gettext
import re
import sys

BLOCK_TAGS = {"html", "head", "meta", "title", "body", "h1", "h2", "h3", "p", "ul", "ol", "li",
              "table", "tr", "th", "td"}
TOKEN = re.compile(r"<!--.*?-->|<!DOCTYPE[^>]*>|<[^>]+>|[^<]+", re.S | re.I)
# The anchors a heading begins with are a place to link to, not words to translate.
OUTER = re.compile(r"(\s*(?:<a name=\"[^\"]*\"></a>\s*)*)(.*?)(\s*)", re.S)
FILE_NAME = re.compile(r"[\w*-]+\.\w+")


def is_block(token):
    name = re.match(r"</?\s*([a-zA-Z0-9]+)", token)
    return token.startswith("<!") or (name is not None and name.group(1).lower() in BLOCK_TAGS)


def runs(page):
    """(start, end, line) of each stretch of the page between two block tags."""
    start = None
    for match in TOKEN.finditer(page):
        if is_block(match.group()):
            if start is not None:
                yield start, match.start(), page.count("\n", 0, start) + 1
            start = None
        elif start is None:
            start = match.start()
    if start is not None:
        yield start, len(page), page.count("\n", 0, start) + 1


def words(text):
    """Whether the text says something to translate: a word outside code and file names."""
    text = re.sub(r"<code>.*?</code>", " ", text, flags=re.S)
    text = FILE_NAME.sub(" ", re.sub(r"<[^>]+>", " ", text))
    return re.search(r"[^\W\d_]{2}", text) is not None


def texts(page):
    """(start, end, line, msgid) of each text of the page, in its order."""
    for start, end, line in runs(page):
        before, text, after = OUTER.fullmatch(page, start, end).groups()
        if words(text):
            core = start + len(before)
            yield core, core + len(text), line, re.sub(r"\s+", " ", text)


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_pot(page, source, output):
    seen = {}
    for _, _, line, msgid in texts(page):
        seen.setdefault(msgid, []).append(line)
    with open(output, "w", encoding="utf-8") as out:
        out.write('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n'
                  '"Content-Transfer-Encoding: 8bit\\n"\n\n')
        for msgid, lines in seen.items():
            out.write("#: " + " ".join(f"{source}:{n}" for n in lines) + "\n")
            out.write("#, no-c-format\n")
            out.write(f"msgid {quoted(msgid)}\nmsgstr \"\"\n\n")


def translate(page, catalogue, language):
    out, done = [], 0
    for start, end, _, msgid in texts(page):
        out += [page[done:start], catalogue.gettext(msgid)]
        done = end
    out.append(page[done:])
    # The page names its language, for the reader's voice and its hyphenation.
    return "".join(out).replace("<html>", f'<html lang="{language.replace("_", "-")}">', 1)


def main(argv):
    if len(argv) == 4 and argv[1] == "pot":
        page = open(argv[2], encoding="utf-8").read()
        write_pot(page, "tools/help/velmo.html", argv[3])
    elif len(argv) == 6 and argv[1] == "translate":
        page = open(argv[2], encoding="utf-8").read()
        with open(argv[3], "rb") as mo:
            catalogue = gettext.GNUTranslations(mo)
        with open(argv[5], "w", encoding="utf-8") as out:
            out.write(translate(page, catalogue, argv[4]))
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
