/*
 * Fills the view's entity list from the cursor's rows, keeping the cursor's position and hiding
 * the walk from data-aware controls.
 */
#include "solution/view_entity_list.h"

#include "platform/dbf/table.h"

namespace zuriplan {

void RebuildEntityList(dbf::Table& cursor, ViewEntityList& list) {
  list = ViewEntityList();
  if (!cursor.Active()) return;
  const dbf::Bookmark row = cursor.GetBookmark();
  cursor.DisableControls();
  for (cursor.First(); !cursor.Eof(); cursor.Next()) {
    const int64_t id = cursor.FieldByName("ID").AsInteger();
    // IDs outside the resource capacity are dropped, and the list stops growing once full.
    if (IsReal(id, kResourceCapacity) && list.Count < kResourceCapacity)
      list.Entries[list.Count++] = static_cast<int32_t>(id);
  }
  if (row.IsValid()) cursor.GotoBookmark(row);
  cursor.EnableControls();
}

}  // namespace zuriplan
