"""Scenarios that start from "Nuevos datos": a school typed in from nothing, saved and opened
again."""

import os

from desktop import check, ScenarioFailure
from scenarios import (activate_main, choose_file, click_tab, cell_rect, data_tab,
                       open_sample_via_menu, quit_program, read_table, scenario,
                       wait_data_frame)

SCHOOL = "ESCUELA.DAT"


def new_data_set(screen):
    """Starts the program and makes a new data set through "Archivos" > "Nuevos datos",
    accepting the general parameters and the notice that follows."""
    screen.start()
    activate_main(screen)
    screen.key("alt+a")
    screen.wait_for(lambda r: r["popup"] is not None, "the Archivos menu never opened")
    screen.key("n")
    report = screen.wait_widget("FormParaGen")
    screen.click(screen.need(report, "BOK", "FormParaGen"))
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


def click_cell(screen, grid_name, heading, row):
    grid = screen.need(screen.report(), grid_name, "MainForm")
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
