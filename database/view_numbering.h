// The line numbers a data-entry view shows: "N" 1, 2, 3 ... over the rows the table shows, in
// its order. They are for display: the model's slot of a row is its "ID".
#pragma once

#include "platform/dbf/table.h"

namespace zuriplan {

// Writes the numbers with the table's data changes held back, so that no row reaches the change
// handlers or the data sources as an edit; the current row stays current.
void NumberViewRows(dbf::Table& table);

}  // namespace zuriplan
