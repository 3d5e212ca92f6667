#include "database/detail_view.h"

#include "database/view_numbering.h"
#include "platform/dbf/row_filter.h"

namespace zuriplan {
namespace {

// A text one character longer than the field holds matches no row.
dbf::RowFilter NoRow(dbf::Table& table, const std::string& field) {
  const int width = table.FieldByName(field).Def().Width;
  return dbf::RowFilter::Equals(field, std::string(static_cast<std::size_t>(width) + 1, '#'));
}

}  // namespace

void ShowDetailRows(dbf::Table& detail, const std::string& field,
                    const std::optional<std::string>& value) {
  if (!detail.Active()) detail.Open();
  detail.SetFiltered(false);
  detail.SetFilter(value ? dbf::RowFilter::Equals(field, *value) : NoRow(detail, field));
  detail.SetFiltered(true);
  NumberViewRows(detail);
  detail.First();
}

}  // namespace zuriplan
