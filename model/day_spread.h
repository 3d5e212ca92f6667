// How well a session placed at a cell spreads its subject over the days of the week, judged by
// the same subject of the same group on the neighbouring days.
#pragma once

namespace zuriplan {

class TimetableModel;

// Grade for session at cell: 0 bad, 1 tolerable, 2 good. level 0 asks nothing; level 1 refuses
// the subject on three days in a row counting the cell's day, level 2 on either neighbouring day.
// advancedMode (the generation's advanced mode) grades levels 1 and 2 alike: 0 for three days in
// a row, 1 for one neighbouring day, 2 for none. A session with neither group, teacher nor room
// grades 1.
int DaySpreadGrade(const TimetableModel& model, int session, int cell, int level,
                   bool advancedMode);

}  // namespace zuriplan
