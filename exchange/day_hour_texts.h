// The day names and hour texts exchanged with the administration program's "DIASHORAST"
// table: read into the settings by the newer import, written back by the newer export.
#pragma once

#include "platform/dbf/table.h"

namespace zuriplan {

struct GeneralParameters;
struct Settings;

// Every row of the cursor, in file order: a "DIA" of 1 to 7 with a "TEXTODIA" names that day;
// a "HORA" h from 1 sets, for the hour-table row (h - 1) x step below the day's half-hours,
// the printed text ("TEXTOHOR", when the table has it), the start time and the minutes, each
// when not empty. Texts are cut to the settings' fields. A row whose "DIA" is not empty and no
// whole number of 0 or more is passed over whole. The last row wins.
void ReadDayHourTexts(dbf::Table& table, const GeneralParameters& parameters, Settings& settings);

// For every day and every hour-table row of the week the rows whose "DIA" and "HORA" texts
// are the day's and the hour's numbers are updated (day name, printed text when the table has
// the field, start and end times with a "0" in front of a short one, minutes); without such a
// row one is appended (with "DIHO", the times as they stand and no printed text).
void WriteDayHourTexts(dbf::Table& table, const GeneralParameters& parameters,
                       const Settings& settings);

}  // namespace zuriplan
