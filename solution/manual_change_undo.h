// The exact undo of a manual change: a refused, blocked or failed change leaves every ring it
// touched where it stood, with its members' records, every cell text it touched in its slot, the
// teacher-assignment counts and SolutionModified as they were.
#pragma once

#include <utility>
#include <vector>

#include "generation/use_count_ledger.h"
#include "model/records.h"

namespace zuriplan {

class TimetableModel;

class ManualChangeUndo {
 public:
  // Records the counts and SolutionModified as they stand.
  explicit ManualChangeUndo(TimetableModel& model);

  // Records the ring of session (its first member, ring cell and member records) unless it is
  // recorded already. Call before anything of the ring changes.
  void KeepRing(int session);
  // Records cell-text slot t unless it is recorded already.
  void KeepCellText(int t);

  // Takes every recorded ring out, then puts each back with its records at its ring cell; puts
  // back the cell texts, the counts and SolutionModified.
  void Undo();

 private:
  struct KeptRing {
    int First;
    int RingCell;
    std::vector<std::pair<int, Session>> Members;
  };

  TimetableModel& model_;
  UseCountLedger counts_;
  uint8_t solutionModified_;
  std::vector<KeptRing> rings_;
  std::vector<std::pair<int, CellText>> cellTexts_;
};

}  // namespace zuriplan
