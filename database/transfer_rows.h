// The rows of a transfer between a work table and the records of the model: the used records
// written in slot order and numbered from 1, and every row read back into the slot its "ID"
// names.
#pragma once

#include <algorithm>
#include <functional>

#include "database/row_walk.h"
#include "database/transfer_fields.h"
#include "model/records.h"

namespace zuriplan {

// Calls write(slot, line) for each used record below count, its Id a slot below capacity; line
// counts them 1, 2, ... in slot order.
template <class Records, class Write>
void ForEachUsedSlot(Records& records, int count, int capacity, Write write) {
  int line = 0;
  const int used = std::clamp(count, 0, capacity);
  for (int slot = 0; slot < used; ++slot)
    if (IsReal(records[slot].Id, capacity)) write(slot, ++line);
}

// Walks every row of table and calls load with the slot below capacity that the row names;
// clear runs first, once the walk has posted a pending edit. False when the table's hooks
// refused that edit: the records stay as they are.
[[nodiscard]] inline bool LoadRowSlots(dbf::Table& table, int capacity,
                                       const std::function<void()>& clear,
                                       const std::function<void(int)>& load) {
  TableRowWalk walk(table);
  if (!walk.Begun()) return false;
  clear();
  walk.VisitRows([&] {
    if (const std::optional<int> slot = RowSlot(table, capacity)) load(*slot);
  });
  walk.Finish();
  return true;
}

}  // namespace zuriplan
