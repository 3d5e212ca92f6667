/*
 * Frees model slots in place: each record is reset to its empty form, and the table's used count
 * is recomputed from the highest slot still in use.
 */
#include "database/model_slots.h"

#include <algorithm>
#include <iterator>

#include "model/resource_comments.h"

namespace zuriplan {

void FreeResourceSlot(TimetableModel& model, ResourceKind kind, int slot) {
  ResourceTable& table = model.Resources(kind);
  Resource& record = table[slot];
  // The occupancy grid belongs to the slot, so its pointer survives the reset and its cells are
  // cleared instead.
  int32_t* const occupancy = record.Occupancy;
  record = Resource{};
  record.Id = kNone;
  record.Occupancy = occupancy;
  if (occupancy != nullptr) {
    std::fill(std::begin(record.Availability), std::end(record.Availability), '.');
    std::fill(occupancy, occupancy + kWeekCells, kFreeCell);
  }
  // Freeing the top slot can drop the count by several, while freeing a lower slot leaves the
  // count unchanged.
  table.Count = UsedSlotCount(table.Records);
  FreeResourceComment(model, kind, slot);
}

void FreeSubjectNameSlot(TimetableModel& model, int slot) {
  ClearSubjectName(model.SubjectNames[slot]);
  model.SubjectNameCount = UsedSlotCount(model.SubjectNames);
}

void FreeAssignmentSlot(TimetableModel& model, int slot) {
  ClearAssignment(model.Assignments[slot]);
  model.AssignmentCount = UsedSlotCount(model.Assignments);
}

void FreeTeacherAssignmentSlot(TimetableModel& model, int slot) {
  ClearTeacherAssignment(model.TeacherAssignments[slot]);
  model.TeacherAssignmentCount = UsedSlotCount(model.TeacherAssignments);
}

}  // namespace zuriplan
