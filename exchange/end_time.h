// The end time the export writes beside each hour's start time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zuriplan {

// The start time ("hh:mm", seconds allowed) plus the minutes, as hours, ":" and two-digit
// minutes ("9:05"), counted from 0 again past midnight. Nothing when the start does not read as
// a time of day, is midnight, or the minutes do not read as a number.
std::optional<std::string> EndTime(std::string_view start, std::string_view minutes);

// A time text as updated rows keep it: one "0" in front when it is shorter than 5 characters.
std::string PaddedTime(std::string_view time);

}  // namespace zuriplan
