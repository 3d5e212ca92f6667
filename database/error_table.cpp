#include "database/error_table.h"

#include <algorithm>

#include "database/work_table_schema.h"
#include "platform/dbf/table_operations.h"
#include "platform/text/cp1252.h"

namespace zuriplan {

std::string_view TablaOf(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Group:
      return kGroupsTabla;
    case ResourceKind::Teacher:
      return kTeachersTabla;
    default:
      return kRoomsTabla;
  }
}

void AddError(CheckContext& context, std::string_view text, std::string_view tabla, int32_t linea,
              int32_t item) {
  dbf::Table& errors = context.DataMod.TablaErrores;
  if (!errors.Active()) errors.Open();
  errors.Append();
  errors.FieldByName("TABLA").SetString(tabla);
  errors.FieldByName("LINEA").SetInteger(linea);
  errors.FieldByName("ITEM").SetInteger(item);
  errors.FieldByName("TEXTO").SetString(Utf8ToCp1252(text));
  errors.Post();
  if (linea > -1) context.Model.Flags.ErrorsFound = 1;
}

void AddHeading(CheckContext& context, std::string_view text, std::string_view tabla) {
  AddError(context, text, tabla, -1, -1);
}

void ResetErrorTable(TDataMod& dataMod, TimetableModel& model) {
  dbf::Table& errors = dataMod.TablaErrores;
  errors.Close();
  dbf::EmptyTable(dataMod.Session(), errors.DatabaseName(), errors.TableName());
  errors.Open();
  errors.Append();
  model.Flags.ErrorsFound = 0;
}

FieldItems::FieldItems(const dbf::Table& table) {
  for (const dbf::FieldDisplay& field : table.DisplayFields()) names_.push_back(field.Name);
  if (!names_.empty()) return;
  if (const WorkTableDef* layout = FindTableDef(table.TableName()))
    for (const dbf::FieldDef& field : layout->Fields) names_.push_back(field.Name);
}

int32_t FieldItems::Of(std::string_view field) const {
  const auto found = std::find(names_.begin(), names_.end(), field);
  return found == names_.end() ? -1 : static_cast<int32_t>(found - names_.begin()) - 1;
}

}  // namespace zuriplan
