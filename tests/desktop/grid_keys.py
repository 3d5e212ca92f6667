"""Scenarios of lines typed with the keyboard alone: Tab along a line and on to a new one after
the last, and a new line cancelled with Escape twice, each checked in the file saved and opened
again."""

from collections import Counter

from desktop import check
from new_school import click_cell, grid_rows
from scenarios import data_tab, open_sample_via_menu, quit_program, read_table, save_data, scenario

# What a line is in asig.dbf, for telling lines apart.
LINE_FIELDS = ("ASIG", "GRUP", "PROF", "AULA", "NHORAS", "SESI")


def line_of(row):
    return tuple(str(row[field]).strip() for field in LINE_FIELDS)


def begin_line_after_last(screen, grid_name, heading):
    """A click into the grid, then to the last line's "Nº" and Down: a new line after the last,
    begun in its first cell that takes typing."""
    grid = screen.need(screen.report(), grid_name, "MainForm")
    click_cell(screen, grid_name, heading, grid["rows"][0][0])
    screen.key("ctrl+End", "Home", "Down")


@scenario
def lines_typed_with_tab_after_the_last(screen):
    """"Asignaturas": two lines typed after the last, each field left with Tab, the Tab from a
    line's last cell beginning the next line: both lines are new in the file saved and opened
    again, and no line there changed, line 1 least of all."""
    open_sample_via_menu(screen)
    before = Counter(line_of(r) for r in read_table(screen, "asig.dbf"))
    data_tab(screen, "Asignaturas")
    grid = screen.need(screen.wait_widget("DBGridAsig", "MainForm"), "DBGridAsig", "MainForm")
    headings = grid["headings"]
    lines = [("MAT", "1EA", "MAT1", "", "2", "11"), ("LEN", "1EA", "LEN1", "", "3", "111")]
    typed = {"Asig.": 0, "Grupo": 1, "Prof.": 2, "Aula": 3}
    begin_line_after_last(screen, "DBGridAsig", "Asig.")
    for line in lines:
        # From the line's "Asig." to its last cell, then on to the next line.
        for heading in headings[headings.index("Asig."):]:
            if heading in typed:
                screen.type(line[typed[heading]])
            elif heading.startswith("Nº") and heading.endswith("Hor"):
                screen.type(line[4])
            elif heading == "Sesiones":
                screen.type(line[5])
            screen.key("Tab")
    screen.key("Escape", "Escape")  # the third line, begun by the last Tab and left empty
    screen.screenshot("typed")
    shown = grid_rows(screen, "DBGridAsig", ("Asig.", "Grupo", "Prof."))[-2:]
    check(shown == [line[:3] for line in lines], f"the last lines shown are {shown}")
    save_data(screen)
    quit_program(screen)
    open_sample_via_menu(screen)
    after = Counter(line_of(r) for r in read_table(screen, "asig.dbf"))
    added = after - before
    lost = before - after
    check(not lost, f"the saved file lost the lines {sorted(lost)}")
    check(added == Counter(lines), f"the saved file gained the lines {sorted(added)}, not {lines}")


@scenario
def subject_name_cancelled_with_esc_esc(screen):
    """"Nombres de asig": a new name after the last, "ZZ", Tab, "Zeta", Tab, then Escape twice:
    the grid drops the line, and the file saved and opened again holds the names it had."""
    open_sample_via_menu(screen)
    before = sorted(str(r["ABREV"]).strip() for r in read_table(screen, "NomAsg.dbf"))
    check("ZZ" not in before, "the sample already names ZZ")
    data_tab(screen, "Nombres de asig")
    begin_line_after_last(screen, "DBGridNomAsg", "Abrev")
    screen.type("ZZ")
    screen.key("Tab")
    screen.type("Zeta")
    screen.key("Tab", "Escape", "Escape")
    screen.screenshot("cancelled")
    shown = [row[0] for row in grid_rows(screen, "DBGridNomAsg", ("Abrev",))]
    check("ZZ" not in shown and len(shown) == len(before), f"the grid shows {len(shown)} names: {shown}")
    save_data(screen)
    quit_program(screen)
    open_sample_via_menu(screen)
    after = sorted(str(r["ABREV"]).strip() for r in read_table(screen, "NomAsg.dbf"))
    check(after == before, f"the saved file names {after}, not {before}")
