// The clipboard of the data-entry frame's line commands: the dBase table "Deposito.dbf" beside
// the work tables, shaped like the table its rows were last taken from. Each cut, copy or
// suppress rebuilds it empty, so it holds the rows of the last one only.
#pragma once

#include "platform/dbf/session.h"
#include "platform/dbf/table.h"

namespace zuriplan {

inline constexpr const char* kClipboardTableName = "Deposito.dbf";

class ClipboardTable {
 public:
  // The session must outlive the clipboard.
  explicit ClipboardTable(dbf::Session& session) : rows_(session), session_(session) {}

  // Rebuilds the file empty, in source's database, with source's fields in order (name, type,
  // width) and no index, and opens it.
  void Rebuild(dbf::Table& source);
  // Rows of another shape are never put into a table: true when the field count differs, or at
  // some position the type or the width. A closed clipboard differs from every table.
  bool Differs(const dbf::Table& table) const;
  // Appends a copy of source's current row.
  void AppendRowOf(dbf::Table& source);

  dbf::Table& Rows() { return rows_; }

 private:
  dbf::Table rows_;
  dbf::Session& session_;
};

// Copies the fields of from's current row into to's row being edited or inserted, position by
// position; the tables have the same shape.
void CopyFieldsByPosition(dbf::Table& from, dbf::Table& to);

}  // namespace zuriplan
