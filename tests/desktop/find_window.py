"""The find window opened over a line as a timetabler opens it, by Ctrl+U, the tool bar and the
menu: it takes the keys, so that a search typed into it changes no line, and Esc gives them back
to the grid."""

from desktop import check
from new_school import click_cell
from scenarios import data_tab, open_sample_via_menu, quit_program, read_table, save_data, scenario

LINE_FIELDS = ("ASIG", "GRUP", "PROF", "AULA", "NHORAS", "SESI")


def saved_lines(screen):
    return sorted(tuple(str(row[field]).strip() for field in LINE_FIELDS)
                  for row in read_table(screen, "asig.dbf"))


def wait_find_takes_keys(screen, how):
    return screen.wait_for(
        lambda r: screen.active_name(r) == "FormBuscar" and screen.focus_name(r) == "TextoBuscar",
        f"the find window opened by {how} never took the keys")


def escape_to_grid(screen, how):
    screen.key("Escape")
    report = screen.wait_for(
        lambda r: screen.active_name(r) == "MainForm" and screen.focus_name(r) == "DBGridAsig",
        f"Esc in the find window opened by {how} gave the grid no keys")
    check(screen.find(report, "FormBuscar") is None, f"Esc left the find window of {how} open")


@scenario
def search_typed_into_the_find_window(screen):
    """"Asignaturas", line 3's "Prof." clicked, Ctrl+U, MAT2 and Return: the search is typed into
    "Buscar:", no line changes in the file saved and opened again, and Esc gives the grid the keys
    back; the tool bar's and the menu's "Buscar" open the window taking the keys as well."""
    open_sample_via_menu(screen)
    before = saved_lines(screen)
    data_tab(screen, "Asignaturas")
    grid = screen.need(screen.wait_widget("DBGridAsig", "MainForm"), "DBGridAsig", "MainForm")
    click_cell(screen, "DBGridAsig", "Prof.", grid["rows"][2][0])
    screen.key("ctrl+u")
    wait_find_takes_keys(screen, "Ctrl+U")
    screen.type("MAT2")
    screen.key("Return")
    # A search that reaches the end of the list says so.
    if screen.report()["modal"] is not None:
        screen.key("Return")
        screen.wait_for(lambda r: r["modal"] is None, "the end of the list was never left")
    report = screen.report()
    typed = screen.need(report, "TextoBuscar", "FormBuscar")["text"]
    check(typed == "MAT2", f"the search box holds {typed!r}")
    screen.screenshot("searched")
    escape_to_grid(screen, "Ctrl+U")

    screen.click(screen.need(screen.report(), "SpeedButtonBusca", "MainForm"))
    wait_find_takes_keys(screen, "the tool bar")
    escape_to_grid(screen, "the tool bar")
    screen.key("alt+e")
    screen.wait_for(lambda r: r["popup"] is not None, "Alt+E opened no Editar menu")
    screen.key("u")
    wait_find_takes_keys(screen, "the menu")
    escape_to_grid(screen, "the menu")

    save_data(screen)
    quit_program(screen)
    open_sample_via_menu(screen)
    after = saved_lines(screen)
    check(after == before, f"the saved file's lines changed: {sorted(set(after) ^ set(before))}")
