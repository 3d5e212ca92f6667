// The steps that every read of a data file or of a solution file takes alike, whatever its
// format: the options the data show, the settling of the sessions read, the cell texts kept by
// their owners' abbreviations, and the work tables filled from what was read.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/data_file_context.h"

namespace zuriplan {

// Switches on the options the data use: undetermined teachers, open room lists and flexible
// connections when a line has one, half hours when NeedsHalfHours reports anything, preference
// macros when a resource has a restriction code. Options are never switched off here.
void SetOptionsShownByData(TimetableModel& model);

// Sessions 0..LastSession as read: every reference and number repaired, the rings closed, every
// UseCounts entry zeroed and counted anew from the sessions, half hours switched on by a session
// of one cell, and the placed sessions entered into the occupancy grids of the group, teacher and
// room they use. The progress meter follows the sessions.
void SettleReadSessions(TimetableModel& model, Host& host);

// A cell text of the older layouts, whose owners are given by abbreviation: owners holds the
// teacher's, the group's and the room's abbreviation (5 bytes each) and then the five lines of 26
// bytes. The abbreviations are looked up among the resources (kOpen for a pattern that matches,
// kNone for none).
inline constexpr std::size_t kCellTextOwnersAndLinesBytes = 3 * 5 + kCellTextLines * 26;
CellText CellTextByAbbrevs(int16_t cell, std::string_view ownersAndLines,
                           const TimetableModel& model);

// TablaDepart: the departments of the used teachers, an empty one too.
void AddTeacherDepartments(const TimetableModel& model, DataFileServices& services);

// TablaTextosCelda: the non-empty lines of the placed cell texts.
void AddCellTextPhrases(const TimetableModel& model, DataFileServices& services);

}  // namespace zuriplan
