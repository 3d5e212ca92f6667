// The column titles of the solution frames' report tables, taken from the language file, and
// which of their columns the week and the options leave out. The titles are the display titles
// of the data module's tables, so the report grids and the list prints read the same ones.
#pragma once

#include <string>

#include "database/data_module.h"
#include "model/messages.h"
#include "model/timetable_model.h"

namespace zuriplan {

// Sets the titles of the ten report tables, hides CONFLEX and NIVELCON of the session lists
// while flexible connections are off (shows them when on) and the free-hours columns of days
// and hours beyond the week; the tables report one change at the end.
void ApplyReportLabels(TDataMod& dataMod, const Messages& texts, const GeneralParameters& week);

// The caption of the search dialog of a single view's navigator (UTF-8).
std::string SearchDialogCaption(const Messages& texts, ResourceKind kind);

}  // namespace zuriplan
