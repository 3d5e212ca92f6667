"""Scenarios of the look-ups' search dialogs: the columns headed as the lists label them."""

from desktop import check
from new_school import click_cell
from scenarios import data_tab, open_sample_via_menu, scenario


def lookup_button(report, lookup):
    """The "..." button of the look-up box of that name, once it shows."""
    for top in report["windows"]:
        for widget in top["widgets"]:
            if (widget["class"] == "QToolButton" and widget.get("text") == "..."
                    and widget["path"].endswith("/" + lookup)):
                return widget
    return None


@scenario
def subject_lookup_headed_by_labels(screen):
    """"Asignaturas": a line's subject opened for editing and its look-up's "..." clicked: the
    search dialog heads its columns "Abrev" and "Nombre" and lists the subjects."""
    open_sample_via_menu(screen)
    data_tab(screen, "Asignaturas")
    grid = screen.need(screen.wait_widget("DBGridAsig", "MainForm"), "DBGridAsig", "MainForm")
    click_cell(screen, "DBGridAsig", "Asig.", grid["rows"][0][0])
    screen.key("F2")
    button = screen.wait_value(lambda r: lookup_button(r, "wwDBLookupComboDlgNomAsg"),
                               "the subject look-up never opened")
    screen.click(button)
    report = screen.wait_widget("SearchGrid")
    screen.screenshot("search")
    dialog = next(top for top in report["windows"]
                  if any(w["name"] == "SearchGrid" for w in top["widgets"]))
    check(dialog["modal"] and dialog["title"] == "Lista de nombres de asignaturas",
          f"the search shows in {dialog['title']!r}, modal {dialog['modal']}")
    rows = screen.need(report, "SearchGrid")
    check(rows["headings"] == ["Abrev", "Nombre"],
          f"the subject search heads its columns {rows['headings']}")
    check(rows.get("rowCount", 0) > 0, "the subject search lists no subjects")
    screen.key("Escape")
    screen.wait_for(lambda r: r["modal"] is None, "the search dialog stayed open")
