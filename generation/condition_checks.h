// The conditions tested per ring member and start cell: preferences and prohibitions, the
// teacher's gaps (contiguity), the teacher's daily minimum and maximum, and the weighting of a
// group's day. Alternation over the days is DaySpreadGrade (model/day_spread.h).
//
// Every check takes the cell of the member's ring and judges the member's block from the ring
// cell plus its shift; a block is judged whole at its first unit, so a later unit is accepted.
// A session may be placed or not: cells its own ring holds are never counted twice. Level 0
// switches a check off. They never change the model and allocate nothing.
#pragma once

namespace zuriplan {

class GenerationContext;

// 0 refused, 1 accepted, 2 accepted and a desired cell ("o") is used. With "Prohibiciones" off,
// or in advanced generation, only "z" cells and the "z" rules of restriction codes refuse.
// Otherwise at level 1 a "p", "x" or "z" cell of the group, teacher or room (the line's own "p"
// excepted) refuses; at level 0 only "x" and "z" do.
// Reads the run's search tables, which it prepares first when they are out of date.
int CheckPreferences(GenerationContext& run, int session, int ringCell, int level);

// 1 accepted, 0 refused: whether the teacher's gaps allow the session there. Levels 1 and 2, and
// kStrictContiguity, which refuses any gap left in the teacher's week.
int CheckContiguity(const GenerationContext& run, int session, int ringCell, int level);

// 1 accepted, 0 refused: the teacher's daily maximum, and whether the days still open can reach
// the teacher's daily minimum. teacher < 0 or kNone stands for the session's own teacher; with
// session -1 and ringCell -1 the teacher's whole week is judged. Fills the run's
// TeacherMinimumCache on first use of a teacher.
int CheckDailyMinimum(GenerationContext& run, int teacher, int session, int ringCell, int level);

// 1 accepted, 0 refused: the weighted load of the group's day against its usable cells, and the
// rule for heavy subjects ("Asig. con ponderación alta").
int CheckWeighting(const GenerationContext& run, int session, int ringCell, int level);

}  // namespace zuriplan
