// The commands of the main window's menus and tool bar, each described once: its menu items, its
// tool button and what it runs, on the active frame, the exchange, the program's services or the
// window itself. The menus and the tool bar are built from these rows, and the window runs any of
// them by one method.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "dataentry/data_entry_commands.h"
#include "dataentry/edit_command.h"
#include "exchange/exchange_commands.h"
#include "generation/generation_mode.h"
#include "solution/solution_frame_commands.h"
#include "solution/solution_frame_window.h"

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

// A set of an enumeration's values, written as a braced list of them.
template <class Enum>
class EnumSet {
 public:
  constexpr EnumSet() = default;
  constexpr EnumSet(std::initializer_list<Enum> values) {
    for (Enum value : values) bits_ |= Bit(value);
  }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr bool Has(Enum value) const { return (bits_ & Bit(value)) != 0; }

 private:
  static constexpr unsigned Bit(Enum value) { return 1u << static_cast<int>(value); }
  unsigned bits_ = 0;
};

using SolutionPages = EnumSet<SolutionPageKind>;

// What the window knows that enables some commands; whoever learns of a change tells the window.
enum class CommandCondition {
  DataFrameOpen,      // the data-entry frame exists
  PlacementAllowed,   // the active frame lets sessions be placed and moved by a run
  DataWithoutErrors,  // the data-entry frame found no errors
  PagePrintable,      // the data-entry frame's page has something to print
};

using CommandConditions = EnumSet<CommandCondition>;

// The ready layouts of the data and the solution panels.
enum class PanelLayout { DataAndSolution, DataOnly, SolutionOnly };

// What a row runs: a data-entry frame's command, run only while its tool-bar group shows, that
// is while it is the active frame; the current solution frame's; the exchange's, whenever the
// program has one; the program services'; a layout of the panels; a generation run, while the
// data-entry frame exists; or the window's own, whatever it answers.
using DataFrameRun = void (DataEntryCommands::*)();
using ExchangeRun = void (ExchangeCommands::*)();
using ServicesRun = void (ShellServices::*)(TMainForm& window);
using WindowRun = void (TMainForm::*)();
using WindowQuestion = bool (TMainForm::*)();
using WindowCommandRun =
    std::variant<std::monostate, DataFrameRun, SolutionFrameCommand, ExchangeRun, ServicesRun,
                 PanelLayout, GenerationMode, WindowRun, WindowQuestion>;

// Whether a command takes the typed work not yet in the data set (TMainForm::TakePendingWork)
// before anything else: every command that writes the data set, reads it for the user or leaves
// it does, which is why it is the default. The commands that work on the typing itself (the edit
// commands), on the timetable on screen, on the panels or on the program's own settings leave it.
enum class TypedWork { TakenFirst, Left };

struct WindowCommand {
  MenuItemLook Item{};  // in the menu of an open data set
  // In the menu shown until a data set is open; with no caption of its own, the other item's.
  MenuItemLook StartItem{};
  int Shortcut = 0;  // the items' key combination, 0 for none
  ToolButtonLook Button{};
  // Who enables it. The data-entry frame enables its edit commands, the item of the data set's
  // menu and the button, by the command; the current solution frame's page shows the button on
  // the pages of ShownOn, and enables the item and the button on those of EnabledOn (empty: the
  // page has no say).
  std::optional<EditCommand> Edit{};
  SolutionPages ShownOn{};
  SolutionPages EnabledOn{};
  // The conditions that enable its item in the data set's menu and its button, each when it
  // changes; those under DataFrameOpen start disabled.
  CommandConditions EnabledWhile{};
  WindowCommandRun Runs{};
  TypedWork Typing = TypedWork::TakenFirst;
};

// Every row; the data-entry frame's commands in the order of the edit menu.
std::span<const WindowCommand> WindowCommands();

// The row one of whose menu items or whose tool button has the name; fails loudly on a name of no
// row, which only a mistake in the menus or the tool bar can give.
const WindowCommand& WindowCommandNamed(std::string_view name);

}  // namespace zuriplan
