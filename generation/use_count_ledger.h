// The teacher-assignment uses that the placed sessions' pool-teacher choices account for. Searches
// count uses for choices they then undo; bringing the counts back after each ring, so that the
// next one starts from them, keeps those tentative uses from eating up a row's groups.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/records.h"

namespace zuriplan {

class TimetableModel;

class UseCountLedger {
 public:
  // Sizes the record; it allocates nothing afterwards.
  explicit UseCountLedger(TimetableModel& model);

  // Records the model's counts as they stand before a ring: the placed sessions' uses.
  void Take();

  // Puts the recorded counts back into every teacher-assignment row.
  void Restore();

  // After the ring of session was placed or given up: brings the rows its pool members use back
  // to the placed sessions' choices and records them.
  void Commit(int session);

  // Brings one teacher-assignment row back to the placed sessions' choices and records it.
  void Recount(int32_t row);

 private:
  TimetableModel& model_;
  std::vector<std::array<uint8_t, kTeachersPerAssignment>> counts_;
};

}  // namespace zuriplan
