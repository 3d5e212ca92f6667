// Fixed-width records of the legacy files: little-endian numbers and zero-terminated texts at
// fixed offsets. A record cut short by the end of its file reads as zeros from there on, so that
// no field is ever read outside the file's bytes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/text/fixed_field.h"

namespace zuriplan {

class LegacyRecord {
 public:
  explicit LegacyRecord(std::string_view bytes) : bytes_(bytes) {}

  uint8_t Byte(std::size_t at) const {
    return at < bytes_.size() ? static_cast<uint8_t>(bytes_[at]) : 0;
  }
  int16_t Int16(std::size_t at) const { return static_cast<int16_t>(Byte(at) | Byte(at + 1) << 8); }
  int32_t Int32(std::size_t at) const {
    return static_cast<int32_t>(static_cast<uint32_t>(Byte(at)) | Byte(at + 1) << 8 |
                                Byte(at + 2) << 16 | static_cast<uint32_t>(Byte(at + 3)) << 24);
  }
  // The bytes of a field of size bytes at at, as far as the record reaches.
  std::string_view Bytes(std::size_t at, std::size_t size) const {
    return at < bytes_.size() ? bytes_.substr(at, size) : std::string_view();
  }
  // The text of a field: its bytes up to the first zero.
  std::string_view Text(std::size_t at, std::size_t size) const {
    const std::string_view field = Bytes(at, size);
    return field.empty() ? field : FieldText(field.data(), field.size());
  }

 private:
  std::string_view bytes_;
};

// Hands out the records of a file image in file order.
class LegacyCursor {
 public:
  LegacyCursor(std::string_view image, std::size_t position)
      : image_(image), position_(std::min(position, image.size())) {}

  LegacyRecord Next(std::size_t size) {
    const std::string_view bytes = image_.substr(position_, size);
    position_ += bytes.size();
    return LegacyRecord(bytes);
  }

 private:
  std::string_view image_;
  std::size_t position_;
};

}  // namespace zuriplan
