// Puts records into an allocated model the way the loaders do: the slot's Id, its abbreviation,
// and the count raised to cover the slot.
#pragma once

#include <algorithm>
#include <string_view>

#include "model/records.h"
#include "model/timetable_model.h"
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

inline void PutAssignment(TimetableModel& model, int slot, int32_t subject, int32_t group,
                          int32_t teacher, int16_t connectionNumber = kNone) {
  Assignment& line = model.Assignments[slot];
  line.Id = slot;
  line.Subject = subject;
  line.Group = group;
  line.Teacher = teacher;
  line.ConnectionNumber = connectionNumber;
  model.AssignmentCount = std::max(model.AssignmentCount, slot + 1);
}

}  // namespace zuriplan::testing
