// The assignment-line family of the data checks.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "database/check_context.h"

namespace zuriplan {

// Posts any pending edit of TablaAsigEstruct and TablaAsig, numbers the rows of TablaAsig into
// the AssignmentExtra records (when they exist), appends the heading "EN ASIGNATURAS", recomputes
// the assignment count (one above the highest used slot), appends the findings of every used
// line (AssignmentLineChecks) and a row for every member that the last build of the connection
// grids could not lay. Nothing while ChecksEnabled is 0.
void CheckAssignments(CheckContext& context);

// The line number of every assignment slot as its AssignmentExtra record keeps it; all 0 while
// the records do not exist.
std::vector<int32_t> StoredAssignmentLineNumbers(const TimetableModel& model);

// For each member: "Conexión flexible %d, nivel %d: la línea no cabe en ninguna columna.", TABLA
// "ASIG", the member's line (lineNumbers by slot) and the ITEM of NCONFLEX. Members of lines that
// are no longer used are left out. Rows reported after the other families (ownHeading) come under
// the lines' heading of their own, so that checking the lines again replaces them too.
void ReportUnarrangedMembers(CheckContext& context, std::span<const UnarrangedMember> members,
                             std::span<const int32_t> lineNumbers, bool ownHeading = false);

}  // namespace zuriplan
