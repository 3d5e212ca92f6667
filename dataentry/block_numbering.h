// The abbreviations of a block of new teachers or rooms: a start followed by a two-digit number,
// each row taking the lowest number whose abbreviation is still free.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuriplan {

struct BlockRow {
  std::string Abbrev;  // Windows-1252
  int Number;
};

// count rows for start (Windows-1252 bytes); taken says whether an abbreviation is in use
// outside the block. Nothing when some row would need an abbreviation longer than the field's
// 4 bytes: the block is refused whole.
std::optional<std::vector<BlockRow>> NumberBlock(
    std::string_view start, int count, const std::function<bool(const std::string&)>& taken);

}  // namespace zuriplan
