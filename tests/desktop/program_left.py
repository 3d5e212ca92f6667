"""Scenarios of a value typed and left open when the program is left or saved: the window
manager's close (Alt+F4, the title bar's close button) ends it and asks as "Salir" does, and a
save posts it, so that a cancel after the save takes nothing back."""

from desktop import check
from edited_session import message_text
from scenarios import (SAMPLE, data_tab, field_edit, navigator_button,
                       open_sample_via_menu, quit_program, read_table, save_data, scenario,
                       type_into)
from typed_values import check_saved_len_name, len_name_typed_over


def answer_save_question_yes(screen):
    """The save question the close brings: answered "Sí", the program ends."""
    report = screen.wait_for(
        lambda r: r["modal"] is not None and r["modal"]["class"] == "QMessageBox",
        "the close asked no save question")
    text = message_text(screen, report)
    screen.screenshot("save-question")
    check("Salvar" in text, f"the close asked {text!r}")
    screen.key("Return")
    check(screen.wait_exit() == 0, "the program did not end cleanly")


def close_button(screen):
    """The close button of the main window's title bar, as the window manager draws it: the
    last one at the right of the bar above the window."""
    window = screen.need(screen.report(), "MainForm")
    frame, client = window["frame"], window["rect"]
    check(client[1] > frame[1], f"the window manager drew no title bar: {frame} {client}")
    return frame[0] + frame[2] - 10, (frame[1] + client[1]) // 2


@scenario
def name_typed_then_alt_f4(screen):
    """"Nombres de asig": LEN's name typed over without Enter, then Alt+F4: the save question
    comes, its "Sí" writes the name, and the file reopened holds it."""
    len_name_typed_over(screen, "Zzprueba")
    screen.key("alt+F4")
    answer_save_question_yes(screen)
    check_saved_len_name(screen, "Zzprueba")


@scenario
def abbreviation_typed_then_close_button(screen):
    """"Profes.": the teacher's abbreviation typed over without Tab, then the title bar's close
    button: the save question comes, its "Sí" writes the abbreviation, and the file reopened
    names the teacher by it on every line."""
    open_sample_via_menu(screen)
    report = data_tab(screen, "Profes.")
    edit = screen.need(report, "wwDBEditAbrevProf", "MainForm")
    original = edit["text"].strip()
    lines = sum(1 for r in read_table(screen, "asig.dbf") if r["PROF"].strip() == original)
    type_into(screen, edit, "ZQX")
    screen.screenshot("typed")
    screen.click_at(*close_button(screen))
    answer_save_question_yes(screen)
    open_sample_via_menu(screen)
    teachers = [r["ABREV"].strip() for r in read_table(screen, "prof.dbf")]
    check("ZQX" in teachers and original not in teachers,
          f"the saved file's teachers are {teachers}")
    renamed = sum(1 for r in read_table(screen, "asig.dbf") if r["PROF"].strip() == "ZQX")
    check(renamed == lines, f"{renamed} lines name ZQX, {original} had {lines}")


@scenario
def name_saved_then_cancelled(screen):
    """"Profes.": a new name typed without Tab, the tool bar's "Salvar datos", then the
    navigator's cancel: the edit keeps the name, "Salir" asks nothing, and the file reopened
    holds the name."""
    open_sample_via_menu(screen)
    report = data_tab(screen, "Profes.")
    abbrev = screen.need(report, "wwDBEditAbrevProf", "MainForm")["text"].strip()
    name = "Zz Nombre Salvado"
    type_into(screen, field_edit(screen, report, "TabProfes", "NOMBRE"), name)
    screen.screenshot("typed")
    save_data(screen, SAMPLE)
    screen.click(navigator_button(screen, screen.report(), "wwDBNavigator1", "x"))
    report = screen.report()
    screen.screenshot("cancelled")
    shown = field_edit(screen, report, "TabProfes", "NOMBRE")["text"].strip()
    check(shown == name, f"the edit shows {shown!r} after the save and the cancel")
    quit_program(screen)
    open_sample_via_menu(screen)
    teachers = {r["ABREV"].strip(): r["NOMBRE"].strip() for r in read_table(screen, "prof.dbf")}
    check(teachers.get(abbrev) == name,
          f"the reopened file names {abbrev} {teachers.get(abbrev)!r}, not {name!r}")
