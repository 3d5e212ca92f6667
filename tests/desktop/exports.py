"""Scenarios of the preview's "Exportar...": a teacher's timetable printed to the preview and
exported, under the Spanish locale the suite starts the program in, read back as a spreadsheet
program and a browser would."""

import csv
import html.parser
import os

from desktop import check
from scenarios import (SOLVED, cell_centre, click_tab, open_sample_via_menu, scenario,
                       type_file_name)


def export_from_preview(screen, path):
    """"Exportar..." in the open preview, the file's name typed into the file chooser."""
    report = screen.wait_widget("ReportPreview")
    exportar = [w for top in screen.windows(report, "ReportPreview") for w in top["widgets"]
                if w["class"] == "QToolButton" and w.get("text", "").startswith("Exportar")]
    check(exportar, "the preview has no Exportar button")
    screen.click(exportar[0])
    report = screen.wait_for(lambda r: r["modal"] and r["modal"]["class"] == "QFileDialog",
                             "no file chooser opened")
    type_file_name(screen, report, path)
    screen.key("Return")
    screen.wait_for(lambda r: r["modal"] and r["modal"]["name"] == "ReportPreview",
                    "the file chooser stayed open")
    screen.wait(lambda: os.path.exists(path), f"{path} was never written")
    report = screen.report()
    check(not (report["modal"] and report["modal"]["class"] == "QMessageBox"),
          f"exporting {os.path.basename(path)} was refused")


class Rows(html.parser.HTMLParser):
    """The rows of an HTML file's tables, a cell's lines parted by a line break."""

    def __init__(self):
        super().__init__()
        self.rows, self.cell = [], None

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.rows.append([])
        elif tag == "td":
            self.cell = ""
        elif tag == "br" and self.cell is not None:
            self.cell += "\n"

    def handle_endtag(self, tag):
        if tag == "td":
            self.rows[-1].append(self.cell)
            self.cell = None

    def handle_data(self, data):
        if self.cell is not None:
            self.cell += data


def timetable_grid(rows, what):
    """The grid of the first timetable in rows: the row of day names and the hours below it,
    each with a cell per day. Checks that every timetable has such a grid below its record's row
    ("Nº n"), and that every lesson keeps its subject and group in one cell."""
    heads = [i for i, row in enumerate(rows)
             if len(row) > 5 and row[0] == "" and row[1] == "Lunes" and row[5] == "Viernes"]
    records = [i for i, row in enumerate(rows) if row and (row[0] or "").startswith("Nº ")]
    check(heads and [i + 1 for i in records] == heads,
          f"{what}: not a row of the day names under every record: {rows[:8]}")
    grid = rows[heads[0] + 1:heads[0] + 7]
    check([row[0] for row in grid] == ["1", "2", "3", "4", "5", "6"],
          f"{what}: the hours do not head the rows: {grid}")
    lessons = 0
    for row in grid:
        check(all(cell in ("", None) for cell in row[6:]), f"{what}: cells beyond Friday: {row}")
        for cell in row[1:6]:
            if cell:
                lessons += 1
                check(len(cell.split()) >= 2, f"{what}: a lesson split over cells: {row}")
    check(lessons > 10, f"{what}: only {lessons} lessons in the week")
    return [[cell or "" for cell in row[:6]] for row in grid]


@scenario
def timetable_exported_under_spanish_locale(screen):
    """The solved sample, the teachers' timetables printed and exported from the preview as
    .xlsx, .html and .csv: the workbook opens (its page margins read as numbers
    under the decimal-comma locale), ".html" is HTML, and every file holds the timetable as it
    prints: the days over the columns, an hour per row, a lesson in one cell."""
    open_sample_via_menu(screen, SOLVED)
    click_tab(screen, "Prof.", bar_parent="MarcoSoluc")
    screen.wait_widget("DrawGridProf", "MainForm")
    # The print command prints what the focused frame shows: the timetable, once clicked.
    screen.click_at(*cell_centre(screen, "DrawGridProf", 1, 1))
    screen.click(screen.need(screen.report(), "SpeedButton9", "MainForm"))
    report = screen.wait_widget("FormSelecImprimir")
    screen.click(screen.need(report, "BOK", "FormSelecImprimir"))
    screen.wait_widget("ReportPreview", timeout=40)
    screen.screenshot("preview")

    grids = {}
    workbook = os.path.join(screen.home, "prof1.xlsx")
    export_from_preview(screen, workbook)
    try:
        import openpyxl
    except ImportError:
        openpyxl = None
    if openpyxl is not None:
        sheet = openpyxl.load_workbook(workbook).active
        check(sheet.page_margins.left == 0.7, f"page margins {sheet.page_margins.left}")
        rows = [["" if c is None else str(c) for c in row] for row in sheet.iter_rows(values_only=True)]
        grids["xlsx"] = timetable_grid(rows, "xlsx")

    page = os.path.join(screen.home, "prof1.html")
    export_from_preview(screen, page)
    parser = Rows()
    with open(page, encoding="utf-8") as f:
        parser.feed(f.read())
    grids["html"] = timetable_grid(parser.rows, "html")

    table = os.path.join(screen.home, "prof1.csv")
    export_from_preview(screen, table)
    with open(table, newline="", encoding="utf-8") as f:
        grids["csv"] = timetable_grid(list(csv.reader(f)), "csv")

    check(all(grid == grids["csv"] for grid in grids.values()), f"the formats differ: {grids}")
    screen.screenshot("exported")
    screen.key("Escape")
    screen.wait_for(lambda r: screen.find(r, "ReportPreview") is None, "the preview stayed open")
