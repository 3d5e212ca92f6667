// What a desktop session would give Qt, set for the program when none does (no session, the
// offscreen platform, CI): the icon theme of the tool bar and Qt's own texts in Spanish.
#pragma once

class QCoreApplication;

namespace zuriplan {

// When the platform names no icon theme: "Adwaita", searched for in the generic data folders
// ("/usr/share/icons" and the like, also when $XDG_DATA_DIRS is unset).
void UseIconThemeWhenNoneNamed();

// Qt's own windows (file choosers, standard buttons, print preview) speak Spanish beside the
// program's menus. False when Qt's Spanish translation is not installed: they stay in English.
bool InstallQtSpanish(QCoreApplication& application);

// Both, as the program (or a test of its windows) starts.
void PrepareQtDefaults(QCoreApplication& application);

}  // namespace zuriplan
