// What the preference summary report prints of the data-entry frame: the cells of its summary
// grid and the widths of the grid's columns.
#pragma once

#include <optional>

#include "printing/preference_summary_report.h"

class QWidget;

namespace zuriplan {

// Nothing when dataFrame is no data-entry frame.
std::optional<PreferenceSummaryCells> PrefSummaryReportCells(QWidget* dataFrame);

}  // namespace zuriplan
