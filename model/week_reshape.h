// The shape of the school week (days, hours per day, cuts) and the other general parameters:
// moving every grid and placed position to a new shape, and the checks and the apply of what the
// general-parameters dialog edits. Nothing of the dialog's entries reaches the model before every
// check passed, so a refused or cancelled dialog leaves the model as it was.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/data_file_format.h"
#include "model/settings.h"
#include "model/timetable_model.h"

namespace zuriplan {

class Host;
class Messages;

// Moves every availability grid, occupancy grid, cell text and session start of the model from
// the shape in force to newDays x newHours: a cell keeps its day and position when both exist in
// the new week and becomes free (cell texts freed, sessions unplaced) otherwise. The new days'
// cells and every cell beyond the new week become free. Does nothing unless newDays is 1..7 and
// newHours 1..20; the model's own days and hours are left to the caller.
void ResizeModelGrids(TimetableModel& model, int newDays, int newHours);

// Placed sessions whose start cell would fall outside a week of newDays x newHours.
int CountSessionsOutsideWeek(const TimetableModel& model, int newDays, int newHours);

// ResizeModelGrids, then the new days and hours per day in the parameters, the first and last
// hour of every cell layout set to the whole new day, and the day bands rebuilt.
void ReshapeWeek(TimetableModel& model, Settings& settings, int newDays, int newHours);

// What the general-parameters dialog edits: the week and the teachers' daily limits as a data
// file's header carries them, and the options. The form keeps it while it is shown, so that the
// user's entries survive a refused check.
struct GeneralParameterEntries : DataFileWeek {
  bool HalfHourMode = false;
  bool CrossTableView = false;
  bool UndeterminedTeachers = false;
  bool UndeterminedRooms = false;
  bool FlexibleConnections = false;
  bool PreferenceMacros = false;

  bool operator==(const GeneralParameterEntries&) const = default;
};

// The dialog's modal results.
enum class GeneralParametersResult { Ok = 1, Cancelled = 2, ShowAgain = 3 };

// The first failed check: the message key with its built-in text, and how the dialog closes.
struct ParameterRefusal {
  std::string_view Key;
  std::string_view Text;
  GeneralParametersResult Result;
};

// The entries the dialog shows for the parameters in force.
GeneralParameterEntries ReadGeneralParameters(const GeneralParameters& parameters);

// Values within the ranges of the dialog's spin edits, cuts packed to the left (the dialog is
// shown again), and half hours switched off only while nothing uses them (the dialog closes as
// cancelled). Looking for half hours drops cell texts that no longer fit the solution.
std::optional<ParameterRefusal> ValidateGeneralParameters(const GeneralParameterEntries& entries,
                                                          TimetableModel& model);

// Stores checked entries: reshapes the week when the days or hours changed, rebuilds the day
// bands, and sets DataModified when any parameter changed.
void ApplyGeneralParameters(const GeneralParameterEntries& entries, TimetableModel& model,
                            Settings& settings);

// The dialog's OK: validates, shows a refusal, asks before unplacing the sessions a smaller week
// leaves out ("SQuitarSesiones"; anything but OK cancels), then applies. Only Ok changes the model.
GeneralParametersResult AcceptGeneralParameters(const GeneralParameterEntries& entries,
                                                TimetableModel& model, Settings& settings,
                                                Host& host, const Messages& messages);

}  // namespace zuriplan
