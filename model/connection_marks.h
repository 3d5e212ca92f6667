// The mark row of a connection grid: the columns that share a mark (consecutive columns with the
// same Length in the row Rows) become one ring when the sessions are stacked, and each cell's
// UnitShift is the distance from its ring's first column to its block's first column.
#pragma once

#include "model/records.h"

namespace zuriplan {

// The marks of a freshly laid grid. A ring starts at a column where every row starts fresh (no
// unit continues a block there) and runs on while some unit continues a block or an empty cell
// carries a gap mark; every such run that holds something gets the next mark, counted from 1,
// so neighbouring rings always differ. The gap marks are consumed.
void MarkConnectionRuns(Connection& connection);

// The marks after a flexible grid's rows were rotated: a column whose block continues into the
// next column shares the next column's mark; every column is marked. UnitShift is recomputed, as
// the rings may have changed.
void MarkArrangedColumns(Connection& connection);

}  // namespace zuriplan
