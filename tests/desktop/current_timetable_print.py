"""Scenarios of the timetable print's selection: "Imprimir solo horario actual" on the one-teacher
view, the report read back from its .csv export."""

import csv
import os

from desktop import check
from exports import export_from_preview
from scenarios import SOLVED, click_tab, navigator_button, open_sample_via_menu, scenario


@scenario
def current_teacher_printed_alone(screen):
    """The solved sample on "Prof.", a teacher other than the first shown, printed with
    "Imprimir solo horario actual" ticked: the report holds that teacher's timetable and no
    other; printed again without the tick it holds every teacher's."""
    open_sample_via_menu(screen, SOLVED)
    click_tab(screen, "Prof.", bar_parent="MarcoSoluc")
    report = screen.wait_widget("DrawGridProf", "MainForm")
    first = screen.need(report, "DBTextProfABREV", "MainForm")["text"].strip()
    for _ in range(2):
        screen.click(navigator_button(screen, screen.report(), "wwDBNavigatorProf", ">"))
    report = screen.wait_for(
        lambda r: screen.need(r, "DBTextProfABREV", "MainForm")["text"].strip() != first,
        "the navigator never showed another teacher")
    shown = screen.need(report, "DBTextProfABREV", "MainForm")["text"].strip()
    check(shown, "the teacher shown has no name")

    def printed(tick, name):
        screen.click(screen.need(screen.report(), "SpeedButton9", "MainForm"))
        report = screen.wait_widget("FormSelecImprimir")
        # Only shown widgets are reported: the box is there on the one-teacher view.
        box = screen.need(report, "CBHorActual", "FormSelecImprimir")
        if tick:
            # On its box: a check box takes no click beyond its text.
            screen.click_at(box["rect"][0] + 8, box["rect"][1] + box["rect"][3] // 2)
            screen.wait_for(lambda r: screen.need(r, "CBHorActual", "FormSelecImprimir")["checked"],
                            "the current-only box was never ticked")
        screen.click(screen.need(screen.report(), "BOK", "FormSelecImprimir"))
        screen.wait_widget("ReportPreview", timeout=40)
        screen.screenshot(name)
        path = os.path.join(screen.home, name + ".csv")
        export_from_preview(screen, path)
        screen.key("Escape")
        screen.wait_for(lambda r: screen.find(r, "ReportPreview") is None,
                        "the preview stayed open")
        with open(path, newline="", encoding="utf-8") as f:
            rows = list(csv.reader(f))
        # A timetable's record row: "Nº n", the abbreviation, the name.
        return [row[1] for row in rows if len(row) > 1 and (row[0] or "").startswith("Nº ")]

    printed_alone = printed(True, "current")
    check(printed_alone == [shown], f"printed with the tick: {printed_alone}, not {shown}")
    every = printed(False, "every")
    check(len(every) > 2 and shown in every and first in every,
          f"printed without the tick: {every}")
