#!/usr/bin/env python3
"""The pseudo-language: every text of velmo.pot in brackets, its letters accented and a padding
that makes it 40 % longer, as a translation that runs long would. A text without its brackets on
screen was never marked for translation; a text cut short at its closing bracket lies in a
control too small for a longer language. For the game's tests and its developers only: it is
built beside the catalogues and never installed.

Kept as they are: the placeholders (%1 to %9, %%), the letter of an access key (&G), the key
names after a menu text's tab, the patterns of a file filter ("Name (*.x)|*.x||"), and the
columns of a text laid out in blanks, which stay where they are.

Usage: pseudo_catalogue.py <velmo.pot> <out.po>
"""
import math
import re
import sys

LANGUAGE = "en@pseudo"
GROWTH = 0.4

ACCENTED = dict(pair for pair in ("aá cç dď eé gĝ hĥ ií jĵ kķ lĺ nñ oö rŕ sš tţ uü wŵ yý zž "
                                  "AÅ CÇ DĎ EÉ GĜ HĤ IÎ JĴ KĶ LĹ NÑ OÖ RŔ SŠ TŢ UÜ WŴ YÝ ZŽ").split())
PADDING = " ĺöŕéñ íþšüñ ďöĺöŕ šíţ áñéţ"
# Placeholders, a literal &, an access key and its letter, the patterns a filter names.
KEPT = re.compile(r"%[1-9%]|&&|&.|\(\*[^)]*\)")
COLUMNS = re.compile(r"\S {3,}\S")


def accented(text):
    out, at = [], 0
    for kept in KEPT.finditer(text):
        out.append("".join(ACCENTED.get(c, c) for c in text[at:kept.start()]))
        out.append(kept.group())
        at = kept.end()
    out.append("".join(ACCENTED.get(c, c) for c in text[at:]))
    return "".join(out)


def padding(length):
    count = math.ceil(length * GROWTH)
    return (PADDING * (count // len(PADDING) + 1))[:count]


def pseudo_line(line):
    body = line.strip(" ")
    if not body:
        return line
    lead = line[:len(line) - len(line.lstrip(" "))]
    trail = line[len(line.rstrip(" ")):]
    if COLUMNS.search(body):
        # Columns over a table: each head stays above its column, the brackets take the blanks
        # beside the outer ones.
        return lead[:-1] + "[" + accented(body) + "]" + trail[1:]
    return lead + "[" + accented(body) + padding(len(body)) + "]" + trail


def pseudo(text):
    if not text:
        return text
    if text.endswith("||") and "|" in text[:-2]:
        parts = text[:-2].split("|")
        return "|".join(pseudo(p) if i % 2 == 0 else p for i, p in enumerate(parts)) + "||"
    if "\t" in text:
        shown, keys = text.split("\t", 1)
        return pseudo(shown) + "\t" + keys
    return "\n".join(pseudo_line(line) for line in text.split("\n"))


def unquote(literal):
    body = literal[literal.index('"') + 1:literal.rindex('"')]
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), body)


def quote(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return '"' + escaped.replace("\t", "\\t") + '"'


def entries(lines):
    """msgctxt, msgid and msgid_plural, as far as it has them, of each entry of the template."""
    entry, field = {}, None
    for line in lines + [""]:
        line = line.strip()
        if line.startswith('"') and field:
            entry[field] += unquote(line)
            continue
        keyword = line.split(" ", 1)[0]
        if keyword in ("msgctxt", "msgid", "msgid_plural"):
            # An entry begins at its context, or at its msgid when it has none.
            if keyword == "msgctxt" or (keyword == "msgid" and "msgid" in entry):
                if entry:
                    yield entry
                entry = {}
            field = keyword
            entry[field] = unquote(line)
        else:
            field = None
    if entry:
        yield entry


HEADER = (f'msgid ""\nmsgstr ""\n"Project-Id-Version: velmo\\n"\n"PO-Revision-Date: 2027-01-04 00:00+0000\\n"\n'
          '"Last-Translator: Velmo developers <dev@velmo.invalid>\\n"\n'
          f'"Language-Team: none\\n"\n"Language: {LANGUAGE}\\n"\n'
          '"MIME-Version: 1.0\\n"\n"Content-Type: text/plain; charset=UTF-8\\n"\n'
          '"Content-Transfer-Encoding: 8bit\\n"\n'
          '"Plural-Forms: nplurals=2; plural=(n != 1);\\n"\n')


def main(pot, out):
    with open(pot, encoding="utf-8") as f:
        lines = f.read().split("\n")
    blocks = [HEADER]
    for entry in entries(lines):
        msgid = entry["msgid"]
        if not msgid:
            continue
        block = f"msgctxt {quote(entry['msgctxt'])}\n" if "msgctxt" in entry else ""
        block += f"msgid {quote(msgid)}\n"
        if "msgid_plural" in entry:
            plural = entry["msgid_plural"]
            block += (f"msgid_plural {quote(plural)}\nmsgstr[0] {quote(pseudo(msgid))}\n"
                      f"msgstr[1] {quote(pseudo(plural))}\n")
        else:
            block += f"msgstr {quote(pseudo(msgid))}\n"
        blocks.append(block)
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(blocks))


if __name__ == "__main__":
    main(*sys.argv[1:])
