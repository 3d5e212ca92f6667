"""Scenarios of the timetable on screen: every hour of schools of other week shapes shown, the
frame the user clicks being the one the menus and "Imprimir" act on, and the keyboard keeping its
place after dialogs, pop-ups and prints."""

import os
import subprocess
import sys

from desktop import check
from exports import export_from_preview
from scenarios import (SOLVED, activate_main, cell_rect, choose_file, click_tab, data_tab,
                       navigator_button, open_sample_via_menu, scenario, session_at,
                       start_generation, type_file_name, wait_data_frame)

READ_EXPORT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "report",
                           "read_export.py")

# The solved sample under other week shapes: the header's days, hours per day and half-hour
# mode changed, the sessions read where their cells fall in the new week.
SHAPES = {"SIETE.DAT": (5, 7, 0), "ANCHA.DAT": (7, 20, 0), "MEDIAS.DAT": (5, 6, 1),
          "SEIS.DAT": (6, 5, 0)}


def seed_shape(screen, name, days, hours, half_hours):
    """A copy of the solved sample with another week, and no settings file of its own."""
    with open(screen.seed(SOLVED), "rb") as source:
        image = source.read()
    # The magic token and thirty integers, each followed by one blank; the sections follow.
    fields = image.split(b" ", 31)
    fields[1], fields[2], fields[19] = (str(days).encode(), str(hours).encode(),
                                        str(half_hours).encode())
    with open(os.path.join(screen.home, name), "wb") as shaped:
        shaped.write(b" ".join(fields))


def open_data_file(screen, data_file):
    """"Archivos" > "Abrir datos" on a program that has a data set open; any save question is
    answered No."""
    activate_main(screen)
    screen.key("alt+a")
    screen.wait_for(lambda r: r["popup"] is not None, "the Archivos menu never opened")
    screen.key("a")
    report = screen.wait_for(lambda r: r["modal"] is not None, "Abrir datos opened nothing")
    if report["modal"]["class"] == "QMessageBox":
        screen.key("n")
    choose_file(screen, os.path.join(screen.home, data_file))
    wait_data_frame(screen)
    screen.wait_widget("MarcoSoluc", timeout=40)
    return screen.wait_for(lambda r: not r.get("busy") and r["modal"] is None,
                           f"{data_file} never finished loading", timeout=60)


def grid_counts(screen, caption, grid_name):
    """Rows and columns of a view's grid, headings included, once its tab is clicked; the
    notice of an automatic reorganisation that the click may bring is accepted."""
    click_tab(screen, caption, bar_parent="MarcoSoluc")
    while True:
        report = screen.wait_for(lambda r: r["modal"] is not None or
                                 screen.find(r, grid_name, "MainForm"), f"{grid_name} never showed")
        if report["modal"] is None:
            break
        screen.key("Return")
        screen.wait_for(lambda r: r["modal"] is None or r["modal"]["class"] != "QMessageBox",
                        "the notice stayed open")
    found = screen.need(report, grid_name, "MainForm")
    return found["rowCount"], found["columnCount"]


@scenario
def every_hour_shown(screen):
    """Schools of 5 x 7, 7 x 20, 5 x 6 and 5 x 6 in half hours opened one after another: each
    view shows every hour of the school's day, no fewer, no more."""
    for name, shape in SHAPES.items():
        seed_shape(screen, name, *shape)
    open_sample_via_menu(screen, SOLVED)
    for name, (days, hours, _) in [("SIETE.DAT", SHAPES["SIETE.DAT"]),
                                   ("ANCHA.DAT", SHAPES["ANCHA.DAT"]),
                                   (SOLVED, (5, 6, 0)),
                                   ("MEDIAS.DAT", SHAPES["MEDIAS.DAT"]),
                                   ("SIETE.DAT", SHAPES["SIETE.DAT"])]:
        open_data_file(screen, name)
        rows, columns = grid_counts(screen, "Prof.", "DrawGridProf")
        screen.screenshot(f"teacher-{name}")
        check((rows, columns) == (hours + 1, days + 1),
              f"{name}: one teacher's week shows {rows - 1} hours of {columns - 1} days, "
              f"not {hours} of {days}")
        rows, columns = grid_counts(screen, "Grupos", "DrawGridGrupos")
        check(columns == days * hours + 1,
              f"{name}: all groups show {columns - 1} day-hours, not {days * hours}")
        for caption, grid_name in (("Grupo", "DrawGridGrup"), ("Aula", "DrawGridAula")):
            rows, _ = grid_counts(screen, caption, grid_name)
            check(rows == hours + 1, f"{name}: the {caption} view shows {rows - 1} hours")


def active_frame(report):
    """Which frame the tool bar and the menus act on, by the tool-bar group shown."""
    soluc = any(w["name"] == "PanelSBSoluc" for t in report["windows"] for w in t["widgets"])
    datos = any(w["name"] == "PanelSBDatos" for t in report["windows"] for w in t["widgets"])
    check(not (soluc and datos), "the solution and the data groups are both shown")
    return "solution" if soluc else "data" if datos else None


def wait_active_frame(screen, frame, message):
    return screen.wait_for(lambda r: active_frame(r) == frame, message)


def print_dialog(screen):
    """"Imprimir" of the tool bar: the name of the dialog it opens, then closed with Esc."""
    screen.click(screen.need(screen.report(), "SpeedButton9", "MainForm"))
    report = screen.wait_for(lambda r: r["modal"] is not None, "Imprimir opened nothing")
    screen.screenshot("print-dialog")
    name = report["modal"]["name"]
    screen.key("Escape")
    screen.wait_for(lambda r: r["modal"] is None, "the print dialog stayed open")
    return name


def question(screen, report):
    """The text of the message box open, None when there is none."""
    if (report["modal"] or {}).get("class") != "QMessageBox":
        return None
    label = screen.find(report, "qt_msgbox_label")
    return label["text"] if label else "?"


def run_generation(screen):
    """"Generar" > "Poner" > "Todas las sesiones", stopped after a moment, and "Salir"."""
    start_generation(screen)
    # "¿ HACER COMPROBACIONES ?": Sí; before it, after a first run, the save question: No.
    while True:
        report = screen.wait_for(
            lambda r: question(screen, r) or screen.find(r, "BSalir", "FormGenerar") or
            screen.find(r, "BParar", "FormGenerar"), "the run never started", timeout=40)
        asked = question(screen, report)
        if not asked:
            break
        screen.key("n" if "Salvar" in asked else "Return")
        screen.wait_for(lambda r: question(screen, r) != asked, "the question stayed open")
    parar = screen.find(report, "BParar", "FormGenerar")
    if parar is not None:
        screen.click(parar)
    report = screen.wait_for(lambda r: screen.find(r, "BSalir", "FormGenerar"),
                             "the run did not stop", timeout=60)
    screen.click(screen.need(report, "BSalir", "FormGenerar"))
    return screen.wait_for(lambda r: screen.find(r, "FormGenerar") is None and r["modal"] is None,
                           "the generation dialog did not close")


@scenario
def print_what_is_shown(screen):
    """A click on the solution frame's tab makes "Imprimir" print the timetable shown; after a
    run the frame active before it is active again."""
    open_sample_via_menu(screen, SOLVED)
    activate_main(screen)
    wait_active_frame(screen, "data", "the opened data set does not start in its data")
    # The teacher's week is the page shown: its tab is clicked as it stands.
    click_tab(screen, "Prof.", bar_parent="MarcoSoluc")
    wait_active_frame(screen, "solution", "a click on the shown tab left the data frame active")
    check(print_dialog(screen) == "FormSelecImprimir",
          "Imprimir over a teacher's week offers no timetable print")

    # The frame a run starts from is the one active after it: the solution frame ...
    run_generation(screen)
    wait_active_frame(screen, "solution", "after a run the data frame became the active one")
    check(print_dialog(screen) == "FormSelecImprimir",
          "Imprimir after a run prints no timetable")
    # ... and the data frame.
    data_tab(screen, "Asignaturas")
    wait_active_frame(screen, "data", "a data tab left the solution frame active")
    run_generation(screen)
    wait_active_frame(screen, "data", "after a run the solution frame became the active one")


def focus_is(screen, name, message):
    return screen.wait_for(lambda r: screen.focus_name(r) == name and
                           screen.active_name(r) == "MainForm", message)


@scenario
def keyboard_keeps_place(screen):
    """A restored window can be reached; after the session editor the arrows move the current
    cell; the Menu key opens the pop-up at the current cell; printing "Colocadas" keeps the
    list's rows and selected row."""
    report = open_sample_via_menu(screen, SOLVED)
    if screen.window_manager == "openbox":
        main = screen.need(report, "MainForm")
        check(main["maximized"], "the program does not start maximised")
        # A double click on the title bar restores the window.
        screen.click_at(main["frame"][0] + main["frame"][2] // 2,
                        main["frame"][1] + (main["rect"][1] - main["frame"][1]) // 2, repeat=2)
        report = screen.wait_for(lambda r: not screen.need(r, "MainForm")["maximized"],
                                 "the title bar's double click did not restore the window")
        available = report["screen"]
        report = screen.wait_for(
            lambda r: all(inside >= 0 for inside in inside_margins(
                screen.need(r, "MainForm")["frame"], available)),
            "the restored window leaves the available screen")
        screen.screenshot("restored")
        main = screen.need(report, "MainForm")
        check(main["frame"][2] < available[2], "the restored window is as wide as the screen")

    # The session editor from the timetable, closed with Esc: the keys stay in the grid.
    click_tab(screen, "Prof.", bar_parent="MarcoSoluc")
    grid = screen.wait_widget("DrawGridProf", "MainForm")
    grid = screen.need(grid, "DrawGridProf", "MainForm")
    screen.click_at(*screen.centre(cell_rect(grid, 2, 2)))
    focus_is(screen, "DrawGridProf", "the clicked grid has no focus")
    screen.key("ctrl+e")
    screen.wait_for(lambda r: r["modal"] is not None, "Ctrl+E opened no editor")
    screen.screenshot("editor")
    screen.key("Escape")
    screen.wait_for(lambda r: r["modal"] is None, "Esc did not close the editor")
    focus_is(screen, "DrawGridProf", "after the editor the grid lost the keyboard")
    screen.key("Right")
    screen.wait_for(lambda r: screen.need(r, "DrawGridProf", "MainForm")["current"] == [3, 2],
                    "the arrow after the editor did not move the current cell")

    # The Menu key with the pointer far away, over the status line.
    status = screen.need(screen.report(), "StatusLine", "MainForm")
    screen.move(*screen.centre(status["rect"]))
    screen.key("Menu")
    report = screen.wait_for(lambda r: r["popup"] is not None, "the Menu key opened no pop-up")
    screen.screenshot("menu-key")
    grid = screen.need(report, "DrawGridProf", "MainForm")
    cell = cell_rect(grid, 3, 2)
    popup = report["popup"]["rect"]
    check(cell[0] <= popup[0] <= cell[0] + cell[2] and cell[1] <= popup[1] <= cell[1] + cell[3],
          f"the pop-up opens at {popup[:2]}, not in the current cell {cell}")
    screen.key("Escape")
    screen.wait_for(lambda r: r["popup"] is None, "Esc did not close the pop-up")

    # "Colocadas": a row picked, the list printed and previewed.
    click_tab(screen, "Colocadas", bar_parent="MarcoSoluc")
    report = screen.wait_for(lambda r: len((placed_list(screen, r) or {}).get("rows", [])) > 4,
                             "the placed list shows no rows")
    rows = placed_list(screen, report)["rows"]
    row = rows[3]
    first_column = placed_list(screen, report)["cols"][0]
    screen.click_at(first_column[1] + first_column[2] // 2, row[1] + row[2] // 2)
    report = screen.wait_for(lambda r: placed_list(screen, r)["current"][0] == row[0],
                             "the click picked no row")
    before = placed_list(screen, report)
    screen.click(screen.need(report, "SpeedButton9", "MainForm"))
    screen.wait_widget("FormConfImp")
    screen.click(screen.need(screen.report(), "BOK", "FormConfImp"))
    report = screen.wait_for(lambda r: "PreviewDialog" in (r["modal"] or {}).get("class", ""),
                             "no preview of the list", timeout=40)
    screen.screenshot("placed-list-preview")
    shown = placed_list(screen, report)
    check(shown["rowCount"] == before["rowCount"] and shown["current"] == before["current"],
          f"while previewed the list shows row {shown['current']} of {shown['rowCount']}, "
          f"not {before['current']} of {before['rowCount']}")
    screen.key("Escape")
    report = screen.wait_for(lambda r: r["modal"] is None, "the preview stayed open")
    shown = placed_list(screen, report)
    check(shown["current"] == before["current"],
          f"after the print the list stands on row {shown['current']}, not {before['current']}")


def inside_margins(frame, available):
    return (frame[0] - available[0], frame[1] - available[1],
            available[0] + available[2] - frame[0] - frame[2],
            available[1] + available[3] - frame[1] - frame[3])


def placed_list(screen, report):
    for top in screen.windows(report, "MainForm"):
        for widget in top["widgets"]:
            if "TabColocadas/" in widget["path"] and "rowCount" in widget and "cols" in widget:
                return widget
    return None


def hour_headings(pdf):
    """The hour headings of an all-entity print: the lines of its text that hold only small
    numbers, read with their layout."""
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True,
                          check=True).stdout
    headings = []
    for line in text.splitlines():
        words = line.split()
        if len(words) >= 3 and all(w.isdigit() and 1 <= int(w) <= 20 for w in words):
            headings.extend(int(w) for w in words)
    return headings


@scenario
def every_hour_printed(screen):
    """The groups of a 7-hour school printed after a 6-hour one: every day's hours 1 to 7 are on
    paper, and no more."""
    seed_shape(screen, "SIETE.DAT", *SHAPES["SIETE.DAT"])
    open_sample_via_menu(screen, SOLVED)
    open_data_file(screen, "SIETE.DAT")
    grid_counts(screen, "Grupos", "DrawGridGrupos")
    report = screen.wait_for(lambda r: active_frame(r) == "solution",
                             "the clicked view's frame is not the active one")
    screen.click(screen.need(report, "SpeedButton9", "MainForm"))
    report = screen.wait_widget("FormSelecImprimir")
    screen.click(screen.need(report, "BOK", "FormSelecImprimir"))
    report = screen.wait_for(lambda r: "PreviewDialog" in (r["modal"] or {}).get("class", ""),
                             "no preview of the groups", timeout=60)
    screen.screenshot("groups-preview")
    screen.click(screen.need(report, "Exportar"))
    pdf = os.path.join(screen.home, "grupos.pdf")
    # The chooser lists only reports, of which the folder has none yet: the name is typed.
    report = screen.wait_for(lambda r: (r["modal"] or {}).get("class") == "QFileDialog" and
                             screen.find(r, "fileNameEdit", cls="QLineEdit"),
                             "Exportar opened no file chooser")
    type_file_name(screen, report, pdf)
    screen.key("Return")
    screen.wait(lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0,
                "the preview wrote no PDF", timeout=60)
    screen.wait_for(lambda r: "PreviewDialog" in (r["modal"] or {}).get("class", ""),
                    "the preview closed with the export")
    headings = hour_headings(pdf)
    # Each day's hours head its columns on every page the day's strip takes.
    counts = [headings.count(hour) for hour in range(1, 21)]
    check(counts[0] > 0 and counts == [counts[0]] * 7 + [0] * 13,
          f"the groups' print heads its hours so many times each: {counts[:9]}, "
          f"not hours 1 to 7 alike")
    screen.key("Escape")


def timetables_read(rows, days):
    """Each timetable of a single print's rows read back, by its record's abbreviation: the day
    names heading its columns (on every part of it) and its cells by day name and hour. A part
    on a page of its own names its record again."""
    timetables, columns, record = {}, [], None
    for row in rows:
        row = [cell or "" for cell in row]
        if row and row[0].startswith("Nº "):
            record = row[1] if len(row) > 1 else ""
            timetables.setdefault(record, {"days": set(), "cells": {}})
            columns = []
        elif record is not None and row and row[0] == "" and any(c in days for c in row):
            columns = row
            timetables[record]["days"].update(c for c in row if c in days)
        elif record is not None and row and row[0].isdigit():
            for day, cell in zip(columns[1:], row[1:]):
                if day in days:
                    timetables[record]["cells"][(day, row[0])] = cell
    return timetables


@scenario
def every_day_printed(screen):
    """The solved sample on a week of six days of five hours, a room's timetable on "Aula",
    "Imprimir" with the defaults (A4, portrait) and the preview exported as PDF, workbook and
    HTML: every room's timetable holds Lunes to Sabado, each day with its five hours, and the
    lessons the screen shows on Saturday stand in the room's Saturday column."""
    days, hours = SHAPES["SEIS.DAT"][:2]
    seed_shape(screen, "SEIS.DAT", *SHAPES["SEIS.DAT"])
    open_sample_via_menu(screen, SOLVED)
    open_data_file(screen, "SEIS.DAT")
    rows, columns = grid_counts(screen, "Aula", "DrawGridAula")
    check((rows, columns) == (hours + 1, days + 1), f"the room's grid is {columns} x {rows}")
    # The first room that has a lesson on Saturday, and those lessons' groups, as the session
    # panel shows them.
    saturday = {}
    for _ in range(10):
        saturday = {str(hour): session_at(screen, "DrawGridAula", days, hour)
                    for hour in range(1, hours + 1)}
        if any(saturday.values()):
            break
        screen.click(navigator_button(screen, screen.report(), "wwDBNavigatorAula", ">"))
    check(any(saturday.values()), "no room of the first ten has a lesson on Saturday")
    room = screen.need(screen.report(), "DBTextAulaABREV", "MainForm")["text"].strip()
    screen.screenshot("room-saturday")

    screen.click(screen.need(screen.report(), "SpeedButton9", "MainForm"))
    report = screen.wait_widget("FormSelecImprimir")
    screen.click(screen.need(report, "BOK", "FormSelecImprimir"))
    screen.wait_widget("ReportPreview", timeout=60)
    screen.screenshot("rooms-preview")
    # The sample's own day names.
    names = ["Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado"]
    # Read as a reader of each table sees it: a lesson's merged cell in every hour it takes.
    read = {}
    for format, extension in (("html-merged", ".html"), ("xlsx-merged", ".xlsx")):
        path = os.path.join(screen.home, "aulas" + extension)
        export_from_preview(screen, path)
        lines = subprocess.run([sys.executable, READ_EXPORT, format, path], capture_output=True,
                               text=True, check=True).stdout.splitlines()
        read[format] = [line.split("\t") for line in lines]
    for format, rows in read.items():
        timetables = timetables_read(rows, names)
        check(room in timetables, f"{format}: no timetable of {room}")
        for abbrev, timetable in timetables.items():
            check(timetable["days"] == set(names),
                  f"{format}: {abbrev}'s timetable has the days {sorted(timetable['days'])}")
            check(len(timetable["cells"]) == days * hours,
                  f"{format}: {abbrev}'s timetable has {len(timetable['cells'])} cells")
        for hour, session in saturday.items():
            cell = timetables[room]["cells"][("Sabado", hour)]
            group = session[1].strip() if session else ""
            check(group in cell if session else cell == "",
                  f"{format}: {room}'s Saturday hour {hour} reads {cell!r}, the screen {session}")

    pdf = os.path.join(screen.home, "aulas.pdf")
    export_from_preview(screen, pdf)
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True,
                          check=True).stdout
    check(text.count("Sabado") == text.count("Lunes") == len(timetables_read(read["html-merged"], names)),
          f"the PDF names Lunes {text.count('Lunes')} times and Sabado {text.count('Sabado')}")
    screen.key("Escape")
    screen.wait_for(lambda r: screen.find(r, "ReportPreview") is None, "the preview stayed open")


def pdf_pages(pdf):
    """The pages of a PDF as pdftotext lays them out, each a list of lines of words."""
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True,
                          check=True).stdout
    return [[line.split() for line in page.splitlines() if line.split()]
            for page in text.split("\f") if page.strip()]


def printed_parts(screen, caption, grid_name, kind, day_names):
    """The timetables of a one-entity view printed with the defaults (A4, portrait) and read back
    from the preview's PDF: the entity of each part in print order, each part's head checked to
    hold the title and the line "Nº n" with the entity's abbreviation; and the day names of each
    part."""
    grid_counts(screen, caption, grid_name)
    report = wait_active_frame(screen, "solution", "the clicked view's frame is not the active one")
    screen.click(screen.need(report, "SpeedButton9", "MainForm"))
    report = screen.wait_widget("FormSelecImprimir")
    screen.click(screen.need(report, "BOK", "FormSelecImprimir"))
    screen.wait_widget("ReportPreview", timeout=60)
    screen.screenshot(f"{kind}-preview")
    pdf = os.path.join(screen.home, f"{kind}.pdf")
    export_from_preview(screen, pdf)
    screen.key("Escape")
    screen.wait_for(lambda r: screen.find(r, "ReportPreview") is None, "the preview stayed open")
    named, days = [], []
    for number, lines in enumerate(pdf_pages(pdf), 1):
        day_rows = [i for i, words in enumerate(lines) if set(words) <= set(day_names)]
        check(day_rows, f"page {number} holds no timetable")
        for row in day_rows:
            # Above the part's day names: the line "Nº n" with the abbreviation, and above it the
            # title (the centre's name between them when it has one).
            head = lines[max(0, row - 3):row]
            entity = [i for i, words in enumerate(head) if words[0] == "Nº" and len(words) > 2]
            titled = bool(entity) and any(kind.upper() in " ".join(words).upper()
                                          for words in head[:entity[-1]])
            check(titled, f"a part on page {number} is headed by {head}, not the title and its "
                          f"{kind}")
            named.append(head[entity[-1]][2])
            days.append(lines[row])
    # Every timetable in as many parts, one after the other.
    parts = [named.count(entity) for entity in dict.fromkeys(named)]
    check(len(parts) > 2 and all(count == parts[0] > 1 for count in parts),
          f"the {kind}s' parts: {parts}")
    check(all(named[i] == named[i - 1] or named[i] not in named[:i] for i in range(1, len(named))),
          f"a {kind}'s parts are apart: {named}")
    return days


@scenario
def every_part_names_its_timetable(screen):
    """Timetables too large for an A4 sheet printed from the solved sample and read back from
    the PDF: on a week of five days of twenty hours the groups' (too tall), on a week of six days
    in half-hours the rooms' (too wide). Each timetable prints in parts, one after the other, and
    every part names its entity under the timetable's title on the page it stands on."""
    seed_shape(screen, "ALTA.DAT", 5, 20, 0)
    seed_shape(screen, "ANCHA6.DAT", 6, 6, 1)
    week = ["Lunes", "Martes", "Miercoles", "Jueves", "Viernes", "Sabado"]
    open_sample_via_menu(screen, SOLVED)
    open_data_file(screen, "ALTA.DAT")
    days = printed_parts(screen, "Grupo", "DrawGridGrup", "grupo", week[:5])
    check(all(part == week[:5] for part in days), f"the groups' parts show the days {days}")
    open_data_file(screen, "ANCHA6.DAT")
    days = printed_parts(screen, "Aula", "DrawGridAula", "aula", week)
    check(any(part != week for part in days), f"the rooms' parts show the days {days}")
