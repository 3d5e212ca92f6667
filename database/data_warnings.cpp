/*
 * Adds findings about time to the check's error list. The checks cover whether each group, teacher
 * and room has enough usable cells for its load, and whether each assignment line has enough
 * usable cells, open days and long enough open runs for its sessions. They also cover whether more
 * groups than teachers can have a class at some hour, and whether a load exceeds the hours at
 * which the resource's lines are open. AddDataWarnings builds one Warnings object over the check
 * context, model, settings, load tables and the priority ratios it fills in. It then runs the
 * passes in a fixed order, each appending through AddError or AddHeading.
 */
#include "database/data_warnings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "database/check_assignments.h"
#include "database/error_table.h"
#include "model/availability.h"
#include "model/availability_statistics.h"
#include "model/half_hours.h"
#include "model/working_status.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// "*" in all four positions, which LinesOf's callers fill as subject, group, teacher and room, so
// every line matches.
constexpr AbbrevPatterns kEveryLine{"*", "*", "*", "*"};

// The stored count is clamped to 0..Capacity, so a count out of range never walks past the table.
int UsedCount(const ResourceTable& table) { return std::clamp(table.Count, 0, table.Capacity()); }

// The abbreviation is a fixed five-byte field, read through FieldText and converted from CP-1252
// to UTF-8 for messages.
std::string AbbrevText(const char (&abbrev)[5]) { return Cp1252ToUtf8(FieldText(abbrev)); }

// One message for each kind of resource.
struct KindMessages {
  MessageKey Group;
  MessageKey Teacher;
  MessageKey Room;

  const MessageKey& Of(ResourceKind kind) const {
    // Any kind other than group or teacher takes the room message.
    return kind == ResourceKind::Group ? Group : kind == ResourceKind::Teacher ? Teacher : Room;
  }
};

constexpr KindMessages kTooFewCells{
    {"SHueHorGrup", "Nº de huecos menor que nº de horas de clase en grupo: "},
    {"SHueHorProf", "Nº de huecos menor que nº de horas de clase en prof: "},
    {"SHueHorAula", "Nº de huecos menor que nº de horas de clase en aula: "}};

constexpr KindMessages kMoreThanPermitted{
    {"SNHorClaMayorGrup", "Nº de h. de clase mayor que nº de h. permit. en grupo "},
    {"SNHorClaMayorProf", "Nº de h. de clase mayor que nº de h. permit. en prof. "},
    {"SNHorClaMayorAula", "Nº de h. de clase mayor que nº de h. permit. en aula "}};

// A cell is half an hour, so the hours per day are half the cells; with 13 cells a day the last
// odd cell is dropped, giving 6 hours.
int HoursOf(const WeekShape& shape) { return shape.CellsPerDay / 2; }

class Warnings {
 public:
  Warnings(CheckContext& context, Host& host, const Settings& settings,
           const OrganisingTables& tables, PriorityTerms& terms)
      : context_(context),
        model_(context.Model),
        host_(host),
        settings_(settings),
        tables_(tables),
        terms_(terms),
        shape_(ShapeOf(context.Model)),
        lineNumbers_(StoredAssignmentLineNumbers(context.Model)) {}

  void ResourceTime(ResourceKind kind);
  void LineTime();
  void GroupsAgainstTeachers();
  void GroupHours();
  void TeacherAndRoomHours();

 private:
  const std::vector<int32_t>& LoadsOf(ResourceKind kind) const {
    return kind == ResourceKind::Group     ? tables_.GroupLoads
           : kind == ResourceKind::Teacher ? tables_.TeacherLoads
                                           : tables_.RoomLoads;
  }
  std::vector<float>& RatiosOf(ResourceKind kind) {
    return kind == ResourceKind::Group     ? terms_.GroupLoadRatios
           : kind == ResourceKind::Teacher ? terms_.TeacherLoadRatios
                                           : terms_.RoomLoadRatios;
  }
  int32_t Load(ResourceKind kind, int slot) const {
    const std::vector<int32_t>& loads = LoadsOf(kind);
    // A slot beyond the load table counts as a load of 0.
    return IsReal(slot, static_cast<int64_t>(loads.size())) ? loads[slot] : 0;
  }
  int32_t LineOf(ResourceKind kind, int slot) const {
    // The stored line numbers count from 1, while the finding takes a line counted from 0.
    return model_.TableLineNumbers.Of(kind)[slot] - 1;
  }
  std::string DayName(int day) const {
    // Any day past the end of the names table reuses the last name.
    return Cp1252ToUtf8(FieldText(settings_.DayNames[std::min(day, kDayNameCount - 1)]));
  }
  void ResourceWarning(const std::string& text, ResourceKind kind, int slot) {
    // The resource's abbreviation follows the message after one blank.
    AddError(context_, text + " " + AbbrevText(model_.Resources(kind)[slot].Abbrev), TablaOf(kind),
             LineOf(kind, slot), -1);
  }
  void LineWarning(const std::string& text, int slot) {
    AddError(context_, text, kAssignmentsTabla, lineNumbers_[slot] - 1, -1);
  }
  void LineSessions(const Assignment& line, const AssignmentExtra& extra,
                    const AvailabilityGrid& grid, int slot);
  bool HasOpenRun(const AvailabilityGrid& grid, int length) const;
  int OpenDays(const AvailabilityGrid& grid) const;
  // Half-hours of the hours at which at least one of the counted lines is open.
  int PermittedHalfHours(const AvailabilityTotals& totals) const;
  AvailabilityTotals LinesOf(const AbbrevPatterns& patterns) {
    AvailabilityTotals totals;
    CountAvailability(model_, host_, context_.Texts, patterns, AvailabilitySource::AssignmentLines,
                      totals);
    return totals;
  }

  CheckContext& context_;
  const TimetableModel& model_;
  Host& host_;
  const Settings& settings_;
  const OrganisingTables& tables_;
  PriorityTerms& terms_;
  const WeekShape shape_;
  const std::vector<int32_t> lineNumbers_;
};

void Warnings::ResourceTime(ResourceKind kind) {
  const ResourceTable& table = model_.Resources(kind);
  std::vector<float>& ratios = RatiosOf(kind);
  for (int i = 0; i < UsedCount(table); ++i) {
    const Resource& record = table[i];
    if (record.Id == kNone) continue;
    const int usable = CountUsableCells(model_, record.Availability, record.Restrictions);
    const int32_t load = Load(kind, i);
    // The ratio is stored only when some cell is usable, so it never divides by zero; a load of 20
    // over 40 usable cells gives 0.5.
    if (usable > 0 && IsReal(i, static_cast<int64_t>(ratios.size())))
      ratios[i] = static_cast<float>(load) / static_cast<float>(usable);
    // A resource with no usable cell is warned about even when its load is zero.
    if (usable <= 0 || load > usable)
      ResourceWarning(context_.Texts.LoadMessage(kTooFewCells.Of(kind)), kind, i);
  }
}

int Warnings::OpenDays(const AvailabilityGrid& grid) const {
  int days = 0;
  for (int day = 0; day < shape_.Days; ++day) {
    const auto first = grid.begin() + shape_.FirstCell(day);
    // A day counts as open when at least one of its cells is not forbidden.
    if (std::any_of(first, first + shape_.CellsPerDay, [](char c) { return !IsForbiddenCode(c); }))
      ++days;
  }
  return days;
}

bool Warnings::HasOpenRun(const AvailabilityGrid& grid, int length) const {
  for (int day = 0; day < shape_.Days; ++day) {
    int run = 0;
    for (int cell = 0; cell < shape_.CellsPerDay; ++cell) {
      // A forbidden cell resets the run, and run restarts at 0 for each day, so a run never
      // crosses from one day into the next.
      run = IsForbiddenCode(grid[shape_.FirstCell(day) + cell]) ? 0 : run + 1;
      if (run >= length) return true;
    }
  }
  return false;
}

void Warnings::LineSessions(const Assignment& line, const AssignmentExtra& extra,
                            const AvailabilityGrid& grid, int slot) {
  const Messages& texts = context_.Texts;
  const int32_t number = lineNumbers_[slot];
  int sessions = 0;
  while (sessions < kMaxPatternEntries && extra.SessionLengths[sessions] != 0) ++sessions;
  // Lines of kind "B" and "G" may share a day.
  if (line.Kind != 'B' && line.Kind != 'G' && sessions > OpenDays(grid))
    LineWarning(texts.LoadMessage("SNumDiasInsuf",
                                  "Nº de dias libres insuf. para las sesiones de asig nº ") +
                    " " + std::to_string(number),
                slot);
  // Only the first Days sessions are measured, and longest starts at 1, so a line whose sessions
  // are all one cell never reaches the run test.
  int longest = 1;
  for (int i = 0; i < std::min(sessions, shape_.Days); ++i)
    longest = std::max<int>(longest, extra.SessionLengths[i]);
  if (longest > 1 && !HasOpenRun(grid, longest)) {
    // Lengths are in cells and halved into hours: a session of 3 cells prints as 1.5.
    const FormatArg hours = longest * 0.5;
    LineWarning(texts.FormatMessage("SNoCabeSes", "No cabe la sesión de %s horas de la asig. nº %d",
                                    FormatPrintf("%1.1f", {&hours, 1}), number),
                slot);
  }
}

void Warnings::LineTime() {
  // The limit is the smaller of the model's count and the stored line numbers, so lineNumbers_ is
  // never read past its end.
  const int lines = std::min<int>(model_.AssignmentCount, static_cast<int>(lineNumbers_.size()));
  for (int slot = 0; slot < lines; ++slot) {
    const Assignment& line = model_.Assignments[slot];
    const AssignmentExtra* extra = model_.AssignmentExtraAt(slot);
    if (line.Id == kNone || !extra) continue;
    const AvailabilityGrid grid = LineAvailability(model_, slot);
    const int usable = CountUsableCells(model_, grid);
    // The hours text is parsed into half-hours so that it compares directly with the count of
    // usable cells; having no usable cell at all is also warned about.
    if (usable <= 0 || usable < ParseHalfHours(FieldText(line.Hours)))
      LineWarning(
          context_.Texts.LoadMessage("SNumHueInsuf", "Nº de huecos insuficiente para asig. nº ") +
              " " + std::to_string(lineNumbers_[slot]),
          slot);
    // The session checks run for every line, whether or not it was warned about above.
    LineSessions(line, *extra, grid, slot);
  }
}

// Hours at which more groups than teachers can have a class: some group would have no teacher.
void Warnings::GroupsAgainstTeachers() {
  AvailabilityTotals groups;
  AvailabilityTotals teachers;
  CountAvailability(model_, host_, context_.Texts, kEveryLine, AvailabilitySource::Groups, groups);
  CountAvailability(model_, host_, context_.Texts, kEveryLine, AvailabilitySource::Teachers,
                    teachers);
  const int hours = HoursOf(shape_);
  for (int day = 0; day < shape_.Days; ++day) {
    for (int hour = 0; hour < hours; ++hour) {
      // Totals hold one tally per hour, indexed as day times hours plus hour; for example, day 2,
      // hour 3 with 6 hours a day is entry 15.
      const AvailabilityTally& g = groups[day * hours + hour];
      const AvailabilityTally& t = teachers[day * hours + hour];
      // The hour passes only when groups do not outnumber teachers in either half. Otherwise a
      // heading with no table is added, naming the day and the hour counted from 1.
      if (g.UsableFirst <= t.UsableFirst && g.UsableSecond <= t.UsableSecond) continue;
      AddHeading(
          context_,
          context_.Texts.FormatMessage(
              "SNGrupPermit", "Nº de grup. permit. menor nº de prof. permit. en %s hora: %2.1f",
              DayName(day), static_cast<double>(hour + 1)),
          "");
    }
  }
}

int Warnings::PermittedHalfHours(const AvailabilityTotals& totals) const {
  const int hours = HoursOf(shape_);
  const auto last = totals.begin() + shape_.Days * hours;
  // Each hour with a usable first half counts as two half-hours; 30 such hours permit 60, which is
  // compared with the load.
  return 2 * static_cast<int>(std::count_if(totals.begin(), last, [](const AvailabilityTally& t) {
           return t.UsableFirst > 0;
         }));
}

void Warnings::GroupHours() {
  const ResourceTable& groups = model_.Groups;
  const int hours = HoursOf(shape_);
  for (int g = 0; g < UsedCount(groups); ++g) {
    const Resource& group = groups[g];
    if (group.Id == kNone) continue;
    const std::string_view abbrev = FieldText(group.Abbrev);
    // Totals over the lines whose group position matches this group.
    const AvailabilityTotals totals = LinesOf({"*", abbrev, "*", "*"});
    for (int day = 0; day < shape_.Days; ++day) {
      for (int hour = 0; hour < hours; ++hour) {
        const AvailabilityTally& tally = totals[day * hours + hour];
        // The group's own availability is read at the first cell of the hour, 2 * hour cells into
        // the day.
        const bool groupOpen =
            !IsForbiddenCode(group.Availability[shape_.FirstCell(day) + 2 * hour]);
        // Reported only when the group is open, at least one line is forbidden there and fewer
        // than three lines are usable. Example: 2 usable and 1 forbidden gives a finding with the
        // count 2.
        if (!groupOpen || tally.UsableFirst >= 3 || tally.ForbiddenFirst < 1) continue;
        AddError(context_,
                 context_.Texts.FormatMessage(
                     "SNAsigPermit",
                     "Nº de asig. permitidas ['.' o 'p'] en grupo %s, dia %s a hora: %2.1f es %d",
                     AbbrevText(group.Abbrev), DayName(day), static_cast<double>(hour + 1),
                     tally.UsableFirst),
                 kGroupsTabla, LineOf(ResourceKind::Group, g), -1);
      }
    }
    // A load above the half-hours of the open hours gives the group the too-many-hours warning.
    if (Load(ResourceKind::Group, g) > PermittedHalfHours(totals))
      ResourceWarning(context_.Texts.LoadMessage(kMoreThanPermitted.Group), ResourceKind::Group, g);
  }
}

// As for groups, an hour is permitted when one of the resource's lines is open at it.
void Warnings::TeacherAndRoomHours() {
  const int lines =
      std::min<int>(model_.AssignmentCount, static_cast<int>(model_.Assignments.size()));
  for (const ResourceKind kind : {ResourceKind::Teacher, ResourceKind::Room}) {
    const ResourceTable& table = model_.Resources(kind);
    for (int i = 0; i < UsedCount(table); ++i) {
      if (table[i].Id == kNone) continue;
      const bool hasLine = std::any_of(
          model_.Assignments.begin(), model_.Assignments.begin() + lines,
          [&](const Assignment& line) { return line.Id != kNone && line.Teacher == i; });
      // hasLine compares line.Teacher with i for both kinds but only gates teachers: a teacher
      // with no line is skipped, while every room is checked.
      if (kind == ResourceKind::Teacher && !hasLine) continue;
      const std::string_view abbrev = FieldText(table[i].Abbrev);
      // A teacher's abbreviation fills the third position of the pattern and a room's the fourth.
      const AvailabilityTotals totals = kind == ResourceKind::Teacher
                                            ? LinesOf({"*", "*", abbrev, "*"})
                                            : LinesOf({"*", "*", "*", abbrev});
      if (Load(kind, i) > PermittedHalfHours(totals))
        ResourceWarning(context_.Texts.LoadMessage(kMoreThanPermitted.Of(kind)), kind, i);
    }
  }
}

}  // namespace

AvailabilityGrid LineAvailability(const TimetableModel& model, int slot) {
  AvailabilityGrid grid = FreeGrid();
  // Starts from a free grid and merges the line's prohibitions into it.
  AssignmentAvailability(model, slot, grid, MergeMode::Prohibitions);
  return grid;
}

void AddDataWarnings(CheckContext& context, Host& host, const Settings& settings,
                     const OrganisingTables& tables, PriorityTerms& terms) {
  // Held across all the passes below.
  const WorkingStatus working(host, context.Texts);
  Warnings warnings(context, host, settings, tables, terms);
  // The resource passes come first and fill the load ratios for groups, then teachers, then rooms,
  // before the line and hour passes.
  for (const ResourceKind kind : {ResourceKind::Group, ResourceKind::Teacher, ResourceKind::Room})
    warnings.ResourceTime(kind);
  warnings.LineTime();
  warnings.GroupsAgainstTeachers();
  warnings.GroupHours();
  warnings.TeacherAndRoomHours();
}

}  // namespace zuriplan
