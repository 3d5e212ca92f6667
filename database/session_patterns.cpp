/*
 * Reads a session text into the entries NthSessionLength gives and answers questions about them:
 * their half-hours, whether a connected text's sessions pair off with a line's own, and whether a
 * half sign lacks its number. ReadPattern builds the PatternReading that SessionHalfHours and
 * ConnectedSessionsFit take. ReadPattern and HasHalfWithoutNumber both see the text only up to its
 * first NUL.
 */
#include "database/session_patterns.h"

#include "model/connected_units.h"
#include "model/half_hours.h"

namespace zuriplan {
namespace {

bool IsSession(int entry) { return IsSessionEntry(static_cast<uint8_t>(entry)); }

// Characters an entry takes: a session of an odd number of half-hours is a digit and "½".
int EntryWidth(int entry) { return IsSession(entry) && entry % 2 != 0 ? 2 : 1; }

}  // namespace

PatternReading ReadPattern(std::string_view text) {
  // The text ends at the first NUL; with none, find gives npos and substr keeps the whole view.
  text = text.substr(0, text.find('\0'));
  PatternReading reading;
  std::size_t read = 0;
  // At most 28 entries are read even when more text follows; the characters left over make Whole
  // false.
  while (reading.Count < kPatternTextSize) {
    const int entry = NthSessionLength(text, reading.Count);
    if (entry == 0) break;
    reading.Entries[reading.Count++] = entry;
    reading.HasMarks = reading.HasMarks || !IsSession(entry);
    // Counts the characters this entry used, so that Whole can compare them with the text: entry 7
    // is odd and takes 2, entry 6 takes 1.
    read += EntryWidth(entry);
  }
  reading.Whole = read == text.size();
  return reading;
}

int SessionHalfHours(const PatternReading& reading) {
  int sum = 0;
  for (int i = 0; i < reading.OrganisedCount(); ++i)
    if (IsSession(reading.Entries[i])) sum += reading.Entries[i];
  return sum;
}

bool ConnectedSessionsFit(const PatternReading& connected, const PatternReading& sessions) {
  // A connected text with characters no entry covers, or with more entries than the organiser
  // takes, fails before any pairing.
  if (!connected.Whole || connected.Count > kMaxPatternEntries) return false;
  std::array<bool, kPatternTextSize> taken{};
  for (int i = 0; i < connected.Count; ++i) {
    const int entry = connected.Entries[i];
    if (!IsSession(entry)) continue;
    int partner = 0;
    // Takes the first untaken session of equal length. With connected 2,2 and sessions 2,4, the
    // second 2 finds no partner and the result is false.
    while (partner < sessions.OrganisedCount() &&
           (taken[partner] || sessions.Entries[partner] != entry))
      ++partner;
    if (partner == sessions.OrganisedCount()) return false;
    taken[partner] = true;
  }
  return true;
}

bool HasHalfWithoutNumber(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == kHalfSign && (i == 0 || text[i - 1] == kHalfSign)) return true;
  return false;
}

}  // namespace zuriplan
