// What the data-entry frame and its panels ask of the main window: the panels that follow the
// errors found, the tool-bar groups, menus and print commands of its pages, the translation of
// the forms it makes, the docking of its side panels, and the solution frames it keeps on its
// current entity. The main window implements it; tests fake it.
#pragma once

#include <vector>

#include "database/error_panels.h"
#include "database/solution_frame_tables.h"
#include "dataentry/edit_command.h"
#include "frames/frame_window.h"

namespace zuriplan {

// AdjustPanels (of ErrorPanels) fits the solution panel and the frame's error list to
// ErrorsFound.
class DataEntryWindow : public virtual FrameWindow, public ErrorPanels {
 public:
  // The current solution frame follows the data-entry frame's current row.
  virtual void SyncSolutionFrame() = 0;
  // The current solution frame, null when none; and every open one.
  virtual SolutionFrameTables* MarcoSoluc() const = 0;
  virtual std::vector<SolutionFrameTables*> OpenSolutionFrameTables() const = 0;
  // The window shows the data tool-bar groups and the data menus with "Editar".
  virtual void DataFrameActivated() = 0;
  // The layout button "Ver solo Solución".
  virtual void EnableSolutionOnlyLayout(bool enabled) = 0;
  // The print button "SpeedButton9" and the item "MImprimir" enabled and the two font boxes
  // shown, or all off while the data-entry frame shows its comment (nothing there prints).
  virtual void EnablePrinting(bool enabled) = 0;
  // Translates a form from the language file in use, under its own section.
  virtual void TranslateFrame(QWidget& frame) = 0;
  // Docks a new tool window in the info panel, filling it without border; the main window owns
  // it from then on and frees it with its frames.
  virtual void DockToolWindow(QWidget& window) = 0;
  // The command's item in "Editar" and its tool button, when it has one.
  virtual void EnableEditCommand(EditCommand command, bool enabled, EditCommandPlaces places) = 0;
};

}  // namespace zuriplan
