/*
 * Decodes one four-byte code entry: the day byte and kind are checked, and the from and to bytes,
 * read as offsets from '0', are held within the day or the band limit.
 */
#include "model/restriction_entry.h"

#include <algorithm>

#include "model/availability_grid.h"

namespace zuriplan {
namespace {

constexpr int kMaxBandCount = 7;

// The byte is read as unsigned, so one above 127 gives a large offset that the clamps cap rather
// than a negative one.
int Offset(char c) { return static_cast<unsigned char>(c) - '0'; }

bool IsEntryKind(char c) {
  return IsGridCode(c) || c == kBandsKind || c == kExclusionFirstKind || c == kExclusionSecondKind;
}

}  // namespace

bool RestrictionRule::IsPlain() const {
  return Known && DayKind != RuleDay::Counting && IsGridCode(Kind);
}

bool RestrictionRule::IsCounting() const {
  return Known && DayKind == RuleDay::Counting && IsGridCode(Kind);
}

RestrictionRule DecodeRestrictionEntry(ConstRestrictionCode code, int index, int cellsPerDay) {
  RestrictionRule rule;
  if (index < 0 || index >= kRestrictionEntries) return rule;
  const char* entry = code.data() + index * kRestrictionEntrySize;
  const char day = entry[0];
  if (day == '@') {
    rule.DayKind = RuleDay::Every;
  } else if (day >= 'A' && day <= 'G') {
    rule.DayKind = RuleDay::Weekday;
    rule.Day = day - 'A';
  } else if (day >= '1' && day <= '9') {
    rule.DayKind = RuleDay::Counting;
    rule.Day = day - '0';
  } else {
    // Any other day byte, such as the zero of an unused entry, leaves Known false.
    return rule;
  }
  rule.Kind = entry[1];
  if (!IsEntryKind(rule.Kind)) return rule;

  rule.Known = true;
  if (rule.Kind == kBandsKind) {
    rule.From = std::clamp(Offset(entry[2]), 1, kMaxBandCount);
  } else {
    rule.From = std::clamp(Offset(entry[2]), 0, cellsPerDay);
    // With enough cells per day, a reversed range from '6' to '3' decodes as From 6, To 6, which
    // is empty.
    rule.To = std::clamp(Offset(entry[3]), rule.From, cellsPerDay);
  }
  return rule;
}

}  // namespace zuriplan
