// The report lists of the solution frames written into the data module's work tables, which the
// report grids and the list prints read.
#pragma once

#include <string>

#include "database/data_module.h"
#include "solution/report_rows.h"

namespace zuriplan {

// The data module's table of the list.
dbf::Table& ReportTable(TDataMod& dataMod, ReportList list);

// What the fills need besides the model: the day names, the "yes" and "no" of the teacher
// figures (from the language file) and the generation's advanced mode.
struct ReportFillContext {
  const TimetableModel& Model;
  const Settings& Options;
  std::string Yes = "Si";
  std::string No = "No";
  bool AdvancedMode = false;
};

// Empties the list's table and fills it from the model, ordered by "NUM".
void FillReportTable(TDataMod& dataMod, ReportList list, const ReportFillContext& context);

}  // namespace zuriplan
