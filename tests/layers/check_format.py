#!/usr/bin/env python3
"""Checks that every C++ source of the project's own is laid out as the root's .clang-format
says, so that a change shows only what it changes and no file drifts from the rest.

Usage: check_format.py ROOT

Prints one line per place clang-format would change, "file:line: not laid out as
.clang-format says", and exits 1 when there is any. Read: the sources check_text_files.py reads.
Mend with: clang-format -i FILE.
"""

import os
import subprocess
import sys

from check_text_files import text_files
from checker_main import run_checker

SOURCE_SUFFIXES = (".h", ".cpp")
# Files per run of clang-format: well under any command line's limit.
BATCH = 200


def unformatted(root):
    sources = [os.path.relpath(f, root) for f in text_files(root) if f.endswith(SOURCE_SUFFIXES)]
    places = []
    for start in range(0, len(sources), BATCH):
        run = subprocess.run(
            ["clang-format", "--dry-run", "--style=file", *sources[start:start + BATCH]],
            cwd=root, capture_output=True, text=True)
        if run.returncode != 0 and "warning:" not in run.stderr:
            return [f"clang-format failed: {run.stderr.strip()}"]
        for line in run.stderr.splitlines():
            parts = line.split(":")
            if len(parts) > 3 and "warning" in parts[3]:
                file = parts[0].replace(os.sep, "/")
                place = f"{file}:{parts[1]}: not laid out as .clang-format says"
                if place not in places:
                    places.append(place)
    return places


def main(arguments):
    return run_checker(arguments, __doc__.strip().splitlines()[4], unformatted,
                       lambda places: f"{len(places)} places; mend each file with clang-format -i")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
