// The memo file (.dbt) beside a partner's table with memo fields. A memo field holds the number
// of the block where its text starts: in a dBase III file the text runs to the byte 0x1A, in a
// dBase IV file the block starts with FF FF 08 00 and the length of the block's bytes.
#pragma once

#include <string>
#include <string_view>

namespace zuriplan::dbf {

class MemoFile {
 public:
  MemoFile() = default;
  // bytes: the whole .dbt file named label; dBase4 for a table of version 0x8B.
  MemoFile(std::string bytes, bool dBase4, std::string label);

  // The text of the memo that a field's bytes point to; "" for a blank field or block 0. Throws
  // DbfError for a block number that is not a number or lies past the end of the file.
  std::string Text(std::string_view fieldBytes) const;

 private:
  std::string bytes_;
  bool dBase4_ = false;
  std::string label_;
  std::size_t blockSize_ = 512;
};

}  // namespace zuriplan::dbf
