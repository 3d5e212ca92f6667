#include "database/row_walk.h"

#include <vector>

namespace zuriplan {

TableRowWalk::TableRowWalk(dbf::Table& table) : table_(table) {
  if (!table_.Active()) table_.Open();
  begun_ = table_.CheckBrowseMode();
  if (!begun_) return;
  remembered_ = table_.GetBookmark();
  table_.DisableControls();
}

TableRowWalk::~TableRowWalk() {
  if (finished_ || !begun_) return;
  try {
    table_.EnableControls();
  } catch (...) {
    // Already leaving on an error; that one is the one to report.
  }
}

void TableRowWalk::VisitRows(const std::function<void()>& visit) {
  if (!begun_) return;
  std::vector<dbf::Bookmark> rows;
  for (bool more = table_.First(); more && !table_.Eof(); more = table_.Next())
    rows.push_back(table_.GetBookmark());
  for (const dbf::Bookmark& row : rows) {
    if (table_.GotoBookmark(row)) visit();
  }
}

void TableRowWalk::Finish() {
  finished_ = true;
  if (!begun_) return;
  // Going there posts a row that the last visit left in edit, whether or not it is found.
  table_.GotoBookmark(remembered_);
  table_.EnableControls();
}

}  // namespace zuriplan
