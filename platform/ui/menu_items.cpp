/*
 * Creates menus and actions under a parent and gives each a name, so that they can be looked up
 * later by objectName. A submenu's QMenu and its menu action get the same name, and captions are
 * read as UTF-8.
 */
#include "platform/ui/menu_items.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zuriplan {
namespace {

QMenu* NamedMenu(QWidget* parent, const char* name, const char* caption) {
  auto* menu = new QMenu(QString::fromUtf8(caption), parent);
  menu->setObjectName(name);
  // The menu action is what the parent's list holds, so it carries the menu's name too.
  menu->menuAction()->setObjectName(name);
  return menu;
}

}  // namespace

QMenu* AddSubmenu(QMenuBar* bar, const char* name, const char* caption) {
  QMenu* menu = NamedMenu(bar, name, caption);
  bar->addMenu(menu);
  return menu;
}

QMenu* AddSubmenu(QMenu* menu, const char* name, const char* caption) {
  QMenu* submenu = NamedMenu(menu, name, caption);
  menu->addMenu(submenu);
  return submenu;
}

QAction* AddMenuItem(QMenu* menu, const char* name, const char* caption,
                     const QKeySequence& shortcut) {
  QAction* item = menu->addAction(QString::fromUtf8(caption));
  item->setObjectName(name);
  // The empty default sequence leaves the item without a shortcut.
  item->setShortcut(shortcut);
  return item;
}

}  // namespace zuriplan
