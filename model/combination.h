// The alternatives that advanced generation records, and the move log of a manual change.
#pragma once

#include <cstdint>
#include <vector>

namespace zuriplan {

inline constexpr int kCombinationMoves = 200;
inline constexpr int kCombinationRows = 200;
inline constexpr int kScratchCombinationRow = kCombinationRows;  // row 200

struct CombinationMove {
  int32_t Session = -1;      // first member of the moved ring; 20000 stands for a cell text
  int32_t Destination = -1;  // -1: the ring is taken out
  int32_t Origin = -1;       // -1: the ring was unplaced
};

struct Combination {
  CombinationMove Moves[kCombinationMoves];
  int32_t MoveCount = 0;
  float Gaps = 0;
  float NotDesired = 0;
  float Prohibited = 0;
  float Shortfall = 0;
  float TeachersBelowMinimum = 0;
  float WeightingFailures = 0;
  float Alternation = 0;
  float Score = 0;  // lower is better
};

struct CombinationTable {
  CombinationTable() : Rows(kCombinationRows + 1) {}
  std::vector<Combination> Rows;  // 200 combinations, then the scratch row
  int32_t Count = 0;              // combinations recorded
  Combination& Scratch() { return Rows[kScratchCombinationRow]; }
  const Combination& Scratch() const { return Rows[kScratchCombinationRow]; }
};

// Empties the table: with onlyScratch 1 only the scratch row. The count becomes 0 either way.
void ClearCombinations(CombinationTable& table, int onlyScratch);

}  // namespace zuriplan
