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
  // suspends the controls. A walk would see no row past a pending edit its hooks refuse, and a
  // load would then empty its records: such an edit is settled before a walk begins, and one
  // left is thrown as the program's fault.

  explicit TableRowWalk(dbf::Table& table);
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
  bool finished_ = false;
};

}  // namespace zuriplan
