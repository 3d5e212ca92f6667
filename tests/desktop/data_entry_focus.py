"""Scenarios of the data-entry frame where the focus or the program folder decide: the error list
a run fills, the keyboard leaving the preference macro box, a line's cell left open for another
tab, clicks in the cross table after a side field, and a second program started on the same
program folder."""

import os
import signal
import subprocess

from desktop import check, die_with_the_harness, ScenarioFailure
from new_school import cell_text, click_cell
from scenarios import (activate_main, cell_of, click_cross_cell, click_tab, cross_table,
                       data_tab, field_edit, filled_cells, open_sample_via_menu, quit_program,
                       read_table, save_data, scenario, set_general_parameters, start_generation,
                       type_into, wait_current, widget_text)


def page_index(screen, report):
    """The index of the data frame's page shown."""
    for top in screen.windows(report, "MainForm"):
        for widget in top["widgets"]:
            if widget["class"] == "QTabBar" and "/MarcoDatos/" in "/" + widget["path"] + "/":
                return widget["currentIndex"]
    raise ScenarioFailure("no page of the data frame shown")


@scenario
def error_list_after_run(screen):
    """Findings of the checks that start a run reach the error list while it stands disabled
    (the tab left last found nothing); the list is usable at once and a double click on a
    finding shows its group."""
    open_sample_via_menu(screen)
    report = data_tab(screen, "Grupos")
    group = widget_text(screen, report, "wwDBEditAbrevGrup")
    screen.click(field_edit(screen, report, "TabGrupos", "NIVEL"))
    screen.key("ctrl+a", "BackSpace", "Tab")
    # Leaving the groups finds the group without level; leaving the lines and the subject names
    # finds nothing, which leaves the list disabled.
    for caption in ("Asignaturas", "Nombres de asig", "Asignaturas"):
        report = data_tab(screen, caption)
    report = screen.wait_for(lambda r: not screen.need(r, "gridErrores", "MainForm")["enabled"],
                             "the error list is usable with nothing in it")
    start_generation(screen)
    screen.wait_for(lambda r: r["modal"] and r["modal"]["class"] == "QMessageBox",
                    "the run asked nothing before the checks")
    screen.key("Return")  # " ¿ HACER COMPROBACIONES ? ": Sí
    screen.wait_for(lambda r: screen.find(r, "FormGenerar") is None,
                    "the run went on over a group without level")
    report = screen.wait_for(lambda r: screen.need(r, "gridErrores", "MainForm")["enabled"],
                             "the error list the run filled stays disabled")
    screen.screenshot("findings")
    errors = screen.need(report, "gridErrores", "MainForm")
    lines = [i for i, line in enumerate(errors["texts"]) if "sin nivel" in " ".join(line)]
    check(lines, f"the run found no group without level: {errors['texts']}")
    row = errors["rows"][lines[0]]
    screen.click_at(errors["rect"][0] + errors["rect"][2] // 2, row[1] + row[2] // 2, repeat=2)
    report = screen.wait_for(lambda r: page_index(screen, r) == 2,
                             "a double click on the finding did not show the groups")
    shown = widget_text(screen, report, "wwDBEditAbrevGrup")
    check(shown == group, f"the finding of {group} shows the group {shown}")


@scenario
def pref_macro_box_left_by_keyboard(screen):
    """Tab and Shift+Tab leave a teacher's preference macro box as a click elsewhere does: the
    macro reaches the teacher's row, and no tab is typed into the box."""
    open_sample_via_menu(screen)
    set_general_parameters(screen, "CBMacrosPref")
    report = data_tab(screen, "Profes.")
    teacher = widget_text(screen, report, "wwDBEditAbrevProf")
    for key, macro in (("Tab", "Jx(1,1)"), ("shift+Tab", "Vp(2,3)")):
        box = screen.wait_widget("EditPref", "MainForm")
        type_into(screen, screen.need(box, "EditPref", "MainForm"), macro)
        screen.key(key)
        report = screen.wait_for(lambda r: screen.focus_name(r) != "EditPref",
                                 f"{key} stayed in the macro box")
        screen.screenshot("left-by-" + key)
        shown = screen.need(report, "EditPref", "MainForm")["text"]
        check("\t" not in shown, f"{key} typed a tab into the box: {shown!r}")
        stored = [row["PREF"] for row in read_table(screen, "prof.dbf")
                  if row["ABREV"] == teacher]
        check(stored == [macro], f"{key} left the box with {teacher}'s PREF {stored}, not {macro}")


def lines_of(screen, cell):
    """Hours, sessions and pupils of the cell's lines in asig.dbf."""
    return sorted((str(row["NHORAS"]).strip(), str(row["SESI"]).strip(), str(row["NALUM"]).strip())
                  for row in read_table(screen, "asig.dbf")
                  if (row["ASIG"], row["PROF"], row["GRUP"]) ==
                  (cell["subject"], cell["teacher"], cell["group"]))


@scenario
def cross_table_click_after_side_field(screen):
    """The first click after the tab is shown and a click after a side field pick the cell
    clicked; the hours and sessions typed next reach that cell's line."""
    open_sample_via_menu(screen)
    set_general_parameters(screen, "CBPrGrAs")
    data_tab(screen, "Pr/Gr/As")
    report = screen.wait_for(lambda r: len(filled_cells(cross_table(screen, r))) >= 2,
                             "the cross table shows too few lines")
    table = cross_table(screen, report)
    # The cell current when the tab is shown would prove nothing.
    cells = [c for c in filled_cells(table) if cell_of(table, c)["cell"] != table["current"]]
    first = cells[0]
    second = next(c for c in cells if c[0] != first[0] and c[1] != first[1])
    first_cell, second_cell = cell_of(table, first), cell_of(table, second)
    click_cross_cell(screen, table, first)
    wait_current(screen, first_cell, "the first click after the tab")
    first_lines = lines_of(screen, first_cell)

    screen.click(screen.need(screen.report(), "EdNAlum", "MainForm"))
    screen.wait_for(lambda r: screen.focus_name(r) == "EdNAlum", "NALUM took no focus")
    click_cross_cell(screen, table, second)
    report = wait_current(screen, second_cell, "the click after NALUM")
    screen.screenshot("picked-after-side-field")
    hours = "5" if widget_text(screen, report, "EdNHoras") != "5" else "4"
    sessions = "1" * int(hours)
    type_into(screen, screen.need(report, "EdNHoras", "MainForm"), hours)
    type_into(screen, screen.need(screen.report(), "EdSesion", "MainForm"), sessions)
    screen.key("Tab")
    data_tab(screen, "Asignaturas")  # leaving the cross table writes the lines
    typed = [line[:2] for line in lines_of(screen, second_cell)]
    check((hours, sessions) in typed,
          f"the line clicked, {second_cell}, holds {typed}, not {hours}/{sessions}")
    check(lines_of(screen, first_cell) == first_lines,
          f"the line marked before, {first_cell}, changed")


def program_env(screen):
    """What the scenario's program runs with, for a second one on the same folder."""
    env = dict(screen.env, ZURIPLAN_HOME=screen.home,
               XDG_CONFIG_HOME=os.path.join(screen.folder, "config"),
               QT_QPA_PLATFORM="xcb", LANG="es_ES.UTF-8", LC_ALL="es_ES.UTF-8")
    env.pop("QT_QPA_PLATFORMTHEME", None)
    env.pop("ZURIPLAN_WIDGET_REPORT", None)
    return env


def work_tables(screen):
    return {name: os.stat(os.path.join(screen.home, name)).st_mtime_ns
            for name in os.listdir(screen.home) if name.lower().endswith((".dbf", ".dbt"))}


@scenario
def second_program_on_the_folder(screen):
    """A second program started on the program folder says the folder is in use and by which
    process, touches none of its tables and ends, also after the first opened the sample through
    the file chooser, which opens and closes every file of the folder it lists; once the first
    has been killed, its lock blocks nothing."""
    open_sample_via_menu(screen)
    tables = work_tables(screen)
    check(tables, "the program made no work tables")
    for name in ("asig.dbf", "prof.dbf"):
        check(read_table(screen, name), f"the sample put no rows into {name}")
    output_path = os.path.join(screen.folder, "second.log")
    with open(output_path, "w") as output:
        second = subprocess.Popen([screen.program], env=program_env(screen), cwd=screen.home,
                                  stdout=output, stderr=subprocess.STDOUT,
                                  preexec_fn=die_with_the_harness)
    try:
        screen.wait(lambda: "en uso" in open(output_path).read(),
                    "the second program did not say the folder is in use", timeout=30, also=[second])
        said = open(output_path).read()
        check(f"proceso {screen.app.pid}" in said, f"the second program does not name the first: {said}")
        screen.wait(lambda: screen.x_windows("^Atención$"), "the second program showed no message",
                    also=[second])
        screen.screenshot("folder-in-use")
        check(work_tables(screen) == tables, "the second program touched the work tables")
        for name in ("asig.dbf", "prof.dbf"):
            check(read_table(screen, name), f"{name} reads back empty")
        check(screen.alive(), "the first program ended")
        screen.report()
    finally:
        second.send_signal(signal.SIGTERM)
        try:
            second.wait(15)
        except subprocess.TimeoutExpired:
            second.kill()
            second.wait()
    # A crash leaves the lock file behind: it must not block the next start.
    screen.app.kill()
    screen.app.wait()
    check(os.path.exists(os.path.join(screen.home, "zuriplan.lock")), "no lock file was left")
    screen.start()
    activate_main(screen)
    check(screen.alive(), "the program did not start after the first was killed")


@scenario
def room_typed_then_another_tab(screen):
    """"Profes.": another room typed over line 1's "Aula", no Tab or Enter, then a click on the
    tab "Nombres de asig" and the tool bar's "Salvar datos": the file saved and opened again gives
    the line that room."""
    open_sample_via_menu(screen)
    report = data_tab(screen, "Profes.")
    teacher = widget_text(screen, report, "wwDBEditAbrevProf").strip()
    report = screen.wait_widget("DBGridAsigProf", "MainForm")
    grid = screen.need(report, "DBGridAsigProf", "MainForm")
    row = grid["rows"][0][0]
    line = (cell_text(grid, "Asig.", row).strip(), cell_text(grid, "Grupo", row).strip())
    before = cell_text(grid, "Aula", row).strip()
    room = next(r["ABREV"].strip() for r in read_table(screen, "aula.dbf")
                if r["ABREV"].strip() not in (before, ""))

    def rooms():
        return [r["AULA"].strip() for r in read_table(screen, "asig.dbf")
                if (r["PROF"].strip(), r["ASIG"].strip(), r["GRUP"].strip()) == (teacher,) + line]
    check(room not in rooms(), f"{teacher}'s line {line} already has room {room}")
    click_cell(screen, "DBGridAsigProf", "Aula", row)
    screen.type(room)
    screen.screenshot("typed")
    click_tab(screen, "Nombres de asig")
    screen.report()
    screen.screenshot("tab-left")
    save_data(screen)
    quit_program(screen)
    open_sample_via_menu(screen)
    check(room in rooms(), f"the saved file gives {teacher}'s line {line} the rooms {rooms()}, "
          f"not {room}")
