// The session records of legacy solution files, one layout per format letter from "4" to "G".
#pragma once

#include <cstddef>
#include <string_view>

#include "model/timetable_model.h"

namespace zuriplan {

// Bytes of one session record of the letter; 0 for a letter without a solution layout.
std::size_t LegacySessionRecordBytes(char letter);

// The session a legacy record of the letter holds. Its resources are given by abbreviation
// (trailing blanks trimmed; converted from code page 850 below "B") and looked up: the line by
// subject, group and teacher (and from "B" on by connection number first), the subject name, and
// the declared, chosen and hand-set group, teacher and room; the chosen teacher and room are
// also the saved ones. Letters "4" to "8" count in hours: the start hour (255 unplaced) and the
// length are doubled into cells. Below "B" the connection number is the line's; with "D" a
// flexible mark "F" makes it the flexible connection number. Only the fixed and marked flags are
// kept. References are not repaired here.
Session ConvertLegacySession(std::string_view record, char letter, const TimetableModel& model);

}  // namespace zuriplan
