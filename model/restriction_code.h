// Preference texts ("PREF") and their compiled RestrictionCode: compiling, the display form, and
// writing a code's plain rules into an availability grid.
//
// A preference text is a sequence of rules, each a day letter (L M X J V S D for Monday..Sunday,
// a digit 1..days for a counting rule, nothing for every day), a kind letter (". p x z o a d b i",
// either case) and, in parentheses, the from and to hours ("1½,3"); "b" takes a band count
// alone, and "i" is followed by a second day letter and range. Separators are free.
#pragma once

#include <cstddef>
#include <span>

#include "model/availability_grid.h"
#include "model/restriction_entry.h"
#include "model/timetable_model.h"

namespace zuriplan {

inline constexpr std::size_t kPreferenceTextLimit = 80;  // characters of a text that are read
inline constexpr std::size_t kRestrictionTextSize = 80;  // display text, terminator included

// Compiles the first 80 characters of text (up to a zero byte) into code, for the model's week;
// the rules before the first unreadable one are kept. Day letters of the text are upper-cased in
// place, as the data-entry tables show them.
void TextToRestrictionCode(const TimetableModel& model, RestrictionCodeCells code,
                           std::span<char> text);

// The display form: a rule a line, ranges in hours with "½", at most 79 characters. Only whole
// rules are written: false when some did not fit and were left out.
bool RestrictionCodeToText(const TimetableModel& model, ConstRestrictionCode code,
                           std::span<char, kRestrictionTextSize> text);

// Writes the code's plain rules into grid; in MergeMode::Prohibitions the marks "a", "d" and "o"
// are left out.
void ApplyRestrictionCode(const TimetableModel& model, GridCells grid, ConstRestrictionCode code,
                          MergeMode mode);

// The code applied to a free grid, merged into grid, both in the given mode.
void MergeRestrictionCode(const TimetableModel& model, GridCells grid, ConstRestrictionCode code,
                          MergeMode mode);

}  // namespace zuriplan
