// The line numbers the findings print: the 1-based position of each slot's row in its
// data-entry table, in the order the table shows.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "platform/dbf/table.h"

namespace zuriplan {

// numbers holds one line number per slot (its size is the table's capacity). When the table is
// open, every number is cleared and each row whose ID is a slot below the capacity gets the next
// number from 1, the table's current row kept; a closed table leaves the numbers as they are.
// Then every used slot still without a number (a record that has no row yet) gets the numbers
// after the highest, in slot order, so that its findings count as errors and lead past the end.
void NumberRows(dbf::Table& table, std::span<int32_t> numbers,
                const std::function<bool(int slot)>& used);

}  // namespace zuriplan
