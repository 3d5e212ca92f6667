// The edit commands of the data-entry frame, each shown three times: in the grids' pop-up menu
// PopupMenu1, in the main window's "Editar" menu and, for some, as a tool button. They are
// enabled together; the main menu's items own the keys, the pop-up only shows them.
#pragma once

namespace zuriplan {

enum class EditCommand { Cut, Copy, Paste, Delete, Insert, Suppress, Recover, Filter, Find };

// Where the main window changes a command's state: its "Editar" item and its tool button, or the
// tool button alone (the filter item keeps its state when the line commands are disabled).
enum class EditCommandPlaces { ItemAndButton, ButtonOnly };

struct EditCommandItem {
  EditCommand Command;
  const char* Item;        // the menu item's name, the same in both menus
  const char* Caption;     // the pop-up item's
  const char* Shortcut;    // portable key text
  const char* ToolButton;  // the main window's, or null
};

inline constexpr EditCommandItem kEditCommandItems[] = {
    {EditCommand::Cut, "MCortar", "Cor&tar", "Ctrl+X", "SpeedButtonCorta"},
    {EditCommand::Copy, "MCopiar", "&Copiar", "Ctrl+C", "SpeedButtonCopia"},
    {EditCommand::Paste, "MPegar", "&Pegar", "Ctrl+V", "SpeedButtonPega"},
    {EditCommand::Delete, "MBorrar", "&Borrar", "Ctrl+Del", nullptr},
    {EditCommand::Insert, "MInsertar", "&Insertar línea", "Ins", nullptr},
    {EditCommand::Suppress, "MSuprimirLinea", "&Suprimir línea", "Ctrl+S", nullptr},
    {EditCommand::Recover, "MRecuperarLinea", "&Recuperar línea", "Ctrl+R", nullptr},
    {EditCommand::Filter, "MFiltro", "&Filtro", "Ctrl+F", "SpeedButtonFiltro"},
    {EditCommand::Find, "MBuscar", "B&uscar", "Ctrl+U", "SpeedButtonBusca"},
};

inline const EditCommandItem& EditCommandItemOf(EditCommand command) {
  return kEditCommandItems[static_cast<int>(command)];
}

}  // namespace zuriplan
