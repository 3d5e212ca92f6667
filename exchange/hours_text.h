// The hours and session texts the imports write into the assignment table, from the values a
// partner's table holds.
#pragma once

#include <string>

#include "platform/dbf/value.h"

namespace zuriplan {

// The "NHORAS" text of a partner's hours value, a number or a text: whole hours and a final
// "½" for a half ("2½"); ".5" or ",5" in a text mean a half as well, and other fractions drop
// to the half below. Empty stays empty; a text that is no hours is kept as it came, cut to the
// field's 3 characters, so that the data checks name its line. Windows-1252 bytes.
std::string HoursFieldText(const dbf::Value& hours);

// The session split of whole hours over a week of days: that many "1" when they are no more
// than the days, otherwise one "2" for each two hours, at most 14, and a "1" for an odd count.
std::string SessionSplit(int hours, int daysPerWeek);

// The whole hours an hours value stands for (its fraction dropped), 0 for none.
int WholeHours(const dbf::Value& hours);

}  // namespace zuriplan
