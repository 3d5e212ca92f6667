"""Scenarios of the data-entry frame's error list as a timetabler works down it: jumps to
findings back and forth between tabs."""

from desktop import check
from data_entry_focus import page_index
from scenarios import (data_tab, field_edit, open_sample_via_menu, scenario, widget_text)


def error_rows(screen, report):
    """The texts of the error list's rows, in order."""
    return [" ".join(line).strip() for line in screen.need(report, "gridErrores", "MainForm")["texts"]]


@scenario
def error_list_jumps_list_each_finding_once(screen):
    """A group without level found on leaving the groups; from the lines tab a double click on
    the finding shows the group, and from there a double click on it again: each jump leaves a
    tab whose checks run again, and the list still holds each finding once."""
    open_sample_via_menu(screen)
    report = data_tab(screen, "Grupos")
    group = widget_text(screen, report, "wwDBEditAbrevGrup")
    screen.click(field_edit(screen, report, "TabGrupos", "NIVEL"))
    screen.key("ctrl+a", "BackSpace", "Tab")
    data_tab(screen, "Asignaturas")
    report = screen.wait_for(lambda r: screen.need(r, "gridErrores", "MainForm")["enabled"],
                             "leaving the groups listed no finding")
    listed = sorted(error_rows(screen, report))
    check(sum("sin nivel" in row for row in listed) == 1,
          f"the group without level is not listed once: {listed}")
    screen.screenshot("listed")

    for step, page in (("from the lines", 2), ("from the groups", 2)):
        report = screen.report()
        errors = screen.need(report, "gridErrores", "MainForm")
        line = [i for i, row in enumerate(error_rows(screen, report)) if "sin nivel" in row][0]
        row = errors["rows"][line]
        screen.click_at(errors["rect"][0] + errors["rect"][2] // 2, row[1] + row[2] // 2, repeat=2)
        report = screen.wait_for(lambda r: page_index(screen, r) == page,
                                 f"a double click {step} did not show the groups")
        check(widget_text(screen, report, "wwDBEditAbrevGrup") == group,
              f"the jump {step} shows another group")
        rows = sorted(error_rows(screen, screen.report()))
        screen.screenshot("jumped")
        check(rows == listed, f"after the jump {step} the list holds {rows}, not {listed}")
