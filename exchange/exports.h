// The two exports of the current timetable for the administration program: the older format
// into the export folder (copies of the work tables with their production indexes, and the
// timetable table), the newer one into the exchange folder (missing subject names, groups,
// teachers and rooms appended to the partner's own tables, the timetable table, and the day and
// hour texts). Neither changes the model, the solution or the modified flags. A file that
// cannot be written is reported by "SErrArchivoExport", without the closing notice, and leaves
// the previous files as they were.
#pragma once

namespace zuriplan {

struct ExchangeContext;

void ExportOlder(ExchangeContext& context);  // "ExportarClick"
void ExportNewer(ExchangeContext& context);  // "Exportar2Click"

}  // namespace zuriplan
