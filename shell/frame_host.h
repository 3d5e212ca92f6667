// What the frames ask of the main window: the frame activated last, the tool-bar buttons and
// menu items that follow their pages, the tool windows of the info panel, the data-entry frame
// and the regeneration of the solution. The main window implements it; tests fake it.
#pragma once

#include <QWidget>
#include <vector>

#include "dataentry/data_entry_commands.h"
#include "dataentry/edit_command.h"
#include "dataentry/side_panels.h"
#include "solution/session_info_panel.h"
#include "solution/solution_frame_commands.h"

namespace zuriplan {

class FrameHost {
 public:
  virtual ~FrameHost() = default;

  // The solution frame of the slot becomes the one the tool bar and the menus act on; the
  // window shows the solution's tool-bar groups and menus.
  virtual void MakeCurrentSolutionFrame(int slot) = 0;
  // The frame of slots 1..9 that is open and active, else the frame of slot 0; null when none.
  virtual SolutionFrameCommands* ReportingSolutionFrame() = 0;
  // Whether a solution frame other than the one of the slot is open.
  virtual bool OtherSolutionFramesOpen(int slot) const = 0;

  virtual void HideDataFrameFindWindow() = 0;
  virtual void UpdateCaption() = 0;
  // Gives the focus to the data-entry frame, whose page control takes it.
  virtual void EnterDataFrame() = 0;

  // The tool-bar buttons and menu items of a solution frame's page: the session buttons only on
  // a timetable page, edit and copy everywhere but on the comments page, printing likewise.
  virtual void ShowSolutionPageButtons(bool timetablePage, bool commentPage) = 0;
  // Edit and copy on the inner report pages: hidden on the two teacher reports.
  virtual void ShowReportEditButtons(bool visible) = 0;

  // The tool windows of the info panel other than the session information panel are hidden.
  virtual void HideOtherToolWindows() {
    for (const char* name : kSidePanelNames)
      if (QWidget* window = ToolWindow(name)) window->hide();
  }
  // The session information panel, null while it does not exist; Show... creates it on first
  // need, docked in the info panel, and shows it (null while the program has none).
  virtual SessionInfoPanel* SessionInfo() = 0;
  virtual SessionInfoPanel* ShowSessionInfoPanel() = 0;

  // Rebuilds the sessions from the data and places the saved rings again; 1 when done.
  virtual int RegenerateSolution() = 0;

  // --- Asked by the data-entry frame.
  // The window fits its solution panel and the frame's error list to ErrorsFound.
  virtual void AdjustPanels() = 0;
  // The current solution frame follows the data-entry frame's current row.
  virtual void SyncSolutionFrame() = 0;
  // The current solution frame, null when none; and every open one.
  virtual SolutionFrameCommands* MarcoSoluc() const = 0;
  virtual std::vector<SolutionFrameCommands*> OpenSolutionFrames() const = 0;
  // The window shows the data tool-bar groups and the data menus with "Editar".
  virtual void DataFrameActivated() = 0;
  // The placement items of "Generar" ("&Mover", the single-session runs, "&Reorganizar
  // sistema"); "&Todas las sesiones" is not one of them.
  virtual void EnablePlacementCommands(bool enabled) = 0;
  // The layout button "Ver solo Solución".
  virtual void EnableSolutionOnlyLayout(bool enabled) = 0;
  // Translates a frame from the language file in use, under its own section.
  virtual void TranslateFrame(QWidget& frame) = 0;
  // The print button "SpeedButton9" and the item "MImprimir" enabled and the two font boxes
  // shown, or all off while the data-entry frame shows its comment (nothing there prints).
  virtual void EnablePrinting(bool enabled) = 0;

  // The tool window of that objectName in the info panel; null until one was docked.
  virtual QWidget* ToolWindow(const char* name) = 0;
  // Docks a new tool window in the info panel, filling it without border; the main window owns
  // it from then on and frees it with its frames.
  virtual void DockToolWindow(QWidget& window) = 0;

  // The command's item in "Editar" and its tool button, when it has one.
  virtual void EnableEditCommand(EditCommand command, bool enabled, EditCommandPlaces places) = 0;
};

}  // namespace zuriplan
