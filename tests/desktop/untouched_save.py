"""A data set only looked at: "Salvar datos" writes the very bytes it was opened from."""

import os

from desktop import check
from scenarios import SAMPLE, open_sample_via_menu, save_data, scenario, tab


def data_tab_captions(screen, report):
    """The captions of the data-entry frame's visible tabs, in order."""
    for top in report["windows"]:
        for widget in top["widgets"]:
            if widget["class"] == "QTabBar" and "/MarcoDatos/" in "/" + widget["path"]:
                return [page["text"].replace("&", "") for page in widget.get("tabs", [])]
    return []


@scenario
def sample_saved_untouched_keeps_every_byte(screen):
    """The shipped sample opened, every tab of the data-entry frame shown, then the tool bar's
    "Salvar datos": the file on disk is the shipped one, byte for byte."""
    report = open_sample_via_menu(screen)
    captions = data_tab_captions(screen, report)
    check(len(captions) > 5, f"the data-entry frame shows the tabs {captions}")
    for caption in captions:
        screen.click(tab(screen, screen.report(), caption, bar_parent="MarcoDatos"))
    screen.screenshot("every-tab-shown")
    save_data(screen)
    with open(os.path.join(screen.data_folder, SAMPLE), "rb") as shipped_file:
        shipped = shipped_file.read()
    with open(os.path.join(screen.home, SAMPLE), "rb") as saved_file:
        saved = saved_file.read()
    differing = [at for at, (a, b) in enumerate(zip(shipped, saved)) if a != b]
    check(len(saved) == len(shipped) and not differing,
          f"the saved file has {len(saved)} bytes for {len(shipped)}; {len(differing)} differ, "
          f"the first at offsets {differing[:8]}")
