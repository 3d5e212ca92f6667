"""A line whose stored kind is none of the lists' choices, as a file saved elsewhere may hold
it: a side field of "Pr/Gr/As" entered and left without a change keeps it, and so does the
line's "Tipo" list opened and closed without a choice."""

import os

from cross_table_fields import scrolled_to
from desktop import check
from new_school import click_cell
from scenarios import (SAMPLE, click_cross_cell, cross_table, data_tab, filled_cells,
                       open_sample_via_menu, quit_program, read_table, save_data, scenario)
from typed_values import kind_in_sight

# The data file: a header of the magic token and thirty integers, each followed by one blank,
# then the sections, the lines after the subject names, groups, teachers and rooms.
HEADER_INTEGERS = 30
SUBJECT_NAMES, GROUPS, TEACHERS, ROOMS, LINES, CROSS_TABLE_VIEW = 2, 3, 4, 5, 6, 20
SUBJECT_NAME_BYTES, RESOURCE_BYTES, LINE_BYTES, KIND_AT = 72, 432, 156, 76
KIND_G = "TIPOG.DAT"


def seed_kind_g(screen):
    """A copy of the sample whose every line has the kind "g", with "Pr/Gr/As" shown."""
    with open(screen.seed(SAMPLE), "rb") as source:
        fields = source.read().split(b" ", HEADER_INTEGERS + 1)
    values = [int(value) for value in fields[1:HEADER_INTEGERS + 1]]
    values[CROSS_TABLE_VIEW] = 1
    sections = bytearray(fields[HEADER_INTEGERS + 1])
    first = (SUBJECT_NAME_BYTES * values[SUBJECT_NAMES]
             + RESOURCE_BYTES * (values[GROUPS] + values[TEACHERS] + values[ROOMS]))
    for line in range(values[LINES]):
        sections[first + line * LINE_BYTES + KIND_AT] = ord("g")
    header = b" ".join([fields[0]] + [str(value).encode() for value in values]) + b" "
    with open(os.path.join(screen.home, KIND_G), "wb") as shaped:
        shaped.write(header + bytes(sections))


def kinds(screen):
    return sorted({row["TIPO"].strip() for row in read_table(screen, "asig.dbf")})


@scenario
def kind_kept_by_an_untouched_side_field(screen):
    """Every line of kind "g": on "Pr/Gr/As" a line's "Nº alumnos" clicked and left with Tab,
    then "Asignaturas": asig.dbf still holds kind "g" alone, "Salir" asks no save question, and
    the file opened again holds kind "g" alone."""
    seed_kind_g(screen)
    open_sample_via_menu(screen, KIND_G)
    check(kinds(screen) == ["g"], f"the file opened holds kinds {kinds(screen)}")
    data_tab(screen, "Pr/Gr/As")
    report = screen.wait_for(lambda r: filled_cells(cross_table(screen, r)),
                             "the cross table shows no line")
    click_cross_cell(screen, cross_table(screen, report), filled_cells(cross_table(screen, report))[0])
    screen.wait_for(lambda r: screen.need(r, "wwDBLookupComboDlgAsig2", "MainForm")["text"].strip(),
                    "the click filled no side field")
    screen.click(scrolled_to(screen, "EdNAlum"))
    screen.wait_for(lambda r: screen.focus_name(r) == "EdNAlum", "Nº alumnos took no focus")
    screen.key("Tab")
    screen.wait_for(lambda r: screen.focus_name(r) != "EdNAlum", "Tab did not leave Nº alumnos")
    screen.screenshot("left-by-tab")
    data_tab(screen, "Asignaturas")
    check(kinds(screen) == ["g"], f"after the side field asig.dbf holds kinds {kinds(screen)}")
    quit_program(screen)
    open_sample_via_menu(screen, KIND_G)
    check(kinds(screen) == ["g"], f"the file opened again holds kinds {kinds(screen)}")


@scenario
def kind_kept_by_a_list_closed_without_a_choice(screen):
    """Every line of kind "g": on "Asignaturas" the first line's "Tipo" opened with F2, its list
    clicked open (no item highlighted), Return, Return, a click on the next line, "Salvar
    datos": asig.dbf and the file opened again hold kind "g" alone."""
    seed_kind_g(screen)
    open_sample_via_menu(screen, KIND_G)
    grid, row = kind_in_sight(screen)
    click_cell(screen, "DBGridAsig", "Tipo", row)
    screen.key("F2")
    report = screen.wait_for(lambda r: screen.focus_name(r) == "wwDBComboTipoHora",
                             "F2 opened no kind list")
    screen.click(screen.need(report, "wwDBComboTipoHora", "MainForm"))
    screen.wait_for(lambda r: r["popup"] is not None, "the click opened no list")
    screen.screenshot("list-open")
    screen.key("Return")
    screen.wait_for(lambda r: r["popup"] is None, "Return left the list open")
    screen.key("Return")
    screen.wait_for(lambda r: screen.focus_name(r) == "DBGridAsig", "Return left the kind open")
    click_cell(screen, "DBGridAsig", grid["headings"][0].replace("\n", " "), grid["rows"][1][0])
    save_data(screen, KIND_G)
    check(kinds(screen) == ["g"], f"after the list asig.dbf holds kinds {kinds(screen)}")
    quit_program(screen)
    open_sample_via_menu(screen, KIND_G)
    check(kinds(screen) == ["g"], f"the file opened again holds kinds {kinds(screen)}")
