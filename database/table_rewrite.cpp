/*
 * Rewrites a whole work table. ClosedCursors closes the other cursors and the frames' entity
 * tables in its constructor and remembers which cursors were open. RewriteTable then empties and
 * refills the table, and calls Reopen on both the success path and the error path.
 */
#include "database/table_rewrite.h"

#include <vector>

#include "database/solution_frame_tables.h"
#include "platform/dbf/table_operations.h"

namespace zuriplan {
namespace {

// The cursors and frames a rewrite closes, and what it reopens after.
class ClosedCursors {
 public:
  ClosedCursors(std::span<dbf::Table* const> cursors, std::span<SolutionFrameTables* const> frames)
      : frames_(frames) {
    for (dbf::Table* cursor : cursors) {
      // Only cursors that were active are recorded, so Reopen opens no cursor that was closed
      // before the rewrite.
      if (!cursor->Active()) continue;
      cursor->Close();
      wereOpen_.push_back(cursor);
    }
    for (SolutionFrameTables* frame : frames_) frame->CloseEntityTables();
  }

  void Reopen() {
    for (dbf::Table* cursor : wereOpen_) cursor->Open();
    for (SolutionFrameTables* frame : frames_) frame->ReopenEntityTables();
  }

 private:
  std::vector<dbf::Table*> wereOpen_;
  std::span<SolutionFrameTables* const> frames_;
};

}  // namespace

void RewriteTable(TDataMod& dataMod, dbf::Table& table, std::span<dbf::Table* const> otherCursors,
                  std::span<SolutionFrameTables* const> frames,
                  const std::function<void(dbf::Table&)>& appendRows) {
  ClosedCursors closed(otherCursors, frames);
  // Records whether DisableControls has run, so that the error path re-enables the controls only
  // when they were disabled.
  bool suspended = false;
  try {
    table.Close();
    dbf::EmptyTable(dataMod.Session(), table.DatabaseName(), table.TableName());
    table.Open();
    table.DisableControls();
    suspended = true;
    dataMod.BulkWriting = true;
    appendRows(table);
  } catch (...) {
    dataMod.BulkWriting = false;
    if (suspended) table.EnableControls();
    closed.Reopen();
    throw;
  }
  dataMod.BulkWriting = false;
  // The table is put on its first row before the controls resume, so that bound controls show that
  // row.
  table.First();
  table.EnableControls();
  closed.Reopen();
}

}  // namespace zuriplan
