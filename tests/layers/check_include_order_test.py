#!/usr/bin/env python3
"""The include check on small trees: a clean tree passes, and each wrong include planted in it
fails the check with its file and line, and nothing else."""

import os
import subprocess
import sys
import tempfile
import unittest

from planted_trees import PlantedTreeCases

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_include_order.py")

# Every kind of include the order allows.
CLEAN_TREE = {
    "platform/text/cp1252.h": "",
    "platform/host/host.h": '#include "platform/text/cp1252.h"\n',
    "platform/ui/grid.h": "#include <QWidget>\n",
    "platform/ui/exec_dialog.h": "class QDialog;\n",
    "platform/ui/dialog_texts.h": "",
    "platform/ui/sizing.h": "",
    "platform/ui/size_control.h": '#include <QWidget>\n#include "platform/ui/sizing.h"\n',
    "model/settings.h": '#include "platform/text/cp1252.h"\n',
    # Angle brackets: system headers are no project's, a project header is checked all the same.
    "model/week.h": '#include <vector>\n#include <sys/stat.h>\n#include <platform/text/cp1252.h>\n',
    "model/messages.cpp": '#include "model/settings.h"\n#include "platform/host/host.h"\n',
    "generation/search.h": '#include "model/settings.h"\n',
    "generation/search.cpp": '#include "search.h"\n',
    # A form that declares the Qt class it names instead of including its header.
    "generation/run_dialog.h": 'class QDialog;\n#include "platform/ui/exec_dialog.h"\n',
    # A header naming no Qt whose source is a form.
    "solution/header.h": '#include "platform/ui/dialog_texts.h"\n',
    "solution/header.cpp": '#include "solution/header.h"\n#include <QBoxLayout>\n',
    # A form reaching Qt through a header of its own folder.
    "dataentry/frame.h": '#include "platform/ui/grid.h"\n',
    "dataentry/frame.cpp": '#include "dataentry/frame.h"\n#include "platform/ui/sizing.h"\n',
    "shell/main.cpp": '#include "solution/header.h"\n#include "generation/search.h"\n',
    "bench/generate.cpp": '#include "shell/main.h"\n#include "tests/support/temp_dir.h"\n',
    "tools/make_files.cpp": '#include "generation/search.h"\n',
    # Neither the tests nor a build tree are product code.
    "tests/model/settings_test.cpp": '#include "shell/main.h"\n',
    "build/CMakeCache.txt": "",
    "build/model/moc_settings.cpp": '#include "shell/main.h"\n',
}

# (what is planted, file, its text: the wrong include on line 3)
PLANTED = [
    ("a folder including one above it", "database/row_hooks.h", '#include "dataentry/commands.h"'),
    ("a folder including one above it in angle brackets", "model/week.cpp",
     "#include <dataentry/data_entry_commands.h>"),
    ("a folder including one above it through ..", "model/week.cpp",
     '#include "../dataentry/data_entry_commands.h"'),
    ("a folder including one of its level", "printing/report.cpp", '#include "exchange/export.h"'),
    ("platform including the model", "platform/ui/font.h", '#include "model/settings.h"'),
    ("the host including a widget", "platform/host/scripted.cpp", '#include "platform/ui/grid.h"'),
    ("logic including a widget", "model/status.cpp", '#include "platform/ui/sizing.h"'),
    ("logic including a widget beside it", "platform/report/measure.cpp",
     '#include "platform/ui/dialog_texts.h"'),
    ("a product folder including the tests", "model/organise.cpp",
     '#include "tests/support/temp_dir.h"'),
    ("an include of no folder of the order", "model/reader.cpp", '#include "vendor/zip.h"'),
    ("a file of no folder of the order", "vendor/zip.cpp", '#include "model/settings.h"'),
]


class IncludeOrderCheck(PlantedTreeCases, unittest.TestCase):
    CHECKER = CHECKER
    CLEAN_TREE = CLEAN_TREE
    # The wrong include stands on line 3, below a comment saying what it is.
    PLANTED = [(what, path, f"// {what}\n\n{include}\n") for what, path, include in PLANTED]
    FAULT_LINE = 3


# A tree the compiler preprocesses: an include it follows counts however it is spelt.
COMPILED_CLEAN_TREE = {
    "platform/text/cp1252.h": "",
    "model/settings.h": '#include "platform/text/cp1252.h"\n',
    "model/week.cpp": '#include "model/settings.h"\n',
    # A spelling the checker cannot read, of an include the order allows.
    "database/table.cpp": '#define SETTINGS "model/settings.h"\n#include SETTINGS\n',
    "dataentry/commands.h": "",
    "dataentry/commands.cpp": '#include "dataentry/commands.h"\n',
    # A header that only a folder above its own compiles.
    "model/layout.h": "",
    "shell/window.h": "",
    "shell/main.cpp": '#include "model/layout.h"\n#include "shell/window.h"\n',
}

# (what is planted, file, its text: line 3 names the header)
HIDDEN = [
    ("a comment before the #", "model/week.cpp",
     '/* the commands */ #include "dataentry/commands.h"'),
    ("#include_next", "model/week.cpp", '#include_next "dataentry/commands.h"'),
    ("a continued line", "model/week.cpp", '#include \\\n"dataentry/commands.h"'),
    ("a macro", "model/week.cpp", '#define COMMANDS "dataentry/commands.h"\n#include COMMANDS'),
    # Judged by the header's own folder, not by the folder of the source that compiles it.
    ("a macro in a header only a folder above compiles", "model/layout.h",
     '#define WINDOW "shell/window.h"\n#include WINDOW'),
]

PREPROCESS = """rule preprocess
  command = g++ -I{root} -MD -MF $out.d -E $in -o $out
  deps = gcc
  depfile = $out.d
"""


class CompiledIncludesCheck(PlantedTreeCases, unittest.TestCase):
    """Given a build tree, the check reads what the compiler followed, so no spelling hides an
    include that runs up the order."""
    CHECKER = CHECKER
    CLEAN_TREE = COMPILED_CLEAN_TREE
    PLANTED = [(what, path, f"// {what}\n{include}\n" if what == "a continued line"
                else f"// {what}\n\n{include}\n") for what, path, include in HIDDEN]
    FAULT_LINE = 3

    def check(self, root):
        with tempfile.TemporaryDirectory() as build:
            units = [os.path.join(directory, name)
                     for directory, _, names in os.walk(root) for name in names
                     if name.endswith(".cpp")]
            with open(os.path.join(build, "build.ninja"), "w") as ninja:
                ninja.write(PREPROCESS.format(root=root))
                for number, unit in enumerate(sorted(units)):
                    ninja.write(f"build unit{number}.i: preprocess {unit}\n")
            subprocess.run(["ninja", "-C", build], capture_output=True, check=True)
            return subprocess.run([sys.executable, "-B", self.CHECKER, root, build],
                                  capture_output=True, text=True)


if __name__ == "__main__":
    unittest.main()
