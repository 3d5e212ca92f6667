"""Scenarios that start from "Nuevos datos": a school typed in from nothing, saved and opened
again."""

import os
import shutil

from desktop import check, ScenarioFailure
from scenarios import (activate_main, choose_file, cell_rect, data_tab, field_edit,
                       navigator_button, open_sample_via_menu, quit_program, read_table,
                       scenario, show_cross_table, type_into, wait_data_frame)

SCHOOL = "ESCUELA.DAT"


def new_data_set(screen, cross_table=False):
    """Starts the program and makes a new data set through "Archivos" > "Nuevos datos",
    accepting the general parameters (with the cross table shown, when asked) and the notice
    that follows."""
    screen.start()
    activate_main(screen)
    screen.key("alt+a")
    screen.wait_for(lambda r: r["popup"] is not None, "the Archivos menu never opened")
    screen.key("n")
    screen.wait_widget("FormParaGen")
    if cross_table:
        show_cross_table(screen)
    screen.click(screen.need(screen.report(), "BOK", "FormParaGen"))
    screen.wait_for(lambda r: r["modal"] and r["modal"]["class"] == "QMessageBox",
                    "no notice of the new data set")
    screen.key("Return")
    screen.wait_for(lambda r: r["modal"] is None, "the notice stayed open")
    wait_data_frame(screen)
    return screen.wait_for(lambda r: not r.get("busy"), "the new data set never settled")


def heading_column(grid, heading):
    """The model column of the grid's visible column of that heading."""
    for (column, _, _), title in zip(grid["cols"], grid["headings"]):
        if title.replace("\n", " ").strip().lower() == heading.lower():
            return column
    raise ScenarioFailure(f"no column {heading!r} among {grid['headings']}")


def cell_text(grid, heading, row):
    column = heading_column(grid, heading)
    index = [c[0] for c in grid["cols"]].index(column)
    line = [r[0] for r in grid["rows"]].index(row)
    return grid["texts"][line][index]


def click_cell(screen, grid_name, heading, row, window="MainForm"):
    grid = screen.need(screen.report(), grid_name, window)
    rect = cell_rect(grid, heading_column(grid, heading), row)
    check(rect is not None, f"row {row} of {grid_name} is not in view")
    screen.click_at(*screen.centre(rect))


def save_new_data_set(screen, data_file=SCHOOL):
    """"Salvar datos" on a data set without a name asks for one."""
    screen.click(screen.need(screen.report(), "SpeedButton3", "MainForm"))
    path = os.path.join(screen.home, data_file)
    choose_file(screen, path)
    screen.wait(lambda: os.path.exists(path), f"Salvar datos did not write {data_file}")
    screen.wait_for(lambda r: r["modal"] is None, "a question stayed open after the save")


@scenario
def new_data_set_first_subject(screen):
    """The row a new data set offers on the subject-name tab takes what is typed into it."""
    new_data_set(screen)
    grid = screen.wait_for(
        lambda r: (screen.find(r, "DBGridNomAsg", "MainForm") or {}).get("rowCount") == 1,
        "the subject names offer no row")
    screen.screenshot("offered-row")
    click_cell(screen, "DBGridNomAsg", "Abrev", 0)
    screen.type("MAT")
    screen.key("Tab")
    screen.screenshot("typed")
    grid = screen.need(screen.report(), "DBGridNomAsg", "MainForm")
    shown = cell_text(grid, "Abrev", 0)
    check(shown == "MAT", f"the offered row shows {shown!r} after MAT was typed")
    data_tab(screen, "Profes.")
    rows = [r["ABREV"].strip() for r in read_table(screen, "NomAsg.dbf")]
    check(rows == ["MAT"], f"NomAsg.dbf holds {rows} after MAT was typed")
    save_new_data_set(screen)
    quit_program(screen)
    open_sample_via_menu(screen, SCHOOL)
    report = data_tab(screen, "Nombres de asig")
    grid = screen.need(report, "DBGridNomAsg", "MainForm")
    check(grid["rowCount"] == 1 and cell_text(grid, "Abrev", 0) == "MAT",
          f"the reopened file's subjects are {grid['texts']}")


def type_grid_row(screen, grid_name, row, values, window="MainForm"):
    """Types each (heading, text) into its cell of the row, ending each with Enter; then Home,
    back to the row's first column, since a row begun next keeps the column it starts from."""
    for heading, text in values:
        click_cell(screen, grid_name, heading, row, window)
        screen.type(text)
        screen.key("Return")
    screen.key("Home")


def grid_rows(screen, grid_name, headings, window="MainForm"):
    grid = screen.need(screen.report(), grid_name, window)
    return [tuple(cell_text(grid, h, row[0]).strip() for h in headings) for row in grid["rows"]]


def type_entity(screen, page, navigator, values, finish):
    """A new row of the teachers, groups or rooms tab by the navigator's "+": each (field, text)
    typed into its edit, then the navigator's finish button ("ok" or "x")."""
    screen.click(navigator_button(screen, screen.report(), navigator, "+"))
    for field, text in values:
        type_into(screen, field_edit(screen, screen.report(), page, field), text)
    screen.click(navigator_button(screen, screen.report(), navigator, finish))


@scenario
def new_school_typed_in(screen):
    """A small school typed in from nothing through the windows, with edits cancelled on the
    way, saved and opened again: every value typed is there, none cancelled."""
    # The program's course templates, as installed beside it.
    shutil.copytree(os.path.join(screen.data_folder, "Plantillas"),
                    os.path.join(screen.home, "Plantillas"))
    new_data_set(screen, cross_table=True)
    subjects = [("MAT", "Matematicas"), ("LEN", "Lengua")]
    for row, (abbrev, name) in enumerate(subjects):
        if row:
            screen.key("Down")
        type_grid_row(screen, "DBGridNomAsg", row, [("Abrev", abbrev), ("Nombre", name)])
    screen.screenshot("subjects")
    shown = grid_rows(screen, "DBGridNomAsg", ("Abrev", "Nombre"))
    check(shown == subjects, f"the subject grid shows {shown}")

    data_tab(screen, "Profes.")
    teachers = [("ANA", "Ana Ruiz", "5"), ("LUIS", "Luis Gil", "4")]
    for abbrev, name, most in teachers:
        type_entity(screen, "TabProfes", "wwDBNavigator1",
                    [("ABREV", abbrev), ("NOMBRE", name), ("MAXHDIA", most)], "ok")
    # A teacher begun and cancelled keeps the row "+" made at once, which is then deleted; a
    # name changed and cancelled.
    type_entity(screen, "TabProfes", "wwDBNavigator1", [("ABREV", "PEPE"), ("NOMBRE", "Pepe")],
                "x")
    report = screen.report()
    shown = screen.need(report, "wwDBEditAbrevProf", "MainForm")["text"].strip()
    check(shown.isdigit(), f"the cancelled teacher shows {shown!r}, not the number it was given")
    screen.click(navigator_button(screen, report, "wwDBNavigator1", "-"))
    screen.wait_for(lambda r: r["modal"] is not None, "no question before deleting")
    screen.key("Return")
    screen.wait_for(lambda r: r["modal"] is None, "the question stayed open")
    type_into(screen, field_edit(screen, screen.report(), "TabProfes", "NOMBRE"), "Cancelado")
    screen.key("Tab")
    screen.click(navigator_button(screen, screen.report(), "wwDBNavigator1", "x"))
    screen.screenshot("teachers")
    stored = {r["ABREV"].strip(): (r["NOMBRE"].strip(), str(int(r["MAXHDIA"])))
              for r in read_table(screen, "prof.dbf")}
    check(stored == {a: (n, m) for a, n, m in teachers}, f"prof.dbf holds {stored}")

    data_tab(screen, "Aulas")
    rooms = [("A101", "Aula uno", "30")]
    for abbrev, name, seats in rooms:
        type_entity(screen, "TabAulas", "wwDBNavigator3",
                    [("ABREV", abbrev), ("NOMBRE", name), ("MAXALUM", seats)], "ok")

    report = data_tab(screen, "Grupos")
    screen.click(screen.need(report, "BAnadirGrupo", "MainForm"))
    report = screen.wait_widget("FormAnadirGrupo")
    wizard = "FormAnadirGrupo"
    for name, text in (("EdTurno", "M"), ("EdGrupo", "A"), ("EdAbrev", "1A")):
        screen.click(screen.need(screen.report(), name, wizard))
        screen.key("ctrl+a")
        screen.type(text)
    group_lines = [("MAT", "ANA", "A101", "4", "22"), ("LEN", "LUIS", "A101", "3", "111")]
    headings = ("Asig.", "Prof.", "Aula", "Nº Hor", "Sesiones")
    for line in group_lines:
        # "+" inserts a row at the current one.
        screen.click(navigator_button(screen, screen.report(), "wwDBNavigator1", "+", wizard))
        row = screen.need(screen.report(), "DBGridAsigGrup", wizard)["current"][0]
        type_grid_row(screen, "DBGridAsigGrup", row, list(zip(headings, line)), wizard)
    screen.screenshot("wizard")
    shown = grid_rows(screen, "DBGridAsigGrup", headings, wizard)
    check(sorted(shown) == sorted(group_lines), f"the wizard's group lines show {shown}")
    screen.click(screen.need(screen.report(), "BCrearGrupo", wizard))
    screen.wait_for(lambda r: (screen.find(r, "wwDBGridGrupos", wizard) or {}).get("rowCount"),
                    "the wizard lists no group created")
    screen.screenshot("group-created")
    screen.click(screen.need(screen.report(), "BSalir", wizard))
    screen.wait_for(lambda r: screen.find(r, wizard) is None, "the wizard did not close")
    # The wizard's template has no levels: the group's level and course typed on its tab.
    report = screen.report()
    check(screen.need(report, "wwDBEditAbrevGrup", "MainForm")["text"].strip() == "1A",
          "the groups tab does not show the group the wizard made")
    for field, text in (("NIVEL", "ESO"), ("CURSO", "1")):
        type_into(screen, field_edit(screen, screen.report(), "TabGrupos", field), text)
    screen.click(navigator_button(screen, screen.report(), "wwDBNavigator2", "ok"))

    # A preference typed into ANA's week grid.
    data_tab(screen, "Profes.")
    for _ in range(5):
        if screen.need(screen.report(), "wwDBEditAbrevProf", "MainForm")["text"].strip() == "ANA":
            break
        screen.click(navigator_button(screen, screen.report(), "wwDBNavigator1", "<"))
    week = screen.wait_widget("gridPref", "MainForm")
    week = screen.need(week, "gridPref", "MainForm")
    first = [c for c in week["cols"] if c[2] > 0][0]
    screen.click_at(first[1] + first[2] // 2, week["rows"][0][1] + week["rows"][0][2] // 2)
    screen.type("x")
    screen.screenshot("preference")

    # MAT's hours changed in the cross table's side field.
    data_tab(screen, "Pr/Gr/As")
    table = screen.wait_value(
        lambda r: next((w for t in screen.windows(r, "MainForm") for w in t["widgets"]
                        if "TabPGA/" in w["path"] and w.get("texts")), None),
        "the cross table shows no cells")
    cell = next(((column, row) for line, (row, _, _) in zip(table["texts"], table["rows"])
                 for text, (column, _, _) in zip(line, table["cols"]) if "MAT" in text), None)
    check(cell is not None, f"no cross-table cell shows MAT: {table['texts']}")
    screen.click_at(*screen.centre(cell_rect(table, *cell)))
    report = screen.report()
    check(screen.need(report, "EdNHoras", "MainForm")["text"].strip() == "4",
          "the cross table's side field does not show MAT's 4 hours")
    type_into(screen, screen.need(report, "EdNHoras", "MainForm"), "5")
    screen.screenshot("cross-table")
    group_lines[0] = group_lines[0][:3] + ("5",) + group_lines[0][4:]

    # Saved from the tool bar right after the last key; quitting then asks nothing, so a "No"
    # to the save question, natural right after a save, cannot lose the last value.
    save_new_data_set(screen)
    quit_program(screen)
    open_sample_via_menu(screen, SCHOOL)
    screen.screenshot("reopened")
    check_school(screen, subjects, teachers, rooms, group_lines)


def rows_of(screen, table, fields):
    return sorted(tuple(str(r[f]).strip() for f in fields) for r in read_table(screen, table))


def check_school(screen, subjects, teachers, rooms, group_lines):
    """What the reopened file gave the work tables."""
    found = rows_of(screen, "NomAsg.dbf", ("ABREV", "NOMBRE"))
    check(found == sorted(subjects), f"the subjects reopened are {found}")
    found = [(a, n, str(int(float(m)))) for a, n, m in
             rows_of(screen, "prof.dbf", ("ABREV", "NOMBRE", "MAXHDIA"))]
    check(found == sorted(teachers), f"the teachers reopened are {found}")
    found = [(a, n, str(int(float(m)))) for a, n, m in
             rows_of(screen, "aula.dbf", ("ABREV", "NOMBRE", "MAXALUM"))]
    check(found == sorted(rooms), f"the rooms reopened are {found}")
    found = rows_of(screen, "grup.dbf", ("ABREV", "TURNO", "GRUPO", "NIVEL", "CURSO"))
    check(found == [("1A", "M", "A", "ESO", "1")], f"the groups reopened are {found}")
    found = rows_of(screen, "asig.dbf", ("ASIG", "GRUP", "PROF", "AULA", "NHORAS", "SESI"))
    wanted = sorted((s, "1A", t, r, h, p) for s, t, r, h, p in group_lines)
    check(found == wanted, f"the lines reopened are {found}, not {wanted}")
    ana = [r for r in read_table(screen, "prof.dbf") if r["ABREV"].strip() == "ANA"][0]
    grid = (ana["CUAD1"] or "") + (ana["CUAD2"] or "")
    # Without half-hours an hour is its two halves.
    check(grid.count("x") == 2 and set(grid) <= {".", "x"},
          f"ANA's week reopened holds {grid.count('x')} halves x, not 2")
