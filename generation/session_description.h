// The fixed-column description of a session that the generation banners, the pause message and
// the incidents show: subject, group, teacher, room, length, kind and connection number.
#pragma once

#include <array>
#include <string_view>

namespace zuriplan {

class TimetableModel;

// Windows-1252 text of at most kSessionDescriptionLength characters, held without allocating so
// that the conflict search can keep one.
inline constexpr int kSessionDescriptionLength = 31;
struct SessionDescription {
  std::array<char, kSessionDescriptionLength + 1> Text{};
  std::string_view View() const { return Text.data(); }
};

// Blank-padded columns: 0 subject, 5 group, 10 teacher, 15 room (each its abbreviation, the one
// set by hand first, then the declared one, then the chosen one), 20 the length in units ("%1.1f"),
// 25 the kind letter, 28 the flexible or else the plain connection number; an item that is not
// there leaves its columns blank. Empty for a session of no assignment line or not in use.
SessionDescription DescribeSession(const TimetableModel& model, int session);

}  // namespace zuriplan
