// The slots that the rows of a work table name by their "ID".
#pragma once

#include <vector>

#include "database/data_module.h"
#include "platform/dbf/table.h"

namespace zuriplan {

// One entry per slot below capacity, set for each slot that a row of the table's file names,
// whatever the table's own filter, range or master row shows. A row still being inserted is
// not read.
std::vector<bool> SlotsNamedByRows(TDataMod& dataMod, const dbf::Table& table, int capacity);

}  // namespace zuriplan
