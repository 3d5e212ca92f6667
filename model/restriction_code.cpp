#include "model/restriction_code.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/availability.h"
#include "model/half_hours.h"
#include "platform/text/ascii_case.h"

namespace zuriplan {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;
constexpr std::string_view kDayLetters = "LMXJVSD";  // Monday..Sunday, as "A".."G"
constexpr char kEveryDay = '@';

// The part of a preference text that is compiled; its day letters are upper-cased in place.
class PreferenceText {
 public:
  explicit PreferenceText(std::span<char> text) : text_(text.data()), length_(LengthOf(text)) {}

  char At(std::size_t i) const { return i < length_ ? text_[i] : '\0'; }
  // The character `back` places before position i, or 0 when there is none.
  char Before(std::size_t i, std::size_t back) const { return i >= back ? At(i - back) : '\0'; }
  std::size_t Find(char c, std::size_t from) const { return View().find(c, from); }
  std::string_view From(std::size_t i) const { return i < length_ ? View().substr(i) : ""; }

  char UpperCaseBefore(std::size_t i, std::size_t back) {
    if (i < back || i - back >= length_) return '\0';
    char& c = text_[i - back];
    c = AsciiUpper(c);
    return c;
  }

 private:
  static std::size_t LengthOf(std::span<char> text) {
    const std::string_view head(text.data(), std::min(text.size(), kPreferenceTextLimit));
    return std::min(head.find('\0'), head.size());
  }
  std::string_view View() const { return {text_, length_}; }

  char* text_;
  std::size_t length_;
};

char DayByte(char letter) {
  const std::size_t weekday = letter ? kDayLetters.find(letter) : kNotFound;
  return weekday == kNotFound ? kEveryDay : static_cast<char>('A' + weekday);
}

char CountingOrDayByte(char letter, int days) {
  return letter >= '1' && letter <= '0' + days ? letter : DayByte(letter);
}

// The entry kind written for a kind letter, or 0 when the letter is none.
char EntryKind(char letter) {
  const char kind = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
  if (kind == 'b') return kBandsKind;
  if (kind == 'i') return kExclusionFirstKind;
  return IsGridCode(kind) ? kind : '\0';
}

char BandCountByte(char c) {
  const auto count = static_cast<unsigned char>(c);
  return count <= '0' ? '1' : count > '7' ? '7' : c;
}

struct HalfHourRange {
  char From;
  char To;
};

// The range whose "(" is at open: from after it, to after the next comma, or from the third
// character after the "(" when the comma is missing or belongs to a later rule.
HalfHourRange ReadRange(const PreferenceText& text, std::size_t open, int cellsPerDay) {
  const auto held = [&](std::size_t at) {
    return static_cast<char>('0' + std::min(ParseHalfHours(text.From(at)), cellsPerDay));
  };
  const std::size_t comma = text.Find(',', open + 1);
  const std::size_t next = text.Find('(', open + 1);
  const bool ownComma = comma != kNotFound && (next == kNotFound || comma < next);
  HalfHourRange range{held(open + 1), held(ownComma ? comma + 1 : open + 3)};
  if (range.To < range.From) std::swap(range.From, range.To);
  return range;
}

class CodeWriter {
 public:
  explicit CodeWriter(RestrictionCodeCells code) : code_(code) {}
  bool Full() const { return entries_ == kRestrictionEntries; }
  void Append(char day, char kind, char from, char to) {
    if (Full()) return;
    char* entry = code_.data() + entries_++ * kRestrictionEntrySize;
    entry[0] = day;
    entry[1] = kind;
    entry[2] = from;
    entry[3] = to;
  }

 private:
  RestrictionCodeCells code_;
  int entries_ = 0;
};

// Builds a display text entry by entry, keeping its terminator. An entry that does not fit
// whole, with the line break before it, is left out with every entry after it: the text never
// holds part of an entry, which would compile to another rule.
class DisplayWriter {
 public:
  explicit DisplayWriter(std::span<char, kRestrictionTextSize> text) : text_(text) {
    std::fill(text_.begin(), text_.end(), '\0');
  }
  bool Empty() const { return used_ == 0 && entry_.empty(); }
  // Ends the entry being built and starts the next.
  void StartEntry() { Commit(); }
  // Whether every entry fitted.
  bool Finish() {
    Commit();
    return whole_;
  }
  void Put(char c) { entry_ += c; }
  void Put(std::string_view s) { entry_ += s; }
  void PutNumber(int value) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Put(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  // Half-hours as hours with "½" for an odd one; 1 is "½" alone.
  void PutHalfHours(int value) {
    if (value != 1) PutNumber(value / 2);
    if (value % 2 == 1) Put(kHalfSign);
  }

 private:
  void Commit() {
    if (entry_.empty()) return;
    if (whole_ && used_ + entry_.size() < text_.size()) {
      std::copy(entry_.begin(), entry_.end(), text_.begin() + static_cast<std::ptrdiff_t>(used_));
      used_ += entry_.size();
    } else {
      whole_ = false;
    }
    entry_.clear();
  }

  std::span<char, kRestrictionTextSize> text_;
  std::size_t used_ = 0;
  std::string entry_;
  bool whole_ = true;
};

void PutLabel(DisplayWriter& out, const RestrictionRule& rule) {
  switch (rule.DayKind) {
    case RuleDay::Counting:
      out.Put(static_cast<char>('0' + rule.Day));
      out.Put(rule.Kind);
      return;
    case RuleDay::Weekday:
      out.Put(kDayLetters[rule.Day]);
      break;
    case RuleDay::Every:
      break;
  }
  // The second range of an exclusion pair shows only its day.
  if (rule.Kind != kExclusionSecondKind) out.Put(rule.Kind);
}

}  // namespace

void TextToRestrictionCode(const TimetableModel& model, RestrictionCodeCells code,
                           std::span<char> text) {
  std::fill(code.begin(), code.end(), '\0');
  const WeekShape shape = ShapeOf(model);
  PreferenceText pref(text);
  CodeWriter writer(code);
  for (std::size_t open = pref.Find('(', 0); open != kNotFound && !writer.Full();
       open = pref.Find('(', open + 1)) {
    const char kind = EntryKind(pref.Before(open, 1));
    if (!kind) return;
    char day = CountingOrDayByte(pref.UpperCaseBefore(open, 2), shape.Days);
    if (kind == kBandsKind) {
      writer.Append(day, kind, BandCountByte(pref.At(open + 1)), kEveryDay);
      continue;
    }
    const HalfHourRange range = ReadRange(pref, open, shape.CellsPerDay);
    if (kind != kExclusionFirstKind) {
      writer.Append(day, kind, range.From, range.To);
      continue;
    }
    const std::size_t second = pref.Find('(', open + 1);
    if (second == kNotFound) return;
    char secondDay = DayByte(pref.UpperCaseBefore(second, 1));
    if (day == kEveryDay || secondDay == kEveryDay) day = secondDay = kEveryDay;
    const HalfHourRange secondRange = ReadRange(pref, second, shape.CellsPerDay);
    writer.Append(day, kExclusionFirstKind, range.From, range.To);
    writer.Append(secondDay, kExclusionSecondKind, secondRange.From, secondRange.To);
    open = second;
  }
}

bool RestrictionCodeToText(const TimetableModel& model, ConstRestrictionCode code,
                           std::span<char, kRestrictionTextSize> text) {
  const int cellsPerDay = ShapeOf(model).CellsPerDay;
  DisplayWriter out(text);
  for (int e = 0; e < kRestrictionEntries; ++e) {
    const RestrictionRule rule = DecodeRestrictionEntry(code, e, cellsPerDay);
    if (!rule.Known) continue;
    // The second range of an exclusion pair belongs to the first's entry.
    if (rule.Kind != kExclusionSecondKind) {
      const bool first = out.Empty();
      out.StartEntry();
      if (!first) out.Put("\r\n");
    }
    PutLabel(out, rule);
    out.Put('(');
    if (rule.Kind == kBandsKind) {
      out.PutNumber(rule.From);
    } else {
      out.PutHalfHours(rule.From);
      out.Put(',');
      out.PutHalfHours(rule.To);
    }
    out.Put(')');
  }
  return out.Finish();
}

void ApplyRestrictionCode(const TimetableModel& model, GridCells grid, ConstRestrictionCode code,
                          MergeMode mode) {
  const WeekShape shape = ShapeOf(model);
  for (int e = 0; e < kRestrictionEntries; ++e) {
    const RestrictionRule rule = DecodeRestrictionEntry(code, e, shape.CellsPerDay);
    if (!rule.IsPlain()) continue;
    if (mode == MergeMode::Prohibitions && !IsProhibitionCode(rule.Kind)) continue;
    for (int day = 0; day < shape.Days; ++day) {
      if (!rule.AppliesTo(day)) continue;
      const auto first = grid.begin() + shape.FirstCell(day);
      std::fill(first + rule.From, first + rule.To, rule.Kind);
    }
  }
}

void MergeRestrictionCode(const TimetableModel& model, GridCells grid, ConstRestrictionCode code,
                          MergeMode mode) {
  AvailabilityGrid rules = FreeGrid();
  ApplyRestrictionCode(model, rules, code, mode);
  MergeGrid(model, grid, rules, mode);
}

}  // namespace zuriplan
