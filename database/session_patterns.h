// Session texts ("SESI", "SESICON") as the assignment-line checks read them: the entries that
// NthSessionLength gives (half-hour lengths, or "(", ")" and "."), of which the organiser takes
// the first 14.
#pragma once

#include <array>
#include <string_view>

#include "model/records.h"

namespace zuriplan {

inline constexpr int kPatternTextSize = 28;

struct PatternReading {
  std::array<int, kPatternTextSize> Entries{};
  int Count = 0;          // entries up to the first that reads 0
  bool Whole = false;     // the entries cover every character of the text
  bool HasMarks = false;  // some entry is "(", ")" or "."

  // The entries the organiser takes.
  int OrganisedCount() const { return Count < kMaxPatternEntries ? Count : kMaxPatternEntries; }
};

PatternReading ReadPattern(std::string_view text);

// Half-hours of the sessions the organiser takes; "(", ")" and "." add nothing.
int SessionHalfHours(const PatternReading& reading);

// Whether every session the organiser takes of the connected text is a distinct session of the
// line's own text of the same length (grouping marks and placeholders need no partner), and the
// connected text holds nothing else.
bool ConnectedSessionsFit(const PatternReading& connected, const PatternReading& sessions);

// Whether a half sign stands first or right after another: it has no number to add a half to.
bool HasHalfWithoutNumber(std::string_view text);

}  // namespace zuriplan
