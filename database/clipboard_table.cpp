/*
 * Keeps the clipboard table of the line commands in the shape of the table its rows came from.
 * Rebuild recreates it empty with the source's field definitions. Differs compares shapes field by
 * field before rows are pasted. AppendRowOf and CopyFieldsByPosition move rows one at a time,
 * pairing fields by position rather than by name.
 */
#include "database/clipboard_table.h"

#include "platform/dbf/table_operations.h"

namespace zuriplan {

void ClipboardTable::Rebuild(dbf::Table& source) {
  // Closed before the database and file name change and the file is recreated; the Open at the end
  // then picks up the new, empty file.
  rows_.Close();
  rows_.SetDatabaseName(source.DatabaseName());
  rows_.SetTableName(kClipboardTableName);
  dbf::CreateTable(session_, source.DatabaseName(), kClipboardTableName, source.FieldDefs());
  rows_.Open();
}

bool ClipboardTable::Differs(const dbf::Table& table) const {
  const std::vector<dbf::FieldDef>& mine = rows_.FieldDefs();
  const std::vector<dbf::FieldDef>& theirs = table.FieldDefs();
  if (!rows_.Active() || mine.size() != theirs.size()) return true;
  for (std::size_t i = 0; i < mine.size(); ++i)
    if (mine[i].Type != theirs[i].Type || mine[i].Width != theirs[i].Width) return true;
  return false;
}

void ClipboardTable::AppendRowOf(dbf::Table& source) {
  dbf::RequireAccepted(rows_.Append(), rows_);
  CopyFieldsByPosition(source, rows_);
  dbf::RequireAccepted(rows_.Post(), rows_);
}

void CopyFieldsByPosition(dbf::Table& from, dbf::Table& to) {
  const int fields = static_cast<int>(from.FieldDefs().size());
  // Fields are paired by position only, so to must have at least as many fields as from.
  for (int i = 0; i < fields; ++i) to.FieldAt(i).SetValue(from.FieldAt(i).GetValue());
}

}  // namespace zuriplan
