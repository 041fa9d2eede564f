#!/usr/bin/env python3
"""Writes every character the game can show, for subsetting its font: the
strings of the content (assets/**.json), the string and character literals of
the code (src/**), printable ASCII, common Chinese punctuation and the list of
common characters. The output is rewritten only when it changes, so the font
is subset again only when a shown character comes or goes.

Usage: font_text.py --assets DIR --sources DIR --common FILE --out FILE
"""
import argparse
import json
import pathlib
import re
import sys

PUNCTUATION = "，。！？、；：“”‘’（）《》「」『』【】…—·％～　\uFFFD"

# A C++ literal: optional prefix, then a raw string, a string or a character.
LITERAL = re.compile(
    r'(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\((?P<raw>.*?)\)(?P=delim)"'
    r'|(?:u8|u|U|L)?"(?P<str>(?:[^"\\\n]|\\.)*)"'
    r"|(?:u8|u|U|L)?'(?P<chr>(?:[^'\\\n]|\\.)+)'",
    re.S)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def code_literals(text):
    """The literal texts of a C++ file; comments outside literals are skipped."""
    out = []
    pos = 0
    while pos < len(text):
        lit = LITERAL.search(text, pos)
        com = COMMENT.search(text, pos)
        if com and (not lit or com.start() < lit.start()):
            pos = com.end()
            continue
        if not lit:
            break
        out.append(lit.group("raw") or lit.group("str") or lit.group("chr") or "")
        pos = lit.end()
    return out


def json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for item in value.values():
            yield from json_strings(item)
    elif isinstance(value, list):
        for item in value:
            yield from json_strings(item)


def collect(assets, sources, common):
    chars = set(chr(c) for c in range(0x20, 0x7F)) | set(PUNCTUATION)
    for line in common.read_text(encoding="utf-8").splitlines():
        if not line.startswith("#"):
            chars.update(line.strip())
    for path in sorted(assets.rglob("*.json")):
        try:
            data = json.loads(path.read_text(encoding="utf-8"))
        except (ValueError, UnicodeDecodeError) as error:
            sys.exit(f"font_text.py: {path}: {error}")
        for text in json_strings(data):
            chars.update(text)
    for path in sorted(sources.rglob("*")):
        if path.suffix in (".h", ".cpp"):
            for text in code_literals(path.read_text(encoding="utf-8")):
                chars.update(text)
    chars.discard("\n")
    chars.discard("\t")
    return "".join(sorted(chars))


def main():
    parser = argparse.ArgumentParser()
    for name in ("--assets", "--sources", "--common", "--out"):
        parser.add_argument(name, type=pathlib.Path, required=True)
    args = parser.parse_args()
    text = collect(args.assets, args.sources, args.common) + "\n"
    if not args.out.exists() or args.out.read_text(encoding="utf-8") != text:
        args.out.parent.mkdir(parents=True, exist_ok=True)
        args.out.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
