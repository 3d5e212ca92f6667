// What the find dialog gives the session editor and the information panel, and the search they
// run with it.
#pragma once

#include <optional>
#include <string>

#include "solution/editing_context.h"

namespace zuriplan {

// Windows-1252, each the first 4 bytes of its box with blanks trimmed at both ends.
struct SearchCriteria {
  std::string Subject, Teacher, Group, Room, Duration, Type;
};

// The first 4 bytes of a box's text, trimmed.
std::string CriterionText(std::string_view text);

// The four abbreviations and the duration into the buffer (the type waits for FindByCriteria, so
// that the reassignment's closing step cannot overwrite it).
void PutSearchNames(EditBuffer& buffer, const SearchCriteria& criteria);

// The type becomes the buffer's; with all four abbreviations empty nothing is searched (nothing
// returned). Otherwise the search from sessionIndex (below 0: 0), and the next member of the
// found session's ring (of sessionIndex's when none is found) is returned.
std::optional<int> FindByCriteria(EditingContext& context, int sessionIndex,
                                  const SearchCriteria& criteria);

}  // namespace zuriplan
