// The slot bookkeeping of the model's tables that the row hooks do as rows come and go: the
// first free slot for a new row, the used count after a deletion, and a slot freed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/records.h"
#include "model/timetable_model.h"

namespace zuriplan {

// The first slot whose record is free (Id none) and that taken does not mark (it has one entry
// per slot), or nothing when there is none.
template <class Record>
std::optional<int> FirstFreeSlot(const std::vector<Record>& records,
                                 const std::vector<bool>& taken) {
  for (int slot = 0; slot < static_cast<int>(records.size()); ++slot)
    if (records[slot].Id == kNone && !taken[slot]) return slot;
  return std::nullopt;
}

// The first wanted slots that FirstFreeSlot would give one after the other; fewer when the
// table has not as many.
template <class Record>
std::vector<int> FreeSlots(const std::vector<Record>& records, const std::vector<bool>& taken,
                           int wanted) {
  std::vector<int> freeSlots;
  for (int slot = 0;
       slot < static_cast<int>(records.size()) && static_cast<int>(freeSlots.size()) < wanted;
       ++slot)
    if (records[slot].Id == kNone && !taken[slot]) freeSlots.push_back(slot);
  return freeSlots;
}

// One more than the highest slot whose record is in use; 0 when none is.
template <class Record>
int32_t UsedSlotCount(const std::vector<Record>& records) {
  for (int slot = static_cast<int>(records.size()); slot > 0; --slot)
    if (records[slot - 1].Id != kNone) return slot;
  return 0;
}

// Frees a teacher, group or room slot: the record zeroed but for its own occupancy grid, which
// with the availability grid becomes wholly free; the comment freed and the count recomputed.
// References to the slot are left to the caller. slot must be a slot of the kind.
void FreeResourceSlot(TimetableModel& model, ResourceKind kind, int slot);

// Frees a subject-name, line or teacher-assignment slot and recomputes the count. References to
// the slot are left to the caller. slot must be a slot of the kind.
void FreeSubjectNameSlot(TimetableModel& model, int slot);
void FreeAssignmentSlot(TimetableModel& model, int slot);
void FreeTeacherAssignmentSlot(TimetableModel& model, int slot);

}  // namespace zuriplan
