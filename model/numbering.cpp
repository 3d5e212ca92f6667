/*
 * Numbers the assignment lines before their sessions are placed. It builds the connections,
 * allocates the organising tables and priority terms, and lets the data checks fill loads, usable
 * cells and ratios. From these it gives every line a priority and sorts the PriorityList. The
 * priority sums a fill term, the sizes of the line's connections, the session spread weight, and
 * the group, teacher and room load ratios. Open teachers or rooms get a fixed half instead of a
 * ratio.
 */
#include "model/numbering.h"

#include <algorithm>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "model/connection_fields.h"
#include "model/connections.h"
#include "model/group_ponderation.h"
#include "model/half_hours.h"
#include "model/messages.h"
#include "model/organising_checks.h"
#include "model/organising_status.h"
#include "model/session_spread.h"
#include "model/shell_sort.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// Releases the previous tables, then allocates every table zeroed, in the order whose memory
// tags the messages name; the list starts with each entry's own slot. False, every table
// released, after the message for the first that failed.
bool AllocateTables(const TimetableModel& model, OrganisingTables& tables, PriorityTerms& terms,
                    Host& host, const Messages& messages) {
  // Releasing first means that if an allocation fails, none of the previous run's tables are left
  // mixed with the new ones.
  tables = OrganisingTables{};
  const int groups = model.Groups.Capacity();
  const int teachers = model.Teachers.Capacity();
  const int rooms = model.Rooms.Capacity();
  // Each table's memory tag is "EN NUMERAR" and its step number.
  int step = 0;
  // The step is set before the allocation, so the catch handler reports the number of the table
  // that failed.
  const auto allocate = [&step](int number, auto& table, int size) {
    step = number;
    table.assign(size, {});
  };
  try {
    allocate(6, tables.RoomChoiceTable, rooms);
    allocate(7, tables.RingTeacherPupils, teachers);
    allocate(8, tables.TeacherLoads, teachers);
    allocate(9, tables.GroupLoads, groups);
    allocate(10, tables.RoomLoads, rooms);
    allocate(11, tables.GroupPonderationTable, groups);
    // The tag numbers follow the messages' numbering, not the order in which the tables are
    // allocated: the terms take 1 to 4 and the priority list 5.
    allocate(1, terms.GroupLoadRatios, groups);
    allocate(2, terms.TeacherLoadRatios, teachers);
    allocate(3, terms.RoomLoadRatios, rooms);
    allocate(4, terms.ConnectionSizes, kConnectionCapacity);
    allocate(5, tables.PriorityList, LineSlotsInUse(model));
  } catch (const std::bad_alloc&) {
    // The priority terms are a local of NumberAssignments, so clearing the tables is enough here.
    tables = OrganisingTables{};
    ShowOutOfMemory(host, messages, "EN NUMERAR " + std::to_string(step));
    return false;
  }
  // Each entry starts as its own slot with UsableCells 0 and priority 0, the state CheckData
  // expects when it fills UsableCells.
  for (std::size_t i = 0; i < tables.PriorityList.size(); ++i)
    tables.PriorityList[i] = {static_cast<int32_t>(i), 0, 0.0f};
  return true;
}

void ZeroUseCounts(TimetableModel& model) {
  for (TeacherAssignment& record : model.TeacherAssignments)
    std::fill(std::begin(record.UseCounts), std::end(record.UseCounts), 0);
}

void FillGroupPonderation(const TimetableModel& model, OrganisingTables& tables) {
  // Only groups below the count are weighted; the slots above it keep the zero from allocation.
  const int groups = std::clamp(model.Groups.Count, 0, model.Groups.Capacity());
  for (int g = 0; g < groups; ++g)
    tables.GroupPonderationTable[g] =
        static_cast<uint8_t>(std::clamp(GroupPonderation(model, g, tables.GroupLoads[g]), 0, 255));
}

// The load ratio of a used resource; 0 for anything else.
float RatioTerm(const ResourceTable& table, int32_t index, const std::vector<float>& ratios) {
  // A ratio is used only when the index is a real slot, that slot's record is in use and a ratio
  // exists for it.
  if (!IsReal(index, table.Capacity()) || !IsReal(table[index].Id, table.Capacity()) ||
      !IsReal(index, static_cast<int64_t>(ratios.size())))
    return 0.0f;
  return ratios[index];
}

float GroupTerm(const TimetableModel& model, const Assignment& line, const PriorityTerms& terms) {
  // A line with no group text weighs nothing, even if its group reference is set.
  if (FieldText(line.GroupAbbrev).empty()) return 0.0f;
  return RatioTerm(model.Groups, line.Group, terms.GroupLoadRatios);
}

// An undetermined teacher or an open room list weighs one half, whatever the loads.
float TeacherTerm(const TimetableModel& model, const Assignment& line, const PriorityTerms& terms) {
  // This is checked before the text, so a teacher resolved to kOpen always weighs 0.5.
  if (line.Teacher == kOpen) return 0.5f;
  const std::string_view abbrev = FieldText(line.TeacherAbbrev);
  // A teacher text starting with "*" that did not resolve to kOpen weighs nothing.
  if (abbrev.empty() || abbrev.front() == '*') return 0.0f;
  return RatioTerm(model.Teachers, line.Teacher, terms.TeacherLoadRatios);
}

float RoomTerm(const TimetableModel& model, const Assignment& line, const PriorityTerms& terms) {
  if (line.Room == kOpen) return 0.5f;
  const std::string_view abbrev = FieldText(line.RoomAbbrev);
  // A room text with "*" anywhere in it counts as a pattern, while for teachers only a leading "*"
  // does.
  if (abbrev.empty() || abbrev.find('*') != std::string_view::npos) return 0.0f;
  return RatioTerm(model.Rooms, line.Room, terms.RoomLoadRatios);
}

// How much of its usable time the line fills: the fuller, the steeper the priority grows.
float FillTerm(const Assignment& line, int32_t usableCells) {
  // Zero usable cells are treated as one, so the division never divides by zero.
  const float usable = static_cast<float>(usableCells > 0 ? usableCells : 1);
  const float ratio = static_cast<float>(ParseHalfHours(FieldText(line.Hours))) / usable;
  // For example, 6 half-hours over 10 usable cells give a ratio of 0.6, so the term is 6; 10 over
  // 10 gives 20; 4 over 10 gives 0.8.
  if (ratio >= 1.0f) return ratio * 20.0f;
  if (ratio >= 0.5f) return ratio * 10.0f;
  return ratio * 2.0f;
}

float ConnectionSize(const PriorityTerms& terms, int32_t number) {
  // A connection number outside the table, such as kNone for a line without a connection, adds
  // nothing.
  return IsReal(number, static_cast<int64_t>(terms.ConnectionSizes.size()))
             ? terms.ConnectionSizes[number]
             : 0.0f;
}

float LinePriority(const TimetableModel& model, int slot, int32_t usableCells,
                   const PriorityTerms& terms) {
  const Assignment& line = model.Assignments[slot];
  // A free slot keeps priority 0, so after sorting it comes before every used line.
  if (!IsUsedLine(line)) return 0.0f;
  float priority = FillTerm(line, usableCells);
  priority += ConnectionSize(terms, ConnectionNumberOf(line));
  // The flexible connection counts twice as much as the plain connection.
  priority += 2.0f * ConnectionSize(terms, FlexConnectionNumberOf(line));
  priority += SessionSpreadWeight(model, slot) + GroupTerm(model, line, terms) +
              TeacherTerm(model, line, terms) + RoomTerm(model, line, terms);
  return priority;
}

void SortByPriority(std::vector<PriorityEntry>& list) {
  ShellSort(
      static_cast<int>(list.size()), [&](int i, int j) { return ComparePriority(list, i, j); },
      [&](int i, int j) { SwapPriority(list, i, j); });
}

}  // namespace

int NumberAssignments(TimetableModel& model, OrganisingTables& tables, OrganisingChecks& checks,
                      Host& host, const Messages& messages) {
  // The connections are built before any table is allocated, so a failure there leaves the
  // previous tables in place.
  if (AssignConnections(model, host, messages) == 0) return 0;
  // The status is shown only after the connections are built; its destructor empties the status
  // text on each return below.
  OrganisingStatus status(host, messages, 1);
  PriorityTerms terms;
  if (!AllocateTables(model, tables, terms, host, messages)) return 0;
  ZeroUseCounts(model);
  // The terms are released with this function's scope, so only the tables need clearing on
  // failure.
  if (checks.CheckData(tables, terms) == 0) {
    tables = OrganisingTables{};
    return 0;
  }
  status.ShowStage(2);
  FillGroupPonderation(model, tables);
  // Before sorting, entry i still belongs to slot i, so the index picks the line and UsableCells
  // holds what the checks wrote for it.
  for (std::size_t i = 0; i < tables.PriorityList.size(); ++i) {
    PriorityEntry& entry = tables.PriorityList[i];
    entry.Priority = LinePriority(model, static_cast<int>(i), entry.UsableCells, terms);
  }
  // The sort runs last, so entry Line fields from here on name their slots in priority order.
  SortByPriority(tables.PriorityList);
  return 1;
}

int ComparePriority(const std::vector<PriorityEntry>& list, int i, int j) {
  if (list[j].Priority < list[i].Priority) return 1;
  if (list[j].Priority > list[i].Priority) return -1;
  return 0;
}

void SwapPriority(std::vector<PriorityEntry>& list, int i, int j) { std::swap(list[i], list[j]); }

}  // namespace zuriplan
