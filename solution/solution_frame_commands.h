// What the main window, the generation run and the transfer routines ask of one solution frame.
// The frame implements it; tests use a recording fake.
#pragma once

#include <optional>
#include <string>

#include "database/solution_frame_tables.h"
#include "model/records.h"
#include "solution/timetable_view.h"

namespace zuriplan {

// The commands of a solution frame that its pop-up menus, the main window's menus and its tool
// bar run.
enum class SolutionCommand {
  EditCell,           // the session editor on the current cell
  EditReportSession,  // the session editor on the session of the current report row
  CopyCell,
  CopyReportSession,
  CutCell,
  PasteAtCell,
  ToggleFixed,
  FixTimetable,
  FixSolution,
  ToggleMarked,
  MarkTimetable,
  Permute,
  Swap,
  PlaceByGeneration,  // the current unplaced session, placed by a generation run
  MoveByGeneration,   // the session of the current report row or cell, moved by a run
  ConfigureCell,      // the cell layout of the view
  CopySingleTimetables,
  CopyAllTimetables,
};

class SolutionFrameCommands : public SolutionFrameTables {
 public:
  virtual int Slot() const = 0;  // its place among the ten frames
  virtual SolutionView View() const = 0;

  // Each time the frame becomes active: regeneration when due, the tool bar, the page's view.
  virtual void FormActivate() = 0;
  // Its editing commands follow its cell, and the statistics line of the reporting frame is
  // written again.
  virtual void RefreshStatistics() = 0;
  // Shows a change of the solution made here or elsewhere: the report list it shows is filled
  // again, as showing its page does, and its timetable repainted.
  virtual void ShowChangedSolution() = 0;
  // Repaints the timetable of the page shown, if it shows one.
  virtual void RepaintTimetable() = 0;
  // The statistics of its view's shown entity (UTF-8), empty when the page has none.
  virtual std::string StatisticsLine() const = 0;
  virtual void ApplyLanguageLabels() = 0;
  // The view of the timetable page shown; none on the report and comment pages.
  virtual std::optional<SolutionView> PageView() const = 0;
  // The rows of its all-entity view, in the order of its cursor.
  virtual const ViewEntityList& Entities() const = 0;
  // The report list it filled last ("sincolocar" .. "profdisp"); empty before the first.
  virtual std::string ReportListName() const = 0;
  // The page its PageControlOtros shows ("TabFijas" .. "TabProfDisp").
  virtual std::string OtherReportPage() const = 0;

  // Runs one of its commands on its current timetable cell, its current report row or its view.
  virtual void Run(SolutionCommand command) = 0;
};

}  // namespace zuriplan
