/*
 * Builds the row filter of the assignment list from the tab's boxes. Each non-blank subject,
 * teacher, group or room text adds an equality on its own field, converted from UTF-8 to CP1252,
 * and all are joined with and. The connection box is then read as a whole number, which picks
 * NCONFLEX or NCON from the model's connection. When the connection text is not a number, no
 * filter is returned at all.
 */
#include "database/assignment_box_filter.h"

#include <charconv>
#include <string>
#include <utility>

#include "model/text_helpers.h"
#include "platform/text/cp1252.h"

namespace zuriplan {

namespace {

// Only leading blanks need trimming: after that, a text made of blanks alone is empty.
bool IsBlank(std::string text) {
  TrimLeft(text);
  return text.empty();
}

void AddEquals(dbf::RowFilter& filter, std::string field, const std::string& text) {
  filter = filter && dbf::RowFilter::Equals(std::move(field), Utf8ToCp1252(text));
}

// The connection box's text read as a whole number, blanks around it allowed.
std::optional<int> WholeNumber(std::string_view text) {
  std::string trimmed(text);
  TrimLeft(trimmed);
  TrimRight(trimmed);
  int number = 0;
  const char* end = trimmed.data() + trimmed.size();
  const auto [stop, error] = std::from_chars(trimmed.data(), end, number);
  // Empty text, a failed parse or any characters after the digits (as in "12a") give no number;
  // from_chars also refuses a leading '+'.
  if (trimmed.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

std::optional<dbf::RowFilter> AssignmentBoxFilter(const AssignmentFilterTexts& texts,
                                                  const TimetableModel& model) {
  dbf::RowFilter filter;
  const std::pair<const char*, const std::string*> boxes[] = {{"ASIG", &texts.Subject},
                                                              {"PROF", &texts.Teacher},
                                                              {"GRUP", &texts.Group},
                                                              {"AULA", &texts.Room}};
  for (const auto& [field, text] : boxes)
    if (!IsBlank(*text)) AddEquals(filter, field, *text);
  if (IsBlank(texts.Connection)) return filter;
  const std::optional<int> number = WholeNumber(texts.Connection);
  if (!number) return std::nullopt;
  // Numbers outside 1 to kConnectionCapacity - 1 leave the filter as the other boxes made it. A
  // number beyond the model's connections counts as not flexible. The compared text is the box
  // text as it was typed.
  if (*number > 0 && *number < kConnectionCapacity) {
    const bool flexible = *number < static_cast<int>(model.Connections.size()) &&
                          model.Connections[*number].Flexible != 0;
    AddEquals(filter, flexible ? "NCONFLEX" : "NCON", texts.Connection);
  }
  return filter;
}

}  // namespace zuriplan
