"""The connections tab "Conex." on the solved sample: its navigator and the search "Conexiones"
show a later connection's lines, and "Color" colours them on the tab and in the timetable."""

from desktop import ScenarioFailure, check
from lesson_blocks import screen_pixels
from scenarios import SOLVED, data_tab, dock_session_panel, navigator_button, open_sample_via_menu
from scenarios import read_table, scenario

NAVIGATOR = "wwDBNavigatorConex"
# The colour list's swatches: nine a row in cells of 24 pixels, 6 pixels in from its edges.
SWATCH, SWATCH_MARGIN, SWATCHES_A_ROW = 24, 6, 9


def shown_numbers(screen, report):
    """The connection numbers of the lines the tab's grid shows."""
    grid = screen.need(report, "DBGridConex", "MainForm")
    column = [h.replace("\n", "~") for h in grid["headings"]].index("Conex")
    return {line[column].strip() for line in grid["texts"]}


def wait_lines_of(screen, number, step):
    return screen.wait_for(lambda r: shown_numbers(screen, r) == {number},
                           f"{step}: the tab never showed the lines of connection {number}")


def search(screen, navigator, dialog_title, text):
    """The navigator's search: its dialog, the text typed, Return."""
    screen.click(navigator_button(screen, screen.report(), navigator, "?"))
    screen.wait_for(lambda r: any(w["title"] == dialog_title for w in r["windows"]),
                    f"no dialog {dialog_title!r}")
    screen.screenshot("search-" + text)
    screen.type(text)
    screen.key("Return")
    screen.wait_for(lambda r: not any(w["title"] == dialog_title for w in r["windows"]),
                    f"the dialog {dialog_title!r} stayed open")


def colours_in(pixel, rect):
    return {pixel(x, y) for x in range(rect[0], rect[0] + rect[2])
            for y in range(rect[1], rect[1] + rect[3])}


def swatches(report, pixel):
    """Centre and colour of each swatch of the background list past white and black."""
    box = next(w for top in report["windows"] for w in top["widgets"]
               if w["name"] == "fcColorListFondo")
    count = len(box.get("items", [])) or 3 * SWATCHES_A_ROW
    for index in range(2, count):
        x = box["rect"][0] + SWATCH_MARGIN + SWATCH * (index % SWATCHES_A_ROW) + SWATCH // 2
        y = box["rect"][1] + SWATCH_MARGIN + SWATCH * (index // SWATCHES_A_ROW) + SWATCH // 2
        yield (x, y), pixel(x, y)


@scenario
def later_connection_coloured(screen):
    """The navigator's ">" shows connection 002, its search "Conexiones" a later one; "Color"
    gives that one a colour that its lines' "Conex" cells and its teacher's week then show, and
    conex.dbf keeps."""
    open_sample_via_menu(screen, SOLVED)
    dock_session_panel(screen)
    lines = read_table(screen, "asig.dbf")
    later = sorted({row["NCON"] for row in lines if row["NCON"].strip()})[-4]
    # The week of a teacher of that connection, in the timetable.
    teacher = next(row["PROF"] for row in lines if row["NCON"] == later)
    search(screen, "wwDBNavigatorProf", "Lista de profesores", teacher)
    report = screen.wait_for(
        lambda r: screen.need(r, "DBTextProfABREV", "MainForm")["text"].strip() == teacher,
        f"the timetable never showed {teacher}")
    week = screen.need(report, "DrawGridProf", "MainForm")["rect"]
    before = colours_in(screen_pixels(screen), week)

    data_tab(screen, "Conex.")
    report = wait_lines_of(screen, "001", "the tab shown")
    numbers = [row["ABREV"] for row in read_table(screen, "conex.dbf")]
    check(len(numbers) == 80, f"conex.dbf holds {len(numbers)} connections, not the sample's 80")
    screen.click(navigator_button(screen, report, NAVIGATOR, ">"))
    wait_lines_of(screen, numbers[1], "next")
    search(screen, NAVIGATOR, "Conexiones", later)
    report = wait_lines_of(screen, later, "search")
    screen.screenshot("later-connection")

    screen.click(screen.need(report, "BColorConex", "MainForm"))
    report = screen.wait_widget("FormColor")
    screen.screenshot("colour-dialog")
    pixel = screen_pixels(screen)
    spot, colour = next(((spot, colour) for spot, colour in swatches(report, pixel)
                         if colour not in before), (None, None))
    if spot is None:
        raise ScenarioFailure("every colour of the list is in the teacher's week already")
    screen.click_at(*spot, repeat=2)
    screen.click(screen.need(screen.report(), "BOK", "FormColor"))
    report = screen.wait_for(lambda r: screen.find(r, "FormColor") is None,
                             "the colour dialog stayed open")
    screen.screenshot("coloured")

    red, green, blue = colour
    stored = [row["COLORFONDO"] for row in read_table(screen, "conex.dbf") if row["ABREV"] == later]
    check(stored == [str(red | green << 8 | blue << 16)],
          f"conex.dbf keeps {stored} for {later}, chosen {colour}")
    pixel = screen_pixels(screen)
    grid = screen.need(report, "DBGridConex", "MainForm")
    column = [h.replace("\n", "~") for h in grid["headings"]].index("Conex")
    x = grid["cols"][column][1] + 2
    uncoloured = [row for row, y, _ in grid["rows"] if pixel(x, y + 2) != colour]
    check(not uncoloured, f"the lines {uncoloured} of {later} do not show {colour}")
    check(colour in colours_in(pixel, week), f"{teacher}'s week does not show {colour}")
