// The session search: the EditBuffer's abbreviations, duration and type as criteria, and the
// session that matches them becoming the working session that a paste places.
#pragma once

#include <cstdint>

#include "solution/editing_context.h"

namespace zuriplan {

// The buffer's four abbreviations as model indices: an exact abbreviation gives its index, a
// pattern that matches some record kOpen, an empty group, teacher or room kNone. A missing or
// unknown name shows why (stop icon) and gives 1; otherwise 0.
int ParseSearchBuffer(EditingContext& context, int32_t& subject, int32_t& group, int32_t& teacher,
                      int32_t& room);

// The next session from start on (cyclically; below 0 reads as 0) that matches the buffer, also
// made the working session; -1 when the buffer does not parse or nothing matches. From start 0
// unplaced sessions come first: a placed one is found only when no unplaced one matches.
int FindSession(EditingContext& context, int start);

// The next session after s (cyclically, s itself last) of s's subject, group and teacher, made
// the working session, with its day and hour in the buffer; -1 for s below 0 or when none is found.
int FindIdenticalSession(EditingContext& context, int s);

}  // namespace zuriplan
