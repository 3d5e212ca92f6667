// Puts records into an allocated model the way the loaders do: the slot's Id, its abbreviation,
// and the count raised to cover the slot.
#pragma once

#include <algorithm>
#include <string_view>

#include "model/records.h"
#include "model/timetable_model.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"

namespace zuriplan::testing {

inline void PutResource(ResourceTable& table, int slot, std::string_view abbrev) {
  table[slot].Id = slot;
  SetFieldText(table[slot].Abbrev, abbrev);
  table.Count = std::max(table.Count, slot + 1);
}

inline void PutSubjectName(TimetableModel& model, int slot, std::string_view abbrev) {
  model.SubjectNames[slot].Id = slot;
  SetFieldText(model.SubjectNames[slot].Abbrev, abbrev);
  model.SubjectNameCount = std::max(model.SubjectNameCount, slot + 1);
}

// The slots a line refers to, as the organiser resolves its abbreviations.
struct LineRefs {
  int32_t Subject, Group, Teacher, Room;
};

// A line and each of its sessions carry the same references.
template <class Record>
void SetRefs(Record& record, const LineRefs& refs) {
  record.Subject = refs.Subject;
  record.Group = refs.Group;
  record.Teacher = refs.Teacher;
  record.Room = refs.Room;
}

inline Assignment& PutLineRefs(TimetableModel& model, int slot, const LineRefs& refs) {
  Assignment& line = model.Assignments[slot];
  line.Id = slot;
  SetRefs(line, refs);
  model.AssignmentCount = std::max(model.AssignmentCount, slot + 1);
  return line;
}

// A line whose room is slot 0, as allocated.
inline void PutAssignment(TimetableModel& model, int slot, int32_t subject, int32_t group,
                          int32_t teacher, int16_t connectionNumber = kNone) {
  PutLineRefs(model, slot, {subject, group, teacher, 0}).ConnectionNumber = connectionNumber;
}

// Appends a unit of one step of a line as a ring of its own, not placed, and returns its index.
inline int AppendUnitRing(TimetableModel& model, int line, const LineRefs& refs, int unitIndex) {
  const int index = ++model.LastSession;
  Session& unit = model.Sessions[index];
  unit.Assignment = line;
  SetRefs(unit, refs);
  unit.NextMember = index;
  unit.StartCell = kFreeCell;
  unit.Length = static_cast<int8_t>(model.Parameters.Step());
  unit.UnitIndex = static_cast<int16_t>(unitIndex);
  return index;
}

// Appends a line in the next slot as the data-entry tables hold it: its texts (UTF-8, stored in
// Windows-1252), kind and connection fields, the references left for the organiser to resolve.
// Spec is a fixture's line description with those fields and its own defaults. Returns the slot.
template <class Spec>
int AppendLine(TimetableModel& model, const Spec& spec) {
  const int slot = model.AssignmentCount++;
  Assignment& line = model.Assignments[slot];
  line.Id = slot;
  SetFieldText(line.SubjectAbbrev, Utf8ToCp1252(spec.Subject));
  SetFieldText(line.GroupAbbrev, Utf8ToCp1252(spec.Group));
  SetFieldText(line.TeacherAbbrev, Utf8ToCp1252(spec.Teacher));
  SetFieldText(line.RoomAbbrev, Utf8ToCp1252(spec.Room));
  SetFieldText(line.Hours, Utf8ToCp1252(spec.Hours));
  SetFieldText(line.SessionPattern, Utf8ToCp1252(spec.Sessions));
  SetFieldText(line.ConnectedPattern, Utf8ToCp1252(spec.Connected));
  line.Kind = spec.Kind;
  line.ConnectionNumber = spec.Number;
  line.FlexConnectionNumber = spec.Flex;
  line.ConnectionLevel = spec.Level;
  return slot;
}

}  // namespace zuriplan::testing
