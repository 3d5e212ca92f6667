// How the row hooks and change handlers read a connection number from a text (a filter box, a
// row of "conex.dbf") and which field of a line holds the number of that connection.
#pragma once

#include <optional>
#include <string_view>

#include "model/timetable_model.h"

namespace zuriplan {

// The connection number a text holds: a whole number from 1 to 999, blanks around it allowed;
// nothing for any other text.
std::optional<int> ConnectionNumberIn(std::string_view text);

// "NCONFLEX" when connection number is flexible, else "NCON". number must be 1..999.
const char* ConnectionFieldOf(const TimetableModel& model, int number);

}  // namespace zuriplan
