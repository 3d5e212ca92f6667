// The permutation of marked sessions: up to nine rings marked with the cells they stood at when
// marked, each moved to the next mark's cell and the last to the first's, as one change.
#pragma once

#include "solution/editing_context.h"

namespace zuriplan {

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

}  // namespace zuriplan
