#!/usr/bin/env python3
"""Checks that every text file of the project's own is UTF-8 text: no NUL byte and no byte
sequence that is not UTF-8. A NUL makes git take the file for binary and hide its changes.

Usage: check_text_files.py ROOT

Prints one line per bad file, "file:line: what is wrong", and exits 1 when there is any.
Read: sources, scripts, build files and documentation. Not read: data/ and fixtures/ (files the
program reads, which are binary or Windows-1252 by design), hidden folders and build trees.
"""

import os
import sys

from checker_main import run_checker

TEXT_SUFFIXES = (".h", ".cpp", ".py", ".cmake", ".md", ".txt", ".sh")
# Files without a suffix that are text: the scripts.
TEXT_FOLDERS = ("scripts",)
NOT_READ = ("data", "fixtures")


def text_files(root):
    for directory, subdirectories, files in os.walk(root):
        subdirectories[:] = sorted(
            d for d in subdirectories
            if not d.startswith(".") and d not in NOT_READ
            and not os.path.exists(os.path.join(directory, d, "CMakeCache.txt")))
        in_text_folder = os.path.basename(directory) in TEXT_FOLDERS
        for name in sorted(files):
            if name.endswith(TEXT_SUFFIXES) or in_text_folder:
                yield os.path.join(directory, name)


def problem_of(data):
    """What is wrong with a file's bytes, as (line, reason), or None."""
    if b"\0" in data:
        offset = data.index(b"\0")
        return data.count(b"\n", 0, offset) + 1, "holds a NUL byte"
    try:
        data.decode("utf-8")
    except UnicodeDecodeError as error:
        return data.count(b"\n", 0, error.start) + 1, "holds a byte that is not UTF-8"
    return None


def bad_files(root):
    problems = []
    for full in text_files(root):
        with open(full, "rb") as file:
            found = problem_of(file.read())
        if found:
            path = os.path.relpath(full, root).replace(os.sep, "/")
            problems.append(f"{path}:{found[0]}: {found[1]}")
    return problems


def main(arguments):
    return run_checker(arguments, __doc__.strip().splitlines()[3], bad_files)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
