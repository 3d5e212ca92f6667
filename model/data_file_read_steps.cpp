/*
 * Runs the post-read steps that every format shares, all working on a TimetableModel that has
 * already been filled. These steps switch on the options the data imply, settle the sessions,
 * convert old cell texts that name their owners by abbreviation, and pass distinct teacher
 * departments and cell-text lines to the services. SettleReadSessions needs the sessions and the
 * group, teacher and room tables in place first. It repairs every session, fixes the rings, clears
 * the teacher-assignment use counts, and only then recounts them and fills the occupancy grids.
 */
#include "model/data_file_read_steps.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <unordered_set>
#include <vector>

#include "model/data_file_repair.h"
#include "model/effective_resources.h"
#include "model/lookups.h"
#include "model/teacher_assignment_use.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// Only the first Count records are in use; the slots after them are not looked at.
bool AnyRestrictions(const ResourceTable& table) {
  return std::any_of(table.Records.begin(), table.Records.begin() + table.Count,
                     [](const Resource& r) { return !FieldText(r.Restrictions).empty(); });
}

void EnterInGrid(ResourceTable& table, int32_t resource, int session, int32_t start,
                 int32_t length) {
  // None, open and out-of-range references are skipped, and so is a resource whose Id is kNone or
  // above, so only a used resource's grid is written. The start and length were already checked
  // against the week by RepairSession.
  if (!IsReal(resource, table.Capacity()) || table[resource].Id >= kNone) return;
  int32_t* grid = table[resource].Occupancy;
  std::fill(grid + start, grid + start + length, session);
}

// Every session in file order: the half-hour option, the teacher-assignment uses, and the cells
// of the placed ones in the grids of the group, teacher and room they use.
void PlaceReadSessions(TimetableModel& model, Host& host) {
  // LastSession is the highest used index, so the count is one more. With LastSession at -1 the
  // loop never runs and nothing is divided.
  const int sessions = model.LastSession + 1;
  int shownPercent = -1;
  for (int s = 0; s < sessions; ++s) {
    const Session& session = model.Sessions[s];
    if (session.Length == 1) model.Parameters.HalfHourMode = 1;
    CountTeacherAssignmentUse(model, s);
    // The product is computed in 64 bits so it cannot overflow. With 250 sessions, s 4 gives 5 *
    // 100 / 250 = 2 percent.
    const int percent = static_cast<int>((s + 1) * 100LL / sessions);
    // Each even percent is shown only once. With 250 sessions, s 4 and s 5 both give 2, so the
    // meter moves at most 50 times.
    if (percent % 2 == 0 && percent != shownPercent) {
      host.ShowProgress(percent, 100);
      shownPercent = percent;
    }
    // An unplaced session still counts toward half hours and teacher-assignment uses, but it
    // occupies no cells.
    if (session.StartCell == kFreeCell) continue;
    EnterInGrid(model.Groups, EffectiveGroup(session), s, session.StartCell, session.Length);
    EnterInGrid(model.Teachers, EffectiveTeacher(session), s, session.StartCell, session.Length);
    EnterInGrid(model.Rooms, EffectiveRoom(session), s, session.StartCell, session.Length);
  }
}

// Each text once, in the order first met.
class DistinctTexts {
 public:
  void Add(std::string_view text) {
    // insert reports whether the text was new, so a repeat is dropped and the first occurrence
    // keeps its place in the list.
    if (seen_.insert(text).second) texts_.emplace_back(text);
  }
  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  std::unordered_set<std::string_view> seen_;
  std::vector<std::string> texts_;
};

}  // namespace

void SetOptionsShownByData(TimetableModel& model) {
  GeneralParameters& parameters = model.Parameters;
  for (int a = 0; a < model.AssignmentCount; ++a) {
    const Assignment& line = model.Assignments[a];
    // These options are only ever set to 1 here, so an option already on from the header stays on.
    if (line.Room == kOpen) parameters.UndeterminedRooms = 1;
    if (line.Teacher == kOpen) parameters.UndeterminedTeachers = 1;
    if (line.FlexConnectionNumber < kOpen) parameters.FlexibleConnections = 1;
  }
  if (NeedsHalfHours(model) != 0) parameters.HalfHourMode = 1;
  if (AnyRestrictions(model.Teachers) || AnyRestrictions(model.Groups) ||
      AnyRestrictions(model.Rooms))
    parameters.PreferenceMacros = 1;
}

void SettleReadSessions(TimetableModel& model, Host& host) {
  // The order matters. Repairs come first so that every reference is in range before it is used as
  // an index. Then the rings are fixed. The use counts are cleared before PlaceReadSessions counts
  // them again; otherwise the counts stored in the file would be added to.
  for (int s = 0; s <= model.LastSession; ++s) RepairSession(model.Sessions[s], model.Parameters);
  RepairRings(model);
  for (TeacherAssignment& record : model.TeacherAssignments)
    std::fill(std::begin(record.UseCounts), std::end(record.UseCounts), 0);
  PlaceReadSessions(model, host);
}

CellText CellTextByAbbrevs(int16_t cell, std::string_view ownersAndLines,
                           const TimetableModel& model) {
  // The caller must supply at least 15 owner bytes plus 26 per line. The assert checks this only
  // in debug builds.
  assert(ownersAndLines.size() >= kCellTextOwnersAndLinesBytes);
  const auto text = [&](std::size_t offset, std::size_t size) {
    return FieldText(ownersAndLines.data() + offset, size);
  };
  CellText converted{};
  converted.CellPosition = cell;
  converted.OwnerTeacher = FindResourceByAbbrev(model.Teachers, text(0, 5), -1);
  converted.OwnerGroup = FindResourceByAbbrev(model.Groups, text(5, 5), -1);
  converted.OwnerRoom = FindResourceByAbbrev(model.Rooms, text(10, 5), -1);
  for (int line = 0; line < kCellTextLines; ++line)
    SetFieldText(converted.Lines[line], text(15 + 26 * line, 26));
  return converted;
}

void AddTeacherDepartments(const TimetableModel& model, DataFileServices& services) {
  DistinctTexts departments;
  for (int t = 0; t < model.Teachers.Count; ++t)
    if (model.Teachers[t].Id != kNone) departments.Add(FieldText(model.Teachers[t].Department));
  services.AddDepartments(departments.Texts());
}

void AddCellTextPhrases(const TimetableModel& model, DataFileServices& services) {
  DistinctTexts phrases;
  for (const CellText& text : model.CellTexts) {
    if (text.CellPosition == kFreeCell) continue;
    for (const auto& line : text.Lines)
      if (!FieldText(line).empty()) phrases.Add(FieldText(line));
  }
  services.AddCellTextPhrases(phrases.Texts());
}

}  // namespace zuriplan
