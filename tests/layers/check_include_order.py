#!/usr/bin/env python3
"""Checks every include of a project header in the product code against the order of the layers.

Usage: check_include_order.py ROOT [BUILD]

Prints one line per wrong include, "file:line: what is wrong", and exits 1 when there is any:
- a folder includes a folder above it, or one of its own level;
- a logic file includes a widget of platform/ui (logic reaches the user through platform/host);
- a product folder includes the test support, or a file lies in no folder of the order.
A file is a form when it names Qt (includes a Qt header or declares a Qt class), when a file it
includes is a form, or when its header or source of the same name is; every other file is logic.
An include line counts whether quoted or in angle brackets (every target has the project root on
its include path), from the root, beside the file, or up through "..". Given the build tree
BUILD, the check also reads what the compiler really followed there (ninja's dependency log), so
that no spelling hides an include: a macro, a continued line, a comment before "#",
#include_next. Each header the build compiled is also preprocessed alone once, with the flags of
a source that compiled it (a small ninja tree under BUILD keeps the results until a file
changes), so that an include hidden in a header is judged by the header's own folder, not by the
folder of the source that happened to compile it. Such an include is named at the first line
that names the header's file. The tests themselves (tests/) sit outside the order and are not
read.
"""

import json
import os
import re
import shlex
import subprocess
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
# Where the compiler found a Qt header: the unit that reaches one is a form.
QT_HEADER_DIRECTORY = re.compile(r"/qt6?/Qt", re.IGNORECASE)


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


def broken_rule(folder, target_folder, is_form):
    """Why an include from folder into target_folder breaks the order, or None when it may."""
    if target_folder == folder:
        return None
    if target_folder == TEST_SUPPORT:
        if LEVEL[folder] != len(LAYERS) - 1:
            return "only the folders on top share the test support"
        return None
    if target_folder not in LEVEL:
        return "which lies in no folder of the layer order"
    if LEVEL[target_folder] > LEVEL[folder]:
        return f"{target_folder} lies above {folder}"
    if LEVEL[target_folder] == LEVEL[folder]:
        return f"{target_folder} lies on the level of {folder}"
    if target_folder == WIDGETS and not is_form:
        return "logic (it names no Qt) includes a widget; logic reaches the user through platform/host"
    return None


def describe(where, reason):
    """One problem line; a reason that names no folder continues the sentence."""
    return f"{where}, {reason}" if reason.startswith("which") else f"{where}: {reason}"


def written_includes_problems(sources, includes, forms):
    """Every wrong include line the checker reads, in file and line order."""
    problems = []
    for path in sorted(sources):
        folder = folder_of(path)
        if folder not in LEVEL:
            if includes[path]:
                problems.append(f"{path}:{includes[path][0][0]}: {path} lies in no folder of the "
                                "layer order")
            continue
        for number, target in includes[path]:
            reason = broken_rule(folder, folder_of(target), path in forms)
            if reason:
                problems.append(describe(f"{path}:{number}: {folder} includes {target}", reason))
    return problems


def wrong_includes(root, build=None):
    """Every wrong include under root, as "file:line: reason"; with a build tree, also those the
    compiler followed there that no include line the checker reads accounts for."""
    sources = read_sources(root)
    includes = {path: includes_of(path, lines, sources) for path, lines in sources.items()}
    forms = forms_among(sources, includes)
    problems = written_includes_problems(sources, includes, forms)
    if build is not None:
        for problem in compiled_includes_problems(root, build, sources, includes, forms):
            if problem not in problems:
                problems.append(problem)
    return problems


def compiled_includes_problems(root, build, sources, includes, forms):
    """The wrong includes the compiler followed in the build tree (its dependency log), whatever
    their spelling: a macro, a continued line, #include_next. Each header is judged by the folder
    of the file that holds it: a header the compiler reached from another is charged to that one
    when that one, preprocessed alone, reaches it too. Each is named at the first line, along the
    includes the checker can read, that names the header's file."""
    units = list(compiled_units(root, build))
    alone = headers_alone(root, build, sources, units)
    compiled = [(unit, headers, is_form) for unit, headers, is_form, _ in units]
    compiled += [(header, reached, is_form or header in forms)
                 for header, (reached, is_form) in sorted(alone.items())]
    problems = []
    for path, headers, is_form in compiled:
        folder = folder_of(path)
        if path not in sources or folder not in LEVEL and not headers:
            continue
        explained = reachable_in_writing(path, includes)
        for header in headers:
            if header in alone and header != path:
                explained.update(alone[header][0])
        for header in headers:
            if header in explained:
                continue  # written, or reached through a header judged on its own
            if folder not in LEVEL:
                reason = f"{path} lies in no folder of the layer order"
            else:
                reason = broken_rule(folder, folder_of(header), is_form)
            if reason:
                where, number = line_naming(header, path, includes, sources)
                problems.append(describe(f"{where}:{number}: {folder} reaches {header} when "
                                         f"{path} is compiled", reason))
    return problems


def compiled_units(root, build):
    """(source, project headers, whether Qt is among its headers, source's full path) of every
    source the build tree compiled, read from ninja's dependency log."""
    log = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True,
                         check=True).stdout
    root = os.path.realpath(root)
    build = os.path.realpath(build)
    for block in log.split("\n\n"):
        lines = [line.strip() for line in block.splitlines()[1:] if line.strip()]
        if not lines:
            continue
        paths = [os.path.realpath(os.path.join(build, line)) for line in lines]
        unit = product_path(paths[0], root, build)
        if unit is None:
            continue
        headers = [p for p in (product_path(path, root, build) for path in paths[1:])
                   if p is not None]
        is_form = any(QT_HEADER_DIRECTORY.search(path) for path in paths)
        yield unit, headers, is_form, paths[0]


# The flags of a compile that say nothing about what a header includes, with whether each takes
# the next argument: outputs, dependency files, the precompiled header.
DROPPED_FLAGS = {"-o": True, "-MF": True, "-MT": True, "-MQ": True, "-include": True,
                 "-c": False, "-E": False, "-MD": False, "-MMD": False, "-MP": False,
                 "-Winvalid-pch": False}
LAUNCHERS = ("ccache", "sccache")
HEADERS_TREE = "include_order_headers"


def headers_alone(root, build, sources, units):
    """{header: (project files it reaches, whether Qt is among them)} for every header of the
    product that the compiled units reached, each preprocessed alone with the flags of the first
    source that compiled it. A header that cannot be preprocessed alone is left out: the sources
    that compiled it answer for what it reaches."""
    commands = compile_commands(build)
    flags_of = {}
    for unit, headers, _, unit_path in sorted(units):
        if unit_path not in commands:
            continue
        for header in headers:
            if header in sources and header not in flags_of:
                flags_of[header] = (commands[unit_path], unit_path)
    tree = os.path.join(os.path.realpath(build), HEADERS_TREE)
    os.makedirs(tree, exist_ok=True)
    stamps = write_headers_tree(tree, root, flags_of)
    # -k 0: a header that fails alone does not stop the others.
    subprocess.run(["ninja", "-C", tree, "-k", "0", "-j", "4"], capture_output=True)
    root = os.path.realpath(root)
    build = os.path.realpath(build)
    alone = {}
    for stamp, paths in read_deps(tree).items():
        header = stamps.get(stamp)
        if header is None or not os.path.exists(os.path.join(tree, stamp)):
            continue
        directory = flags_of[header][0][0]
        full = [os.path.realpath(os.path.join(directory, path)) for path in paths]
        reached = sorted({p for p in (product_path(path, root, build) for path in full)
                          if p is not None and p != header})
        alone[header] = (reached, any(QT_HEADER_DIRECTORY.search(path) for path in full))
    return alone


def compile_commands(build):
    """{source's full path: (folder, the compiler's arguments)} of the build tree's compiles."""
    listing = subprocess.run(["ninja", "-C", build, "-t", "compdb"], capture_output=True,
                             text=True, check=True).stdout
    commands = {}
    for entry in json.loads(listing):
        directory = entry["directory"]
        source = os.path.realpath(os.path.join(directory, entry["file"]))
        commands[source] = (directory, shlex.split(entry["command"]))
    return commands


def header_command(arguments, unit_path, header, directory, stamp, full_stamp):
    """The shell command that writes the dependencies of header alone into full_stamp.d, for
    the output stamp, with the flags of the compile of unit_path."""
    kept, skip = [], False
    if os.path.basename(arguments[0]) in LAUNCHERS:
        arguments = arguments[1:]
    for argument in arguments:
        if skip:
            skip = False
        elif argument in DROPPED_FLAGS:
            skip = DROPPED_FLAGS[argument]
        elif os.path.realpath(os.path.join(directory, argument)) != unit_path:
            kept.append(argument)
    # Only the preprocessor runs: a header is no unit, and "#pragma once" in it warns.
    kept += ["-w", "-x", "c++", "-M", "-MF", full_stamp + ".d", "-MT", stamp, header,
             "-o", "/dev/null"]
    return f"cd {shlex.quote(directory)} && {shlex.join(kept)} && touch {shlex.quote(full_stamp)}"


def write_headers_tree(tree, root, flags_of):
    """Writes the ninja tree that preprocesses each header alone; {stamp: header}."""
    stamps = {}
    lines = ["rule alone", "  command = $command", "  deps = gcc", "  depfile = $out.d", ""]
    for number, header in enumerate(sorted(flags_of)):
        (directory, arguments), unit_path = flags_of[header]
        stamp = f"h{number}"
        full_stamp = os.path.join(tree, stamp)
        full_header = os.path.join(os.path.realpath(root), header)
        command = header_command(arguments, unit_path, full_header, directory, stamp, full_stamp)
        lines += [f"build {stamp}: alone {ninja_escape(full_header)}",
                  f"  command = {command.replace('$', '$$')}"]
        stamps[stamp] = header
    text = "\n".join(lines) + "\n"
    path = os.path.join(tree, "build.ninja")
    if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
        with open(path, "w", encoding="utf-8") as ninja:
            ninja.write(text)
    return stamps


def ninja_escape(path):
    """A path as a ninja build line takes it."""
    return path.replace("$", "$$").replace(" ", "$ ").replace(":", "$:")


def read_deps(tree):
    """{output: its dependencies, as the compiler wrote them} from a ninja tree's log."""
    log = subprocess.run(["ninja", "-C", tree, "-t", "deps"], capture_output=True, text=True,
                         check=True).stdout
    found = {}
    for block in log.split("\n\n"):
        lines = block.splitlines()
        if lines and ":" in lines[0]:
            found[lines[0].split(":")[0].strip()] = [line.strip() for line in lines[1:]
                                                     if line.strip()]
    return found


def product_path(path, root, build):
    """The path from root of a file of the project's sources, or None for a system header or a
    file the build made."""
    if not path.startswith(root + os.sep) or path.startswith(build + os.sep):
        return None
    return os.path.relpath(path, root).replace(os.sep, "/")


def reachable_in_writing(unit, includes):
    """Every file the written includes of unit reach, unit included."""
    seen, pending = {unit}, [unit]
    while pending:
        for _, target in includes.get(pending.pop(), []):
            if target not in seen:
                seen.add(target)
                pending.append(target)
    return seen


def line_naming(header, unit, includes, sources):
    """The first line, in unit or a file its written includes reach, that names header's file
    (by its path, else by its name); the unit's first line when none does."""
    order = sorted(reachable_in_writing(unit, includes), key=lambda path: (path != unit, path))
    for name in (header, os.path.basename(header)):
        naming = re.compile(r"(?<![\w./-])" + re.escape(name) + r"(?![\w.-])")
        for path in order:
            for number, text in sources.get(path, []):
                if naming.search(text):
                    return path, number
    return unit, 1


def main(arguments):
    # With a build tree after the root, the includes the compiler followed there are checked too.
    build = arguments.pop(2) if len(arguments) == 3 else None
    return run_checker(arguments, __doc__.strip().splitlines()[2],
                       lambda root: wrong_includes(root, build),
                       lambda problems: f"{len(problems)} include(s) break the layer order")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
