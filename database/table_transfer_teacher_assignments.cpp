// Teacher assignments: "AsigProf.DBF" through TablaAsigProf, with the teacher and group-count
// column pairs PR1, NGR1 ... PR10, NGR10.
#include <algorithm>
#include <string>

#include "database/table_rewrite.h"
#include "database/table_transfer.h"
#include "database/transfer_fields.h"
#include "database/transfer_rows.h"
#include "model/lookups.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// Column k counts from 0 while the column names count from 1. So k 0 gives "PR1" and "NGR1", and k
// 9 gives "PR10" and "NGR10".
std::string TeacherColumn(int k) { return "PR" + std::to_string(k + 1); }
std::string GroupCountColumn(int k) { return "NGR" + std::to_string(k + 1); }

}  // namespace

// Rewrites the teacher-assignment table with no list cursor and no solution frames. "N" is the
// running line, and the same line is stored in TableLineNumbers for the slot.
void TableTransfer::StoreTeacherAssignments() {
  RewriteTable(dataMod_, dataMod_.TablaAsigProf, {}, {}, [&](dbf::Table& table) {
    const auto write = [&](int slot, int line) {
      const TeacherAssignment& record = model_.TeacherAssignments[slot];
      model_.TableLineNumbers.TeacherAssignments[slot] = line;
      AppendRow(table, [&] {
        WriteSmallInt(table.FieldByName("N"), line);
        WriteSmallInt(table.FieldByName("ID"), slot);
        table.FieldByName("ASIG").SetString(FieldText(record.SubjectAbbrev));
        table.FieldByName("NIVEL").SetString(FieldText(record.Level));
        table.FieldByName("CURSO").SetString(FieldText(record.Course));
        for (int k = 0; k < kTeachersPerAssignment; ++k) {
          table.FieldByName(TeacherColumn(k)).SetString(FieldText(record.TeacherAbbrevs[k]));
          // A group count of 0 is written as an empty text; any other count is written in decimal.
          WriteDecimalOrEmpty(table.FieldByName(GroupCountColumn(k)), record.GroupCounts[k]);
        }
      });
    };
    ForEachUsedSlot(model_.TeacherAssignments, model_.TeacherAssignmentCount,
                    kTeacherAssignmentCapacity, write);
  });
}

// LoadRowSlots walks the rows with the clear lambda and the row loader. The checks and the panel
// adjustment run only when it returns true.
void TableTransfer::LoadTeacherAssignments() {
  const auto clear = [&] {
    for (TeacherAssignment& record : model_.TeacherAssignments) ClearTeacherAssignment(record);
    model_.TeacherAssignmentCount = 0;
  };
  if (!LoadRowSlots(dataMod_.TablaAsigProf, kTeacherAssignmentCapacity, clear,
                    [&](int slot) { LoadTeacherAssignmentRow(slot); }))
    return;  // the row refused stays in edit; the records stay as they are
  checks_.CheckTeacherAssignments();
  frame_.AdjustPanels();
}

void TableTransfer::LoadTeacherAssignmentRow(int i) {
  if (!IsReal(i, kTeacherAssignmentCapacity)) return;
  dbf::Table& table = dataMod_.TablaAsigProf;
  TeacherAssignment& record = model_.TeacherAssignments[i];
  // The slot is cleared first, so teacher columns that are skipped below end up with no teacher
  // and no group count.
  ClearTeacherAssignment(record);
  // Every row takes its slot, whatever its texts: the checks report what is missing.
  record.Id = i;
  model_.TableLineNumbers.TeacherAssignments[i] =
      Saturated<int32_t>(ReadWhole(table.FieldByName("N")));
  ReadText(table.FieldByName("ASIG"), record.SubjectAbbrev);
  // The subject is resolved from the abbreviation against the model's subject names as they stand
  // at this point. Those names are therefore expected to be loaded before the assignments.
  record.Subject = FindSubjectName(model_, FieldText(record.SubjectAbbrev), -1);
  ReadText(table.FieldByName("NIVEL"), record.Level);
  ReadText(table.FieldByName("CURSO"), record.Course);
  for (int k = 0; k < kTeachersPerAssignment; ++k) {
    ReadText(table.FieldByName(TeacherColumn(k)), record.TeacherAbbrevs[k]);
    const int32_t teacher =
        FindResourceByAbbrev(model_.Teachers, FieldText(record.TeacherAbbrevs[k]), -1);
    // A column whose teacher is not found exactly keeps no teacher and no groups.
    if (teacher >= kOpen) continue;
    record.Teachers[k] = teacher;
    // The group count is read with atol rules from the NGR text and held to the int8 range, so
    // "12x" reads as 12.
    record.GroupCounts[k] = Saturated<int8_t>(ReadDecimal(table.FieldByName(GroupCountColumn(k))));
  }
  // Count grows to the highest loaded slot plus one, whatever order the rows arrive in.
  model_.TeacherAssignmentCount = std::max(model_.TeacherAssignmentCount, i + 1);
}

}  // namespace zuriplan
