"""The entries of a catalogue as gettext's tools print it unwrapped (msgcat or msgattrib with
--no-wrap), for the checks of the catalogues."""
import re

ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def unquote(literal):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(0)), literal[1:-1])


def entries(text):
    """(fields, fuzzy) of each entry but the header: fields maps msgid, msgid_plural and each
    msgstr to its text."""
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
            yield fields, fuzzy


def translations(fields):
    """The msgstr texts of an entry, in their order."""
    return [v for k, v in sorted(fields.items()) if k.startswith("msgstr")]
