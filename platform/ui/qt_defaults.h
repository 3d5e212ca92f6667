// What a desktop session would give Qt, set for the program whatever the session (none, the
// offscreen platform, CI): Qt's own texts in Spanish. The tool bar draws its own pictures, so
// nothing here depends on the desktop's icon theme.
#pragma once

class QCoreApplication;

namespace zuriplan {

// Qt's own windows (file choosers, standard buttons, print preview) speak Spanish beside the
// program's menus: Qt's Spanish catalogue, then the program's own supplement of the texts it
// lacks. False when Qt's catalogue is not installed: only the supplement's texts are Spanish.
bool InstallQtSpanish(QCoreApplication& application);

// As the program (or a test of its windows) starts.
void PrepareQtDefaults(QCoreApplication& application);

}  // namespace zuriplan
