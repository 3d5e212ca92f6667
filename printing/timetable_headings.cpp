/*
 * Builds a timetable title from the fixed-width heading texts, and trims Windows-1252 text until
 * it fits a width.
 */
#include "printing/timetable_headings.h"

#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {

std::string TimetableTitle(const Settings& options, ResourceKind kind, std::string_view separator) {
  // Heading 0 is the title word; 1, 2 and 3 name teacher, group and any other kind.
  const int word = kind == ResourceKind::Teacher ? 1 : kind == ResourceKind::Group ? 2 : 3;
  return Cp1252ToUtf8(FieldText(options.TimetableHeadings[0])) + std::string(separator) +
         Cp1252ToUtf8(FieldText(options.TimetableHeadings[word]));
}

std::string ShortenedToFit(const Report& report, const FontSpec& font, std::string cp1252,
                           double width) {
  while (!cp1252.empty() && report.TextWidth(font, Cp1252ToUtf8(cp1252)) > width) cp1252.pop_back();
  return Cp1252ToUtf8(cp1252);
}

}  // namespace zuriplan
