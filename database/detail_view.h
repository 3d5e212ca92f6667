// The detail view of the teachers, groups, rooms and connections tabs: the assignment lines of
// the entity shown, numbered for display.
#pragma once

#include <optional>
#include <string>

#include "platform/dbf/table.h"

namespace zuriplan {

// Shows only the rows whose field holds value, or no row at all without a value (an empty
// entity table), opening the detail when it is closed, then numbers them: "N" 1, 2, 3 ... in
// the table's order, the table on its first row after. The numbers are for display: data
// changes are held back while they are written, so that no row reaches the change handlers as
// an edit.
void ShowDetailRows(dbf::Table& detail, const std::string& field,
                    const std::optional<std::string>& value);

}  // namespace zuriplan
