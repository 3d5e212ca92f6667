// Data files of format letters below "B" hold their texts in code page 850; the model holds
// Windows-1252.
#pragma once

#include "model/timetable_model.h"

namespace zuriplan {

// Converts in place, each byte once, the texts of the used records: every subject name's name
// and abbreviation; every group's, teacher's and room's abbreviation, name (for groups the whole
// area of shift, level, course and letter) and restriction code; every line's four
// abbreviations, hours, session texts and restriction code; every teacher-assignment row's
// subject, level, course and teacher abbreviations; the data comment.
void ConvertLegacyTexts(TimetableModel& model);

}  // namespace zuriplan
