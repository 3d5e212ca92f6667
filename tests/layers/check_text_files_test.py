#!/usr/bin/env python3
"""The text check on small trees: clean text passes, data files are not read, and a NUL or a
byte that is not UTF-8 fails the check with its file and line."""

import os
import unittest

from planted_trees import PlantedTreeCases

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_text_files.py")

CLEAN_TREE = {
    "model/week.cpp": "// Miércoles\nint x;\n".encode("utf-8"),
    "scripts/run": b"#!/bin/sh\necho ok\n",
    "README.md": "# Año\n".encode("utf-8"),
    # What the program reads is binary or Windows-1252 by design.
    "data/EJEMPLO.DAT": b"\0\1\2\xbd",
    "tests/fixtures/clipboard/cells.txt": b"Mi\xe9rcoles\n",
    "build/CMakeCache.txt": b"",
    "build/model/week.cpp.o": b"\0",
}

# (what is planted, file, its bytes: the fault on line 2)
PLANTED = [
    ("a NUL where '\\0' was meant", "database/transfer.cpp", b"int a;\nchar c = '\0';\n"),
    ("Windows-1252 in a comment", "model/week.h", b"// ok\n// Mi\xe9rcoles\n"),
    ("a NUL in a script", "scripts/test", b"#!/bin/sh\n\0\n"),
    ("a cut UTF-8 sequence in a test", "tests/model/week_test.py", b"x = 1\ny = '\xc3'\n"),
]


class TextFilesCheck(PlantedTreeCases, unittest.TestCase):
    CHECKER = CHECKER
    CLEAN_TREE = CLEAN_TREE
    PLANTED = PLANTED
    FAULT_LINE = 2


if __name__ == "__main__":
    unittest.main()
