// A walk over every row of a work table, as the Load routines make it: pending edits finished,
// the current row remembered, the data-aware controls suspended meanwhile, and the remembered
// row current again at the end.
#pragma once

#include <functional>

#include "platform/dbf/table.h"

namespace zuriplan {

class TableRowWalk {
 public:
  // Opens the table when it is closed, finishes a pending edit, remembers the current row and
  // suspends the controls.
  explicit TableRowWalk(dbf::Table& table);
  // False when the table's hooks refused the pending edit (and told the user why): the row
  // stays in edit, the walk visits nothing and Finish does nothing, and what it was for leaves
  // everything as it is.
  [[nodiscard]] bool Begun() const { return begun_; }
  // Resumes the controls when Finish was not reached (an error on the way).
  ~TableRowWalk();
  TableRowWalk(const TableRowWalk&) = delete;
  TableRowWalk& operator=(const TableRowWalk&) = delete;

  // Makes each row the table shows current in turn, in the table's order, and calls visit.
  // The rows are listed first, so that a visit that rewrites a key field of its row (the
  // connection numbers) neither skips nor repeats rows.
  void VisitRows(const std::function<void()>& visit);
  // Back to the remembered row (when it is still shown) and the controls resumed.
  void Finish();

 private:
  dbf::Table& table_;
  dbf::Bookmark remembered_;
  bool begun_ = false;
  bool finished_ = false;
};

}  // namespace zuriplan
