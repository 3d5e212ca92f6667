// The errors table "errores.dbf" (TablaErrores), which the data-entry frame shows as its error
// list. A row is a heading (LINEA and ITEM -1) or a finding: TEXTO, the table it refers to
// (TABLA), the row in that table's current order counted from 0 (LINEA) and the field to focus,
// counted from 0 after the first field the grid shows (ITEM), or -1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/check_context.h"

namespace zuriplan {

// TABLA of the findings, by the table they refer to; headings and notices have "".
inline constexpr std::string_view kSubjectNamesTabla = "NOMASG";
inline constexpr std::string_view kAssignmentsTabla = "ASIG";
inline constexpr std::string_view kTeacherAssignmentsTabla = "ASIGPROF";
inline constexpr std::string_view kGroupsTabla = "GRUPOS";
inline constexpr std::string_view kTeachersTabla = "PROFES";
inline constexpr std::string_view kRoomsTabla = "AULAS";
// The TABLA of a teacher, group or room finding.
std::string_view TablaOf(ResourceKind kind);

// Appends a row to TablaErrores, opening it when closed: TABLA, LINEA, ITEM and TEXTO (UTF-8,
// stored in Windows-1252 and cut to the field), and posts it. A row with linea 0 or more sets
// ErrorsFound; nothing here clears it.
void AddError(CheckContext& context, std::string_view text, std::string_view tabla, int32_t linea,
              int32_t item);

// A row with LINEA and ITEM -1: a family's heading, or a notice.
void AddHeading(CheckContext& context, std::string_view text, std::string_view tabla);

// Drops what an earlier run of a check family left in the list: each row with its heading (no
// line, the family's table) and the rows of its table that follow it. When rows were dropped,
// ErrorsFound tells again whether the rows left hold a finding.
void DropFindings(CheckContext& context, std::string_view heading, std::string_view tabla);

// Starts a check family's findings with its heading, in place of those of its earlier runs:
// checking a table again replaces its findings instead of listing them twice.
void BeginFindings(CheckContext& context, std::string_view heading, std::string_view tabla);

// Whether some row names a line to jump to (LINEA 0 or more).
bool HoldsFinding(dbf::Table& errors);

// Empties TablaErrores and opens it with a blank new row being inserted, as the error list shows
// an empty table; clears ErrorsFound.
void ResetErrorTable(TDataMod& dataMod, TimetableModel& model);

// The ITEM of each field of a table: its position among the fields the table's grid shows, in
// their order, less one; for a table without a grid layout, its position in the file.
class FieldItems {
 public:
  explicit FieldItems(const dbf::Table& table);
  // -1 for a field the table does not have.
  int32_t Of(std::string_view field) const;

 private:
  std::vector<std::string> names_;
};

}  // namespace zuriplan
