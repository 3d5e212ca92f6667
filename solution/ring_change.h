// A manual change that moves several rings at once (permutation, band and teacher swaps): every
// ring it touches is recorded before it first moves, every move keeps the teacher-assignment
// counts, the checks share one placement report, and a refusal puts back exactly what moved.
#pragma once

#include <string_view>

#include "solution/displacement_list.h"
#include "solution/manual_change_undo.h"
#include "solution/placement_report.h"

namespace zuriplan {

class RingChange {
 public:
  // Clears the scratch combination and the moved flags of every session.
  explicit RingChange(EditingContext& context);

  // Takes the ring of s out; returns its ring cell before (-1 when it was unplaced).
  int TakeOut(int s);
  // Takes out every ring of the list.
  void TakeOutListed(const DisplacementList& list);
  // Places the ring of s at ringCell; false when the grids refused it.
  bool PutAt(int s, int ringCell);
  // Records the ring of s before one of its members changes in place.
  void Keep(int s) { undo_.KeepRing(s); }

  // Adds the lines for placing s's ring at ringCell to the report, with a fresh list; true when
  // that placement is blocked.
  bool Check(int s, int ringCell, DisplacementList& list);

  // The ring of s stands where the change put it: a later check finds it in the way, as it
  // would a fixed ring, instead of listing it to be displaced.
  void Settle(int s);
  // Blocks the change with the reason given as a line of the report.
  void Refuse(std::string_view reason);

  // Shows the report when blocked or warned ("SImposibleCambios" added when blocked, "Poner"
  // then disabled); the report's result, kReportRefuse when blocked, else kReportPlace. The
  // rings settled become movable again.
  int Decide();

  // kReportRefuse puts everything back; kReportPlaceDisplaced runs "PonerDesplazadas"; cell texts
  // are validated after a change that stands.
  void Finish(int result);
  // The change cannot be carried out: everything back, "SImposibleCambios" shown.
  void Abandon();

 private:
  EditingContext& context_;
  ManualChangeUndo undo_;
  PlacementReport report_;
  bool blocked_ = false;
  bool warning_ = false;
};

}  // namespace zuriplan
