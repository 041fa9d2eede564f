#!/usr/bin/env python3
"""Checks that every quoted include in src/ follows the folder order below.

A folder may include itself and the folders of earlier rows; folders of one
row include each other only where the row says so. The same table is the
"Layers" section of docs/ARCHITECTURE.md: `--write-doc` rewrites that section
from it, and a check fails when the two differ.

Usage: check_includes.py [--root DIR] [--write-doc]
Exits 1 with one line per forbidden include, 0 when all are allowed.
"""
import argparse
import os
import re
import sys
from dataclasses import dataclass


@dataclass(frozen=True)
class Row:
    folders: tuple
    what: str
    # The folders of the row include each other; otherwise none includes another.
    mutual: bool = False


ORDER = (
    Row(("engine",), "our engine layer: scenes, loop, time, assets, JSON, drawing, UI widgets"),
    Row(("framework",), "game-wide plumbing: managers, events, saves, pools, the panel-opener port"),
    Row(("types",), "the shared types: `CurrencyType`, `CurrencyCount`, `BattleItemType`, "
                    "`LevelDifficulty`, `AdditionType`, `AdditionCount`"),
    Row(("config",), "the config registry, its loading and the content-check tools"),
    Row(("collision", "audio", "crowd", "platform"),
        "collision, sound, crowd movement, the platform services (ads, analytics, share)"),
    Row(("meta",), "the account: heroes, props, inventory, tasks, levels, panel data records"),
    Row(("battle",), "the run, spawn schedule, map tiling, joystick; the interfaces the world implements"),
    Row(("skill", "entity"), "skills and the entities that hold them", mutual=True),
    Row(("world",), "the battle scene, which joins the run, the hero, the monsters and the items"),
    Row(("ui",), "screens, panels, scenes and their builders"),
    Row(("platform_desktop",), "desktop implementations of the platform interfaces (not in the game library)"),
    Row(("app",), "the composition: managers, components, config kinds, content check, command line"),
    Row(("sdl",), "the SDL backend: window, drawing, input, text, sound"),
    Row(("app_window",), "the windowed run: joins the SDL backend to the game; `main()`"),
)

# Folders that may include only these earlier folders, besides themselves.
ONLY = {
    "engine": (),
    "crowd": (),  # a library of its own, free of the engine
    "sdl": ("engine",),
}
# The only folders that include SDL's headers.
SDL_FOLDERS = ("sdl", "app_window")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SDL_HEADER = re.compile(r"^SDL2?(_\w+)?(/|\.h$)|^SDL_")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")

DOC_BEGIN = "<!-- The table below is written by scripts/check_includes.py --write-doc. -->"
DOC_END = "<!-- End of the generated table. -->"


def ranks():
    rank = {}
    for index, row in enumerate(ORDER):
        for folder in row.folders:
            rank[folder] = index
    return rank


def only_words(folder):
    return " and ".join(ONLY[folder] + ("itself",))


def allowed(source, target, rank):
    """Why `source` may not include `target`, or None when it may."""
    if source == target:
        return None
    if source in ONLY and target not in ONLY[source]:
        return f"{source} includes only {only_words(source)}"
    if rank[target] == rank[source]:
        return None if ORDER[rank[source]].mutual else "folders of one row do not include each other"
    if rank[target] > rank[source]:
        return "it sits later in the order"
    return None


def scan(root):
    """Every forbidden include under root/src as (path, line, message), sorted."""
    rank = ranks()
    src = os.path.join(root, "src")
    faults = []
    for folder in sorted(os.listdir(src)):
        base = os.path.join(src, folder)
        if not os.path.isdir(base):
            continue
        if folder not in rank:
            faults.append((f"src/{folder}", 0, f"folder {folder} has no place in the layer order"))
            continue
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SOURCE_SUFFIXES):
                    path = os.path.join(dirpath, name)
                    faults += check_file(path, os.path.relpath(path, root), folder, rank)
    return faults


def check_file(path, shown, folder, rank):
    faults = []
    with open(path, encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, header = match.groups()
            if SDL_HEADER.match(header):
                if folder not in SDL_FOLDERS:
                    faults.append((shown, number, f"{folder} may not include SDL ({header})"))
                continue
            target = header.split("/")[0] if "/" in header else None
            if quote == "<" and target not in rank:
                continue  # the standard library and the packages
            if target is None:
                if not os.path.exists(os.path.join(os.path.dirname(path), header)):
                    faults.append((shown, number, f"{folder} includes {header} without its folder"))
                continue
            if target not in rank:
                faults.append((shown, number, f"{folder} includes {header}, outside every layer"))
                continue
            reason = allowed(folder, target, rank)
            if reason is not None:
                faults.append((shown, number, f"{folder} may not include {header}: {reason}"))
    return faults


def rules(row):
    """The row's rules in words, from the same data the check reads."""
    said = []
    if len(row.folders) > 1:
        said.append(" and ".join(row.folders) + " may include each other" if row.mutual
                    else "none of " + ", ".join(row.folders) + " includes another")
    for folder in row.folders:
        if folder in ONLY:
            said.append(f"{folder} includes only {only_words(folder)}")
        if folder in SDL_FOLDERS:
            said.append(f"{folder} may include SDL")
    return "; ".join(said)


def doc_table():
    """The order as docs/ARCHITECTURE.md shows it."""
    lines = [DOC_BEGIN, "", "| Order | Folders | What lives there | Rule |", "|---|---|---|---|"]
    for index, row in enumerate(ORDER, 1):
        folders = (" ⇄ " if row.mutual else ", ").join(f"`{f}`" for f in row.folders)
        lines.append(f"| {index} | {folders} | {row.what} | {rules(row)} |")
    lines += ["", DOC_END]
    return "\n".join(lines)


def doc_fault(root, write):
    """None when the doc shows the table (after writing it, with `write`), else the fault."""
    path = os.path.join(root, "docs", "ARCHITECTURE.md")
    if not os.path.exists(path):
        return None  # a tree without the guide
    with open(path, encoding="utf-8") as text:
        doc = text.read()
    begin, end = doc.find(DOC_BEGIN), doc.find(DOC_END)
    if begin < 0 or end < begin:
        return "docs/ARCHITECTURE.md: the layer table's markers are missing"
    current = doc[begin:end + len(DOC_END)]
    if current == doc_table():
        return None
    if not write:
        return ("docs/ARCHITECTURE.md: the layer table differs from scripts/check_includes.py; "
                "run scripts/check_includes.py --write-doc")
    with open(path, "w", encoding="utf-8") as text:
        text.write(doc[:begin] + doc_table() + doc[end + len(DOC_END):])
    return None


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--write-doc", action="store_true")
    args = parser.parse_args(argv)
    root = os.path.abspath(args.root)
    faults = [f"{path}:{line}: {message}" if line else f"{path}: {message}"
              for path, line, message in scan(root)]
    doc = doc_fault(root, args.write_doc)
    if doc is not None:
        faults.append(doc)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
