// The solution as it stood before a regeneration: the saved sessions the rebuilt ones take their
// placement from, and everything organising changes, so that a refused or failed organising
// leaves the old solution as it was.
#pragma once

#include <cstdint>
#include <vector>

#include "model/held_item.h"
#include "model/records.h"

namespace zuriplan {

class TimetableModel;

struct SolutionSnapshot {
  std::vector<Session> Sessions;  // 0 .. Count
  int32_t Count = 0;              // the old LastSession
  std::vector<OccupancyGrid> GroupGrids, TeacherGrids, RoomGrids;
  std::vector<TeacherAssignment> TeacherAssignments;
  std::vector<AssignmentExtra> AssignmentExtras;
  HeldItem Held;
  InfoSelection Info;
  uint8_t SolutionPresent = 0;
};

// Copies the solution; throws std::bad_alloc when memory runs out (the model is untouched).
SolutionSnapshot TakeSnapshot(const TimetableModel& model);

// Puts the copied solution back.
void RestoreSnapshot(TimetableModel& model, const SolutionSnapshot& snapshot);

}  // namespace zuriplan
