"""The side fields of "Pr/Gr/As" on the 1600 x 1000 screen: each shows the whole text of the
line of the cell picked."""

from desktop import ScenarioFailure, check
from scenarios import click_cross_cell, cross_table, data_tab, filled_cells, open_sample_via_menu
from scenarios import scenario, set_general_parameters

SIDE_FIELDS = ("wwDBLookupComboDlgAsig2", "wwDBLookupComboDlgProf2", "wwDBLookupComboDlgGrup2",
               "wwDBLookupComboDlgAulas2", "EdNAlum", "EdNHoras", "EdSesion", "EdEdificio",
               "wwDBComboTipoHora2", "EdNCon", "EdNConFlex", "wwDBComboBoxNivelCon2", "EdSesicon")
# A box's frame above and below its line of text.
FRAME = 4


def inside(rect, area):
    return (rect[0] >= area[0] and rect[1] >= area[1] and rect[0] + rect[2] <= area[0] + area[2]
            and rect[1] + rect[3] <= area[1] + area[3])


def scrolled_to(screen, name):
    """The field once the side column, scrolled by the wheel over its labels, shows it whole."""
    for _ in range(20):
        report = screen.report()
        column = screen.need(report, "ScrollBoxPGA", "MainForm")["rect"]
        field = screen.need(report, name, "MainForm")
        if inside(field["rect"], column):
            return field
        wheel = 4 if field["rect"][1] < column[1] else 5
        screen.click_at(column[0] + 8, column[1] + column[3] // 2, button=wheel)
    raise ScenarioFailure(f"the side column never showed {name} whole")


@scenario
def cross_table_side_fields_whole(screen):
    """"Usar Vista Pr/Gr/As" on, a cell with a line clicked: each of the 13 side fields, the
    column scrolled to it, lies whole in view and is higher than a line of its text."""
    open_sample_via_menu(screen)
    set_general_parameters(screen, "CBPrGrAs")
    data_tab(screen, "Pr/Gr/As")
    report = screen.wait_for(lambda r: filled_cells(cross_table(screen, r)),
                             "the cross table shows no line")
    table = cross_table(screen, report)
    click_cross_cell(screen, table, filled_cells(table)[0])
    report = screen.wait_for(
        lambda r: screen.need(r, "wwDBLookupComboDlgAsig2", "MainForm")["text"].strip(),
        "the click filled no side field")
    screen.screenshot("side-fields")
    problems = []
    for name in SIDE_FIELDS:
        field = scrolled_to(screen, name)
        if field["rect"][3] < field["fontHeight"] + FRAME:
            problems.append(f"{name} is {field['rect'][3]} px high for a text of "
                            f"{field['fontHeight']} px ({field.get('text', '')!r})")
    check(not problems, "; ".join(problems))
