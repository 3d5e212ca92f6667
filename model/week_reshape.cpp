/*
 * Changes the shape of the week and applies the general-parameters dialog. Every cell is mapped by
 * its day and its position within the day, and whatever falls outside the new week is freed:
 * resource availability and occupancy grids, cell texts and session start cells.
 * AcceptGeneralParameters validates the entries and shows any refusal. It asks for confirmation
 * when the new shape would unplace sessions, then ApplyGeneralParameters writes the values. That
 * step reshapes the week or only rebuilds the day bands, and marks the data modified on any
 * change.
 */
#include "model/week_reshape.h"

#include <algorithm>
#include <span>

#include "model/availability_grid.h"
#include "model/cell_texts.h"
#include "model/day_bands.h"
#include "model/messages.h"
#include "model/ring_walk.h"
#include "platform/host/host.h"

namespace zuriplan {
namespace {

bool IsWeekShape(int days, int hours) {
  return days >= 1 && days <= kMaxDays && hours >= 1 && hours <= kMaxHours;
}

// The cell of the new week that holds the same day and position as cell of the old week, or -1
// when either week lacks it. A cell beyond the old week names no real position and is dropped.
int MovedCell(int cell, WeekShape from, WeekShape to) {
  if (cell < 0 || cell >= from.CellsInUse()) return kFreeCell;
  // For example, going from 5 days of 12 cells to 4 days of 10 cells, cell 27 is day 2, position
  // 3, and maps to to.FirstCell(2) + 3. Cell 50 is day 4, which the new week lacks, so it is
  // freed.
  const int day = cell / from.CellsPerDay;
  const int position = cell % from.CellsPerDay;
  if (day >= to.Days || position >= to.CellsPerDay) return kFreeCell;
  return to.FirstCell(day) + position;
}

// Rewrites a grid for the new week. Cells beyond it become free as well, so that no grid keeps a
// session that the reshaping unplaced.
template <class T>
void MoveGridCells(std::span<T, kWeekCells> cells, WeekShape from, WeekShape to, T free) {
  // The grid is rewritten in place and, when days grow longer, a cell's new index exceeds its old
  // one. Copying first keeps later sources from being overwritten before they are read.
  std::array<T, kWeekCells> old;
  std::copy(cells.begin(), cells.end(), old.begin());
  // Cells that no old cell maps onto end up free.
  std::fill(cells.begin(), cells.end(), free);
  for (int cell = 0; cell < from.CellsInUse(); ++cell) {
    const int moved = MovedCell(cell, from, to);
    if (moved != kFreeCell) cells[moved] = old[cell];
  }
}

void MoveResourceGrids(ResourceTable& table, WeekShape from, WeekShape to) {
  // Clamping keeps a Count beyond the allocated slots from indexing past the tables.
  const int loaded = std::clamp(table.Count, 0, table.Capacity());
  for (int i = 0; i < loaded; ++i) {
    // Availability holds character codes and is freed with kFreeCode; the occupancy grid holds
    // int32 values and is freed with kFreeCell.
    MoveGridCells(std::span<char, kWeekCells>(table[i].Availability), from, to, kFreeCode);
    MoveGridCells(std::span<int32_t, kWeekCells>(table.Grids[i]), from, to, kFreeCell);
  }
}

bool CutsPackedToTheLeft(const std::array<int32_t, 6>& cuts) {
  const auto firstZero = std::find(cuts.begin(), cuts.end(), 0);
  // Every cut after the first zero must also be zero or less. For example {3,5,0,0,0,0} passes but
  // {3,0,4,0,0,0} does not.
  return std::all_of(firstZero, cuts.end(), [](int32_t cut) { return cut < 1; });
}

// The finding of NeedsHalfHours as the refusal that keeps half hours on.
std::optional<ParameterRefusal> HalfHoursRefusal(int finding) {
  // Half-hour refusals cancel the dialog, unlike range and cut errors, which show it again.
  const auto cancel = [](std::string_view key, std::string_view text) {
    return ParameterRefusal{key, text, GeneralParametersResult::Cancelled};
  };
  switch (finding) {
    case 1:
      return cancel("SAsigMediasHoras",
                    "Se ha encontrado alguna asignatura que utiliza medias horas.\\n No se puede "
                    "cambiar esta opción.");
    case 2:
      return cancel("SSesEnMedio",
                    "Se han encontrado sesiones puestas en medias horas.\\n No se puede cambiar "
                    "esta opción.");
    case 3:
      return cancel("STextEnMedio",
                    "Se ha encontrado textos libres puestos en medias horas.\\n No se puede "
                    "cambiar esta opción.");
    default:
      return std::nullopt;
  }
}

int32_t Flag(bool on) { return on ? 1 : 0; }

bool ChangesShape(const GeneralParameterEntries& entries, const GeneralParameters& parameters) {
  return entries.DaysPerWeek != parameters.DaysPerWeek ||
         entries.HoursPerDay != parameters.HoursPerDay;
}

}  // namespace

void ResizeModelGrids(TimetableModel& model, int newDays, int newHours) {
  if (!IsWeekShape(newDays, newHours)) return;
  // The old shape is read from the model's parameters, so this must run before the new days and
  // hours are written into them.
  const WeekShape from = ShapeOf(model);
  const WeekShape to{newDays, 2 * newHours};

  for (const ResourceKind kind : {ResourceKind::Group, ResourceKind::Teacher, ResourceKind::Room})
    MoveResourceGrids(model.Resources(kind), from, to);

  for (CellText& text : model.CellTexts) {
    // A negative position is a text not placed in the grid and is left alone.
    if (text.CellPosition < 0) continue;
    const int moved = MovedCell(text.CellPosition, from, to);
    if (moved == kFreeCell)
      ClearCellText(text);
    else
      text.CellPosition = static_cast<int16_t>(moved);
  }

  // A session whose start stays inside keeps its length: placement never writes past its day.
  for (int s = 0; s < SessionsInUse(model); ++s) {
    int32_t& start = model.Sessions[s].StartCell;
    // Only the start moves; a start that falls outside the new week becomes free, which unplaces
    // the session.
    if (start != kFreeCell) start = MovedCell(start, from, to);
  }
}

// Counts the placed sessions the reshape would unplace, and so decides whether confirmation is
// asked.
int CountSessionsOutsideWeek(const TimetableModel& model, int newDays, int newHours) {
  const WeekShape from = ShapeOf(model);
  const WeekShape to{newDays, 2 * newHours};
  const int sessions = SessionsInUse(model);
  return static_cast<int>(std::count_if(
      model.Sessions.begin(), model.Sessions.begin() + sessions, [&](const Session& session) {
        return session.StartCell != kFreeCell &&
               MovedCell(session.StartCell, from, to) == kFreeCell;
      }));
}

void ReshapeWeek(TimetableModel& model, Settings& settings, int newDays, int newHours) {
  if (!IsWeekShape(newDays, newHours)) return;
  // Grids are moved first because ResizeModelGrids takes the old shape from Parameters, which the
  // next two lines overwrite.
  ResizeModelGrids(model, newDays, newHours);
  model.Parameters.DaysPerWeek = newDays;
  model.Parameters.HoursPerDay = newHours;
  FitCellLayoutsToDay(settings, newHours);
  // Bands derive from the cuts and the day length, so they are rebuilt only after both are final.
  RebuildDayBands(model);
}

GeneralParameterEntries ReadGeneralParameters(const GeneralParameters& parameters) {
  GeneralParameterEntries entries{ParametersWeek(parameters)};
  entries.HalfHourMode = parameters.HalfHourMode != 0;
  entries.CrossTableView = parameters.CrossTableView != 0;
  entries.UndeterminedTeachers = parameters.UndeterminedTeachers != 0;
  entries.UndeterminedRooms = parameters.UndeterminedRooms != 0;
  entries.FlexibleConnections = parameters.FlexibleConnections != 0;
  entries.PreferenceMacros = parameters.PreferenceMacros != 0;
  return entries;
}

std::optional<ParameterRefusal> ValidateGeneralParameters(const GeneralParameterEntries& entries,
                                                          TimetableModel& model) {
  // A range refusal comes before the cut check, and both come before the half-hour check, which
  // may scan the model.
  if (!WeekInRange(entries))
    return ParameterRefusal{"SParamFueraLimites",
                            "Algún parámetro está fuera de sus límites: días 1..7, horas 1..20, "
                            "cortes y horas por profesor 0..20.",
                            GeneralParametersResult::ShowAgain};
  if (!CutsPackedToTheLeft(entries.Cuts))
    return ParameterRefusal{"SCortesAcumulados", "Los cortes deben estar acumulados a la izquierda",
                            GeneralParametersResult::ShowAgain};
  // Only switching half hours off can strand what is placed on a half hour.
  if (!entries.HalfHourMode && model.Parameters.HalfHourMode != 0)
    return HalfHoursRefusal(NeedsHalfHours(model));
  return std::nullopt;
}

void ApplyGeneralParameters(const GeneralParameterEntries& entries, TimetableModel& model,
                            Settings& settings) {
  // The comparison must precede the writes below, or the entries would be compared with
  // themselves.
  const bool changed = entries != ReadGeneralParameters(model.Parameters);
  GeneralParameters& parameters = model.Parameters;
  parameters.Cuts = entries.Cuts;
  parameters.TeacherMaxHours = entries.TeacherMaxHours;
  parameters.TeacherMinHours = entries.TeacherMinHours;
  parameters.HalfHourMode = Flag(entries.HalfHourMode);
  parameters.CrossTableView = Flag(entries.CrossTableView);
  parameters.UndeterminedTeachers = Flag(entries.UndeterminedTeachers);
  parameters.UndeterminedRooms = Flag(entries.UndeterminedRooms);
  parameters.FlexibleConnections = Flag(entries.FlexibleConnections);
  parameters.PreferenceMacros = Flag(entries.PreferenceMacros);
  // Parameters still hold the old days and hours here, because the writes above touch neither;
  // ReshapeWeek writes them.
  if (ChangesShape(entries, parameters))
    ReshapeWeek(model, settings, entries.DaysPerWeek, entries.HoursPerDay);
  else
    RebuildDayBands(model);
  if (changed) model.Flags.DataModified = 1;
}

GeneralParametersResult AcceptGeneralParameters(const GeneralParameterEntries& entries,
                                                TimetableModel& model, Settings& settings,
                                                Host& host, const Messages& messages) {
  // The refusal carries its own result: ShowAgain for range or cut errors, Cancelled for half-hour
  // findings.
  if (const auto refusal = ValidateGeneralParameters(entries, model)) {
    host.ShowMessage(MessageCaption::Attention, messages.LoadMessage(refusal->Key, refusal->Text),
                     MessageIcon::Exclamation, MessageButtons::Ok);
    return refusal->Result;
  }
  // Any answer other than Ok cancels with nothing applied, leaving the week and every placement as
  // they were.
  if (ChangesShape(entries, model.Parameters) &&
      CountSessionsOutsideWeek(model, entries.DaysPerWeek, entries.HoursPerDay) > 0 &&
      host.ShowMessage(MessageCaption::Attention,
                       messages.LoadMessage("SQuitarSesiones", "Se han quitarán algunas sesiones."),
                       MessageIcon::Question, MessageButtons::OkCancel) != MessageResult::Ok)
    return GeneralParametersResult::Cancelled;
  ApplyGeneralParameters(entries, model, settings);
  return GeneralParametersResult::Ok;
}

}  // namespace zuriplan
