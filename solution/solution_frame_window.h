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

// What kind of page a solution frame shows; the main window's commands follow it.
enum class SolutionPageKind { Timetable, Report, TeacherReport, Comment };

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

  // The page the frame shows changed: a timetable, a report (whichever "Otros informes" shows)
  // or the comments. The tool-bar buttons and menu items follow.
  virtual void ShowSolutionPageCommands(SolutionPageKind page) = 0;
  // The page of "Otros informes" changed: a report of sessions or of teachers. The commands that
  // show on a report page follow.
  virtual void ShowOtherReportCommands(SolutionPageKind report) = 0;

  // The session information panel, null while it does not exist; Show... creates it on first
  // need, docked in the info panel, and shows it (null while the program has none).
  virtual SessionInfoPanel* SessionInfo() = 0;
  virtual SessionInfoPanel* ShowSessionInfoPanel() = 0;

  // Rebuilds the sessions from the data and places the saved rings again; 1 when done.
  virtual int RegenerateSolution() = 0;
};

}  // namespace zuriplan
