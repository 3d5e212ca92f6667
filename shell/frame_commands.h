// The menu and tool-bar commands that the main window passes to the active frame, each described
// once: its menu item, its tool button and what it runs. The menus and the tool bar are built
// from these rows, and the window runs any of them by one method.
#pragma once

#include <span>
#include <string_view>

#include "dataentry/data_entry_commands.h"
#include "solution/solution_frame_commands.h"

namespace zuriplan {

struct FrameCommand {
  const char* Item;     // its menu item, null when only a button runs it
  const char* Caption;  // the item's caption in the language file's own language
  int Shortcut;         // the item's key combination, 0 for none
  const char* Button;   // its tool button, null when only the menu runs it
  const char* Hint;     // the button's short and long texts (see SetHint)
  const char* Glyph;    // the button's picture, one of our own
  const char* Letters;  // the button's text, never shown
  // Exactly one is set. The data-entry frame runs its commands only while its tool-bar group
  // shows, that is while it is the active frame; the current solution frame runs its own.
  void (DataEntryCommands::*OnDataFrame)();
  void (SolutionFrameCommands::*OnSolutionFrame)();
};

// Every row; the data-entry frame's commands in the order of the edit menu.
std::span<const FrameCommand> FrameCommands();

// The row whose menu item or tool button has the name; fails loudly on a name of no row, which
// only a mistake in the menus or the tool bar can give.
const FrameCommand& FrameCommandNamed(std::string_view name);

}  // namespace zuriplan
