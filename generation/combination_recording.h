// Advanced generation's record of every way found to place a ring: the moves of the search tree,
// the figures of the tentative timetable and the score that orders the combinations.
#pragma once

#include "model/combination.h"

namespace zuriplan {

class GenerationContext;
struct SearchNodeArray;

// Appends the tree's moves {ring, new, old} to combination, each node followed by its subtree.
// false when the tree holds more moves than a combination can: the combination is then unusable.
bool LogMoves(const SearchNodeArray& nodes, Combination& combination);

// Records the tree as a new row of the model's table unless its moves are already recorded, the
// tree is too large or the table is full. Returns whether a row was added.
bool RecordCombinationRow(GenerationContext& run, const SearchNodeArray& nodes);

// The figures and the score of the timetable as it stands, written into row.
void ScoreCombination(GenerationContext& run, Combination& row);

// Orders rows 0 .. Count - 1 by ascending score.
void SortCombinations(CombinationTable& table);

}  // namespace zuriplan
