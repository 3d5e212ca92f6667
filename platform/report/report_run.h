// Runs a report: walks its rows, fires its events and lays its bands out into pages.
#pragma once

#include "platform/report/page_model.h"

namespace zuriplan {

class Report;

// Every run is complete: the report's BeforePrint first, then every row from the start. A report
// that prints nothing (BeforePrint said no, or no row with PrintIfEmpty off) gives no pages.
// Throws ReportError for a field a table lacks.
PageModel RunReport(Report& report);

}  // namespace zuriplan
