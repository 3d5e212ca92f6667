"""Scenarios of values typed and left open: a grid cell typed over without Enter, then a tool
bar or navigator button, which takes no focus from it; Escape in an edit; keys refused with a
beep; a value its cell's list does not offer; and a name pasted from another program."""

import contextlib
import os
import subprocess

from desktop import ScenarioFailure, check, die_with_the_harness
from edited_session import message_text
from new_school import cell_text, click_cell, grid_rows, heading_column
from scenarios import (data_tab, field_edit, navigator_button, open_sample_via_menu,
                       quit_program, read_table, save_data, scenario, type_into)


def row_of(grid, heading, text):
    """The model row of the grid's visible row whose cell under heading shows text."""
    for (row, _, _) in grid["rows"]:
        if cell_text(grid, heading, row).strip() == text:
            return row
    check(False, f"no row shows {text!r} under {heading!r}: {grid['texts']}")
    return None


def len_name_typed_over(screen, name):
    """The sample opened, and on "Nombres de asig" LEN's name typed over without Enter."""
    open_sample_via_menu(screen)
    report = data_tab(screen, "Nombres de asig")
    grid = screen.need(report, "DBGridNomAsg", "MainForm")
    click_cell(screen, "DBGridNomAsg", "Nombre", row_of(grid, "Abrev", "LEN"))
    screen.type(name)
    screen.screenshot("typed")


def check_saved_len_name(screen, name):
    """The program started again on the sample: the file names LEN so."""
    open_sample_via_menu(screen)
    names = {r["ABREV"].strip(): r["NOMBRE"].strip() for r in read_table(screen, "NomAsg.dbf")}
    check(names.get("LEN") == name, f"the saved file names LEN {names.get('LEN')!r}")


@scenario
def grid_cell_saved_from_tool_bar(screen):
    """"Nombres de asig": LEN's name typed over without Enter, then the tool bar's "Salvar
    datos": the file holds it, and "Salir" right after the save asks nothing."""
    len_name_typed_over(screen, "Zzprueba")
    save_data(screen)
    screen.screenshot("saved")
    quit_program(screen)
    check_saved_len_name(screen, "Zzprueba")


@scenario
def lines_cell_kept_across_navigator(screen):
    """"Profes.": 7 typed over a line's "Nº Hor" without Enter, then the navigator's ">" and
    "<": the line shows 7 and asig.dbf holds it."""
    open_sample_via_menu(screen)
    report = data_tab(screen, "Profes.")
    grid = screen.wait_widget("DBGridAsigProf", "MainForm")
    grid = screen.need(grid, "DBGridAsigProf", "MainForm")
    row = grid["rows"][0][0]
    subject = cell_text(grid, "Asig.", row).strip()
    teacher = screen.need(report, "wwDBEditAbrevProf", "MainForm")["text"].strip()
    hours = cell_text(grid, "Nº Hor", row).strip()
    typed = "7" if hours != "7" else "6"
    click_cell(screen, "DBGridAsigProf", "Nº Hor", row)
    screen.type(typed)
    screen.screenshot("typed")
    screen.click(navigator_button(screen, screen.report(), "wwDBNavigator1", ">"))
    screen.report()
    screen.click(navigator_button(screen, screen.report(), "wwDBNavigator1", "<"))
    report = screen.report()
    screen.screenshot("back")
    check(screen.need(report, "wwDBEditAbrevProf", "MainForm")["text"].strip() == teacher,
          "the navigator did not come back")
    grid = screen.need(report, "DBGridAsigProf", "MainForm")
    shown = cell_text(grid, "Nº Hor", row).strip()
    check(shown == typed, f"the line shows {shown!r} after the navigator, {typed!r} was typed")
    stored = [r["NHORAS"].strip() for r in read_table(screen, "asig.dbf")
              if r["PROF"].strip() == teacher and r["ASIG"].strip() == subject]
    check(typed in stored, f"asig.dbf holds {stored} for {teacher} {subject}")


@scenario
def escape_in_teacher_edit(screen):
    """"Profes.": ZZZ typed over the teacher's abbreviation, then Escape: the edit shows the
    abbreviation again, and neither asig.dbf nor the saved file ever named ZZZ."""
    open_sample_via_menu(screen)
    report = data_tab(screen, "Profes.")
    edit = screen.need(report, "wwDBEditAbrevProf", "MainForm")
    original = edit["text"].strip()
    lines_before = sorted(r["PROF"] for r in read_table(screen, "asig.dbf"))
    type_into(screen, edit, "ZZZ")
    screen.screenshot("typed")
    check(sorted(r["PROF"] for r in read_table(screen, "asig.dbf")) == lines_before,
          "asig.dbf changed while the abbreviation was typed")
    screen.key("Escape")
    report = screen.report()
    screen.screenshot("escaped")
    shown = screen.need(report, "wwDBEditAbrevProf", "MainForm")["text"].strip()
    check(shown == original, f"the edit shows {shown!r} after Escape, not {original!r}")
    screen.key("Tab")
    save_data(screen)
    check(sorted(r["PROF"] for r in read_table(screen, "asig.dbf")) == lines_before,
          "asig.dbf changed after Escape")
    quit_program(screen)
    open_sample_via_menu(screen)
    teachers = [r["ABREV"].strip() for r in read_table(screen, "prof.dbf")]
    check(original in teachers and "ZZZ" not in teachers,
          f"the saved file's teachers hold ZZZ or lack {original!r}")


@scenario
def refused_keys_beep(screen):
    """"Profes.": a fifth letter in the teacher's abbreviation, a letter in its "Máx. h/día" and
    a letter in a line's "Nº Hor" are refused with a beep the display rings, and the box keeps
    what it showed; the keys taken ring nothing."""
    open_sample_via_menu(screen)
    data_tab(screen, "Profes.")
    with screen.bells() as bells:
        refusals = [
            (lambda: field_edit(screen, screen.report(), "TabProfes", "ABREV"), "ZZZZ", "Q"),
            (lambda: field_edit(screen, screen.report(), "TabProfes", "MAXHDIA"), "5", "x"),
        ]
        for find, taken, refused in refusals:
            type_into(screen, find(), taken)
            check(bells.count() == 0, f"{taken!r} rang the bell")
            screen.type(refused)
            check(bells.count() == 1, f"{refused!r} after {taken!r} rang {bells.count()} bells")
            shown = find()["text"].strip()
            check(shown == taken, f"the box shows {shown!r} after {refused!r}, not {taken!r}")
            screen.key("Escape")
            bells.restart()
        grid = screen.need(screen.report(), "DBGridAsigProf", "MainForm")
        click_cell(screen, "DBGridAsigProf", "Nº Hor", grid["rows"][0][0])
        screen.type("2")
        check(bells.count() == 0, "a number in Nº Hor rang the bell")
        screen.type("a")
        check(bells.count() == 1, f"a letter in Nº Hor rang {bells.count()} bells")
        screen.screenshot("refused")


@scenario
def subject_rows_typed_by_keyboard(screen):
    """"Nombres de asig": from the last row's "Abrev", rows typed with the keyboard alone, each
    begun by Down: every abbreviation and name typed is in the file saved and opened again."""
    open_sample_via_menu(screen)
    report = data_tab(screen, "Nombres de asig")
    grid = screen.need(report, "DBGridNomAsg", "MainForm")
    click_cell(screen, "DBGridNomAsg", "Abrev", grid["rows"][0][0])
    # To the last row's "Abrev": its last cell, its first ("Nº"), one to the right.
    screen.key("ctrl+End", "Home", "Right")
    subjects = [("ZZA", "Zeta a"), ("ZZB", "Zeta b")]
    for abbreviation, name in subjects:
        screen.key("Down")
        screen.type(abbreviation)
        screen.key("Return", "Return")  # set, then on past "Abrev. larga" to "Nombre"
        screen.type(name)
        screen.key("Return", "Left", "Left", "Left")  # set, then back from "Pond" to "Abrev"
    screen.screenshot("typed")
    shown = [row for row in grid_rows(screen, "DBGridNomAsg", ("Abrev", "Nombre"))
             if row[0].startswith("ZZ")]
    check(shown == subjects, f"the grid shows {shown} of the rows typed")
    save_data(screen)
    quit_program(screen)
    open_sample_via_menu(screen)
    names = {r["ABREV"].strip(): r["NOMBRE"].strip() for r in read_table(screen, "NomAsg.dbf")}
    stored = [(a, names.get(a)) for a, _ in subjects]
    check(stored == subjects, f"the saved file holds {stored} of the rows typed")


@scenario
def replacement_letter_refused(screen):
    """"Buscar y/o reemplazar" over MAT's name: "Łódź" typed as the replacement rings the bell
    at each letter Windows-1252 cannot hold, which the box does not take; the file saved keeps
    the name "Matemáticas"."""
    open_sample_via_menu(screen)
    report = data_tab(screen, "Nombres de asig")
    grid = screen.need(report, "DBGridNomAsg", "MainForm")
    click_cell(screen, "DBGridNomAsg", "Nombre", row_of(grid, "Abrev", "MAT"))
    screen.click(screen.need(screen.report(), "SpeedButtonBusca", "MainForm"))
    search = screen.need(screen.wait_widget("TextoBuscar", "FormBuscar"), "TextoBuscar", "FormBuscar")
    type_into(screen, search, "Matemáticas")
    replacement = screen.need(screen.report(), "TextoReemplazar", "FormBuscar")
    type_into(screen, replacement, "")
    # One letter at a time, each awaited: xdotool types a letter the keyboard lacks through a
    # key it maps only for the moment, and a program that reads the key after the mapping is put
    # back sees no letter at all; such a lost letter, which did nothing, is typed again.
    with screen.bells() as bells:
        for letter, bells_then, text_then in (("Ł", 1, ""), ("ó", 1, "ó"), ("d", 1, "ód"),
                                             ("ź", 2, "ód")):
            def arrived():
                text = screen.need(screen.report(), "TextoReemplazar", "FormBuscar")["text"]
                return bells.rung() - bells.heard_before >= bells_then and text == text_then
            for attempt in range(3):
                screen.type(letter)
                try:
                    screen.wait(arrived, f"{letter!r} had no effect", timeout=4)
                    break
                except ScenarioFailure:
                    check(attempt < 2, f"{letter!r} typed three times had no effect")
        check(bells.count() == 2, f"\"Łódź\" rang {bells.count()} bells, not one for Ł and one for ź")
    shown = screen.need(screen.report(), "TextoReemplazar", "FormBuscar")["text"]
    check(shown == "ód", f"the replacement box shows {shown!r}")
    screen.screenshot("refused")
    screen.key("Escape")
    save_data(screen)
    quit_program(screen)
    open_sample_via_menu(screen)
    names = {r["ABREV"].strip(): r["NOMBRE"].strip() for r in read_table(screen, "NomAsg.dbf")}
    check(names.get("MAT") == "Matemáticas", f"the saved file names MAT {names.get('MAT')!r}")


def kind_in_sight(screen):
    """"Asignaturas" shown, its lines' "Tipo" column scrolled into sight: the grid and its first
    line's row."""
    data_tab(screen, "Asignaturas")
    grid = screen.need(screen.wait_widget("DBGridAsig", "MainForm"), "DBGridAsig", "MainForm")
    row = grid["rows"][0][0]
    if "Tipo" not in [h.replace("\n", " ").strip() for h in grid["headings"]]:
        # The line's last columns scrolled into sight, as End does.
        click_cell(screen, "DBGridAsig", grid["headings"][0].replace("\n", " "), row)
        screen.key("End")
        grid = screen.need(screen.report(), "DBGridAsig", "MainForm")
    return grid, row


@scenario
def kind_typed_outside_its_choices(screen):
    """"Asignaturas": "X" typed into the first line's "Tipo" opens the kind's list, which takes
    no "X"; Enter, then the tool bar's "Salvar datos": no line holds kind "X", in asig.dbf or in
    the saved file opened again."""
    open_sample_via_menu(screen)
    grid, row = kind_in_sight(screen)
    kinds_before = sorted(r["TIPO"].strip() for r in read_table(screen, "asig.dbf"))
    kind = cell_text(grid, "Tipo", row).strip()
    click_cell(screen, "DBGridAsig", "Tipo", row)
    screen.type("X")
    report = screen.report()
    screen.screenshot("typed")
    focus = report["focus"] or {}
    check(focus.get("name") == "wwDBComboTipoHora",
          f"typing into Tipo opened {focus.get('name')!r} ({focus.get('class')})")
    check(focus.get("text", "").strip() == kind,
          f"the kind's list shows {focus.get('text')!r} after X, not {kind!r}")
    screen.key("Return")
    grid = screen.need(screen.report(), "DBGridAsig", "MainForm")
    shown = cell_text(grid, "Tipo", row).strip()
    check(shown == kind, f"the line shows kind {shown!r} after X and Enter, not {kind!r}")
    save_data(screen)
    stored = sorted(r["TIPO"].strip() for r in read_table(screen, "asig.dbf"))
    check(stored == kinds_before, f"asig.dbf holds kinds {stored} after X, not {kinds_before}")
    quit_program(screen)
    open_sample_via_menu(screen)
    saved = sorted(r["TIPO"].strip() for r in read_table(screen, "asig.dbf"))
    check("X" not in saved and saved == kinds_before,
          f"the saved file holds kinds {saved}, not {kinds_before}")


@contextlib.contextmanager
def clipboard_of_another_program(screen, text):
    """Another program holds text on the clipboard while the block runs."""
    # On the X display, whatever platform the harness itself was started with.
    owner = subprocess.Popen([os.environ["ZURIPLAN_CLIPBOARD_OWNER"], text],
                             env=dict(screen.env, QT_QPA_PLATFORM="xcb"),
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                             preexec_fn=die_with_the_harness)
    try:
        check(owner.stdout.readline().strip() == "ready", "the clipboard's owner never held the text")
        yield
    finally:
        owner.terminate()
        owner.wait(10)


@scenario
def name_pasted_from_a_spreadsheet(screen):
    """"Profes.": a teacher's name copied from a spreadsheet's cell, which ends in CR LF and
    writes "é" as "e" and a combining accent, pasted over the name: the edit shows it whole
    without a bell, and the file saved and opened again names the teacher so."""
    open_sample_via_menu(screen)
    report = data_tab(screen, "Profes.")
    abbrev = screen.need(report, "wwDBEditAbrevProf", "MainForm")["text"].strip()
    name = "Zz José Pegado"
    type_into(screen, field_edit(screen, report, "TabProfes", "NOMBRE"), "")
    with screen.bells() as bells, clipboard_of_another_program(screen, "Zz Jose\u0301 Pegado\r\n"):
        screen.key("ctrl+v")
        screen.wait(lambda: field_edit(screen, screen.report(), "TabProfes", "NOMBRE")["text"] == name,
                    "the pasted name never showed")
        check(bells.count() == 0, f"the paste rang {bells.count()} bells")
    screen.screenshot("pasted")
    screen.key("Tab")
    save_data(screen)
    quit_program(screen)
    open_sample_via_menu(screen)
    teachers = {r["ABREV"].strip(): r["NOMBRE"].strip() for r in read_table(screen, "prof.dbf")}
    check(teachers.get(abbrev) == name,
          f"the reopened file names {abbrev} {teachers.get(abbrev)!r}, not {name!r}")


def paste_refused(screen, place, pasted="Zz \u2603 Nieve"):
    """ctrl+v of a name holding a snowman, which no stored text keeps: the message names it, and
    the display rings once beside it. The message is closed and the box holds what it held."""
    with screen.bells() as bells, clipboard_of_another_program(screen, pasted):
        screen.key("ctrl+v")
        report = screen.wait_for(lambda r: r["modal"] is not None,
                                 f"the paste into {place} showed no message")
        text = message_text(screen, report)
        screen.screenshot(f"refused-{place}")
        check("\u2603" in text and "U+2603" in text, f"the refusal in {place} says {text!r}")
        rung = bells.count()
        check(rung == 1, f"the paste refused in {place} rang {rung} bells")
    screen.key("Return")
    screen.wait_for(lambda r: r["modal"] is None, f"the message of {place} never closed")


@scenario
def refused_paste_rings_once(screen):
    """A name pasted with a character it cannot hold over the whole of a longer name, in the
    teacher's "Nombre" and in a subject name's cell, and that character pasted alone into the
    emptied "Nombre", as a key could have brought it: one bell and one message naming the
    character, each time."""
    open_sample_via_menu(screen)
    report = data_tab(screen, "Profes.")
    type_into(screen, field_edit(screen, report, "TabProfes", "NOMBRE"), "")
    paste_refused(screen, "Nombre")
    screen.key("ctrl+a", "Delete")
    paste_refused(screen, "the empty Nombre", "\u2603")
    report = data_tab(screen, "Nombres de asig")
    grid = screen.need(report, "DBGridNomAsg", "MainForm")
    click_cell(screen, "DBGridNomAsg", "Nombre", row_of(grid, "Abrev", "LEN"))
    screen.key("F2", "ctrl+a")
    paste_refused(screen, "the cell")
