/*
 * Numbers the rows in walk order, 1, 2, 3, and rewrites "N" only on rows whose stored number
 * differs from that count.
 */
#include "database/view_numbering.h"

#include "database/row_walk.h"
#include "database/transfer_fields.h"

namespace zuriplan {

void NumberViewRows(dbf::Table& table) {
  TableRowWalk walk(table);
  int n = 0;
  walk.VisitRows([&] {
    const dbf::Field number = table.FieldByName("N");
    if (ReadWhole(number) == ++n) return;
    table.Edit();
    WriteSmallInt(number, n);
  });
  walk.Finish();
}

}  // namespace zuriplan
