// The held item: the session or cell text that copy, cut and edit pick, which paste places. Holding
// one fills the EditBuffer and shows it in the status line and the session information panel.
#pragma once

#include <string>

#include "solution/editing_context.h"

namespace zuriplan {

// "Día: 3, Hora: 2.5" for a placed start cell, "Sin colocar" otherwise (UTF-8).
std::string DayHourText(const TimetableModel& model, const Messages& texts, int cell);
// "3" for six half-hours, "1" and the half sign (Windows-1252) for three.
std::string DurationText(int halfHours);

// Makes session s the held item. An index below 0 or a free session empties the buffer's texts
// and the shown texts and keeps the working session. Always clears the held cell text copy.
void HoldSession(EditingContext& context, int s);

// Makes a copy of cell-text slot t the held item and clears the working session. A slot outside
// the table only forgets the held position and empties the day and hour text and the shown texts.
void HoldCellText(EditingContext& context, int t);

}  // namespace zuriplan
