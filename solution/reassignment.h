// Reassigning the teacher, group and room of a session while it is unplaced: the override the
// session editor and the information panel give through their three look-ups.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "solution/editing_context.h"

namespace zuriplan {

// The look-ups' texts and the texts shown for the session (labProf, labGrup, labAula), all
// Windows-1252. A look-up that is empty or shows the shown text means "no override".
struct ReassignmentTexts {
  std::string_view Teacher, Group, Room;
  std::string_view ShownTeacher, ShownGroup, ShownRoom;
};

// Three passes, teacher, group, room. Each resolves its text to one record exactly (a pattern or
// an unknown name shows "SProfDesc" / "SGrupDesc" / "SAulaDesc", changes nothing and ends the
// routine), asks Yes/No for every other member of the ring that already has that resource, and
// gives the override to s and every member of s's block together; the room also goes to the
// members taught by s's effective teacher. A No leaves s's block without that override and ends
// the routine. With onlyUnplaced a placed session is left as it is. The closing step always
// runs: a duration starting with "." is emptied and, when given, the shown type (at most 4 bytes,
// trimmed) becomes the buffer's type again. False when a pass was refused.
bool ApplyReassignment(EditingContext& context, int s, const ReassignmentTexts& texts,
                       bool onlyUnplaced, std::optional<std::string_view> shownType);

// The three texts resolved as the passes resolve them (kNone for "no override"), without changing
// anything; nothing after showing the message of the first text that names no record exactly.
std::optional<std::array<int32_t, 3>> ResolveReassignment(EditingContext& context,
                                                          const ReassignmentTexts& texts);

}  // namespace zuriplan
