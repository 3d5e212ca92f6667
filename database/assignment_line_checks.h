// The checks of one assignment line: its names, hours and sessions, its type, its connection
// numbers and connected sessions, and its place in a flexible connection. Every finding has
// TABLA "ASIG" and the line's row as LINEA.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/check_context.h"
#include "database/error_table.h"

namespace zuriplan {

class AssignmentLineChecks {
 public:
  // lineNumbers: the line number of every slot below the assignment count.
  AssignmentLineChecks(CheckContext& context, std::span<const int32_t> lineNumbers);

  // Appends the findings of the slot, which must be below the assignment count; a free slot has
  // none. Trailing blanks are removed from ASIG, GRUP, PROF, AULA, SESI and SESICON, and a half
  // sign in NHORAS, SESI or SESICON switches the half-hour option on.
  void CheckAssignmentLine(int slot);

 private:
  void Report(const std::string& text, std::string_view field);
  void CheckNames(const Assignment& line);
  void CheckHoursAndSessions(const Assignment& line, int hours);
  void CheckConnectionFields(const Assignment& line);
  void CheckFlexibleConnection(const Assignment& line);
  void CheckFlexibleMembers(const Assignment& line);
  void CheckConnectedSessions(const Assignment& line, int hours);
  void CheckUndeterminedTeacher(const Assignment& line);
  void CheckParentheses(const Assignment& line);
  // The first used line, other than this one unless withSelf, that satisfies test; null if none.
  template <class Test>
  const Assignment* FindLine(bool withSelf, Test test) const;
  int SlotOf(const Assignment& line) const {
    return static_cast<int>(&line - context_.Model.Assignments.data());
  }
  // Whether the connected sessions of the lines up to this one in its level of its flexible
  // connection need more columns than the grid has.
  bool LevelOverflows(const Assignment& line) const;

  CheckContext& context_;
  const FieldItems items_;
  std::span<const int32_t> lineNumbers_;
  std::vector<int> connectedHalfHours_;  // per slot: the sessions of SESICON
  int slot_ = 0;
  int32_t line_ = 0;  // LINEA of the line under check
};

}  // namespace zuriplan
