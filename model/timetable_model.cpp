/*
 * Allocates, clears and frees the model's fixed-capacity tables, and gives bounds-checked access
 * to their records. AllocateModel sizes every table, sets a default week of 5 days of 6 hours,
 * then calls ClearModel, which gives every record kNone ids and zeroes the counts. ClearSolution
 * later wipes only the solution: sessions, occupancy grids, use counts and extras. The accessors
 * return nullptr for an index outside the table rather than a pointer past it.
 */
#include "model/timetable_model.h"

#include <algorithm>
#include <new>

#include "model/cell_texts.h"
#include "model/colours.h"
#include "model/day_bands.h"
#include "model/ring_walk.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// The background style each connection gets in ClearModel.
constexpr int32_t kDefaultConnectionStyle = 5;

template <class Table>
auto RecordAt(Table& table, int i) -> decltype(table.data()) {
  // An index outside the table's real size gives nullptr, so a count read from a file cannot reach
  // past the table.
  return IsReal(i, static_cast<int64_t>(table.size())) ? table.data() + i : nullptr;
}

template <class Model>
auto CellAt(Model& model, int k, int row, int column)
    -> decltype(model.Connections[0].Grid.data()) {
  // Checks k first, then row and column against the connection's declared shape, then the flat
  // index against the grid actually held, since Rows and Columns need not agree with Grid.size().
  if (!IsReal(k, static_cast<int64_t>(model.Connections.size()))) return nullptr;
  auto& connection = model.Connections[k];
  // Row == Rows is the mark row.
  if (!IsReal(row, int64_t{connection.Rows} + 1) || !IsReal(column, connection.Columns))
    return nullptr;
  // Cells are stored row by row: with 4 columns, row 2 column 1 is cell 9. The 64-bit product
  // keeps a large row times Columns from overflowing int.
  const int64_t cell = int64_t{row} * connection.Columns + column;
  if (!IsReal(cell, static_cast<int64_t>(connection.Grid.size()))) return nullptr;
  return connection.Grid.data() + cell;
}

// A count as far as the table really reaches: counts may come from a file.
template <class T>
int SlotsInUse(int64_t count, const std::vector<T>& table) {
  // Example: a count of 120 over a table of 100 gives 100; a negative count gives 0.
  return static_cast<int>(std::clamp<int64_t>(count, 0, static_cast<int64_t>(table.size())));
}

template <class T>
void Release(std::vector<T>& table) {
  // Swapping with an empty vector gives the memory back, which clear() alone need not do.
  std::vector<T>().swap(table);
}

void AllocateResources(ResourceTable& table) {
  // One occupancy grid per resource slot, at the same index as its record.
  table.Records.assign(kResourceCapacity, Resource{});
  table.Grids.assign(kResourceCapacity, OccupancyGrid{});
}

void ReleaseResources(ResourceTable& table) {
  Release(table.Records);
  Release(table.Grids);
  table.Count = 0;
}

void ClearResources(ResourceTable& table) {
  for (int i = 0; i < table.Capacity(); ++i) {
    Resource& record = table[i];
    record = Resource{};
    record.Id = kNone;
    std::fill(std::begin(record.Availability), std::end(record.Availability), '.');
    // Each record's Occupancy points into its own grid, so Grids must not be reassigned after this
    // without clearing again.
    record.Occupancy = table.Grids[i].data();
    table.Grids[i].fill(kFreeCell);
  }
}

void MarkAllCellsFree(ResourceTable& table) {
  for (OccupancyGrid& grid : table.Grids) grid.fill(kFreeCell);
}

template <std::size_t N>
bool HoldsHalfSign(const char (&field)[N]) {
  return FieldText(field).find(kHalfSign) != std::string_view::npos;
}

// The day length in cells (2 x HoursPerDay) is even, so a cell lies on a second half exactly when
// the cell itself is odd.
bool OnSecondHalf(int32_t cell) { return cell % 2 != 0; }

}  // namespace

TimetableModel::TimetableModel() = default;

// The tables are containers, so destruction releases every one of them.
TimetableModel::~TimetableModel() = default;

Assignment* TimetableModel::AssignmentAt(int i) { return RecordAt(Assignments, i); }
const Assignment* TimetableModel::AssignmentAt(int i) const { return RecordAt(Assignments, i); }
Session* TimetableModel::SessionAt(int i) { return RecordAt(Sessions, i); }
const Session* TimetableModel::SessionAt(int i) const { return RecordAt(Sessions, i); }
AssignmentExtra* TimetableModel::AssignmentExtraAt(int i) { return RecordAt(AssignmentExtras, i); }
const AssignmentExtra* TimetableModel::AssignmentExtraAt(int i) const {
  return RecordAt(AssignmentExtras, i);
}
CellText* TimetableModel::CellTextAt(int i) { return RecordAt(CellTexts, i); }
const CellText* TimetableModel::CellTextAt(int i) const { return RecordAt(CellTexts, i); }

ConnectionGridCell* TimetableModel::ConnectionCellAt(int k, int row, int column) {
  return CellAt(*this, k, row, column);
}
const ConnectionGridCell* TimetableModel::ConnectionCellAt(int k, int row, int column) const {
  return CellAt(*this, k, row, column);
}

ResourceTable& TimetableModel::Resources(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Group:
      return Groups;
    case ResourceKind::Teacher:
      return Teachers;
    case ResourceKind::Room:
      return Rooms;
  }
  // Reached only for a kind value outside the three enumerators, which is answered with the
  // groups.
  return Groups;
}

const ResourceTable& TimetableModel::Resources(ResourceKind kind) const {
  // Reuses the non-const switch; nothing is modified through the returned reference.
  return const_cast<TimetableModel&>(*this).Resources(kind);
}

void ClearSubjectName(SubjectName& name) {
  name = SubjectName{};
  name.Id = kNone;
}

// Zero-initialises the line, then marks every index field kNone, so a cleared line refers to no
// subject, group, teacher, room or connection.
void ClearAssignment(Assignment& line) {
  line = Assignment{};
  line.Id = kNone;
  line.Subject = kNone;
  line.Group = kNone;
  line.Teacher = kNone;
  line.Room = kNone;
  line.ConnectionNumber = kNone;
  line.FlexConnectionNumber = kNone;
  line.ConnectionLevel = kNone;
}

void ClearTeacherAssignment(TeacherAssignment& record) {
  record = TeacherAssignment{};
  record.Id = kNone;
  record.Subject = kNone;
  std::fill(std::begin(record.Teachers), std::end(record.Teachers), kNone);
}

// Every reference field is kNone, and the session is a one-unit block with no block id. StartCell
// is not set here; stacking's UnplacedSession sets it to kFreeCell.
Session EmptySession() {
  Session session{};
  session.Assignment = kNone;
  session.Subject = kNone;
  session.Group = kNone;
  session.Teacher = kNone;
  session.ChosenTeacher = kNone;
  session.SavedTeacher = kNone;
  session.Room = kNone;
  session.ChosenRoom = kNone;
  session.SavedRoom = kNone;
  session.OverrideGroup = kNone;
  session.OverrideTeacher = kNone;
  session.OverrideRoom = kNone;
  session.ConnectionNumber = kNone;
  session.FlexConnectionNumber = kNone;
  session.ConnectionLevel = kNone;
  session.UnitIndex = 0;
  session.BlockUnits = 1;
  session.BlockId = kNone;
  return session;
}

int AllocateModel(TimetableModel& model) {
  // A bad_alloc at any step frees whatever was already assigned and returns 0, so no half-filled
  // model is left.
  try {
    model.Assignments.assign(kAssignmentCapacity, Assignment{});
    model.Sessions.assign(kSessionCapacity, Session{});
    model.TeacherAssignments.assign(kTeacherAssignmentCapacity, TeacherAssignment{});
    model.SubjectNames.assign(kSubjectNameCapacity, SubjectName{});
    AllocateResources(model.Teachers);
    AllocateResources(model.Groups);
    AllocateResources(model.Rooms);
    model.CellTexts.assign(kCellTextCapacity, CellText{});
    model.SolutionComment.assign(kCommentTextSize, '\0');
    model.DataComment.assign(kCommentTextSize, '\0');
    model.ResourceComments.assign(kResourceCommentCapacity, ResourceComment{});
    model.Connections.assign(kConnectionCapacity, Connection{});
    model.ConnectionMemberCounts.assign(kConnectionCapacity, 0);
    AllocateRingIndex(model.Rings);
  } catch (const std::bad_alloc&) {
    FreeModel(model);
    return 0;
  }
  // ClearModel walks every table, so it runs only after all the allocations have succeeded.
  GeneralParameters& parameters = model.Parameters;
  parameters.DaysPerWeek = 5;
  parameters.HoursPerDay = 6;
  // All six cuts: a cut kept from an earlier week could lie beyond the new day.
  parameters.Cuts.fill(0);
  parameters.TeacherMaxHours = 5;
  parameters.TeacherMinHours = 2;
  RebuildDayBands(model);
  ClearModel(model);
  return 1;
}

void FreeModel(TimetableModel& model) {
  Release(model.Assignments);
  Release(model.Sessions);
  Release(model.Rings.Ring);
  Release(model.Rings.First);
  Release(model.Rings.Subject);
  Release(model.Rings.Group);
  Release(model.Rings.Uniform);
  Release(model.Rings.Line);
  Release(model.Rings.Length);
  Release(model.Rings.LineUniform);
  Release(model.Rings.LineStarts);
  Release(model.Rings.LineSessions);
  model.Rings.Held = false;
  Release(model.TeacherAssignments);
  Release(model.SubjectNames);
  ReleaseResources(model.Teachers);
  ReleaseResources(model.Groups);
  ReleaseResources(model.Rooms);
  Release(model.CellTexts);
  Release(model.SolutionComment);
  Release(model.DataComment);
  Release(model.ResourceComments);
  Release(model.Connections);
  Release(model.ConnectionMemberCounts);
  // No count may promise records that are gone.
  model.SubjectNameCount = 0;
  model.AssignmentCount = 0;
  model.TeacherAssignmentCount = 0;
  model.CellTextCount = 0;
  // -1 reads as no sessions at all.
  model.LastSession = -1;
}

// Resets every record in every table but keeps the allocations and the general parameters. Each
// connection k gets DefaultColour for its own index and the default style.
void ClearModel(TimetableModel& model) {
  for (SubjectName& name : model.SubjectNames) ClearSubjectName(name);
  ClearResources(model.Teachers);
  ClearResources(model.Groups);
  ClearResources(model.Rooms);
  for (TeacherAssignment& record : model.TeacherAssignments) ClearTeacherAssignment(record);
  for (Assignment& line : model.Assignments) ClearAssignment(line);
  std::fill(model.DataComment.begin(), model.DataComment.end(), '\0');
  std::fill(model.SolutionComment.begin(), model.SolutionComment.end(), '\0');
  for (ResourceComment& comment : model.ResourceComments) {
    comment = ResourceComment{};
    comment.OwnerIndex = kNone;
  }
  FillColourPalette(model.ColourPalette);
  for (std::size_t k = 0; k < model.Connections.size(); ++k) {
    Connection& connection = model.Connections[k];
    connection = Connection{};
    connection.BackgroundColour = DefaultColour(model, static_cast<int>(k));
    connection.BackgroundStyle = kDefaultConnectionStyle;
    connection.FontColour = 0;
  }
  // The member lists are gone, so no count may claim members.
  std::fill(model.ConnectionMemberCounts.begin(), model.ConnectionMemberCounts.end(), 0);
  model.CellTextCount = 0;
  model.SubjectNameCount = 0;
  model.Groups.Count = 0;
  model.Teachers.Count = 0;
  model.Rooms.Count = 0;
  model.AssignmentCount = 0;
  model.TeacherAssignmentCount = 0;
}

// Empties the solution but keeps the data. Grids are freed, sessions emptied, use counts zeroed
// and extras reset. Cell texts are cleared only when withCellTexts is exactly 1. The held and info
// selections go to -1 so that none names a session or text that is gone.
void ClearSolution(TimetableModel& model, int withCellTexts) {
  MarkAllCellsFree(model.Teachers);
  MarkAllCellsFree(model.Groups);
  MarkAllCellsFree(model.Rooms);
  std::fill(model.Sessions.begin(), model.Sessions.end(), EmptySession());
  model.LastSession = 0;
  for (TeacherAssignment& record : model.TeacherAssignments)
    std::fill(std::begin(record.UseCounts), std::end(record.UseCounts), 0);
  if (withCellTexts == 1)
    for (CellText& text : model.CellTexts) ClearCellText(text);
  ClearAssignmentExtras(model);
  model.Held.HeldSession = -1;
  model.Held.HeldCellText = -1;
  model.Info.Session = -1;
  model.Info.CellText = -1;
}

void ClearAssignmentExtras(TimetableModel& model) {
  std::fill(model.AssignmentExtras.begin(), model.AssignmentExtras.end(), AssignmentExtra{});
}

int ResourceTable::InUse() const {
  // Only slots below Count, clamped to the table, are looked at; a slot there whose Id is kNone is
  // a deleted record and is not counted.
  const int slots = std::clamp(Count, 0, Capacity());
  return static_cast<int>(std::count_if(Records.begin(), Records.begin() + slots,
                                        [](const Resource& r) { return r.Id != kNone; }));
}

// Uses the current ring index when it has s indexed; otherwise it walks the ring for the real-line
// member with the lowest UnitShift + UnitIndex.
int RingFirstMember(const TimetableModel& model, int s) {
  if (const RingIndex* index = CurrentRingIndex(model);
      index != nullptr && IsReal(s, index->Sessions))
    if (index->First[s] != kUnindexed) return index->First[s];
  int first = -1;
  int bestPosition = 1000;  // positions from 1000 on never count
  ForEachRingMember(model, s, [&](int member) {
    const Session& session = model.Sessions[member];
    // Example: members at positions 2, 0 and 1 give the member at 0.
    const int position = session.UnitShift + session.UnitIndex;
    // Every member of a connection column ties on its position: the lowest index among the ties
    // keeps the answer the same from whichever member the walk starts.
    if (IsReal(session.Assignment, kAssignmentCapacity) &&
        (position < bestPosition || (position == bestPosition && member < first))) {
      bestPosition = position;
      first = member;
    }
    return true;
  });
  // A ring with no member of a real line, such as one made only of filler sessions, answers s
  // itself.
  return first < 0 ? s : first;
}

// Returns the first reason found for needing half hours. 1 means a line's hours or patterns hold
// the half sign, 2 a placed session starts on a second half, and 3 a cell text sits on one. It
// returns 0 when none applies. The solution checks run only while a solution is present.
int NeedsHalfHours(TimetableModel& model) {
  // Lines are read only up to AssignmentCount, clamped to the table.
  const int lines = SlotsInUse(model.AssignmentCount, model.Assignments);
  for (int a = 0; a < lines; ++a) {
    const Assignment& line = model.Assignments[a];
    if (HoldsHalfSign(line.Hours) || HoldsHalfSign(line.SessionPattern) ||
        HoldsHalfSign(line.ConnectedPattern))
      return 1;
  }
  if (model.Flags.SolutionPresent == 0) return 0;
  for (int s = 0; s < SessionsInUse(model); ++s) {
    const int32_t start = model.Sessions[s].StartCell;
    // Example: with HoursPerDay 6 a day has 12 cells, so cell 13 is the second half of the second
    // day's first hour.
    if (start != kFreeCell && OnSecondHalf(start)) return 2;
  }
  // Cell texts are checked by ValidateCellTexts first, and the scan then reads the positions it
  // leaves.
  ValidateCellTexts(model);
  // Every slot in the table is scanned, whatever CellTextCount says; a slot at kFreeCell is
  // skipped.
  for (const CellText& text : model.CellTexts)
    if (text.CellPosition != kFreeCell && OnSecondHalf(text.CellPosition)) return 3;
  return 0;
}

}  // namespace zuriplan
