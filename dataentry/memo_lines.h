// The comment memo shows line breaks as the editor keeps them; the data comment stores CR LF.
#pragma once

#include <string>
#include <string_view>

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

}  // namespace zuriplan
