#!/usr/bin/env python3
"""The layout check on small trees: sources laid out as .clang-format says pass, data files are
not read, and a source laid out otherwise fails the check with its file and line."""

import os
import unittest

from planted_trees import PlantedTreeCases

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_format.py")

CLEAN_TREE = {
    ".clang-format": "BasedOnStyle: Google\nColumnLimit: 100\n",
    "model/week.cpp": "int x;\nint y = 2;\n",
    "data/Plantillas/sample.cpp": "int   y ;\n",
    "build/CMakeCache.txt": "",
    "build/model/moc_week.cpp": "int   z ;\n",
}

# (what is planted, file, its text: laid out otherwise from line 2 on)
PLANTED = [
    ("two blanks in a declaration", "model/week.cpp", "int x;\nint  y = 2;\n"),
    ("a line past the column limit", "platform/ui/box.h",
     "#pragma once\nint f(int first_argument_of_many, int second_argument_of_many, int third_argument_of_many, int fourth);\n"),
]


class FormatCheck(PlantedTreeCases, unittest.TestCase):
    CHECKER = CHECKER
    CLEAN_TREE = CLEAN_TREE
    PLANTED = PLANTED
    FAULT_LINE = 2


if __name__ == "__main__":
    unittest.main()
