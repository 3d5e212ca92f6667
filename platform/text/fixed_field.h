// Fixed-width, zero-terminated character fields of records: a field of n bytes holds at most
// n-1 bytes of text, followed by zeros.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace zuriplan {

// The text up to the first zero byte, or the whole field when it has none (a field read from a
// file may lack its terminator).
inline std::string_view FieldText(const char* field, std::size_t size) {
  const void* zero = std::memchr(field, '\0', size);
  return {field, zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - field) : size};
}

// Stores the first size-1 bytes of text and zero-fills the rest of the field. text may point
// into the field itself.
inline void SetFieldText(char* field, std::size_t size, std::string_view text) {
  if (size == 0) return;
  const std::size_t kept = std::min(text.size(), size - 1);
  if (kept > 0) std::memmove(field, text.data(), kept);  // a default text's data is null
  std::memset(field + kept, '\0', size - kept);
}

template <std::size_t N>
std::string_view FieldText(const char (&field)[N]) {
  return FieldText(field, N);
}

template <std::size_t N>
void SetFieldText(char (&field)[N], std::string_view text) {
  SetFieldText(field, N, text);
}

}  // namespace zuriplan
