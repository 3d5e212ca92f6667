// The compiled form of a preference text: a RestrictionCode of ten entries of four bytes (day,
// kind, from, to), unused entries zero, as resources and assignment lines store it. Codes come
// from data files byte for byte, so every reader decodes an entry here, where it is checked and
// held inside the day.
#pragma once

#include <span>

namespace zuriplan {

inline constexpr int kRestrictionEntries = 10;
inline constexpr int kRestrictionEntrySize = 4;
inline constexpr int kRestrictionCodeSize = 41;  // ten entries and a terminator

using RestrictionCodeCells = std::span<char, kRestrictionCodeSize>;
using ConstRestrictionCode = std::span<const char, kRestrictionCodeSize>;

// Entry kinds besides the grid codes.
inline constexpr char kBandsKind = 'B';
inline constexpr char kExclusionFirstKind = 'I';
inline constexpr char kExclusionSecondKind = 'i';

// How the day byte reads: "@" every day, "A".."G" Monday..Sunday, "1".."9" a counting rule.
enum class RuleDay { Every, Weekday, Counting };

struct RestrictionRule {
  bool Known = false;  // false for an unused entry, or a day byte or kind that is none of these
  RuleDay DayKind = RuleDay::Every;
  int Day = 0;    // weekday 0..6, or the days a counting rule needs (1..9)
  char Kind = 0;  // a grid code, kBandsKind, kExclusionFirstKind or kExclusionSecondKind
  // Half-hours within the day, held to 0..cells per day and From <= To. A bands rule keeps its
  // band count in From, held to 1..7.
  int From = 0;
  int To = 0;

  // A grid code on a day or every day.
  bool IsPlain() const;
  // A grid code whose range must stay free on Day days.
  bool IsCounting() const;
  bool IsBands() const { return OnDays(kBandsKind); }
  bool OpensExclusion() const { return OnDays(kExclusionFirstKind); }
  bool ClosesExclusion() const { return OnDays(kExclusionSecondKind); }
  // Whether the rule speaks of this weekday.
  bool AppliesTo(int day) const { return DayKind == RuleDay::Every || Day == day; }

 private:
  // Bands and exclusion rules speak of days; a count digit means nothing to them.
  bool OnDays(char kind) const { return Known && DayKind != RuleDay::Counting && Kind == kind; }
};

// Entry index (0..9) of code, decoded for a day of cellsPerDay (0 or more) half-hours.
RestrictionRule DecodeRestrictionEntry(ConstRestrictionCode code, int index, int cellsPerDay);

}  // namespace zuriplan
