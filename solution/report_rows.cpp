/*
 * Works out report-list content as plain values: which sessions a list takes, the texts of a
 * session row, and one teacher's figures and free hours. Model counts are in half-hour cells, and
 * the code halves them where it reports hours. A ring is listed once, through its member with
 * UnitIndex 0. Every list except SinColocar and Libres requires the session to be placed. The
 * rule-breaking lists run availability and day-spread checks at the ring's cell.
 */
#include "solution/report_rows.h"

#include <algorithm>
#include <charconv>

#include "generation/week_geometry.h"
#include "model/availability_grid.h"
#include "model/day_spread.h"
#include "model/placement.h"
#include "model/ring_walk.h"
#include "platform/text/fixed_field.h"
#include "solution/entity_statistics.h"
#include "solution/placement_check.h"

namespace zuriplan {
namespace {

// Fixed notation with one decimal through std::to_chars, which ignores the locale, so 1.5 always
// prints "1.5".
std::string OneDecimal(double value) {
  char digits[32];
  const auto end =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 1).ptr;
  return std::string(digits, end);
}

// An index outside the table's capacity, such as a negative "none", yields an empty text.
std::string Abbrev(const ResourceTable& table, int32_t index) {
  return IsReal(index, table.Capacity()) ? std::string(FieldText(table[index].Abbrev))
                                         : std::string();
}

// The declared resource's abbreviation, else the chosen one's.
std::string DeclaredOrChosen(const ResourceTable& table, int32_t declared, int32_t chosen) {
  // The declared resource wins whenever it is a real index; otherwise the chosen one is shown, and
  // Abbrev may still leave it empty.
  return Abbrev(table, IsReal(declared, kResourceCapacity) ? declared : chosen);
}

// Outside 1..highest the field stays empty, so a connection number of 0 prints nothing.
std::string Number(int32_t value, int32_t highest) {
  return value >= 1 && value <= highest ? std::to_string(value) : std::string();
}

bool Placed(const Session& s) { return s.StartCell >= 0; }

bool HasOverride(const Session& s) {
  return IsResource(s.OverrideTeacher) || IsResource(s.OverrideGroup) || IsResource(s.OverrideRoom);
}

// Only these four availability result codes count as a broken prohibition.
bool BreaksProhibition(int code) { return code == -1 || code == -2 || code == -3 || code == -7; }

bool BreaksPreference(const TimetableModel& model, int session, int ringCell) {
  const int code = CheckAvailability(model, session, ringCell);
  // These four codes count as a broken preference on their own.
  if (code == -4 || code == -5 || code == -6 || code == -8) return true;
  // A broken count preference is reported first and would hide a not-desired cell.
  return code <= -10 && code >= -12 && CheckNotDesired(model, session, ringCell) != kAvailable;
}

bool BreaksAlternation(const TimetableModel& model, int session, int ringCell, bool advancedMode) {
  const AssignmentExtra* extra = model.AssignmentExtraAt(model.Sessions[session].Assignment);
  const int days = std::clamp(model.Parameters.DaysPerWeek, 0, kMaxDays);
  const int weekly = extra ? extra->WeeklySessions : 0;
  // Only sessions with 2 to days-2 per week are tested. With 5 days, a count of 3 (days-2) is
  // graded with argument 1 and a count of 2 with argument 2; 4 or more returns false. A grade of 0
  // is a breach.
  if (weekly < 2 || weekly > days - 2) return false;
  return DaySpreadGrade(model, session, ringCell, weekly == days - 2 ? 1 : 2, advancedMode) == 0;
}

}  // namespace

const char* ReportListName(ReportList list) {
  static constexpr const char* kNames[] = {"sincolocar", "colocadas", "fijas",  "marcadas",
                                           "libres",     "noprohib",  "nopref", "noalter",
                                           "infoprof",   "profdisp"};
  // Indexes by enum value, so this array must keep the enum's order.
  return kNames[static_cast<int>(list)];
}

bool ListsSession(const TimetableModel& model, ReportList list, int session, bool advancedMode) {
  if (!IsReal(session, SessionsInUse(model))) return false;
  const Session& s = model.Sessions[session];
  if (!IsRealMember(s) || s.UnitIndex != 0) return false;
  // SinColocar takes only unplaced sessions, and Libres takes any session with an override, placed
  // or not.
  if (list == ReportList::SinColocar) return !Placed(s);
  if (list == ReportList::Libres) return HasOverride(s);
  if (!Placed(s)) return false;
  switch (list) {
    case ReportList::Colocadas:
      return true;
    case ReportList::Fijas:
      return (s.Flags & kFixedFlag) != 0;
    case ReportList::Marcadas:
      return (s.Flags & kMarkedFlag) != 0;
    case ReportList::NoProhib:
      return BreaksProhibition(CheckAvailability(model, session, RingCell(model, session)));
    case ReportList::NoPref:
      return BreaksPreference(model, session, RingCell(model, session));
    case ReportList::NoAlter:
      return BreaksAlternation(model, session, RingCell(model, session), advancedMode);
    default:
      return false;
  }
}

SessionRow SessionReportRow(const TimetableModel& model, const Settings& options, int session,
                            int num) {
  SessionRow row;
  row.Position = session;
  row.Num = num;
  // Position and Num are set even for a session out of range; every text then stays empty.
  if (!IsReal(session, SessionsInUse(model))) return row;
  const Session& s = model.Sessions[session];
  if (IsReal(s.Subject, static_cast<int64_t>(model.SubjectNames.size())))
    row.Asig = FieldText(model.SubjectNames[s.Subject].Abbrev);
  row.Prof = DeclaredOrChosen(model.Teachers, s.Teacher, s.ChosenTeacher);
  row.ProfR = Abbrev(model.Teachers, s.OverrideTeacher);
  row.Grup = Abbrev(model.Groups, s.Group);
  row.GrupR = Abbrev(model.Groups, s.OverrideGroup);
  row.Aula = DeclaredOrChosen(model.Rooms, s.Room, s.ChosenRoom);
  row.AulaR = Abbrev(model.Rooms, s.OverrideRoom);
  // Span in cells halved to hours: a span of 3 prints "1.5".
  if (const int span = SessionSpan(s, model.Parameters.Step()); span > 0)
    row.Sesion = OneDecimal(span * 0.5);
  // A kind of 0 or a blank leaves Tipo empty.
  if (s.Kind != 0 && s.Kind != ' ') row.Tipo = std::string(1, s.Kind);
  if (const Assignment* line = model.AssignmentAt(s.Assignment)) {
    row.Con = Number(line->ConnectionNumber, 999);
    row.ConFlex = Number(line->FlexConnectionNumber, 999);
    row.NivelCon = Number(line->ConnectionLevel, 9);
  }
  const WeekShape shape = ShapeOf(model);
  // Unplaced sessions, or a week with no cells per day, show the dots.
  if (!Placed(s) || shape.CellsPerDay == 0) {
    row.DiaHora = ".......";
  } else {
    // With 12 cells per day, start cell 27 gives day 2 and slot 3, and the hour text is (3+2)*0.5
    // = "2.5". A day beyond the stored day names gives an empty name.
    const int day = s.StartCell / shape.CellsPerDay;
    const int slot = s.StartCell % shape.CellsPerDay;
    const std::string name =
        day < kDayNameCount ? std::string(FieldText(options.DayNames[day])) : "";
    row.DiaHora = name + " (" + OneDecimal((slot + 2) * 0.5) + ")";
  }
  return row;
}

TeacherFiguresRow TeacherFigures(const TimetableModel& model, int teacher, const std::string& yes,
                                 const std::string& no) {
  TeacherFiguresRow row;
  const EntityFigures figures = EntityStatistics(model, ResourceKind::Teacher, teacher);
  row.Placed = figures.Placed * 0.5;
  row.Unplaced = figures.Unplaced * 0.5;
  row.Gaps = figures.Gaps * 0.5;
  row.Presence = figures.Presence * 0.5;
  const WeekShape shape = ShapeOf(model);
  // Week hours minus presence hours in whole numbers. With 5 days of 12 cells that is 30 hours; a
  // presence of 41 cells counts as 20, leaving 10.
  row.FreeHours = shape.Days * (shape.CellsPerDay / 2) - figures.Presence / 2;

  // Daily loads in cells, against twice the general daily limits in hours.
  int most = 0;
  // Starts high so the first day's load replaces it; with no days at all, least stays 100 and most
  // stays 0.
  int least = 100;
  const int unit = model.Parameters.Step();
  const bool inTable = IsReal(teacher, model.Teachers.Capacity());
  for (int day = 0; day < shape.Days; ++day) {
    int load = 0;
    // An index outside the teacher table leaves every daily load at 0.
    for (int cell = shape.FirstCell(day); inTable && cell < shape.FirstCell(day + 1);
         cell += unit) {
      const int session = model.Teachers.Grids[teacher][cell];
      // Sessions of kind 'G' do not count toward the daily load.
      if (IsReal(session, SessionsInUse(model)) && model.Sessions[session].Kind != 'G')
        load += unit;
    }
    most = std::max(most, load);
    least = std::min(least, load);
  }
  // Loads are in cells, so a maximum of 6 hours allows 12 cells. A day with 14 cells makes the
  // first part the "no" text.
  row.MaxMin = (most > 2 * model.Parameters.TeacherMaxHours ? no : yes) + " / " +
               (least < 2 * model.Parameters.TeacherMinHours ? no : yes);
  return row;
}

// A teacher index outside the table returns every hour as not free.
FreeHours TeacherFreeHours(const TimetableModel& model, int teacher) {
  FreeHours free{};
  if (!IsReal(teacher, model.Teachers.Capacity())) return free;
  const OccupancyGrid& grid = model.Teachers.Grids[teacher];
  const WeekShape shape = ShapeOf(model);
  for (int day = 0; day < shape.Days; ++day)
    for (int hour = 0; hour < shape.CellsPerDay / 2; ++hour) {
      const int cell = shape.FirstCell(day) + 2 * hour;
      // An hour is free only when both of its half-hour cells hold a negative (empty) entry.
      free[day][hour] = grid[cell] < 0 && grid[cell + 1] < 0;
    }
  return free;
}

}  // namespace zuriplan
