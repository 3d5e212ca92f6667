// The permutation of marked sessions: up to nine rings marked with the cells they stood at when
// marked, each moved to the next mark's cell and the last to the first's, as one change.
#pragma once

#include "solution/manual_placement.h"

namespace zuriplan {

// The permutation dialog's results.
inline constexpr int kPermutePermute = 1;
inline constexpr int kPermuteClose = 2;
inline constexpr int kPermuteMark = 6;
inline constexpr int kPermuteClear = 7;

// "&Marcar": a ring already marked loses its mark (the later marks move down one slot); else s
// takes the first free slot of 1..9 with cell. Nothing when all nine are used.
void ToggleMark(PermutationMarks& marks, const TimetableModel& model, int s, int cell);

// "&Limpiar": every mark freed.
void ClearMarks(PermutationMarks& marks);

// "&Permutar": with two marks or more, moves mark k's ring to mark k + 1's cell and the last to
// the first's, checked through one placement report. The marks are freed when the change
// stands; a block or a refusal puts every ring back and keeps them. The report's result, or
// kReportRefuse with fewer than two marks.
int Permute(EditingContext& context);

// "Perm&utar" at a cell: the cell's session, or with a free cell the search's when the buffer
// names anything, is marked, or the marks are cleared or permuted, as the dialog answers.
void PermutationCommand(EditingContext& context, const EntityCell& at);

// "&Intercambiar" at a cell: the swap dialog for the view's entity, then the swap it asks for.
void SwapCommand(EditingContext& context, const EntityCell& at);

}  // namespace zuriplan
