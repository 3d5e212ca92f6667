// The start cells a ring may take, in the order the search tries them: day by day from a start
// day, and within a day the desired cells first, then the free ones from a random cell on, the
// "a" and "d" marks, the not desired and last the prohibited cells.
#pragma once

#include <cstdint>
#include <span>

namespace zuriplan {

class GenerationContext;

// Fills cells with the start cells of the ring whose first member is ring and returns how many;
// the entries after them are -1. cells should hold a whole week (days x cells per day); a shorter
// span takes the first cells of the order. Cells coded "z" for the ring's line are never offered,
// nor cells where a member's block would run past the end of the day.
int OrderCandidateCells(GenerationContext& run, int ring, std::span<int32_t> cells);

// The day the order starts from: the day on which the session's teacher has the fewest classes,
// looking from a random day on; day 0 for a session without a teacher.
int PickStartDay(GenerationContext& run, int session);

}  // namespace zuriplan
