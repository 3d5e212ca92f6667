"""The session picked in a timetable and moved by "Generar" > "Mover" > "Sesión editada", from the
menu and then from the pop-up's Ctrl+G, on the solved sample: the first run's regeneration
numbers its sessions afresh, and the session moved must still be the one picked."""

from desktop import check
from scenarios import (SOLVED, activate_main, click_tab, open_sample_via_menu, scenario, session_at,
                       visible_cells)

GRID = "DrawGridGrup"


def message_text(screen, report):
    label = screen.find(report, "qt_msgbox_label")
    return label["text"] if label else ""


def run_until_it_ends(screen):
    """Presses "&Generar", answers the questions as offered and closes the dialog once the run
    ended; the banner it ended with. A refusal of the session picked fails the scenario."""
    report = screen.wait_widget("FormGenerar")
    screen.screenshot("generation-dialog")
    screen.click(screen.need(report, "BGenerar", "FormGenerar"))

    def ended(r):
        if r["modal"] and r["modal"]["class"] == "QMessageBox":
            return True
        banner = (screen.find(r, "labTextoGen", "FormGenerar") or {}).get("text", "")
        return "F I N" in banner or "NO PUEDO" in banner

    while True:
        report = screen.wait_for(ended, "the run never ended", timeout=60)
        if not (report["modal"] and report["modal"]["class"] == "QMessageBox"):
            break
        text = message_text(screen, report)
        screen.screenshot("run-question")
        check("sesión editada" not in text, f"the run refused the session picked: {text!r}")
        screen.key("Return")
    banner = screen.need(report, "labTextoGen", "FormGenerar")["text"]
    screen.screenshot("run-ended")
    screen.click(screen.need(report, "BSalir", "FormGenerar"))
    screen.wait_for(lambda r: screen.find(r, "FormGenerar") is None,
                    "the generation dialog did not close")
    return banner


@scenario
def edited_session_moved(screen):
    open_sample_via_menu(screen, SOLVED)
    # "Reorganizar automáticamente" off: the sessions keep the numbers of the file until the run's
    # regeneration numbers them afresh (808 of the 920 change).
    activate_main(screen)
    screen.key("alt+g")
    screen.wait_for(lambda r: r["popup"] is not None, "the Generar menu never opened")
    screen.key("r", "r", "Return")  # the second item of that letter
    click_tab(screen, "Grupo", bar_parent="MarcoSoluc")
    screen.wait_widget(GRID, "MainForm")
    cells = visible_cells(screen, GRID)
    for how in ("menu", "ctrl+g"):
        picked = shown = None
        for cell in cells[1 if how == "ctrl+g" else 0:]:
            shown = session_at(screen, GRID, *cell)
            if shown:
                picked = cell
                break
        check(picked is not None, "no session of the group in view")
        if how == "menu":
            activate_main(screen)
            session_at(screen, GRID, *picked)
            screen.key("alt+g")
            screen.wait_for(lambda r: r["popup"] is not None, "the Generar menu never opened")
            screen.key("m", "e")
        else:
            screen.key("ctrl+g")
        banner = run_until_it_ends(screen)
        if "NO PUEDO MOVER" in banner:
            check(shown[0] in banner, f"{how}: the run could not move another session: {banner!r}")
            continue
        after = session_at(screen, GRID, *picked)
        check(after != shown, f"{how}: {shown} was picked and is still at its cell; "
                              f"the run moved another session")
