#include "database/row_ids.h"

#include "database/transfer_fields.h"

namespace zuriplan {

std::vector<bool> SlotsNamedByRows(TDataMod& dataMod, const dbf::Table& table, int capacity) {
  std::vector<bool> named(static_cast<std::size_t>(capacity), false);
  // A cursor of its own: the table's may be inserting, filtered or a detail.
  dbf::Table rows(dataMod.Session());
  rows.SetDatabaseName(table.DatabaseName());
  rows.SetTableName(table.TableName());
  rows.Open();
  for (bool more = rows.First(); more && !rows.Eof(); more = rows.Next())
    if (const std::optional<int> slot = RowSlot(rows, capacity)) named[*slot] = true;
  return named;
}

}  // namespace zuriplan
