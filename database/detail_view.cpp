#include "database/detail_view.h"

#include "database/row_walk.h"
#include "database/transfer_fields.h"
#include "platform/dbf/row_filter.h"

namespace zuriplan {
namespace {

// A text one character longer than the field holds matches no row.
dbf::RowFilter NoRow(dbf::Table& table, const std::string& field) {
  const int width = table.FieldByName(field).Def().Width;
  return dbf::RowFilter::Equals(field, std::string(static_cast<std::size_t>(width) + 1, '#'));
}

void NumberRows(dbf::Table& table) {
  TableRowWalk walk(table);
  int n = 0;
  walk.VisitRows([&] {
    const dbf::Field number = table.FieldByName("N");
    if (ReadWhole(number) == ++n) return;
    table.Edit();
    WriteSmallInt(number, n);
  });
  walk.Finish();
  table.First();
}

}  // namespace

void ShowDetailRows(dbf::Table& detail, const std::string& field,
                    const std::optional<std::string>& value) {
  if (!detail.Active()) detail.Open();
  detail.SetFiltered(false);
  detail.SetFilter(value ? dbf::RowFilter::Equals(field, *value) : NoRow(detail, field));
  detail.SetFiltered(true);
  NumberRows(detail);
}

}  // namespace zuriplan
