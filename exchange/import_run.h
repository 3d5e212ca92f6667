// What the three imports share: the preamble that replaces the data set and the epilogue that
// hands the work tables to the frames, with the report of a table that could not be read.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zuriplan {

struct ExchangeContext;

// A partner's table of the import's folder and the work table its rows go to.
struct ImportSource {
  std::string File;
  std::string WorkTable;
};

struct ImportSteps {
  std::string Confirmation;  // looked up in the language file
  std::string Folder;        // the real folder, named after the confirmation
  bool AsksGeneralParameters = false;
  bool ConnectionsPending = false;
  // Fills the work tables; may throw ImportTableError.
  std::function<void()> FillTables;
  // What FillTables reads, for the report of tables that came in empty.
  std::vector<ImportSource> Sources;
};

// The preamble, the filling and the epilogue, as the shell's replacement of the data set, which
// puts the previous one back when the work tables refuse the new one. A table that cannot be
// read is reported by "SErrTablaImport" and ends the filling; the epilogue runs on what was read.
// After a filling that ended well, every source that had rows when the import began (before the
// rebuild of the preamble, which may set a table of an older layout aside) and whose work table
// came in empty is named by "STablasVacias".
void RunImport(ExchangeContext& context, const ImportSteps& steps);

}  // namespace zuriplan
