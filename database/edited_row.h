// The row of a data-entry table whose edit reached its model slot, followed from the first change
// loaded to the end of the edit, so that the slot ends as the row does: a row posted or restored
// by a cancel is loaded again as it stands, and the slot of a new row that was dropped is freed.
#pragma once

#include <optional>

#include "database/data_module.h"
#include "platform/dbf/table.h"

namespace zuriplan {

enum class EditEnd {
  None,           // no edit reached the model, or it goes on
  RowStands,      // the table stands on the edited row, posted or restored
  NewRowDropped,  // a new row was cancelled: no row of the file names its slot
};

struct EndedEdit {
  EditEnd End = EditEnd::None;
  int Slot = -1;
};

class EditedRow {
 public:
  // A change of the table's row, in edit or inserted, reached the model in slot.
  void Loaded(const dbf::Table& table, int slot);
  // What became of the edit once the table is back in browse, on the row of currentSlot
  // (none without a row or a slot). The edit is then forgotten: a row posted and gone out of the
  // view, or another row's edit, leaves its slot as the last change loaded it.
  EndedEdit End(TDataMod& dataMod, dbf::Table& table, std::optional<int> currentSlot, int capacity);

 private:
  std::optional<int> slot_;
  bool inserted_ = false;
};

}  // namespace zuriplan
