// The menu and tool-bar commands that the main window passes on, to the active frame or to the
// exchange, each described once: its menu items, its tool button and what it runs. The menus and
// the tool bar are built from these rows, and the window runs any of them by one method.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "dataentry/data_entry_commands.h"
#include "exchange/exchange_commands.h"
#include "solution/solution_frame_commands.h"

namespace zuriplan {

struct WindowCommand {
  const char* Item = nullptr;       // its menu item, null when only a button runs it
  // Its item in the menu shown until a data set is open, null for none.
  const char* StartItem = nullptr;
  const char* Caption = nullptr;    // the item's caption in the language file's own language
  int Shortcut = 0;                 // the item's key combination, 0 for none
  const char* Button = nullptr;     // its tool button, null when only the menu runs it
  const char* Hint = nullptr;       // the button's short and long texts (see SetHint)
  const char* Glyph = nullptr;      // the button's picture, one of our own
  const char* Letters = nullptr;    // the button's text, never shown
  // Exactly one is set. The data-entry frame runs its commands only while its tool-bar group
  // shows, that is while it is the active frame; the current solution frame runs its own; the
  // exchange runs its commands whenever the program has one.
  void (DataEntryCommands::*OnDataFrame)() = nullptr;
  std::optional<SolutionCommand> OnSolutionFrame{};
  void (ExchangeCommands::*OnExchange)() = nullptr;
};

// Every row; the data-entry frame's commands in the order of the edit menu.
std::span<const WindowCommand> WindowCommands();

// The row one of whose menu items or whose tool button has the name; fails loudly on a name of no row, which
// only a mistake in the menus or the tool bar can give.
const WindowCommand& WindowCommandNamed(std::string_view name);

}  // namespace zuriplan
