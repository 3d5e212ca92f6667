"""The scenarios of the desktop suite: what a timetabler does, through the X server, and what
must then lie on disk and on screen."""

import os
import time

from desktop import check, ScenarioFailure

SCENARIOS = {}


def scenario(function):
    SCENARIOS[function.__name__] = function
    return function


# Steps every scenario shares.

SAMPLE = "EJEMPLO.DAT"
SOLVED = "RESUELTO.DAT"


def activate_main(screen):
    """The main window active, as after a click on it: without a window manager nothing
    activates a window the program did not activate itself."""
    report = screen.report()
    if screen.active_name(report) != "MainForm":
        screen.click(screen.need(report, "StatusLine", "MainForm"))
        screen.wait_for(lambda r: screen.active_name(r) == "MainForm",
                        "the main window never became active")


def choose_file(screen, path):
    """Types path into the file chooser that is open and accepts it."""
    report = screen.wait_for(lambda r: r["modal"] and r["modal"]["class"] == "QFileDialog",
                             "no file chooser opened")
    # The program folder holds two folders and the data file.
    report = screen.wait_for(
        lambda r: (screen.find(r, "treeView", cls="QTreeView") or {}).get("rowCount", 0) >= 3,
        "the file chooser lists no files")
    files = screen.need(report, "treeView", cls="QTreeView")
    check(not files["cut"], f"the file chooser cuts {files['cut']}")
    type_file_name(screen, report, path)
    screen.screenshot("file-chooser")
    screen.key("Return")


def type_file_name(screen, report, path):
    """Types path into the name box of the file chooser open; the caller accepts it."""
    name = screen.need(report, "fileNameEdit", cls="QLineEdit")
    if not name["focus"]:
        screen.click(name)
    screen.key("ctrl+a")
    screen.type(path)


def start_generation(screen):
    """"Generar" > "Poner" > "Todas las sesiones", and "Generar" in its dialog."""
    activate_main(screen)
    screen.key("alt+g")
    screen.wait_for(lambda r: r["popup"] is not None, "the Generar menu never opened")
    screen.key("p", "t")
    report = screen.wait_widget("FormGenerar")
    screen.screenshot("generation-dialog")
    screen.click(screen.need(report, "BGenerar", "FormGenerar"))


def wait_data_frame(screen):
    return screen.wait_widget("MarcoDatos", timeout=40)


def open_sample_via_menu(screen, data_file=SAMPLE, started=False):
    """Starts the program and opens a data file through "Archivos" > "Abrir datos"."""
    path = os.path.join(screen.home, data_file)
    if not os.path.exists(path):
        screen.seed(data_file)
    if not started:
        screen.start()
    activate_main(screen)
    screen.key("alt+a")
    screen.wait_for(lambda r: r["popup"] is not None, "the Archivos menu never opened")
    screen.key("a")
    choose_file(screen, path)
    wait_data_frame(screen)
    screen.wait_widget("MarcoSoluc", timeout=40)
    # Opening organises the connections and fills the frames; a click before that ends is lost.
    return screen.wait_for(lambda r: not r.get("busy"), "the opened file never finished loading",
                           timeout=60)


def tab(screen, report, caption, bar_window="MainForm", bar_parent=None):
    """The tab of that caption in a visible tab bar."""
    for top in report["windows"]:
        if top["name"] != bar_window:
            continue
        for widget in top["widgets"]:
            if widget["class"] != "QTabBar" or (
                    bar_parent and ("/" + bar_parent + "/") not in ("/" + widget["path"])):
                continue
            for page in widget.get("tabs", []):
                if page["text"].replace("&", "") == caption:
                    return page
    raise ScenarioFailure(f"no tab {caption!r}")


def click_tab(screen, caption, bar_parent=None):
    screen.click(tab(screen, screen.report(), caption, bar_parent=bar_parent))


def main_window_fits(screen, report, step):
    available = report["screen"]
    frame = screen.need(report, "MainForm")["frame"]
    screen.screenshot(step)
    check(frame[0] >= available[0] and frame[1] >= available[1]
          and frame[0] + frame[2] <= available[0] + available[2]
          and frame[1] + frame[3] <= available[1] + available[3],
          f"{step}: the main window {frame} leaves the screen {available}")
    for x_shape in screen.x_windows("^Zuriplan"):
        check(x_shape[0] + x_shape[2] <= available[0] + available[2],
              f"{step}: X says the main window is {x_shape}")


def tool_buttons(report):
    for top in report["windows"]:
        for widget in top["widgets"]:
            if widget["class"] == "QToolButton" and (
                    "SpeedBarInicio/" in widget["path"] or "Navigator" in widget["path"]):
                yield widget


def cell_rect(grid, column, row):
    """The screen rectangle of a grid cell the report lists, or None while it is scrolled away."""
    xs = {c[0]: c for c in grid["cols"]}
    ys = {r[0]: r for r in grid["rows"]}
    if column not in xs or row not in ys:
        return None
    return [xs[column][1], ys[row][1], xs[column][2], ys[row][2]]


def save_data(screen, data_file=SAMPLE):
    """"Salvar datos" from the tool bar; the data file must be written."""
    path = os.path.join(screen.home, data_file)
    before = os.stat(path).st_mtime_ns
    report = screen.report()
    screen.click(screen.need(report, "SpeedButton3", "MainForm"))
    screen.wait(lambda: os.stat(path).st_mtime_ns != before,
                f"Salvar datos did not write {data_file}")
    screen.report()


def quit_program(screen, answer=None):
    """"Archivos" > "Salir"; answer is the key for a save question, if one must come."""
    activate_main(screen)
    screen.key("alt+a")
    screen.wait_for(lambda r: r["popup"] is not None, "the Archivos menu never opened")
    # "Salir" shares its letter with "Imprimir"; it is the menu's last item.
    screen.key("Up", "Return")
    if answer is not None:
        screen.wait_for(lambda r: r["modal"] is not None or not screen.alive(),
                        "no save question")
        screen.key(answer)
    else:
        time.sleep(1)
        if screen.alive() and modal_while_running(screen) is not None:
            screen.screenshot("unexpected-question")
            raise ScenarioFailure("quitting right after a save asks a question")
    check(screen.wait_exit() == 0, "the program did not end cleanly")


def modal_while_running(screen):
    """The modal window of a program that may be ending (an instrumented one takes a while to
    check its memory at exit): None once it has ended."""
    try:
        return screen.report()["modal"]
    except ScenarioFailure:
        if screen.alive():
            raise
        return None


def read_table(screen, name):
    import dbfread
    for entry in os.listdir(screen.home):
        if entry.lower() == name.lower():
            return list(dbfread.DBF(os.path.join(screen.home, entry), encoding="cp1252",
                                    char_decode_errors="replace"))
    raise ScenarioFailure(f"no work table {name}")


# The scenarios.

def session_at(screen, grid_name, column, row):
    """Clicks a timetable cell; what the session panel then says of it: subject, group and
    day-hour texts, or None for an empty cell."""
    grid = screen.need(screen.report(), grid_name, "MainForm")
    rect = cell_rect(grid, column, row)
    check(rect is not None, f"cell {column},{row} of {grid_name} is not in view")
    screen.click_at(*screen.centre(rect))
    names = ("labNomAsg", "labGrup", "labdh")
    # The first click docks the panel, which a loaded machine shows a little later.
    report = screen.wait_for(lambda r: all(screen.find(r, n, "MainForm") for n in names),
                             "the session panel never showed")
    texts = [screen.need(report, name, "MainForm")["text"] for name in names]
    return tuple(texts) if texts[0] else None


def dock_session_panel(screen, grid_name="DrawGridProf"):
    """The first click on a timetable docks the session panel beside the frames."""
    session_at(screen, grid_name, 1, 1)
    return screen.wait_widget("FormInfoSesion", "MainForm")


def cell_centre(screen, grid_name, column, row):
    return screen.centre(cell_rect(screen.need(screen.report(), grid_name, "MainForm"),
                                   column, row))


@scenario
def open_sample(screen):
    report = open_sample_via_menu(screen)
    check(screen.find(report, "PageControl", "MainForm") is not None, "no data-entry pages")
    main_window_fits(screen, screen.report(), "sample-open")
    report = dock_session_panel(screen)
    main_window_fits(screen, report, "session-panel-docked")


@scenario
def sample_opened_then_quit(screen):
    """The program starts, opens the shipped sample and ends cleanly at "Salir": the start that
    every tree a user or CI builds must pass."""
    open_sample_via_menu(screen)
    quit_program(screen)


@scenario
def tool_bar_pictures(screen):
    """Every tool-bar and navigator button shows its own picture, whatever the icon theme."""
    open_sample_via_menu(screen)
    click_tab(screen, "Profes.", bar_parent="MarcoDatos")
    data = screen.wait_for(lambda r: screen.find(r, "PanelSBDatos", "MainForm"),
                           "the data group of the tool bar never showed")
    screen.screenshot("data-tool-bar")
    grid = screen.need(screen.report(), "DrawGridProf", "MainForm")
    screen.click_at(*screen.centre(cell_rect(grid, 1, 1)))
    solution = screen.wait_for(lambda r: screen.find(r, "PanelSBSoluc", "MainForm"),
                               "the solution group of the tool bar never showed")
    screen.screenshot("solution-tool-bar")
    for report in (data, solution):
        buttons = list(tool_buttons(report))
        check(len(buttons) > 10, "too few tool buttons reported")
        # Not null, not the theme's (named), not letters (a fixed-size pixmap): a drawing.
        letters = [f'{b["path"]} {b["text"]!r} theme {b["iconTheme"]!r} sizes {b["iconSizes"]}'
                   for b in buttons if b["iconNull"] or b["iconTheme"] or b["iconSizes"]]
        check(not letters, "buttons without their own picture: " + ", ".join(letters))


@scenario
def generate(screen):
    """"Generar" > "Poner" > "Todas las sesiones" places every session of the sample."""
    open_sample_via_menu(screen)
    start_generation(screen)
    screen.wait_for(lambda r: r["modal"] and r["modal"]["class"] == "QMessageBox",
                    "the run asked nothing before the checks")
    screen.screenshot("checks-question")
    screen.key("Return")  # "¿ HACER COMPROBACIONES ?": Sí
    # A whole run takes minutes; a few seconds place hundreds of sessions, then "Parar".
    screen.wait_for(lambda r: screen.find(r, "BSalir", "FormGenerar") or int(
        "0" + screen.need(r, "labSinColSes", "FormGenerar")["text"].strip()) > 0,
                    "the run never started")
    time.sleep(3)
    report = screen.report()
    parar = screen.find(report, "BParar", "FormGenerar")
    if parar is not None:
        screen.click(parar)
    report = screen.wait_for(lambda r: screen.find(r, "BSalir", "FormGenerar"),
                             "the run did not stop")
    screen.screenshot("generation-stopped")
    total = int(screen.need(report, "labTotSes", "FormGenerar")["text"])
    left = int(screen.need(report, "labSinColSes", "FormGenerar")["text"])
    check(left < total, f"the run placed nothing: {left} of {total} left")
    screen.click(screen.need(report, "BSalir", "FormGenerar"))
    screen.wait_for(lambda r: screen.find(r, "FormGenerar") is None,
                    "the generation dialog did not close")
    report = screen.wait_widget("DrawGridProf", "MainForm")
    screen.screenshot("timetable-after-generation")
    main_window_fits(screen, report, "after-generation")


@scenario
def views(screen):
    """The teacher, group, room and all-teachers views show their timetables."""
    open_sample_via_menu(screen)
    for caption, grid_name in (("Prof.", "DrawGridProf"), ("Grupo", "DrawGridGrup"),
                               ("Aula", "DrawGridAula"), ("Profes.", "DrawGridProfes")):
        click_tab(screen, caption, bar_parent="MarcoSoluc")
        report = screen.wait_widget(grid_name, "MainForm")
        grid = screen.need(report, grid_name, "MainForm")
        check(len(grid["cols"]) > 2 and len(grid["rows"]) > 2,
              f"{caption}: the timetable shows no cells")
        screen.screenshot("view-" + grid_name)


def data_tab(screen, caption):
    click_tab(screen, caption, bar_parent="MarcoDatos")
    return screen.report()


def field_edit(screen, report, page, field):
    for top in screen.windows(report, "MainForm"):
        for widget in top["widgets"]:
            if widget.get("field") == field and ("/" + page + "/") in ("/" + widget["path"] + "/"):
                return widget
    raise ScenarioFailure(f"no edit of {field} on {page}")


def navigator_button(screen, report, navigator, letters, window="MainForm"):
    for top in screen.windows(report, window):
        for widget in top["widgets"]:
            if widget["path"].endswith(navigator) and widget["class"] == "QToolButton" and (
                    widget["text"] == letters):
                return widget
    raise ScenarioFailure(f"no button {letters!r} on {navigator}")


def type_into(screen, edit, text):
    screen.click(edit)
    screen.key("ctrl+a")
    screen.type(text)


def tick_parameter(screen, name):
    """Ticks an option of the general parameters dialog that is open."""
    box = screen.need(screen.report(), name, "FormParaGen")
    if not box["checked"]:
        # On its box: a check box takes no click beyond its text.
        screen.click_at(box["rect"][0] + 8, box["rect"][1] + box["rect"][3] // 2)
    screen.wait_for(lambda r: screen.need(r, name, "FormParaGen")["checked"],
                    f"{name} took no click")


def show_cross_table(screen):
    """Ticks "Usar Vista Pr/Gr/As" in the general parameters dialog that is open."""
    tick_parameter(screen, "CBPrGrAs")


def set_general_parameters(screen, *names):
    """"Datos" > "Parámetros generales" with those options ticked, accepted."""
    activate_main(screen)
    screen.key("alt+d")
    screen.wait_for(lambda r: r["popup"] is not None, "the Datos menu never opened")
    screen.key("p")
    screen.wait_widget("FormParaGen")
    for name in names:
        tick_parameter(screen, name)
    screen.screenshot("parameters-" + "-".join(names))
    screen.click(screen.need(screen.report(), "BOK", "FormParaGen"))
    screen.wait_for(lambda r: screen.find(r, "FormParaGen") is None,
                    "the parameters dialog did not close")


def widget_text(screen, report, name):
    return screen.need(report, name, "MainForm")["text"].strip()


def cross_table(screen, report):
    return screen.need(report, "OvcTablePGA", "MainForm")


def filled_cells(table):
    """(index in rows, index in cols) of every cell in view that shows a line."""
    return [(i, j) for i, line in enumerate(table["texts"]) for j, text in enumerate(line)
            if text.strip()]


def cell_of(table, at):
    """The model row and column, the row and column headings and the text of a listed cell."""
    i, j = at
    return {"cell": [table["rows"][i][0], table["cols"][j][0]],
            "teacher": table["rowHeadings"][i].strip(), "group": table["headings"][j].strip(),
            "subject": table["texts"][i][j].strip()}


def click_cross_cell(screen, table, at):
    i, j = at
    row, col = table["rows"][i], table["cols"][j]
    screen.click_at(col[1] + col[2] // 2, row[1] + row[2] // 2)


def wait_current(screen, cell, step):
    """The report once the cross table's current cell and side fields are the cell's."""
    def picked(report):
        table = cross_table(screen, report)
        return (table["current"] == cell["cell"]
                and widget_text(screen, report, "wwDBLookupComboDlgProf2") == cell["teacher"]
                and widget_text(screen, report, "wwDBLookupComboDlgGrup2") == cell["group"])
    return screen.wait_for(picked, f"{step}: the click did not pick {cell}")


@scenario
def cross_table_clicks(screen):
    """A click on a cell of the cross table makes it current, with its teacher and group in the
    side fields; a click on a heading changes nothing."""
    open_sample_via_menu(screen)
    # The sample hides the cross table: "Datos" > "Parámetros generales" shows it.
    set_general_parameters(screen, "CBPrGrAs")
    data_tab(screen, "Pr/Gr/As")
    report = screen.wait_for(lambda r: len(cross_table(screen, r)["cols"]) > 2 and len(
        cross_table(screen, r)["rows"]) > 2, "the cross table is too small to click")
    screen.screenshot("cross-table")
    table = cross_table(screen, report)
    for at in ((1, 1), (2, 2)):
        click_cross_cell(screen, table, at)
        report = wait_current(screen, cell_of(table, at), f"cell {at}")
    picked = cell_of(table, (2, 2))
    cols, rows = table["cols"], table["rows"]
    # The headings lie just above the first row and left of the first column.
    screen.click_at(cols[1][1] + cols[1][2] // 2, rows[0][1] - 5)
    screen.click_at(cols[0][1] - 5, rows[1][1] + rows[1][2] // 2)
    screen.screenshot("cross-table-clicked")
    report = screen.report()
    check(cross_table(screen, report)["current"] == picked["cell"],
          f"a click on a heading moved the current cell to {cross_table(screen, report)['current']}")
    check(widget_text(screen, report, "wwDBLookupComboDlgProf2") == picked["teacher"],
          "a click on a heading changed the side fields")


@scenario
def teacher_edit_then_navigator(screen):
    """A value typed into a teacher's edit is kept when a navigator button moves the row."""
    open_sample_via_menu(screen)
    report = data_tab(screen, "Profes.")
    edit = field_edit(screen, report, "TabProfes", "MAXHDIA")
    abbrev = screen.need(report, "wwDBEditAbrevProf", "MainForm")["text"]
    typed = "4" if edit["text"].strip() != "4" else "3"
    type_into(screen, edit, typed)
    screen.screenshot("typed")
    # A loaded machine may hand the program the click after a report was asked for: each move
    # is waited for.
    screen.click(navigator_button(screen, screen.report(), "wwDBNavigator1", ">"))
    report = screen.wait_for(
        lambda r: screen.need(r, "wwDBEditAbrevProf", "MainForm")["text"] != abbrev,
        "the navigator did not move to the next teacher")
    screen.click(navigator_button(screen, report, "wwDBNavigator1", "<"))
    report = screen.wait_for(
        lambda r: screen.need(r, "wwDBEditAbrevProf", "MainForm")["text"] == abbrev,
        "the navigator did not come back")
    screen.screenshot("back")
    shown = field_edit(screen, report, "TabProfes", "MAXHDIA")["text"].strip()
    check(shown == typed, f"MAXHDIA shows {shown!r} after the navigator, {typed!r} was typed")
    stored = [row for row in read_table(screen, "prof.dbf") if row["ABREV"] == abbrev]
    check(stored and int(stored[0]["MAXHDIA"]) == int(typed),
          f"prof.dbf holds {stored[0]['MAXHDIA'] if stored else None} for {abbrev}")


@scenario
def lookup_cell_typed_over(screen):
    """A group typed over a look-up cell of the assignment grid replaces its text, and the line
    holds it in asig.dbf and in the saved file."""
    open_sample_via_menu(screen)
    data_tab(screen, "Asignaturas")
    report = screen.wait_widget("DBGridAsig", "MainForm")
    grid = screen.need(report, "DBGridAsig", "MainForm")
    headings = [h.upper() for h in grid["headings"]]
    check("GRUPO" in headings, f"no group column among {headings}")
    column = headings.index("GRUPO")
    number = next(i for i, h in enumerate(headings) if h.startswith("N"))
    row = next(i for i, line in enumerate(grid["texts"]) if line[column].strip())
    before = grid["texts"][row][column].strip()
    line_number = grid["texts"][row][number].strip()
    line = next(r for r in read_table(screen, "asig.dbf") if str(r["N"]).strip() == line_number)
    group = next(r["ABREV"] for r in read_table(screen, "grup.dbf") if r["ABREV"] != before)

    def count(lines):
        return sum(1 for r in lines if (r["ASIG"], r["PROF"], r["GRUP"]) ==
                   (line["ASIG"], line["PROF"], group))
    counted = count(read_table(screen, "asig.dbf"))
    x = grid["cols"][column][1] + grid["cols"][column][2] // 2
    y = grid["rows"][row][1] + grid["rows"][row][2] // 2
    screen.click_at(x, y)
    screen.type(group)
    report = screen.report()
    screen.screenshot("typed-over")
    focus = report["focus"] or {}
    check(focus.get("text") == group,
          f"typing {group} over {before!r} shows {focus.get('text')!r} in {focus.get('class')}")
    editor = focus["rect"]
    check(editor[2] >= grid["cols"][column][2] - 4, f"the editor is {editor[2]} px wide")
    # Enter gives the cell its text; leaving the row posts it.
    screen.key("Return", "Down")
    screen.wait_for(
        lambda r: screen.need(r, "DBGridAsig", "MainForm")["texts"][row][column].strip() == group,
        f"the grid does not show {group} on line {line_number}")
    stored = [r["GRUP"] for r in read_table(screen, "asig.dbf") if str(r["N"]).strip() == line_number]
    check(stored == [group], f"asig.dbf holds {stored} on line {line_number}, not {group}")
    save_data(screen)
    quit_program(screen)
    open_sample_via_menu(screen)
    check(count(read_table(screen, "asig.dbf")) == counted + 1,
          f"the saved file does not give {line['ASIG']} {line['PROF']} the group {group}")


@scenario
def abbreviation_cancelled(screen):
    """An abbreviation changed, then cancelled, changes nothing on disk."""
    open_sample_via_menu(screen)
    report = data_tab(screen, "Profes.")
    edit = screen.need(report, "wwDBEditAbrevProf", "MainForm")
    original = edit["text"].strip()
    changed = original[:-1] + ("X" if not original.endswith("X") else "Y")
    lines_before = sorted(r["PROF"] for r in read_table(screen, "asig.dbf"))
    type_into(screen, edit, changed)
    screen.key("Tab")
    screen.screenshot("changed")
    screen.click(navigator_button(screen, screen.report(), "wwDBNavigator1", "x"))
    report = screen.report()
    screen.screenshot("cancelled")
    shown = screen.need(report, "wwDBEditAbrevProf", "MainForm")["text"].strip()
    check(shown == original, f"the edit shows {shown!r} after cancel")
    save_data(screen)
    check(sorted(r["PROF"] for r in read_table(screen, "asig.dbf")) == lines_before,
          "asig.dbf changed after a cancelled abbreviation")
    for row in read_table(screen, "AsigProf.DBF"):
        check(changed not in row.values(), f"AsigProf.DBF holds {changed}: {row}")
    quit_program(screen)
    open_sample_via_menu(screen)
    teachers = [r["ABREV"] for r in read_table(screen, "prof.dbf")]
    check(original in teachers and changed not in teachers,
          f"the saved file holds {changed!r}, not {original!r}")
    check(sorted(r["PROF"] for r in read_table(screen, "asig.dbf")) == lines_before,
          "the saved file's lines differ after a cancelled abbreviation")


@scenario
def drag_and_placement_report(screen):
    """A drag onto a taken hour shows the placement report; after "No poner" a drag to a free
    hour moves the session (the first press after the report must not be lost)."""
    open_sample_via_menu(screen, SOLVED)
    dock_session_panel(screen)
    grid = "DrawGridProf"
    # The sample's first teacher, solved: Lunes 1 and Miercoles 1 taken, Martes 1 free.
    moved = session_at(screen, grid, 1, 1)
    other = session_at(screen, grid, 3, 1)
    check(moved and other and session_at(screen, grid, 2, 1) is None,
          "the solved sample's first teacher is not as this scenario expects")
    screen.drag(cell_centre(screen, grid, 1, 1), cell_centre(screen, grid, 3, 1))
    report = screen.wait_widget("FormInforme")
    screen.screenshot("placement-report")
    screen.click(screen.need(report, "BNoPoner", "FormInforme"))
    screen.wait_for(lambda r: screen.find(r, "FormInforme") is None, "the report stayed open")
    after = session_at(screen, grid, 1, 1)
    check(after is not None, "the first click after the report selected nothing")
    check(after[:2] == moved[:2], "No poner moved the session")
    check((session_at(screen, grid, 3, 1) or ())[:2] == other[:2],
          "No poner changed the taken hour")
    screen.drag(cell_centre(screen, grid, 1, 1), cell_centre(screen, grid, 2, 1))
    report = screen.report()
    if screen.find(report, "FormInforme") is not None:
        # The group has a lesson then: place it anyway, displacing that one.
        screen.screenshot("second-report")
        screen.click(screen.need(report, "BPoner", "FormInforme"))
        screen.wait_for(lambda r: screen.find(r, "FormInforme") is None,
                        "the report stayed open")
    screen.screenshot("moved")
    now = session_at(screen, grid, 2, 1)
    check(now is not None and now[:2] == moved[:2],
          f"the drag to the free hour did not move {moved[:2]}: it holds {now}")


def layout_heights(screen, report):
    main = screen.need(report, "MainForm")["rect"]
    bar = screen.need(report, "PanelSBAbrir", "MainForm")["rect"][3]
    height, width = main[3], main[2]
    return {"SBLayout1": (height - bar) // 2, "SBLayout2": 0, "SBLayout3": height - bar - 80,
            "width": width}


@scenario
def layouts(screen):
    """The three layout buttons give the solution panel the heights they name, on the real
    frames, and the info panel the window's width less 700."""
    open_sample_via_menu(screen)
    dock_session_panel(screen)
    for button in ("SBLayout3", "SBLayout2", "SBLayout1"):
        report = screen.report()
        screen.click(screen.need(report, button, "MainForm"))
        time.sleep(0.3)
        report = screen.report()
        screen.screenshot(button)
        wanted = layout_heights(screen, report)
        panel = screen.find(report, "PanelSol", "MainForm")
        height = panel["rect"][3] if panel else 0
        check(abs(height - wanted[button]) <= 2,
              f"{button}: the solution panel is {height} px high, not {wanted[button]}")
        info = screen.find(report, "PanelInfo", "MainForm")
        check(info is not None and abs(info["rect"][2] - (wanted["width"] - 700)) <= 2,
              f"{button}: the info panel is {info and info['rect'][2]} px wide, "
              f"not {wanted['width'] - 700}")
        main_window_fits(screen, report, button)


def screen_filled(screen, report, window, what):
    """What is wrong when the window does not take the screen's available room."""
    available = report["screen"]
    frame = screen.need(report, window)["frame"]
    if frame[2] >= available[2] - 2 and frame[3] >= available[3] - 2:
        return []
    return [f"{what} is {frame}, not the screen's {available}"]


@scenario
def maximised_windows(screen):
    """"Ver cambios" and the language dialog take the whole screen, with a window manager to
    maximise them or without one."""
    open_sample_via_menu(screen, SOLVED)
    activate_main(screen)
    screen.key("alt+u")
    screen.wait_for(lambda r: r["popup"] is not None, "the Utilidades menu never opened")
    screen.key("i")
    report = screen.wait_widget("FormCambioIdioma2")
    screen.screenshot("language-dialog")
    problems = screen_filled(screen, report, "FormCambioIdioma2", "the language dialog")
    screen.key("Escape")
    screen.wait_for(lambda r: screen.find(r, "FormCambioIdioma2") is None,
                    "the language dialog did not close")
    dock_session_panel(screen)
    grid = "DrawGridProf"
    screen.drag(cell_centre(screen, grid, 1, 1), cell_centre(screen, grid, 3, 1))
    report = screen.wait_widget("FormInforme")
    screen.click(screen.need(report, "BVerCambios", "FormInforme"))
    report = screen.wait_widget("FormVerCambios")
    screen.screenshot("ver-cambios")
    problems += screen_filled(screen, report, "FormVerCambios", "Ver cambios")
    check(not problems, "; ".join(problems))


@scenario
def save_quit_reopen(screen):
    """A typed change saved, the program quit and started again, the file reopened: the
    change is there, and quitting after a save asks nothing."""
    open_sample_via_menu(screen)
    report = data_tab(screen, "Profes.")
    edit = field_edit(screen, report, "TabProfes", "NOMBRE")
    abbrev = screen.need(report, "wwDBEditAbrevProf", "MainForm")["text"]
    name = "Profesora de prueba"
    type_into(screen, edit, name)
    screen.key("Tab")
    save_data(screen)
    screen.screenshot("saved")
    quit_program(screen)
    open_sample_via_menu(screen)
    teachers = {r["ABREV"]: r["NOMBRE"] for r in read_table(screen, "prof.dbf")}
    check(teachers.get(abbrev) == name,
          f"the reopened file names {abbrev} {teachers.get(abbrev)!r}, not {name!r}")
    report = data_tab(screen, "Profes.")
    screen.screenshot("reopened")
    shown = field_edit(screen, report, "TabProfes", "NOMBRE")["text"]
    check(shown == name, f"the reopened file shows {shown!r}")


def show_teacher(screen, abbrev, step=">"):
    """Steps the teacher view's navigator (">" or "<") to the teacher of that abbreviation."""
    for _ in range(80):
        report = screen.report()
        if screen.need(report, "DBTextProfABREV", "MainForm")["text"].strip() == abbrev:
            return
        screen.click(navigator_button(screen, report, "wwDBNavigatorProf", step))
    raise ScenarioFailure(f"the teacher view never showed {abbrev}")


def ring_cell(screen, grid):
    """The first cell in view of the shown teacher whose session is connected to another."""
    report = screen.report()
    g = screen.need(report, grid, "MainForm")
    for column, _, _ in g["cols"][1:]:
        for row, y, height in g["rows"][1:]:
            if y + height > report["screen"][3]:
                continue
            if session_at(screen, grid, column, row) and screen.need(
                    screen.report(), "labConex", "MainForm")["text"].strip():
                return column, row
    raise ScenarioFailure("the teacher has no connected session in view")


def free_cell(screen, grid, avoid_column):
    report = screen.report()
    g = screen.need(report, grid, "MainForm")
    for column, _, _ in g["cols"][1:]:
        if column == avoid_column:
            continue
        for row, y, height in g["rows"][1:]:
            if y + height <= report["screen"][3] and session_at(screen, grid, column, row) is None:
                return column, row
    raise ScenarioFailure("the teacher has no free hour in view")


@scenario
def ring_dragged_by_second_member(screen):
    """ING2's English of 1EA is connected to ING1's, whose sessions come first: dragged by
    ING2's cell, the ring moves whole, and the placement report lists only what another line
    loses, never the ring's own line."""
    open_sample_via_menu(screen, SOLVED)
    dock_session_panel(screen)
    grid = "DrawGridProf"
    show_teacher(screen, "ING2")
    source = ring_cell(screen, grid)
    ring = session_at(screen, grid, *source)
    target = free_cell(screen, grid, source[0])
    screen.drag(cell_centre(screen, grid, *source), cell_centre(screen, grid, *target))
    report = screen.report()
    if screen.find(report, "FormInforme") is not None:
        screen.screenshot("placement-report")
        lines = screen.need(report, "ListBox", "FormInforme").get("items", [])
        # Displaced lessons are the lines that start with a dash.
        own = [line for line in lines if line.strip().startswith("-") and ring[1] in line
               and ("ING1" in line or "ING2" in line)]
        check(not own, f"the report lists the ring's own lines as displaced: {own}")
        screen.click(screen.need(report, "BPoner", "FormInforme"))
        screen.wait_for(lambda r: screen.find(r, "FormInforme") is None,
                        "the report stayed open")
    screen.screenshot("ring-moved")
    now = session_at(screen, grid, *target)
    check(now is not None and now[:2] == ring[:2], f"the ring did not move: {now}")
    check(session_at(screen, grid, *source) is None, "the ring's old hour is still taken")
    show_teacher(screen, "ING1", "<")
    partner = session_at(screen, grid, *target)
    check(partner is not None and partner[1] == ring[1],
          f"ING1's member of the ring did not move with it: {partner}")


def visible_cells(screen, grid):
    report = screen.report()
    g = screen.need(report, grid, "MainForm")
    return [(column, row) for column, _, _ in g["cols"][1:] for row, y, height in g["rows"][1:]
            if y + height <= report["screen"][3]]


def timetable(screen, grid, rows):
    """What the session panel says of every cell in view on those rows (hours)."""
    return {cell: session_at(screen, grid, *cell) for cell in visible_cells(screen, grid)
            if cell[1] in rows}


def set_spin(screen, report, name, value):
    screen.click(screen.need(report, name, "FormIntercambiar"))
    screen.key("ctrl+a")
    screen.type(str(value))


@scenario
def band_swap_across_ring(screen):
    """Hours h and h+1 swapped on every day while 1EA's two-hour BIO lies across them: the
    placement report offers the swap, which moves the ring once and swaps 1EA's other lessons
    of the two hours; reopening the saved file shows the swapped hours."""
    open_sample_via_menu(screen, "DOSHORAS.DAT")
    click_tab(screen, "Grupo", bar_parent="MarcoSoluc")
    grid = "DrawGridGrup"
    screen.wait_widget(grid, "MainForm")
    dock_session_panel(screen, grid)
    ring = None
    for cell in visible_cells(screen, grid):
        if session_at(screen, grid, *cell) and "2" in screen.need(
                screen.report(), "labses", "MainForm")["text"].split(":")[-1]:
            ring = cell
            break
    check(ring is not None and ring[1] + 1 <= max(r for _, r in visible_cells(screen, grid)),
          "no two-hour session of 1EA in view")
    hour = ring[1]
    swapped_hours = (hour, hour + 1)
    before = timetable(screen, grid, swapped_hours)
    expected = {(column, row): before.get((column, hour + hour + 1 - row))
                for column, row in before}
    report = screen.report()
    screen.click(screen.need(report, "SpeedButtonIntercambiar", "MainForm"))
    report = screen.wait_widget("FormIntercambiar")
    for name, value in (("EdDia1", 0), ("EdHora1", hour), ("EdDia2", 0), ("EdHora2", hour + 1)):
        set_spin(screen, report, name, value)
    screen.screenshot("swap-dialog")
    screen.click(screen.need(screen.report(), "BOKdh", "FormIntercambiar"))
    report = screen.wait_widget("FormInforme")
    screen.screenshot("placement-report")
    place = screen.need(report, "BPoner", "FormInforme")
    check(place["enabled"], "the placement report refuses the swap")
    screen.click(place)
    for _ in range(5):  # room choices, answered as offered
        report = screen.report()
        if report["modal"] is None:
            break
        screen.screenshot("swap-question")
        screen.key("Return")
        screen.wait_for(lambda r, shown=report["modal"]: r["modal"] != shown,
                        "a question after the swap stayed open")
    screen.screenshot("swapped")
    shown = timetable(screen, grid, swapped_hours)
    differ = {cell: (expected[cell], shown.get(cell)) for cell in expected
              if (expected[cell] or ())[:2] != (shown.get(cell) or ())[:2]}
    check(not differ, f"the hours were not swapped (expected, shown): {differ}")
    save_data(screen, "DOSHORAS.DAT")
    quit_program(screen)
    open_sample_via_menu(screen, "DOSHORAS.DAT")
    click_tab(screen, "Grupo", bar_parent="MarcoSoluc")
    dock_session_panel(screen, grid)
    reopened = timetable(screen, grid, swapped_hours)
    differ = {cell: (expected[cell], reopened.get(cell)) for cell in expected
              if (expected[cell] or ())[:2] != (reopened.get(cell) or ())[:2]}
    check(not differ, f"the saved file does not hold the swap (expected, reopened): {differ}")
