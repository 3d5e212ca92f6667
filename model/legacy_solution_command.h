// The legacy-solution command ("MAbrirSolClick") between the closing of the solution frames and
// the opening of one: the choice of the file and its checks.
#pragma once

#include "model/data_file_context.h"

namespace zuriplan {

// Asks for a legacy solution file of the current data file in LastDataFolder (filter "SArchiSoluc"
// on the data file's name with ".R??"). Cancelling reads nothing. A file whose name is not the
// data file's ("SIgualNombre") or whose extension does not begin with "R" ("SPriLetraR"), both
// ignoring case, is refused with its message; any other is read by ReadLegacySolutionFile under
// the path as chosen. Returns 1 when a solution was read; the caller then opens a solution frame.
[[nodiscard]] int OpenLegacySolution(DataFileContext& context);

}  // namespace zuriplan
