/*
 * Splits a column title into its grid lines, falling back on the field name when there is no
 * title.
 */
#include "platform/dbf/field_display.h"

namespace zuriplan::dbf {

std::vector<std::string> TitleLines(const FieldDisplay& field) {
  const std::string_view title = field.Title.empty() ? field.Name : field.Title;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = title.find('~', start);
    // "A~B" gives "A" and "B", and a trailing "~" adds an empty last line.
    lines.emplace_back(title.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

}  // namespace zuriplan::dbf
