#include "generation/use_count_ledger.h"

#include <algorithm>
#include <cstdint>

#include "model/ring_walk.h"

namespace zuriplan {

UseCountLedger::UseCountLedger(TimetableModel& model)
    : model_(model), counts_(model.TeacherAssignments.size()) {}

void UseCountLedger::Take() {
  const int rows = std::min<int>(model_.TeacherAssignmentCount, static_cast<int>(counts_.size()));
  for (int row = 0; row < rows; ++row)
    std::copy(std::begin(model_.TeacherAssignments[row].UseCounts),
              std::end(model_.TeacherAssignments[row].UseCounts), counts_[row].begin());
}

void UseCountLedger::Restore() {
  const int rows = std::min<int>(model_.TeacherAssignmentCount, static_cast<int>(counts_.size()));
  for (int row = 0; row < rows; ++row)
    std::copy(counts_[row].begin(), counts_[row].end(), model_.TeacherAssignments[row].UseCounts);
}

void UseCountLedger::Commit(int session) {
  Restore();
  ForEachRingMember(model_, session, [&](int member) {
    const Session& s = model_.Sessions[member];
    if (s.Teacher == kOpen && s.OverrideTeacher >= kOpen &&
        IsReal(s.TeacherAssignmentLine,
               std::min<int>(model_.TeacherAssignmentCount, static_cast<int>(counts_.size()))))
      Recount(s.TeacherAssignmentLine);
    return true;
  });
}

namespace {

// A placed session of a line whose teacher is undetermined and not set by hand.
bool CountsAsUse(const Session& s) {
  return s.StartCell >= 0 && s.OverrideTeacher >= kOpen &&
         (s.Teacher == kOpen || s.Teacher == kNone);
}

// A line takes one group of its teacher however many of its sessions are placed.
bool CountedBefore(const TimetableModel& model, int i) {
  const Session& session = model.Sessions[i];
  for (int j = 0; j < i; ++j) {
    const Session& earlier = model.Sessions[j];
    if (earlier.Assignment == session.Assignment &&
        earlier.ChosenTeacher == session.ChosenTeacher && CountsAsUse(earlier))
      return true;
  }
  return false;
}

}  // namespace

// Counted as the readers count the uses, but only placed sessions stand for a use: an unplaced
// session sharing the choice counts nothing. Only the row's sessions are looked at, and only for
// rings with pool members.
void UseCountLedger::Recount(int32_t row) {
  TeacherAssignment& record = model_.TeacherAssignments[row];
  std::fill(std::begin(record.UseCounts), std::end(record.UseCounts), 0);
  const int sessions = SessionsInUse(model_);
  for (int i = 0; i < sessions; ++i) {
    const Session& s = model_.Sessions[i];
    if (s.TeacherAssignmentLine != row || !CountsAsUse(s) || CountedBefore(model_, i)) continue;
    for (int t = 0; t < kTeachersPerAssignment; ++t) {
      if (record.Teachers[t] == s.ChosenTeacher && IsReal(s.ChosenTeacher, kResourceCapacity)) {
        if (record.UseCounts[t] < UINT8_MAX) ++record.UseCounts[t];
        break;
      }
    }
  }
  std::copy(std::begin(record.UseCounts), std::end(record.UseCounts), counts_[row].begin());
}

}  // namespace zuriplan
