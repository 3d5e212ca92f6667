// The rows of an all-entity view, taken from the frame's cursor in the order of its index.
#pragma once

#include "solution/timetable_view.h"

namespace zuriplan {

namespace dbf {
class Table;
}

// Lists the "ID" of every row of the cursor, in its current order, leaving out IDs that name no
// slot; the cursor comes back to its row and reports no data change meanwhile. An empty list
// for a closed cursor.
void RebuildEntityList(dbf::Table& cursor, ViewEntityList& list);

}  // namespace zuriplan
