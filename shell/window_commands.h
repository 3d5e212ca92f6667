// The commands of the main window's menus and tool bar, each described once: its menu items, its
// tool button and what it runs, on the active frame, the exchange, the program's services or the
// window itself. The menus and the tool bar are built from these rows, and the window runs any of
// them by one method.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "dataentry/data_entry_commands.h"
#include "exchange/exchange_commands.h"
#include "solution/solution_frame_commands.h"

namespace zuriplan {

class ShellServices;
class TMainForm;

struct MenuItemLook {
  const char* Name = nullptr;     // null for no item
  const char* Caption = nullptr;  // in the language file's own language
};

struct ToolButtonLook {
  const char* Name = nullptr;     // null for no button
  const char* Hint = nullptr;     // the short and long texts (see SetHint)
  const char* Glyph = nullptr;    // the picture, one of our own
  const char* Letters = nullptr;  // the button's text, never shown
};

// A command of the current solution frame; a few run another command on a report page, or in a
// view of all entities.
struct SolutionFrameCommand {
  SolutionCommand Command;
  std::optional<SolutionCommand> OnReportPage{};
  std::optional<SolutionCommand> OnAllEntities{};
};

// The ready layouts of the data and the solution panels.
enum class PanelLayout { DataAndSolution, DataOnly, SolutionOnly };

struct WindowCommand {
  MenuItemLook Item{};       // in the menu of an open data set
  // In the menu shown until a data set is open; with no caption of its own, the other item's.
  MenuItemLook StartItem{};
  int Shortcut = 0;          // the items' key combination, 0 for none
  ToolButtonLook Button{};
  // What it runs; exactly one is set. The data-entry frame runs its commands only while its
  // tool-bar group shows, that is while it is the active frame; the current solution frame runs
  // its own; the exchange runs its commands whenever the program has one.
  void (DataEntryCommands::*OnDataFrame)() = nullptr;
  std::optional<SolutionFrameCommand> OnSolutionFrame{};
  void (ExchangeCommands::*OnExchange)() = nullptr;
  void (ShellServices::*OnServices)(TMainForm& window) = nullptr;
  std::optional<PanelLayout> OnPanels{};
  // On the window itself; what the method answers is not asked.
  std::variant<void (TMainForm::*)(), bool (TMainForm::*)()> OnWindow{};
};

// Every row; the data-entry frame's commands in the order of the edit menu.
std::span<const WindowCommand> WindowCommands();

// The row one of whose menu items or whose tool button has the name; fails loudly on a name of no
// row, which only a mistake in the menus or the tool bar can give.
const WindowCommand& WindowCommandNamed(std::string_view name);

}  // namespace zuriplan
