/*
 * Looks every code up in one seven-row table of code, colours and the code space turns it into. A
 * character not in the table falls back to the first row, '.'.
 */
#include "dataentry/pref_week_grid.h"

#include <string_view>

namespace zuriplan {
namespace {

struct CodeStep {
  char Code;
  PrefCodeColours Colours;
  char Next;
};

constexpr uint32_t kSilver = 0xC0C0C0, kGrey = 0x808080, kRed = 0x0000FF, kPurple = 0x800080,
                   kYellow = 0x00FFFF, kAqua = 0xFFFF00, kNavy = 0x800000, kBlack = 0x000000,
                   kWhite = 0xFFFFFF;

// The row order is the space cycle: each Next is the following row's code, and the last row's Next
// returns to '.'.
constexpr CodeStep kCodes[] = {
    {'.', {kSilver, kBlack}, 'p'}, {'p', {kGrey, kWhite}, 'x'},   {'x', {kRed, kWhite}, 'z'},
    {'z', {kPurple, kWhite}, 'a'}, {'a', {kYellow, kBlack}, 'd'}, {'d', {kAqua, kBlack}, 'o'},
    {'o', {kNavy, kWhite}, '.'},
};

const CodeStep* StepOf(char code) {
  for (const CodeStep& step : kCodes)
    if (step.Code == code) return &step;
  return nullptr;
}

}  // namespace

bool IsPrefCode(char code) { return StepOf(code) != nullptr; }

PrefCodeColours PrefColoursOf(char code) {
  const CodeStep* step = StepOf(code);
  return step != nullptr ? step->Colours : kCodes[0].Colours;
}

char NextPrefCode(char code) {
  const CodeStep* step = StepOf(code);
  return step != nullptr ? step->Next : kCodes[0].Next;
}

char TypedPrefCode(char key) {
  constexpr std::string_view kCapitals = "PXZADO";
  // Only the six listed capitals are lowered, so 'X' becomes 'x'; another capital such as 'B'
  // stays as typed and becomes '.' below.
  if (kCapitals.find(key) != std::string_view::npos) key = static_cast<char>(key - 'A' + 'a');
  return IsPrefCode(key) ? key : '.';
}

PrefGridCell NextPrefCell(PrefGridCell at, int days, int hours, bool halfHours) {
  const int step = halfHours ? 1 : 2;
  // With 5 days and whole hours, the cursor visits columns 1, 3, 5, 7 and 9. From 9 it goes to
  // column 1 of the next row, unless Row already equals hours.
  const int lastColumn = halfHours ? 2 * days : 2 * days - 1;
  if (at.Column + step <= lastColumn) return {at.Row, at.Column + step};
  if (at.Row < hours) return {at.Row + 1, 1};
  return at;
}

}  // namespace zuriplan
