// The swaps of "&Intercambiar": two day or hour bands of the timetables, or the teachers of two
// subject-group pairs, each checked through one placement report as one change.
#pragma once

#include "solution/editing_context.h"

namespace zuriplan {

// What the swap dialog gives: the bands' day and hour (from 0; -1 stands for a whole band), the
// band swap's teacher, group and room patterns, and each side's subject, group and teacher of the
// teacher swap. Texts are Windows-1252 bytes.
struct SwapRequest {
  int Day1 = -1, Hour1 = -1, Day2 = -1, Hour2 = -1;
  char TeacherPattern[5]{};
  char GroupPattern[5]{};
  char RoomPattern[5]{};
  char Subject1[5]{}, Group1[5]{}, Teacher1[5]{};
  char Subject2[5]{}, Group2[5]{}, Teacher2[5]{};
};

// Dialog results: the band swap's OK and the teacher swap's OK.
inline constexpr int kSwapBands = 1;
inline constexpr int kSwapTeachers = 6;

// For a walk down the session table: the first index before n outside n's block (the run of
// indices ending at n of one connection number and one start cell); n - 1 for a session of no
// connection; -1 at the start of the table.
int IndexBeforeBlock(const TimetableModel& model, int n);

// Swaps the placed sessions of the two bands that pass the patterns; a session keeps its place in
// the band (its half-hour included). Silently does nothing for bands that do not make a swap.
void SwapBands(EditingContext& context, const SwapRequest& request);

// Gives the sessions of side 1's line side 2's teacher and the other way round, their lines too.
void SwapTeachers(EditingContext& context, const SwapRequest& request);

// The dialog's result carried out: the band swap, or the teacher swap after its texts were found
// complete and its teachers different.
void CarryOutSwap(EditingContext& context, const SwapRequest& request, int result);

}  // namespace zuriplan
