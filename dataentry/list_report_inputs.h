// What the list reports print of the data-entry frame: the cells and column widths of the
// preference summary grid, and the kinds, lists and cells of the cross table.
#pragma once

#include <optional>

#include "printing/cross_table_report.h"
#include "printing/preference_summary_report.h"

class QWidget;

namespace zuriplan {

// Nothing when dataFrame is no data-entry frame.
std::optional<PreferenceSummaryCells> PrefSummaryReportCells(QWidget* dataFrame);

// A copy of the cross table as it stands; nothing when dataFrame is no data-entry frame.
std::optional<CrossTableInput> CrossTableReportInput(QWidget* dataFrame);

}  // namespace zuriplan
