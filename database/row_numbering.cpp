/*
 * Gives each model slot the line number of its row in its table, in the table's order. Slots that
 * are used but have no row are then numbered after all of those. NumberTableRows walks the table
 * through TableRowWalk, and NumberRows fills in the rest.
 */
#include "database/row_numbering.h"

#include <algorithm>

#include "database/row_walk.h"
#include "model/records.h"

namespace zuriplan {
namespace {

// A pending edit its hooks refuse leaves the numbers as they are.
void NumberTableRows(dbf::Table& table, std::span<int32_t> numbers) {
  TableRowWalk walk(table);
  if (!walk.Begun()) return;
  std::fill(numbers.begin(), numbers.end(), 0);
  int32_t next = 1;
  walk.VisitRows([&] {
    const dbf::Field id = table.FieldByName("ID");
    if (id.IsNull()) return;
    const int64_t slot = id.AsInteger();
    // Out-of-range IDs get no number and do not advance next. With capacity 10 and IDs 3, 99, 0 in
    // that order, slot 3 gets 1 and slot 0 gets 2.
    if (IsReal(slot, static_cast<int64_t>(numbers.size()))) numbers[slot] = next++;
  });
  walk.Finish();
}

}  // namespace

void NumberRows(dbf::Table& table, std::span<int32_t> numbers,
                const std::function<bool(int slot)>& used) {
  if (table.Active()) NumberTableRows(table, numbers);
  // With numbers 1, 2, 0, 0 and only slot 3 used among the unnumbered, next is 3. Slot 3 gets 3
  // and slot 2 stays 0.
  int32_t next = numbers.empty() ? 1 : *std::max_element(numbers.begin(), numbers.end()) + 1;
  for (std::size_t slot = 0; slot < numbers.size(); ++slot)
    if (numbers[slot] < 1 && used(static_cast<int>(slot))) numbers[slot] = next++;
}

}  // namespace zuriplan
