// The tables of one organisation. NumberAssignments allocates them afresh for every run (the
// previous ones are released first) and the generation run reads them until the next one; the
// caller owns them, beside the model, and passes them by reference.
#pragma once

#include <cstdint>
#include <vector>

namespace zuriplan {

// What the generation notes of one room while it evaluates a ring.
struct RoomChoice {
  int32_t Teacher;  // teacher that uses the room in the ring under evaluation; kNone = none
  int32_t Spare;    // spare capacity if chosen; kNone = no capacity measure; 30000 = not usable
  int32_t Load;     // occupied cells of the room over the week; 30000 = not a candidate
};

// One assignment slot in the order of placing: the list is sorted by Priority, smallest first.
struct PriorityEntry {
  int32_t Line;         // assignment slot
  int32_t UsableCells;  // usable cells of the line's combined availability
  float Priority;
};

struct OrganisingTables {
  std::vector<RoomChoice> RoomChoiceTable;  // one per room slot
  std::vector<int32_t> RingTeacherPupils;   // one per teacher slot
  std::vector<int32_t> TeacherLoads;        // weekly loads in half-hours, one per slot
  std::vector<int32_t> GroupLoads;
  std::vector<int32_t> RoomLoads;
  std::vector<uint8_t> GroupPonderationTable;  // one per group slot
  // One entry per assignment slot below the count, from NumberAssignments to StackSessions.
  std::vector<PriorityEntry> PriorityList;
};

// The terms of the priorities that the data checks work out; they live only while the
// assignments are numbered.
struct PriorityTerms {
  // Per slot: the resource's weekly load divided by its usable cells; 0 when not worked out.
  std::vector<float> GroupLoadRatios;
  std::vector<float> TeacherLoadRatios;
  std::vector<float> RoomLoadRatios;
  // Per connection number 0..999: the members of the connection (ConnectionMemberCount).
  std::vector<float> ConnectionSizes;
};

}  // namespace zuriplan
