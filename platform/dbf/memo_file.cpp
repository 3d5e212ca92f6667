/*
 * Fetches a memo field's text from the whole memo file held in memory. The constructor settles the
 * block size, which is 512 or, for dBase IV, the header's own value. Text checks the field's block
 * number and then reads either a length-prefixed dBase IV block or text ending at 0x1A.
 */
#include "platform/dbf/memo_file.h"

#include <cmath>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/value.h"

namespace zuriplan::dbf {

namespace {

constexpr std::size_t kDefaultBlockSize = 512;
constexpr std::string_view kDBase4BlockStart("\xFF\xFF\x08\x00", 4);
constexpr std::size_t kDBase4BlockHeader = 8;

std::uint32_t ReadUint32(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;)
    value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
  return value;
}

}  // namespace

MemoFile::MemoFile(std::string bytes, bool dBase4, std::string label)
    : bytes_(std::move(bytes)), dBase4_(dBase4), label_(std::move(label)) {
  // dBase IV keeps its block size in bytes 20-21 of the memo header.
  if (dBase4_ && bytes_.size() >= 22) {
    const std::size_t size = static_cast<unsigned char>(bytes_[20]) |
                             static_cast<std::size_t>(static_cast<unsigned char>(bytes_[21])) << 8;
    // A size under 8 could not hold a block's own header, so the default of 512 stays.
    if (size >= kDBase4BlockHeader) blockSize_ = size;
  }
}

std::string MemoFile::Text(std::string_view fieldBytes) const {
  const auto fail = [&](const std::string& what) -> DbfError {
    return DbfError("memo file \"" + label_ + "\" is damaged: " + what);
  };
  if (fieldBytes.find_first_not_of(' ') == std::string_view::npos) return {};
  const std::optional<double> number = TextToNumber(fieldBytes);
  // The range first: a cast of a number beyond std::size_t is undefined.
  if (!number || !(*number >= 0 && *number < 0x1p53) || *number != std::floor(*number)) {
    throw fail("a memo field holds \"" + std::string(fieldBytes) + "\" instead of a block number");
  }
  const auto block = static_cast<std::size_t>(*number);
  if (block == 0) return {};
  // Dividing first keeps block * blockSize_ from overflowing; with 2048 bytes and 512-byte blocks,
  // block 3 starts at 1536 and block 4 is refused.
  if (block > bytes_.size() / blockSize_ || block * blockSize_ >= bytes_.size())
    throw fail("block " + std::to_string(block) + " lies past its end");
  const std::string_view rest = std::string_view(bytes_).substr(block * blockSize_);

  if (dBase4_ && rest.substr(0, 4) == kDBase4BlockStart) {
    if (rest.size() < kDBase4BlockHeader)
      throw fail("block " + std::to_string(block) + " is cut short");
    const std::size_t length = ReadUint32(rest, 4);  // the block header included
    if (length < kDBase4BlockHeader || length > rest.size()) {
      throw fail("the memo in block " + std::to_string(block) + " runs past its end");
    }
    // A stored length of 20 yields the 12 text bytes after the 8-byte header.
    return std::string(rest.substr(kDBase4BlockHeader, length - kDBase4BlockHeader));
  }
  // dBase III text, or a dBase IV block without the marker, runs to the first 0x1A or to the end
  // of the file.
  return std::string(rest.substr(0, rest.find(static_cast<char>(0x1A))));
}

}  // namespace zuriplan::dbf
