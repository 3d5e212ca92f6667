// What the three imports share: the preamble that replaces the data set and the epilogue that
// hands the work tables to the frames, with the report of a table that could not be read.
#pragma once

#include <functional>
#include <string>

namespace zuriplan {

struct ExchangeContext;

struct ImportSteps {
  std::string Confirmation;  // looked up in the language file
  std::string Folder;        // the real folder, named after the confirmation
  bool AsksGeneralParameters = false;
  bool ConnectionsPending = false;
  // Fills the work tables; may throw ImportTableError.
  std::function<void()> FillTables;
};

// The preamble, the filling and the epilogue. A table that cannot be read is reported by
// "SErrTablaImport" and ends the filling; the epilogue runs on what was read.
void RunImport(ExchangeContext& context, const ImportSteps& steps);

}  // namespace zuriplan
