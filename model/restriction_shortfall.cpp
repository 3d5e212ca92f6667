/*
 * Measures how an occupancy grid breaks the counting, exclusion and bands rules of a restriction
 * code. An Occupancy view wraps the grid with the week's shape and bands and can count one pending
 * cell as occupied. RestrictionShortfallAt stops at the first rule that fails for a candidate
 * cell. RestrictionShortfall sums every rule's balance over the whole week with no pending cell.
 */
#include "model/restriction_shortfall.h"

#include <algorithm>

#include "model/availability_grid.h"

namespace zuriplan {
namespace {

constexpr int kNoCell = -1;
constexpr int kNoDay = -1;

// The occupancy of one resource seen through the week's shape and bands, with the cell about to
// be taken counted as occupied.
class Occupancy {
 public:
  Occupancy(const TimetableModel& model, ConstOccupancyCells cells, int taken)
      : cells_(cells), shape_(ShapeOf(model)), bands_(model.Bands) {
    // A cell outside the cells in use becomes kNoCell, so TakenDay gives kNoDay and the day-bound
    // rules are skipped.
    taken_ = taken >= 0 && taken < shape_.CellsInUse() ? taken : kNoCell;
    // Holding the count below kDayBandBounds keeps BandBound(band + 1) inside Bounds.
    bandCount_ = std::clamp(bands_.Count, 0, kDayBandBounds - 1);
  }

  const WeekShape& Shape() const { return shape_; }
  int TakenDay() const { return taken_ == kNoCell ? kNoDay : taken_ / shape_.CellsPerDay; }
  int BandCount() const { return bandCount_; }

  // Whether a class is in the half-hours from..to of day. A day beyond the week has none: its
  // cells may still hold what they held before the week was shortened.
  bool Used(int day, int from, int to) const {
    if (day < 0 || day >= shape_.Days) return false;
    const int first = shape_.FirstCell(day);
    // The pending cell counts only inside this day's range: with FirstCell 20 and range 4..8, a
    // taken cell of 25 makes the range used.
    if (taken_ >= first + from && taken_ < first + to) return true;
    return std::any_of(cells_.begin() + first + from, cells_.begin() + first + to,
                       [](int32_t cell) { return cell >= 0; });
  }

  int FreeDays(const RestrictionRule& rule) const {
    int free = 0;
    for (int day = 0; day < shape_.Days; ++day)
      if (!Used(day, rule.From, rule.To)) ++free;
    return free;
  }

  int FreeBands(int day) const {
    int free = 0;
    for (int band = 0; band < bandCount_; ++band) {
      const int from = BandBound(band);
      // A band whose next bound is lower becomes an empty range, which Used reports as free.
      if (!Used(day, from, std::max(from, BandBound(band + 1)))) ++free;
    }
    return free;
  }

  // The band count a rule asks for, lowered when it exceeds the bands of the day.
  int WantedBands(const RestrictionRule& rule) const {
    // With 3 bands, a rule asking for 5 wants 2. With 0 bands, any rule wants -1, which no free
    // count is below.
    return rule.From > bandCount_ ? bandCount_ - 1 : rule.From;
  }

 private:
  int BandBound(int index) const { return std::clamp(bands_.Bounds[index], 0, shape_.CellsPerDay); }

  ConstOccupancyCells cells_;
  WeekShape shape_;
  const DayBands& bands_;
  int taken_;
  int bandCount_;
};

// The "i" entry that closes the exclusion pair opened at entry index, if there is one.
bool ClosingEntry(ConstRestrictionCode code, int index, int cellsPerDay, RestrictionRule& closing) {
  // An exclusion opened in the last entry has no partner and is ignored.
  if (index + 1 >= kRestrictionEntries) return false;
  closing = DecodeRestrictionEntry(code, index + 1, cellsPerDay);
  return closing.ClosesExclusion();
}

bool ClosingEntry(std::span<const RestrictionRule> rules, int index, RestrictionRule& closing) {
  if (index + 1 >= static_cast<int>(rules.size())) return false;
  closing = rules[index + 1];
  return closing.ClosesExclusion();
}

bool EveryDayPair(const RestrictionRule& first, const RestrictionRule& second) {
  return first.DayKind == RuleDay::Every || second.DayKind == RuleDay::Every;
}

}  // namespace

DecodedRestrictionCode DecodeRestrictionCode(ConstRestrictionCode code, int cellsPerDay) {
  DecodedRestrictionCode rules;
  for (int e = 0; e < kRestrictionEntries; ++e)
    rules[e] = DecodeRestrictionEntry(code, e, cellsPerDay);
  return rules;
}

int RestrictionShortfallAt(const TimetableModel& model, ConstOccupancyCells occupancy,
                           ConstRestrictionCode code, int cell, char lowestKind) {
  return RestrictionShortfallAt(
      model, occupancy, DecodeRestrictionCode(code, ShapeOf(model).CellsPerDay), cell, lowestKind);
}

int RestrictionShortfallAt(const TimetableModel& model, ConstOccupancyCells occupancy,
                           std::span<const RestrictionRule> rules, int cell, char lowestKind) {
  const Occupancy week(model, occupancy, cell);
  const int day = week.TakenDay();
  for (int e = 0; e < static_cast<int>(rules.size()); ++e) {
    const RestrictionRule& rule = rules[e];
    // An unused entry is none of the rules below; most of a code's entries are unused.
    if (!rule.Known) continue;
    RestrictionRule closing;
    if (rule.IsCounting()) {
      // Kinds compare as unsigned bytes.
      if (static_cast<unsigned char>(rule.Kind) < static_cast<unsigned char>(lowestKind)) continue;
      const int free = week.FreeDays(rule);
      // A rule needing 3 free days when 1 is free returns 2.
      if (free < rule.Day) return rule.Day - free;
    } else if (rule.OpensExclusion() && day != kNoDay && ClosingEntry(rules, e, closing)) {
      const bool everyDay = EveryDayPair(rule, closing);
      // An every-day pair checks both ranges on the cell's own day. Any other pair matters only
      // when one of its two days is the cell's day, and each range is then checked on its own day.
      if (!everyDay && rule.Day != day && closing.Day != day) continue;
      const int firstDay = everyDay ? day : rule.Day;
      const int secondDay = everyDay ? day : closing.Day;
      if (week.Used(firstDay, rule.From, rule.To) && week.Used(secondDay, closing.From, closing.To))
        return 2;
    } else if (rule.IsBands() && day != kNoDay && rule.AppliesTo(day)) {
      const int wanted = week.WantedBands(rule);
      const int free = week.FreeBands(day);
      if (free < wanted) return wanted - free;
    }
  }
  return 0;
}

int RestrictionShortfall(const TimetableModel& model, ConstOccupancyCells occupancy,
                         ConstRestrictionCode code) {
  const Occupancy week(model, occupancy, kNoCell);
  const int cellsPerDay = week.Shape().CellsPerDay;
  int total = 0;
  for (int e = 0; e < kRestrictionEntries; ++e) {
    const RestrictionRule rule = DecodeRestrictionEntry(code, e, cellsPerDay);
    RestrictionRule closing;
    if (rule.IsCounting()) {
      // This adds a negative amount when more days are free than needed, offsetting other rules
      // until the final clamp.
      total += rule.Day - week.FreeDays(rule);
    } else if (rule.OpensExclusion() && ClosingEntry(code, e, cellsPerDay, closing)) {
      if (EveryDayPair(rule, closing)) {
        for (int day = 0; day < week.Shape().Days; ++day)
          total += week.Used(day, rule.From, rule.To) + week.Used(day, closing.From, closing.To);
      } else {
        total += week.Used(rule.Day, rule.From, rule.To) +
                 week.Used(closing.Day, closing.From, closing.To);
      }
    } else if (rule.IsBands()) {
      const int wanted = week.WantedBands(rule);
      // With 3 bands, a Monday rule wanting 2 adds 2 - 3 = -1 on each of the six other days. A
      // Monday with no free band then gives 2 - 0 - 6 = -4 in all.
      for (int day = 0; day < kMaxDays; ++day)
        total += wanted - (rule.AppliesTo(day) ? week.FreeBands(day) : week.BandCount());
    }
  }
  // Surplus from rules that hold easily can cancel a shortfall elsewhere before this floor of 0.
  return std::max(total, 0);
}

}  // namespace zuriplan
