"""Scenarios of typed work taken by the command that writes: a preference code typed into the
week grid and saved from the tool bar, a cell text typed over in the session panel and saved the
same way, and a data comment that a run must not blank."""

import os
import time

from desktop import check
from scenarios import (SAMPLE, SOLVED, activate_main, cell_centre, click_tab, data_tab,
                       free_cell, modal_while_running, open_sample_via_menu, read_table, save_data,
                       scenario, start_generation)


def teacher_grid(screen, abbrev):
    """The CUAD1 field of the teacher's row in prof.dbf, as the program rebuilt the table."""
    rows = {r["ABREV"].strip(): r["CUAD1"] for r in read_table(screen, "prof.dbf")}
    check(abbrev in rows, f"prof.dbf has no teacher {abbrev}")
    return rows[abbrev]


def quit_answering_no(screen):
    """"Archivos" > "Salir"; a save question, if one comes, is answered "No"."""
    activate_main(screen)
    screen.key("alt+a")
    screen.wait_for(lambda r: r["popup"] is not None, "the Archivos menu never opened")
    screen.key("Up", "Return")
    deadline = time.time() + 5
    while time.time() < deadline:
        modal = modal_while_running(screen)
        if not screen.alive():
            break
        if modal is not None:
            screen.screenshot("save-question")
            screen.key("n")
            break
        time.sleep(0.2)
    check(screen.wait_exit() == 0, "the program did not end cleanly")


@scenario
def preference_code_saved_from_tool_bar(screen):
    """"Profes.": a code typed into the first cell of the teacher's week grid, nothing pressed
    after it, then the tool bar's "Salvar datos" and "Salir" ("No" to any question): the file
    opened again holds the code."""
    open_sample_via_menu(screen)
    report = data_tab(screen, "Profes.")
    abbrev = screen.need(report, "wwDBEditAbrevProf", "MainForm")["text"].strip()
    before = teacher_grid(screen, abbrev)
    week = screen.need(screen.wait_widget("gridPref", "MainForm"), "gridPref", "MainForm")
    first = [c for c in week["cols"] if c[2] > 0][0]
    code = "x" if before[0] != "x" else "p"
    screen.click_at(first[1] + first[2] // 2, week["rows"][0][1] + week["rows"][0][2] // 2)
    screen.type(code)
    screen.screenshot("typed")
    save_data(screen)
    quit_answering_no(screen)

    open_sample_via_menu(screen)
    after = teacher_grid(screen, abbrev)
    check(after != before and after[0] == code,
          f"the reopened file gives {abbrev} the grid {after[:12]!r}, was {before[:12]!r}")


def type_cell_text(screen, text):
    """Types over the first line of the session panel's free texts, nothing pressed after it."""
    report = screen.report()
    screen.click(screen.need(report, "DBLookupComboDlgTexto1", "MainForm"))
    screen.key("ctrl+a")
    screen.type(text)


@scenario
def cell_text_typed_over_saved_from_tool_bar(screen):
    """A cell text put with "Poner" at a free hour of the solved school and saved; the cell
    picked again, its first line typed over and nothing pressed after it; the tool bar's "Salvar
    datos", then "Salir" ("No" to any question): the file holds the new line."""
    open_sample_via_menu(screen, SOLVED)
    cell = free_cell(screen, "DrawGridProf", None)
    click_tab(screen, "Texto libre", bar_parent="FormInfoSesion")
    type_cell_text(screen, "Zz texto puesto")
    screen.click(screen.need(screen.report(), "BPonerTexto", "MainForm"))
    save_data(screen, SOLVED)

    screen.click_at(*cell_centre(screen, "DrawGridProf", *cell))
    screen.wait_for(
        lambda r: (screen.find(r, "DBLookupComboDlgTexto1", "MainForm") or {}).get("text")
        == "Zz texto puesto", "the cell picked again does not show its text")
    type_cell_text(screen, "Zz texto tecleado")
    screen.screenshot("typed")
    save_data(screen, SOLVED)
    quit_answering_no(screen)
    with open(os.path.join(screen.home, SOLVED), "rb") as data:
        image = data.read()
    check(b"Zz texto tecleado" in image, "the line typed over was not saved")
    check(b"Zz texto puesto" not in image, "the file still holds the line typed over")


def comment_in_file(path, comment):
    with open(path, "rb") as data:
        image = data.read()
    return image.find(comment)


@scenario
def data_comment_kept_by_a_run(screen):
    """A data comment whose lines end in a bare line feed, in a school opened afresh: a run,
    with "Coment." never shown, then "Salvar datos": the file keeps the comment byte for byte."""
    typed = b"Zz linea uno"
    stored = b"Zz uno\nZz do"  # as long as the line typed, with a line feed alone
    open_sample_via_menu(screen)
    data_tab(screen, "Coment.")
    memo = screen.need(screen.report(), "MemoComent", "MainForm")
    screen.click(memo)
    screen.type(typed.decode())
    save_data(screen)
    quit_answering_no(screen)
    path = os.path.join(screen.home, SAMPLE)
    at = comment_in_file(path, typed)
    check(at >= 0, "the comment typed was not saved")
    with open(path, "r+b") as data:
        data.seek(at)
        data.write(stored)
    with open(path, "rb") as data:
        expected = data.read()[at:at + 1200]

    open_sample_via_menu(screen)
    start_generation(screen)
    screen.wait_for(lambda r: r["modal"] and r["modal"]["class"] == "QMessageBox",
                    "the run asked nothing before the checks")
    screen.key("Return")  # "¿ HACER COMPROBACIONES ?": Sí
    report = screen.wait_for(lambda r: screen.find(r, "BSalir", "FormGenerar") or
                             screen.find(r, "BParar", "FormGenerar"), "the run never started")
    parar = screen.find(report, "BParar", "FormGenerar")
    if parar is not None:
        screen.click(parar)
    report = screen.wait_for(lambda r: screen.find(r, "BSalir", "FormGenerar"),
                             "the run did not stop")
    screen.click(screen.need(report, "BSalir", "FormGenerar"))
    screen.wait_for(lambda r: screen.find(r, "FormGenerar") is None,
                    "the generation dialog did not close")
    save_data(screen)
    screen.screenshot("saved-after-run")
    quit_answering_no(screen)
    with open(path, "rb") as data:
        kept = data.read()[at:at + 1200]
    check(kept == expected, f"the saved comment reads {kept[:40]!r}, was {expected[:40]!r}")
