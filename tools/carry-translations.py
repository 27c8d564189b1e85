#!/usr/bin/env python3
"""Carries finished translations from one copy of a catalogue into another.

    tools/carry-translations.py TARGET.ts SOURCE.ts [SOURCE.ts ...]

For every message of TARGET (matched by context, source text and comment) whose translation is
unfinished, or only repeats the source text, a finished translation of the same message in a
SOURCE is taken. Used when two branches each translated or added texts to the same catalogue:
take one side's file, run `scripts/translations` so it holds every message, then carry the
other side's work in and run `scripts/translations` once more to write lupdate's own format.
"""
import sys
import xml.etree.ElementTree as ET


def key(context, message):
    source = message.findtext("source") or ""
    comment = message.findtext("comment") or ""
    return (context.findtext("name") or "", source, comment)


def finished(message):
    t = message.find("translation")
    if t is None or t.get("type") in ("unfinished", "vanished", "obsolete"):
        return False
    forms = t.findall("numerusform")
    if forms:
        return all((f.text or "") for f in forms)
    return bool(t.text)


def repeats_source(message):
    t = message.find("translation")
    source = message.findtext("source") or ""
    forms = t.findall("numerusform") if t is not None else []
    texts = [f.text or "" for f in forms] if forms else [t.text or "" if t is not None else ""]
    return all(x == source for x in texts)


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    target_path, sources = argv[1], argv[2:]
    done = {}
    for path in sources:
        for context in ET.parse(path).getroot().iter("context"):
            for message in context.iter("message"):
                if finished(message):
                    done.setdefault(key(context, message), message.find("translation"))
    tree = ET.parse(target_path)
    carried = 0
    for context in tree.getroot().iter("context"):
        for message in context.iter("message"):
            k = key(context, message)
            if k not in done:
                continue
            mine = message.find("translation")
            if finished(message) and not (repeats_source(message) and not repeats_source_of(done[k], k[1])):
                continue
            if mine is not None:
                message.remove(mine)
            message.append(done[k])
            carried += 1
    tree.write(target_path, encoding="utf-8", xml_declaration=True)
    print(f"{target_path}: {carried} translations carried")
    return 0


def repeats_source_of(translation, source):
    forms = translation.findall("numerusform")
    texts = [f.text or "" for f in forms] if forms else [translation.text or ""]
    return all(x == source for x in texts)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
