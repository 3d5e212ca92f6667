/*
 * Numbers a block by trying 01, 02 and so on after the start for each row, until the abbreviation
 * is neither taken outside the block nor already given to an earlier row. A result longer than
 * four bytes refuses the whole block.
 */
#include "dataentry/block_numbering.h"

#include <algorithm>
#include <charconv>

namespace zuriplan {

namespace {

constexpr std::size_t kAbbrevBytes = 4;

// The number with at least two digits, as "%02d" writes it.
std::string TwoDigits(int number) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  std::string text(digits, end);
  if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
  return text;
}

}  // namespace

std::optional<std::vector<BlockRow>> NumberBlock(
    std::string_view start, int count, const std::function<bool(const std::string&)>& taken) {
  std::vector<BlockRow> rows;
  const auto inBlock = [&rows](const std::string& abbrev) {
    return std::any_of(rows.begin(), rows.end(),
                       [&abbrev](const BlockRow& row) { return row.Abbrev == abbrev; });
  };
  for (int row = 0; row < count; ++row) {
    int number = 1;
    std::string abbrev = std::string(start) + TwoDigits(number);
    // With start "AB" and AB01 taken, the first row gets AB02 and the second AB03. A start "ABC"
    // fails at once, because "ABC01" is five bytes; with count 0 the result is an empty vector.
    while (abbrev.size() <= kAbbrevBytes && (taken(abbrev) || inBlock(abbrev)))
      abbrev = std::string(start) + TwoDigits(++number);
    if (abbrev.size() > kAbbrevBytes) return std::nullopt;
    rows.push_back({abbrev, number});
  }
  return rows;
}

}  // namespace zuriplan
