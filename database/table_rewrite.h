// The rewrite of a whole work table from the model, shared by every Store routine.
#pragma once

#include <functional>
#include <span>

#include "database/data_module.h"
#include "platform/dbf/table.h"

namespace zuriplan {

class SolutionFrameTables;

// Closes table, the other cursors on its file and the entity tables of the given solution
// frames; empties the table and opens it again; with its controls suspended and the data
// module's BulkWriting set (so that no row hook or change handler runs per row), lets
// appendRows fill it; then clears BulkWriting, goes to the first row, resumes the controls and
// reopens the cursors that were open and the frames' tables. On an error the flag and the
// controls are restored and the cursors reopened before the error goes on.
void RewriteTable(TDataMod& dataMod, dbf::Table& table, std::span<dbf::Table* const> otherCursors,
                  std::span<SolutionFrameTables* const> frames,
                  const std::function<void(dbf::Table&)>& appendRows);

}  // namespace zuriplan
