#include "platform/dbf/frozen_table.h"

#include "platform/dbf/dbf_error.h"

namespace zuriplan {

FrozenTable::FrozenTable(dbf::Table& table, bool keepRow) : table_(table) {
  if (keepRow && table_.Active()) row_ = table_.GetBookmark();
  table_.DisableControls();
}

FrozenTable::~FrozenTable() {
  try {
    if (row_ && row_->IsValid() && table_.Active()) table_.GotoBookmark(*row_);
  } catch (const dbf::DbfError&) {
    // A row that cannot be read back leaves the table where the report left it.
  }
  table_.EnableControls();
}

}  // namespace zuriplan
