// The rebuild of the work tables, run at start-up, for a new data set, before a data file is
// opened and at the start of each import.
#pragma once

#include "model/messages.h"

namespace zuriplan {

class Host;
class TDataMod;

// Closes every table component of the data module, then deletes and recreates empty, from the
// catalogue, every work table of the program folder (the scratch twins included) and nothing
// else there. Then creates the import folder, copies into it the subject-name, teacher, group
// and room tables it lacks, and makes sure its "Asig" has the import layout: one without the
// field TIPOCON, or one that cannot be read, is kept under its name plus ".bak" (numbered, never
// overwriting a backup) and created anew.
//
// A failure stops the rebuild where it happened, shows why through the host in the language
// file's words and gives false; the caller must then stop too and open nothing over the tables.
[[nodiscard]] bool RecreateWorkTables(TDataMod& dataMod, Host& host, const Messages& texts);

}  // namespace zuriplan
