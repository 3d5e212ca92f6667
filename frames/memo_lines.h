// The comment memo shows line breaks as the editor keeps them; the data comment stores CR LF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/cp1252.h"

namespace zuriplan {

inline std::string MemoLines(std::string_view comment) {
  std::string text;
  for (char c : comment)
    if (c != '\r') text += c;
  return text;
}

inline std::string StoredLines(std::string_view memo) {
  std::string text;
  for (char c : memo) {
    if (c == '\n') text += '\r';
    text += c;
  }
  return text;
}

// The bytes a memo's UTF-8 text takes as stored: Windows-1252, a line break two of them.
inline std::size_t StoredBytes(std::string_view memo) {
  return Utf8ToCp1252(StoredLines(memo)).size();
}

}  // namespace zuriplan
