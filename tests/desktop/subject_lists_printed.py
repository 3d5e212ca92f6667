"""Scenarios of the subject lists that single timetables print: a list longer than what fits
under its timetable goes on in a part of its own, read back from the PDF the preview exports."""

import os
import subprocess
import sys

from desktop import check
from exports import export_from_preview
from scenarios import open_sample_via_menu, scenario
from timetable_shown import READ_EXPORT, grid_counts, wait_active_frame

# The half-hour school of tools/make_half_hour_school: its groups, and the subjects each takes
# with their teachers, as the list prints them (abbreviation, name, teacher).
HALF_HOUR_SCHOOL = "MEDIAHORA.DAT"
GROUPS = ["1EA", "1EB", "1EC", "1ED"]
SUBJECTS = {"LEN": ("Lengua Castellana", "Ana Ruiz Gil"), "MAT": ("Matemáticas", "Luis Sanz Mora"),
            "ING": ("Inglés", "Eva Díaz Cano"), "GEH": ("Geografía e Historia", "Juan Gómez Peña"),
            "BIO": ("Biología", "Rosa Vidal Soto"), "FYQ": ("Física y Química", "Pablo Ortiz Leal"),
            "EF": ("Educación Física", "Marta Ríos Vega"), "MUS": ("Música", "Jorge Lara Pardo")}
# A4's height and the page's margin of 10 mm, in points.
A4_HEIGHT = 841.89
MARGIN = 10 * 72 / 25.4


def pdf_lines(pdf):
    """The lines of words of each page, as pdftotext places them: page, the line's lowest edge
    and its words left to right."""
    rows = subprocess.run([sys.executable, READ_EXPORT, "pdf-word-boxes", pdf], capture_output=True,
                          text=True, check=True).stdout.splitlines()
    words = sorted((int(page), float(top), float(left), float(bottom), text)
                   for page, left, top, _, bottom, text in (row.split("\t") for row in rows))
    lines = []
    for page, top, _, bottom, text in words:
        if not lines or lines[-1]["page"] != page or top - lines[-1]["top"] > 1:
            lines.append({"page": page, "top": top, "bottom": bottom, "words": []})
        lines[-1]["bottom"] = max(lines[-1]["bottom"], bottom)
        lines[-1]["words"].append(text)
    return lines


@scenario
def every_subject_listed(screen):
    """The groups of a half-hour school of six days of eight hours printed on A4 portrait with
    "Añadir comentarios" and "Añadir lista de asignaturas" and exported from the preview as PDF:
    read back page by page, every group lists each of its eight subjects with its teacher once,
    whole on its page, and every page holds a timetable or a part of one."""
    open_sample_via_menu(screen, HALF_HOUR_SCHOOL)
    grid_counts(screen, "Grupo", "DrawGridGrup")
    report = wait_active_frame(screen, "solution", "the clicked view's frame is not the active one")
    screen.click(screen.need(report, "SpeedButton9", "MainForm"))
    screen.wait_widget("FormSelecImprimir")
    for box in ("CBComentarios", "CBListaProf"):
        rect = screen.need(screen.report(), box, "FormSelecImprimir")["rect"]
        # On its box: a check box takes no click beyond its text.
        screen.click_at(rect[0] + 8, rect[1] + rect[3] // 2)
        screen.wait_for(lambda r: screen.need(r, box, "FormSelecImprimir")["checked"],
                        f"{box} was never ticked")
    screen.screenshot("print-selection")
    screen.click(screen.need(screen.report(), "BOK", "FormSelecImprimir"))
    screen.wait_widget("ReportPreview", timeout=60)
    screen.screenshot("groups-preview")
    pdf = os.path.join(screen.home, "grupos.pdf")
    export_from_preview(screen, pdf)
    screen.key("Escape")
    screen.wait_for(lambda r: screen.find(r, "ReportPreview") is None, "the preview stayed open")

    listed = {group: {abbrev: 0 for abbrev in SUBJECTS} for group in GROUPS}
    pages, headed, group = set(), set(), None
    for line in pdf_lines(pdf):
        words = line["words"]
        pages.add(line["page"])
        if words[0] == "Nº" and len(words) > 2:
            headed.add(line["page"])
            group = words[2]
        elif (words[0] in SUBJECTS and len(words) > 1 and group in listed and
              words[1] == SUBJECTS[words[0]][0].split()[0]):
            # A line of the list, not a timetable's row of cells: the subject's name follows.
            name, teacher = SUBJECTS[words[0]]
            check(" ".join(words) == " ".join([words[0], name, teacher]),
                  f"{group}'s list line reads {' '.join(words)!r}")
            check(line["bottom"] <= A4_HEIGHT - MARGIN + 0.5,
                  f"{group}'s line {words[0]} on page {line['page'] + 1} is cut at the page's edge")
            listed[group][words[0]] += 1
    check(all(count == 1 for subjects in listed.values() for count in subjects.values()),
          f"the groups' lists print their subjects so many times: {listed}")
    check(headed == pages, f"pages {sorted(p + 1 for p in pages - headed)} hold no timetable")
