"""Scenarios of the keyboard after menus walked by the keys: a dialog chosen in them gives the
keys back to the widget that had them before the menu opened, and no command leaves them in the
tool bar's font boxes."""

from desktop import check
from scenarios import SOLVED, cell_rect, click_tab, open_sample_via_menu, scenario

FONT_BOXES = ("OvcFontComboBox", "OvcComboSizeFontBox")


def click_teacher_cell(screen, column, row):
    click_tab(screen, "Prof.", bar_parent="MarcoSoluc")
    grid = screen.need(screen.wait_widget("DrawGridProf", "MainForm"), "DrawGridProf", "MainForm")
    screen.click_at(*screen.centre(cell_rect(grid, column, row)))
    keys_in_grid(screen, "the clicked timetable has no focus")


def keys_in_grid(screen, message):
    return screen.wait_for(lambda r: screen.focus_name(r) == "DrawGridProf" and
                           screen.active_name(r) == "MainForm", message)


def right_moves(screen, column, row, step):
    """Right moves the timetable's current cell from column, row at once."""
    screen.key("Right")
    screen.wait_for(lambda r: screen.need(r, "DrawGridProf", "MainForm")["current"] ==
                    [column + 1, row], f"after {step} the arrow did not move in the timetable")


def popup_named(screen, name, message):
    return screen.wait_for(lambda r: (r["popup"] or {}).get("name") == name, message)


def font_shown(screen, report):
    return tuple(screen.need(report, box, "MainForm")["text"] for box in FONT_BOXES)


@scenario
def menu_keys_give_the_keys_back(screen):
    """Alt+G, Right, Enter: "Poner" > "Todas las sesiones" opens the generation dialog, whose
    "Salir" gives the arrows back to the timetable; so does the session editor chosen in the
    Menu key's pop-up; "Recuperar estados anteriores", chosen by keys, gives the keys to the
    rebuilt timetable, whose cell a Down moves, the grid font as it was."""
    open_sample_via_menu(screen, SOLVED)
    click_teacher_cell(screen, 2, 2)

    screen.key("alt+g")
    popup_named(screen, "MGenerar", "Alt+G opened no Generar menu")
    screen.key("Right")
    popup_named(screen, "MPoner", "Right opened no Poner menu")
    screen.key("Return")
    report = screen.wait_widget("FormGenerar")
    screen.screenshot("generation-dialog")
    screen.click(screen.need(report, "BSalir", "FormGenerar"))
    screen.wait_for(lambda r: r["modal"] is None, "Salir did not close the generation dialog")
    keys_in_grid(screen, "after the generation dialog the timetable lost the keyboard")
    right_moves(screen, 2, 2, "the generation dialog")

    screen.key("Menu")
    screen.wait_for(lambda r: r["popup"] is not None, "the Menu key opened no pop-up")
    screen.key("e")
    screen.wait_widget("FormEditarSesion1")
    screen.key("Escape")
    screen.wait_for(lambda r: r["modal"] is None, "Esc did not close the session editor")
    keys_in_grid(screen, "after the editor chosen in the pop-up the timetable lost the keyboard")
    right_moves(screen, 3, 2, "the editor chosen in the pop-up")

    # A state to recover: "Archivos" > "Salvar estado actual".
    screen.key("alt+a")
    popup_named(screen, "MArchivos", "Alt+A opened no Archivos menu")
    screen.key("e")
    screen.wait_for(lambda r: r["popup"] is None and r["modal"] is None and not r.get("busy"),
                    "the state was not saved")
    before = font_shown(screen, screen.report())
    screen.key("alt+a")
    popup_named(screen, "MArchivos", "Alt+A opened no Archivos menu")
    screen.key("t")
    report = screen.wait_widget("FormEstados")
    states = screen.need(report, "ListBoxEstados", "FormEstados")
    check(len(states.get("items", [])) == 1, f"the states listed are {states.get('items')}")
    screen.click_at(states["rect"][0] + 30, states["rect"][1] + 8)
    screen.click(screen.need(report, "BRecuperar", "FormEstados"))
    report = screen.wait_for(lambda r: r["modal"] is None or
                             (r["modal"] or {}).get("class") == "QMessageBox",
                             "Recuperar did not close the states dialog", timeout=40)
    if report["modal"] is not None:
        screen.key("n")  # the data set changed since: not saved
    report = screen.wait_for(lambda r: r["modal"] is None and not r.get("busy") and
                             screen.find(r, "MarcoSoluc"), "the state was not recovered",
                             timeout=60)
    screen.screenshot("state-recovered")
    check(screen.focus_name(report) not in FONT_BOXES,
          f"after the recovery the keys are in the tool bar's {screen.focus_name(report)}")
    report = keys_in_grid(screen, "after the recovery the rebuilt timetable has no keys")
    column, row = screen.need(report, "DrawGridProf", "MainForm")["current"]
    screen.key("Down")
    report = screen.wait_for(lambda r: screen.need(r, "DrawGridProf", "MainForm")["current"] ==
                             [column, row + 1], "a Down after the recovery moved no cell")
    check(font_shown(screen, report) == before,
          f"a Down after the recovery changed the grid font from {before} to "
          f"{font_shown(screen, report)}")


@scenario
def exportar_among_the_solutions(screen):
    """The desktop knows the program by its title while the main window keeps the caption the
    program gives it; "Exportar" lies in "Soluciones": Alt+S, E opens it and Enter asks the
    question of its first export, which Esc declines; Alt+E, in the data entry, opens "Editar"
    at the first press."""
    open_sample_via_menu(screen, SOLVED)
    report = screen.report()
    check(report.get("application") == "Zuriplan. Generador de horarios ",
          f"the program is named {report.get('application')!r}")
    caption = screen.windows(report, "MainForm")[0]["title"]
    ids = screen.x_output(["xdotool", "search", "--onlyvisible", "--name", "^Zuriplan"]).split()
    names = [screen.x_output(["xdotool", "getwindowname", window]).rstrip("\n") for window in ids]
    check(caption in names, f"X names the main window {names}, the program {caption!r}")

    screen.click(screen.need(report, "DBGridNomAsg", "MainForm"))
    screen.key("alt+e")
    popup_named(screen, "MEditar", "Alt+E opened no Editar menu")
    screen.key("Escape")
    screen.wait_for(lambda r: r["popup"] is None, "Esc left the Editar menu open")

    screen.key("alt+s")
    popup_named(screen, "MSoluciones", "Alt+S opened no Soluciones menu")
    screen.key("e")
    popup_named(screen, "MExportar", "E in Soluciones opened no Exportar menu")
    screen.screenshot("exportar-in-soluciones")
    screen.key("Return")
    screen.wait_for(lambda r: (r["modal"] or {}).get("class") == "QMessageBox",
                    "the first export asked nothing")
    screen.key("Escape")
    screen.wait_for(lambda r: r["modal"] is None, "Esc left the export's question open")
