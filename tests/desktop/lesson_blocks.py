"""A lesson of several hours as the timetabler sees it: one block on screen, its hours joined by
the block's own grey where two lessons are parted by the grid's line."""

import re

from desktop import ScenarioFailure, check
from scenarios import cell_rect, click_tab, dock_session_panel, open_sample_via_menu, scenario
from scenarios import session_at

JOINED = (224, 224, 224)
GRID_LINE = (128, 128, 128)


def screen_pixels(screen):
    """The screen as the X server shows it now: a function from a point to (red, green, blue)."""
    image = screen.grab("-depth", "8", "ppm:-", capture_output=True, check=True, timeout=30).stdout
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", image)
    if header is None:
        raise ScenarioFailure("the screen grab is no 8-bit PPM image")
    width = int(header.group(1))
    data = image[header.end():]

    def pixel(x, y):
        at = 3 * (y * width + x)
        return tuple(data[at:at + 3])
    return pixel


def two_hour_lesson(screen, grid_name):
    """The first cell in view whose lesson, by the session panel, lasts two hours."""
    report = screen.report()
    grid = screen.need(report, grid_name, "MainForm")
    for column, _, _ in grid["cols"][1:]:
        for row, y, height in grid["rows"][1:-1]:
            if y + 2 * height > report["screen"][3]:
                continue
            if session_at(screen, grid_name, column, row) and "2" in screen.need(
                    screen.report(), "labses", "MainForm")["text"].split(":")[-1]:
                return column, row
    raise ScenarioFailure("no two-hour lesson of the group in view")


@scenario
def two_hour_lesson_one_block(screen):
    """1EA's two-hour BIO in the "Grupo" view: the line between its two hours is the block's
    (224, 224, 224), the lines above and below it the grid's (128, 128, 128)."""
    open_sample_via_menu(screen, "DOSHORAS.DAT")
    click_tab(screen, "Grupo", bar_parent="MarcoSoluc")
    grid_name = "DrawGridGrup"
    screen.wait_widget(grid_name, "MainForm")
    dock_session_panel(screen, grid_name)
    column, hour = two_hour_lesson(screen, grid_name)
    # Another cell made current, so that the lesson is painted as it is when not selected.
    session_at(screen, grid_name, column % 5 + 1, hour)
    screen.screenshot("two-hour-lesson")
    grid = screen.need(screen.report(), grid_name, "MainForm")
    x, y, width, height = cell_rect(grid, column, hour)
    pixel = screen_pixels(screen)
    middle = x + width // 2
    between = pixel(middle, y + height - 1)
    check(between == JOINED,
          f"the line between the lesson's two hours is {between}, not the block's {JOINED}")
    for where, at in (("above", y - 1), ("below", y + 2 * height - 1)):
        line = pixel(middle, at)
        check(line == GRID_LINE, f"the grid line {where} the lesson is {line}, not {GRID_LINE}")
