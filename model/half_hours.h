// Hours and session texts as half-hour counts. Texts are Windows-1252 bytes ("½" is 0xBD); a
// zero byte ends them, so record fields can be passed whole.
#pragma once

#include <string_view>

namespace zuriplan {

// Half-hours of an hours text such as "NHORAS": of its first 3 characters, trimmed, the leading
// digits are hours and a final "½" adds one ("12" gives 24, "2½" 5, "½" 1, "1½2" 2, "" 0).
int ParseHalfHours(std::string_view text);

// The n-th entry (from 0) of a session text: a digit is that many hours, a digit followed by
// "½" half an hour more, both in half-hours; "(", ")" and "." are returned as those characters.
// 0 past the end, and at any other character, which ends the entries.
int NthSessionLength(std::string_view text, int n);

}  // namespace zuriplan
