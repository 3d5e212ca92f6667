"""Runs one scenario of the desktop suite: python3 run_scenario.py --program P --data D --out O
--wm none|openbox NAME. Exit status 0 when it passes, 1 when it fails, 77 when the X tools are
missing (scripts/setup installs them)."""

import argparse
import os
import shutil
import sys
import traceback

import data_entry_focus  # noqa: F401 (its scenarios join the table)
import desktop
import edited_session  # noqa: F401 (its scenarios join the table)
import new_school  # noqa: F401 (its scenarios join the table)
import program_left  # noqa: F401 (its scenarios join the table)
import exports  # noqa: F401 (its scenarios join the table)
import find_window  # noqa: F401 (its scenarios join the table)
import grid_keys  # noqa: F401 (its scenarios join the table)
import menu_keys  # noqa: F401 (its scenarios join the table)
import current_timetable_print  # noqa: F401 (its scenarios join the table)
import connection_tab  # noqa: F401 (its scenarios join the table)
import cross_table_fields  # noqa: F401 (its scenarios join the table)
import error_list_jumps  # noqa: F401 (its scenarios join the table)
import lesson_blocks  # noqa: F401 (its scenarios join the table)
import lookup_headings  # noqa: F401 (its scenarios join the table)
import scenarios
import side_fields_untouched  # noqa: F401 (its scenarios join the table)
import subject_lists_printed  # noqa: F401 (its scenarios join the table)
import timetable_shown  # noqa: F401 (its scenarios join the table)
import typed_values  # noqa: F401 (its scenarios join the table)
import typed_work  # noqa: F401 (its scenarios join the table)
import untouched_save  # noqa: F401 (its scenarios join the table)

TOOLS = ["Xvfb", "xdotool", "xwininfo", "xprop", "import", "xkbevd", "xkbbell"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--wm", choices=["none", "openbox"], default="none")
    parser.add_argument("scenario", choices=sorted(scenarios.SCENARIOS))
    options = parser.parse_args()
    missing = [tool for tool in TOOLS + (["openbox"] if options.wm == "openbox" else [])
               if shutil.which(tool) is None]
    if missing:
        print("missing X tools: " + ", ".join(missing))
        return 77
    with desktop.Desktop(os.path.abspath(options.program), options.wm, os.path.abspath(options.out),
                         os.path.abspath(options.data)) as screen:
        try:
            scenarios.SCENARIOS[options.scenario](screen)
        except Exception:
            traceback.print_exc()
            screen.screenshot("failure")
            print(f"screenshots in {screen.shots}; program output in {screen.log_path}")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
