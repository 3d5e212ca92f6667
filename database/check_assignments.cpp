/*
 * Runs the assignment-line family of the data checks and reports the connection members that could
 * not be laid. CheckAssignments raises CheckRunning, posts pending edits of both lines tables, and
 * recomputes AssignmentCount. It then numbers the rows of TablaAsig, copying the numbers into the
 * AssignmentExtra records when their count matches the slots. With the errors table's controls
 * held, it begins the findings under the assignments heading and lets AssignmentLineChecks check
 * each slot below the count. ReportUnarrangedMembers is also called by DataChecks after the
 * connections are rebuilt, and turns each laid-out failure into an error row at its line's
 * NCONFLEX item.
 */
#include "database/check_assignments.h"

#include <algorithm>

#include "database/assignment_line_checks.h"
#include "database/error_table.h"
#include "database/row_numbering.h"

namespace zuriplan {
namespace {

// No hook of the lines tables judges a post: nothing can refuse one.
void PostPendingEdit(dbf::Table& table) {
  // Only an open table has an edit to post; a closed one is left alone.
  if (table.Active()) dbf::RequireAccepted(table.CheckBrowseMode(), table);
}

int UsedAssignmentCount(const TimetableModel& model) {
  // Scans from the end, so gaps count: Ids used only in slots 0, 2 and 5 of ten give 6, and the
  // unused slots 1, 3 and 4 are skipped later by their Id.
  for (int a = static_cast<int>(model.Assignments.size()) - 1; a >= 0; --a)
    if (model.Assignments[a].Id != kNone) return a + 1;
  return 0;
}

std::string AssignmentsHeading(const CheckContext& context) {
  return context.Texts.LoadMessage("SErrAsig", "EN ASIGNATURAS");
}

// The line numbers of the rows of TablaAsig, kept in the AssignmentExtra records when they exist.
std::vector<int32_t> NumberAssignmentRows(CheckContext& context) {
  TimetableModel& model = context.Model;
  std::vector<int32_t> numbers = StoredAssignmentLineNumbers(model);
  // A slot at or above AssignmentCount, or with Id kNone, counts as unused for the numbering.
  NumberRows(context.DataMod.TablaAsig, numbers, [&](int slot) {
    return slot < model.AssignmentCount && model.Assignments[slot].Id != kNone;
  });
  // The numbers are copied only when there is one AssignmentExtra per slot; otherwise the records
  // keep their old numbers.
  if (model.AssignmentExtras.size() == numbers.size())
    for (std::size_t a = 0; a < numbers.size(); ++a)
      model.AssignmentExtras[a].LineNumber = numbers[a];
  return numbers;
}

}  // namespace

std::vector<int32_t> StoredAssignmentLineNumbers(const TimetableModel& model) {
  std::vector<int32_t> numbers(model.Assignments.size(), 0);
  if (model.AssignmentExtras.size() == numbers.size())
    for (std::size_t a = 0; a < numbers.size(); ++a)
      numbers[a] = model.AssignmentExtras[a].LineNumber;
  return numbers;
}

void ReportUnarrangedMembers(CheckContext& context, std::span<const UnarrangedMember> members,
                             std::span<const int32_t> lineNumbers, bool ownHeading) {
  const FieldItems items(context.DataMod.TablaAsig);
  // With ownHeading the heading is added lazily, just before the first member that is actually
  // reported, so a list with no reportable member adds no heading.
  bool headed = !ownHeading;
  for (const UnarrangedMember& member : members) {
    const Assignment* line = context.Model.AssignmentAt(member.Line);
    // Members whose line is outside the model, unused, or not real against the count of line
    // numbers are skipped without a row.
    if (!line || line->Id == kNone || !IsReal(member.Line, lineNumbers.size())) continue;
    if (!headed) AddHeading(context, AssignmentsHeading(context), kAssignmentsTabla);
    headed = true;
    AddError(context,
             context.Texts.FormatMessage(
                 "SErrConexFlexNoCabe",
                 "Conexión flexible %d, nivel %d: la línea no cabe en ninguna columna.",
                 member.Connection, member.Level),
             kAssignmentsTabla, lineNumbers[member.Line] - 1, items.Of("NCONFLEX"));
  }
}

void CheckAssignments(CheckContext& context) {
  TimetableModel& model = context.Model;
  if (model.Flags.ChecksEnabled == 0) return;
  CheckRunningScope running(context.DataMod);
  PostPendingEdit(context.DataMod.TablaAsigEstruct);
  PostPendingEdit(context.DataMod.TablaAsig);
  model.AssignmentCount = UsedAssignmentCount(model);
  const std::vector<int32_t> numbers = NumberAssignmentRows(context);

  ControlsHold hold(context.DataMod.TablaErrores);
  BeginFindings(context, AssignmentsHeading(context), kAssignmentsTabla);
  // Only the first AssignmentCount numbers are handed to the line checks; numbers has one entry
  // per slot, and the count computed above never exceeds that.
  const std::span<const int32_t> counted(numbers.data(), model.AssignmentCount);
  AssignmentLineChecks checks(context, counted);
  for (int slot = 0; slot < model.AssignmentCount; ++slot) checks.CheckAssignmentLine(slot);
  // Reported under the heading already begun above, since ownHeading defaults to false here.
  ReportUnarrangedMembers(context, model.UnarrangedMembers, numbers);
}

}  // namespace zuriplan
