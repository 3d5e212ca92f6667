/*
 * Writes and prunes the rows of the error list table. Findings and headings are appended one by
 * one and posted at once. A check family's earlier section is deleted before the family runs
 * again. ErrorsFound follows whether any row carries a line number. FieldItems turns a field name
 * into the ITEM value that a finding uses to focus a grid column.
 */
#include "database/error_table.h"

#include <algorithm>
#include <variant>

#include "database/work_table_schema.h"
#include "platform/dbf/table_operations.h"
#include "platform/dbf/value.h"
#include "platform/text/cp1252.h"

namespace zuriplan {

std::string_view TablaOf(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Group:
      return kGroupsTabla;
    case ResourceKind::Teacher:
      return kTeachersTabla;
    // Every kind other than group or teacher is given the rooms table.
    default:
      return kRoomsTabla;
  }
}

void AddError(CheckContext& context, std::string_view text, std::string_view tabla, int32_t linea,
              int32_t item) {
  dbf::Table& errors = context.DataMod.TablaErrores;
  if (!errors.Active()) errors.Open();
  dbf::RequireAccepted(errors.Append(), errors);
  errors.FieldByName("TABLA").SetString(tabla);
  errors.FieldByName("LINEA").SetInteger(linea);
  errors.FieldByName("ITEM").SetInteger(item);
  errors.FieldByName("TEXTO").SetString(Utf8ToCp1252(text));
  dbf::RequireAccepted(errors.Post(), errors);
  // Headings and notices pass -1 and leave the flag as it was.
  if (linea > -1) context.Model.Flags.ErrorsFound = 1;
}

void AddHeading(CheckContext& context, std::string_view text, std::string_view tabla) {
  AddError(context, text, tabla, -1, -1);
}

namespace {

std::string TrimmedRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string TextAt(dbf::Table& errors, int row, int field) {
  return TrimmedRight(dbf::ValueToText(errors.ValueAt(row, field)));
}

bool IsFindingAt(dbf::Table& errors, int row, int linea) {
  const dbf::Value value = errors.ValueAt(row, linea);
  // A value that does not hold a number counts as no finding, just like a negative one.
  const double* number = std::get_if<double>(&value);
  return number != nullptr && *number >= 0;
}

// Deletes each section headed by heading (a row of tabla with no line) with the rows of tabla
// that follow it; true when it deleted any.
bool DropSections(dbf::Table& errors, std::string_view heading, std::string_view tabla) {
  const int texto = errors.FieldIndex("TEXTO");
  const int tablaField = errors.FieldIndex("TABLA");
  const int linea = errors.FieldIndex("LINEA");
  if (texto < 0 || tablaField < 0 || linea < 0) return false;
  // The heading as the row holds it: cut to the field, without its trailing blanks.
  const auto width = static_cast<std::size_t>(errors.FieldDefs()[texto].Width);
  const std::string stored = TrimmedRight(Utf8ToCp1252(heading).substr(0, width));
  bool dropped = false;
  int row = 0;
  while (row < errors.RecordCount()) {
    if (IsFindingAt(errors, row, linea) || TextAt(errors, row, tablaField) != tabla ||
        TextAt(errors, row, texto) != stored) {
      ++row;
      continue;
    }
    dropped = true;
    errors.MoveTo(row);
    // The row index is not advanced, because each delete brings the next row to the same index;
    // deleting stops at the first row of another table or at the end.
    do {
      dbf::RequireAccepted(errors.Delete(), errors);
    } while (row < errors.RecordCount() && TextAt(errors, row, tablaField) == tabla);
  }
  return dropped;
}

}  // namespace

void DropFindings(CheckContext& context, std::string_view heading, std::string_view tabla) {
  dbf::Table& errors = context.DataMod.TablaErrores;
  if (!errors.Active()) errors.Open();
  dbf::RequireAccepted(errors.CheckBrowseMode(), errors);
  if (DropSections(errors, heading, tabla))
    context.Model.Flags.ErrorsFound = HoldsFinding(errors) ? 1 : 0;
}

void BeginFindings(CheckContext& context, std::string_view heading, std::string_view tabla) {
  DropFindings(context, heading, tabla);
  AddHeading(context, heading, tabla);
}

bool HoldsFinding(dbf::Table& errors) {
  const int linea = errors.FieldIndex("LINEA");
  if (linea < 0) return false;
  const int rows = errors.RecordCount();
  for (int row = 0; row < rows; ++row)
    if (IsFindingAt(errors, row, linea)) return true;
  return false;
}

void ResetErrorTable(TDataMod& dataMod, TimetableModel& model) {
  dbf::Table& errors = dataMod.TablaErrores;
  // The table is closed before its file is emptied by name, then reopened on the empty file.
  errors.Close();
  dbf::EmptyTable(dataMod.Session(), errors.DatabaseName(), errors.TableName());
  errors.Open();
  dbf::RequireAccepted(errors.Append(), errors);
  model.Flags.ErrorsFound = 0;
}

FieldItems::FieldItems(const dbf::Table& table) {
  for (const dbf::FieldDisplay& field : table.DisplayFields()) names_.push_back(field.Name);
  // The grid's shown fields win; the work-table layout is used only when none are shown, and with
  // neither every field gets -1.
  if (!names_.empty()) return;
  if (const WorkTableDef* layout = FindTableDef(table.TableName()))
    for (const dbf::FieldDef& field : layout->Fields) names_.push_back(field.Name);
}

int32_t FieldItems::Of(std::string_view field) const {
  const auto found = std::find(names_.begin(), names_.end(), field);
  // For shown fields N, NOMBRE and HORAS, NOMBRE gives 1 - 1 = 0 and HORAS gives 1, while N gives
  // -1, the same as a missing field.
  return found == names_.end() ? -1 : static_cast<int32_t>(found - names_.begin()) - 1;
}

}  // namespace zuriplan
