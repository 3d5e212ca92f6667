// Sorting a report table by a click on a column title, and the title drawn red for the order
// last chosen. One sort key serves the whole program: every frame and report reads it.
#pragma once

#include <string>
#include <string_view>

#include "database/data_module.h"
#include "solution/report_rows.h"

namespace zuriplan {

// The component name of the report table last sorted followed by its sort field
// ("TablaSinColocarASIG"); empty until a title is clicked.
struct ReportSortKey {
  std::string Text;
};

// The data module's component name of the list's table ("TablaSinColocar").
std::string_view ReportTableName(ReportList list);

// Whether a click on the field's title sorts the list: the free-hours report offers no order by
// Saturday, Sunday or the hours from 9 on.
bool ReportFieldSortable(ReportList list, std::string_view field);

// Orders the list's table by the index named after the field and records the key; false, with
// order and key as they were, when the field offers no order.
bool SortReportTable(TDataMod& dataMod, ReportList list, std::string_view field,
                     ReportSortKey& key);

// Whether the field's title of the list is the one sorted last (letter case aside).
bool IsSortedTitle(const ReportSortKey& key, ReportList list, std::string_view field);

}  // namespace zuriplan
