/*
 * Turns advanced generation's search trees into combination rows, scores them and orders them.
 * RecordCombinationRow flattens a tree into the table's scratch row through LogMoves, drops it if
 * the table is full, the tree too large or its moves already recorded, then copies it into the
 * next free row. ScoreCombination reads the model as it stands when called, so a row's figures are
 * those of the tentative timetable at recording time. SortCombinations then orders the rows by
 * Score.
 */
#include "generation/combination_recording.h"

#include <algorithm>
#include <utility>

#include "generation/condition_checks.h"
#include "generation/generation_context.h"
#include "generation/search_tree.h"
#include "model/day_spread.h"
#include "model/placement.h"
#include "model/resource_gaps.h"
#include "model/restriction_shortfall.h"
#include "model/ring_walk.h"
#include "model/shell_sort.h"

namespace zuriplan {

namespace {

// Depth-first: a node's move comes before its subtree's moves, and nodes with Ring -1 add nothing.
// On overflow the moves already appended stay, with MoveCount at kCombinationMoves.
bool AppendMoves(const SearchNodeArray& nodes, Combination& combination) {
  for (const SearchNode& node : nodes.Nodes) {
    if (node.Ring != -1) {
      if (combination.MoveCount >= kCombinationMoves) return false;
      combination.Moves[combination.MoveCount++] = CombinationMove{node.Ring, node.New, node.Old};
    }
    if (node.Child != nullptr && !AppendMoves(*node.Child, combination)) return false;
  }
  return true;
}

// Compares the scratch's MoveCount moves with the same number of leading moves of row, field by
// field.
bool SameMoves(const Combination& row, const Combination& scratch) {
  return std::equal(scratch.Moves, scratch.Moves + scratch.MoveCount, row.Moves,
                    [](const CombinationMove& a, const CombinationMove& b) {
                      return a.Session == b.Session && a.Destination == b.Destination &&
                             a.Origin == b.Origin;
                    });
}

bool TeacherInUse(const TimetableModel& model, int teacher) {
  return model.Teachers[teacher].Id != kNone;
}

}  // namespace

bool LogMoves(const SearchNodeArray& nodes, Combination& combination) {
  return AppendMoves(nodes, combination);
}

bool RecordCombinationRow(GenerationContext& run, const SearchNodeArray& nodes) {
  CombinationTable& table = run.Model.Combinations;
  const int32_t count = table.Count;
  // Count is restored after ClearCombinations so the rows already recorded stay counted.
  ClearCombinations(table, 1);
  table.Count = count;
  // A full table is refused before the tree is logged into the scratch.
  if (count >= kCombinationRows || !LogMoves(nodes, table.Scratch())) return false;
  for (int row = 0; row < count; ++row)
    if (SameMoves(table.Rows[row], table.Scratch())) return false;

  Combination& recorded = table.Rows[count];
  // Copies the whole move array, unused slots included, so nothing from a row's earlier content is
  // left.
  std::copy(std::begin(table.Scratch().Moves), std::end(table.Scratch().Moves), recorded.Moves);
  recorded.MoveCount = table.Scratch().MoveCount;
  ScoreCombination(run, recorded);
  // The row is counted only once it holds its moves and score.
  table.Count = count + 1;
  return true;
}

void ScoreCombination(GenerationContext& run, Combination& row) {
  TimetableModel& model = run.Model;
  row.Gaps = row.NotDesired = row.Prohibited = row.Shortfall = 0;
  row.TeachersBelowMinimum = row.WeightingFailures = row.Alternation = 0;
  for (int teacher = 0; teacher < model.Teachers.Count; ++teacher) {
    if (!TeacherInUse(model, teacher)) continue;
    const ResourceGapCounts counts = ResourceGaps(model, ResourceKind::Teacher, teacher);
    // The halving is integer division before conversion: 5 gap cells give 2.0, not 2.5.
    row.Gaps += static_cast<float>(counts.Gaps / 2);
    row.Prohibited += static_cast<float>(counts.Forbidden / 2);
    row.NotDesired += static_cast<float>(counts.Unwanted / 2);
    row.Shortfall += static_cast<float>(RestrictionShortfall(
        model, ConstOccupancyCells(model.Teachers.Grids[teacher]),
        ConstRestrictionCode(model.Teachers[teacher].Restrictions, kRestrictionCodeSize)));
    // Session and cell -1 judge the teacher's whole week; each refused teacher counts once.
    if (run.Parameters.MinimumSessionsOn != 0 &&
        CheckDailyMinimum(run, teacher, -1, -1, run.Parameters.MinimumSessionsOn) == 0)
      row.TeachersBelowMinimum += 1;
  }
  const int sessions = SessionsInUse(model);
  const bool advanced = run.Parameters.AdvancedMode != 0;
  for (int s = 0; s < sessions; ++s) {
    if (model.Sessions[s].StartCell < 0) continue;
    // The ring's cell, as the checks take it, not the member's own start.
    const int cell = RingCell(model, s);
    if (run.WeightsInUse.Weighting != 0 &&
        CheckWeighting(run, s, cell, run.Parameters.WeightingMandatory) == 0)
      row.WeightingFailures += 1;
    if (run.WeightsInUse.Alternation != 0)
      row.Alternation += static_cast<float>(2 - DaySpreadGrade(model, s, cell, 2, advanced));
  }
  const ScoreWeights& w = run.WeightsInUse;
  // Shortfall and teachers below minimum have fixed weights, 100 and 1000; the other figures use
  // the run's weights.
  row.Score = static_cast<float>(w.Gaps) * row.Gaps + 100.0f * row.Shortfall +
              1000.0f * row.TeachersBelowMinimum +
              static_cast<float>(w.Prohibited) * row.Prohibited +
              static_cast<float>(w.NotDesired) * row.NotDesired +
              static_cast<float>(w.Weighting) * row.WeightingFailures +
              static_cast<float>(w.Alternation) * row.Alternation;
}

void SortCombinations(CombinationTable& table) {
  ShellSort(
      table.Count,
      [&](int i, int j) {
        const float a = table.Rows[i].Score, b = table.Rows[j].Score;
        // 1 when row i scores higher than row j, -1 when lower, 0 when equal.
        return a == b ? 0 : (b < a ? 1 : -1);
      },
      [&](int i, int j) { std::swap(table.Rows[i], table.Rows[j]); });
}

}  // namespace zuriplan
