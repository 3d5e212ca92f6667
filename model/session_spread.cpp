/*
 * Scores how hard an assignment line's sessions are to spread over the week, from the session
 * lengths and connected-block pattern in its AssignmentExtra.
 */
#include "model/session_spread.h"

#include <algorithm>

#include "model/connected_units.h"

namespace zuriplan {
namespace {

constexpr int kLongestAmong = 7;

int EntryCount(const uint8_t (&lengths)[kMaxPatternEntries + 1]) {
  int count = 0;
  while (count < kMaxPatternEntries && lengths[count] != 0) ++count;
  return count;
}

// The "(" and every entry after it through the first ")"; 0 without "(".
int ConnectedBlockSpan(const uint8_t (&connected)[kMaxPatternEntries + 1]) {
  int span = 0;
  for (int i = 0; i < kMaxPatternEntries; ++i) {
    // At "(" span reaches 1 and then 2 on the same entry, so "(" 2 2 ")" ends at 5. A ")" before
    // any "(" breaks with span 0.
    if (connected[i] == kOpenBlockEntry) ++span;
    if (span != 0) ++span;
    if (connected[i] == kCloseBlockEntry) break;
  }
  return span;
}

}  // namespace

float SessionSpreadWeight(const TimetableModel& model, int line) {
  const AssignmentExtra* extra = model.AssignmentExtraAt(line);
  if (extra == nullptr) return 0.0f;
  const int days = std::max(model.Parameters.DaysPerWeek, 1);
  const uint8_t* lengths = extra->SessionLengths;
  float weight = static_cast<float>(EntryCount(extra->SessionLengths)) / static_cast<float>(days);
  weight += 2.0f * static_cast<float>(days) *
            static_cast<float>(*std::max_element(lengths, lengths + kLongestAmong));
  // One odd length anywhere in the pattern multiplies the weight once, however many there are.
  if (std::any_of(lengths, lengths + kMaxPatternEntries, [](uint8_t n) { return n % 2 != 0; }))
    weight *= 10.0f;
  if (const int span = ConnectedBlockSpan(extra->ConnectedLengths); span != 0)
    weight *= 10.0f * static_cast<float>(span);
  return weight;
}

}  // namespace zuriplan
