#include "database/edited_row.h"

#include "database/row_ids.h"

namespace zuriplan {

void EditedRow::Loaded(const dbf::Table& table, int slot) {
  if (slot_ != slot) inserted_ = false;
  slot_ = slot;
  inserted_ = inserted_ || table.State() == dbf::TableState::Insert;
}

EndedEdit EditedRow::End(TDataMod& dataMod, dbf::Table& table, std::optional<int> currentSlot,
                         int capacity) {
  if (!slot_ || table.State() != dbf::TableState::Browse) return {};
  const int slot = *slot_;
  const bool inserted = inserted_;
  slot_.reset();
  inserted_ = false;
  if (currentSlot == slot) return {EditEnd::RowStands, slot};
  // A new row posted where the view does not show it is named by its row in the file.
  if (inserted && !SlotsNamedByRows(dataMod, table, capacity)[static_cast<std::size_t>(slot)])
    return {EditEnd::NewRowDropped, slot};
  return {};
}

}  // namespace zuriplan
