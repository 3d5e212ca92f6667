// What a solution frame asks of the main window: to become the frame the tool bar and the menus
// act on, the tool-bar buttons of its pages, the other open frames, the session information
// panel, the data-entry frame and the regeneration of the solution. The main window implements
// it.
#pragma once

#include <vector>

#include "frames/frame_window.h"
#include "solution/session_info_panel.h"
#include "solution/solution_frame_commands.h"

namespace zuriplan {

class SolutionFrameWindow : public virtual FrameWindow {
 public:
  // The solution frame of the slot becomes the one the tool bar and the menus act on; the
  // window shows the solution's tool-bar groups and menus.
  virtual void MakeCurrentSolutionFrame(int slot) = 0;
  // The frame of slots 1..9 that is open and active, else the frame of slot 0; null when none.
  virtual SolutionFrameCommands* ReportingSolutionFrame() = 0;
  // Every open solution frame.
  virtual std::vector<SolutionFrameCommands*> OpenSolutionFrames() const = 0;
  // The solution, or the data under it, changed in the origin frame: every open frame shows it,
  // the origin last, and the origin writes the statistics line again.
  virtual void SolutionChanged(SolutionFrameCommands& origin) = 0;
  // Whether a solution frame other than the one of the slot is open.
  virtual bool OtherSolutionFramesOpen(int slot) const = 0;

  virtual void HideDataFrameFindWindow() = 0;
  // Gives the focus to the data-entry frame, whose page control takes it.
  virtual void EnterDataFrame() = 0;

  // The tool-bar buttons and menu items of a solution frame's page: the session buttons only on
  // a timetable page, edit and copy everywhere but on the comments page, printing likewise.
  virtual void ShowSolutionPageButtons(bool timetablePage, bool commentPage) = 0;
  // Edit and copy on the inner report pages: hidden on the two teacher reports.
  virtual void ShowReportEditButtons(bool visible) = 0;

  // The session information panel, null while it does not exist; Show... creates it on first
  // need, docked in the info panel, and shows it (null while the program has none).
  virtual SessionInfoPanel* SessionInfo() = 0;
  virtual SessionInfoPanel* ShowSessionInfoPanel() = 0;

  // Rebuilds the sessions from the data and places the saved rings again; 1 when done.
  virtual int RegenerateSolution() = 0;
};

}  // namespace zuriplan
