// Menu items named like the components of the forms, so that translation finds them by name: a
// submenu's QMenu and its menu action both carry the item's name.
#pragma once

#include <QKeySequence>

class QAction;
class QMenu;
class QMenuBar;

namespace zuriplan {

QMenu* AddSubmenu(QMenuBar* bar, const char* name, const char* caption);
QMenu* AddSubmenu(QMenu* menu, const char* name, const char* caption);
QAction* AddMenuItem(QMenu* menu, const char* name, const char* caption,
                     const QKeySequence& shortcut = {});

}  // namespace zuriplan
