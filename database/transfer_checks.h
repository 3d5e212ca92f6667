// What the table transfer asks of the data checks: the Load routines check the kind they have
// just read, and the reload of the assignment lines completes the teacher assignments. The data
// checks implement it; the checks themselves do nothing while ChecksEnabled is clear.
#pragma once

#include "model/records.h"

namespace zuriplan {

class TransferChecks {
 public:
  virtual ~TransferChecks() = default;

  virtual void CheckSubjectNames() = 0;
  // Every record of the kind ("Prof", "Grup" or "Aula" with the row -1).
  virtual void CheckResources(ResourceKind kind) = 0;
  virtual void CheckTeacherAssignments() = 0;
  // Adds a teacher-assignment record for every subject, level and course that a line with an
  // undetermined teacher needs and that has none.
  virtual void AddMissingTeacherAssignments() = 0;
};

}  // namespace zuriplan
