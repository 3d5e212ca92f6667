#!/usr/bin/env python3
"""Checks every include of a project header in the product code against the order of the layers.

Usage: check_include_order.py ROOT

Prints one line per wrong include, "file:line: what is wrong", and exits 1 when there is any:
- a folder includes a folder above it, or one of its own level;
- a logic file includes a widget of platform/ui (logic reaches the user through platform/host);
- a product folder includes the test support, or a file lies in no folder of the order.
A file is a form when it names Qt (includes a Qt header or declares a Qt class), when a file it
includes is a form, or when its header or source of the same name is; every other file is logic.
An include counts whatever its spelling: quoted or in angle brackets (every target has the
project root on its include path), from the root, beside the file, or up through "..".
The tests themselves (tests/) sit outside the order and are not read.
"""

import os
import re
import sys

from checker_main import run_checker

# Lowest first. A folder includes only folders of lower levels; the folders of one level do not
# include each other.
LAYERS = [
    ("platform/text",),
    ("platform/dbf",),
    ("platform/host",),
    ("platform/ui",),
    ("platform/report",),
    ("model",),
    ("database",),
    ("generation", "printing", "exchange"),
    ("frames",),
    ("dataentry",),
    ("solution",),
    ("shell",),
    ("tools", "bench"),
]
LEVEL = {folder: level for level, folders in enumerate(LAYERS) for folder in folders}

WIDGETS = "platform/ui"
# The tests' fixtures, which the benchmarks (on top) may share.
TEST_SUPPORT = "tests"
SOURCE_SUFFIXES = (".h", ".cpp")

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
QT_NAMED = re.compile(r"^\s*(#\s*include\s*<Q|class\s+Q[A-Z]\w*\s*;)")


def folder_of(path):
    """The folder of the order a path from the root lies in: platform/<name> or the top folder."""
    parts = path.split("/")
    if parts[0] == "platform" and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0] if len(parts) > 1 else ""


def read_sources(root):
    """Every source file of the product, as {path from root: [(line number, text)]}."""
    sources = {}
    for directory, subdirectories, files in os.walk(root):
        # Hidden folders, build trees and the tests are no product code.
        subdirectories[:] = sorted(
            d for d in subdirectories
            if not d.startswith(".")
            and not os.path.exists(os.path.join(directory, d, "CMakeCache.txt"))
            and os.path.relpath(os.path.join(directory, d), root) != TEST_SUPPORT)
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                full = os.path.join(directory, name)
                path = os.path.relpath(full, root).replace(os.sep, "/")
                with open(full, encoding="utf-8", errors="replace") as source:
                    sources[path] = list(enumerate(source.read().splitlines(), start=1))
    return sources


def project_folder_named(included):
    """Whether an include path starts with a folder of the project (or its test support), as a
    system header such as <QWidget> or <sys/stat.h> does not."""
    return folder_of(included) in LEVEL or included.split("/")[0] == TEST_SUPPORT


def includes_of(path, lines, sources):
    """The project includes of a file as (line number, path from root). A quoted include is
    resolved against the file's own folder first, as the compiler does; an angle include only
    against the root, and only when it names a project folder."""
    found = []
    for number, text in lines:
        match = INCLUDE.match(text)
        if not match:
            continue
        quoted, angled = match.groups()
        if angled is not None:
            included = os.path.normpath(angled).replace(os.sep, "/")
            if project_folder_named(included):
                found.append((number, included))
            continue
        beside = os.path.normpath(os.path.join(os.path.dirname(path), quoted)).replace(os.sep, "/")
        from_root = os.path.normpath(quoted).replace(os.sep, "/")
        found.append((number, beside if beside in sources or quoted.startswith(".")
                      else from_root))
    return found


def forms_among(sources, includes):
    """The files that name Qt, reach a file that does, or pair with one (header and source)."""
    forms = {path for path, lines in sources.items()
             if any(QT_NAMED.match(text) for _, text in lines)}
    changed = True
    while changed:
        changed = False
        for path in sources:
            stem = os.path.splitext(path)[0]
            pair = [stem + suffix for suffix in SOURCE_SUFFIXES]
            if path not in forms and (any(target in forms for _, target in includes[path])
                                      or any(other in forms for other in pair)):
                forms.add(path)
                changed = True
    return forms


def wrong_includes(root):
    """Every wrong include under root, as "file:line: reason", in file and line order."""
    sources = read_sources(root)
    includes = {path: includes_of(path, lines, sources) for path, lines in sources.items()}
    forms = forms_among(sources, includes)
    problems = []
    for path in sorted(sources):
        folder = folder_of(path)
        if folder not in LEVEL:
            if includes[path]:
                problems.append(f"{path}:{includes[path][0][0]}: {path} lies in no folder of the "
                                "layer order")
            continue
        for number, target in includes[path]:
            target_folder = folder_of(target)
            where = f"{path}:{number}: {folder} includes {target}"
            if target_folder == folder:
                continue
            if target_folder == TEST_SUPPORT:
                if LEVEL[folder] != len(LAYERS) - 1:
                    problems.append(f"{where}: only the folders on top share the test support")
            elif target_folder not in LEVEL:
                problems.append(f"{where}, which lies in no folder of the layer order")
            elif LEVEL[target_folder] > LEVEL[folder]:
                problems.append(f"{where}: {target_folder} lies above {folder}")
            elif LEVEL[target_folder] == LEVEL[folder]:
                problems.append(f"{where}: {target_folder} lies on the level of {folder}")
            elif target_folder == WIDGETS and path not in forms:
                problems.append(f"{where}: logic (it names no Qt) includes a widget; "
                                "logic reaches the user through platform/host")
    return problems


def main(arguments):
    return run_checker(arguments, __doc__.strip().splitlines()[2], wrong_includes,
                       lambda problems: f"{len(problems)} include(s) break the layer order")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
