// The units that a line's connected-sessions text lays into a connection grid, in order. The
// entries come as AssignmentExtra::ConnectedLengths: half-hour counts, or "(" ")" "." as those
// characters. "(" ... ")" makes the sessions inside one block of consecutive units; a "." inside
// parentheses ends the block's current part and starts the next one.
#pragma once

#include <cstdint>

#include "model/records.h"

namespace zuriplan {

struct ConnectedUnit {
  int16_t UnitIndex;   // position within its block
  int16_t BlockUnits;  // units of its block
  int16_t BlockId;     // the block counter, kNone for a single unit
};

inline constexpr uint8_t kOpenBlockEntry = '(';
inline constexpr uint8_t kCloseBlockEntry = ')';
inline constexpr uint8_t kGapEntry = '.';

inline bool IsSessionEntry(uint8_t entry) {
  return entry != 0 && entry != kOpenBlockEntry && entry != kCloseBlockEntry && entry != kGapEntry;
}

// Units of the part of a block that starts at entry `from`: the sum of entry / step up to the
// next "(", ")" or ".".
inline int BlockPartUnits(const uint8_t (&lengths)[kMaxPatternEntries + 1], int from, int step) {
  int units = 0;
  for (int i = from; i < kMaxPatternEntries && IsSessionEntry(lengths[i]); ++i)
    units += lengths[i] / step;
  return units;
}

// Calls onUnit(const ConnectedUnit&) for every unit and onGap(insideParentheses) for every ".",
// in text order. blockCounter is advanced for every new block of two or more units.
//
// Inside parentheses every session keeps the units of the block part it belongs to: a longer
// session there is part of the block, not a block of its own, so that UnitIndex never runs past
// BlockUnits.
template <class OnUnit, class OnGap>
void ForEachConnectedUnit(const uint8_t (&lengths)[kMaxPatternEntries + 1], int step,
                          int32_t& blockCounter, OnUnit&& onUnit, OnGap&& onGap) {
  int position = 0;
  int units = 1;
  bool inside = false;
  for (int i = 0; i < kMaxPatternEntries && lengths[i] != 0; ++i) {
    const int entry = lengths[i];
    if (entry == kGapEntry) {
      onGap(inside);
      position = 0;
      units = inside ? BlockPartUnits(lengths, i + 1, step) : 1;
    } else if (entry == kOpenBlockEntry) {
      units = BlockPartUnits(lengths, i + 1, step);
      position = 0;
      ++blockCounter;
      inside = true;
    } else if (entry == kCloseBlockEntry) {
      position = 0;
      units = 1;
      inside = false;
    } else {
      const bool longSession = entry > step;
      if (longSession && !inside) {
        units = entry / step;
        if (units > 1) {
          position = 0;
          ++blockCounter;
        }
      }
      for (int w = 0; w < entry; w += step) {
        onUnit(ConnectedUnit{static_cast<int16_t>(position), static_cast<int16_t>(units),
                             static_cast<int16_t>(units >= 2 ? blockCounter : kNone)});
        if (units > 1) ++position;
      }
      if (longSession && !inside) {
        position = 0;
        units = 1;
      }
    }
  }
}

}  // namespace zuriplan
