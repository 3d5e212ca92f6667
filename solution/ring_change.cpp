/*
 * One manual change that moves several rings, holding its undo record, a shared placement report
 * and blocked/warning flags. A caller constructs it, then mixes TakeOut, PutAt, Keep, Check,
 * Settle and Refuse. After that it calls Decide and passes the result to Finish, or calls Abandon
 * instead of deciding. TakeOut, PutAt and Check each record the ring in the undo before touching
 * it, so a refusal puts back exactly what moved.
 */
#include "solution/ring_change.h"

#include "model/cell_texts.h"
#include "model/placement.h"
#include "model/ring_walk.h"
#include "solution/manual_placement.h"

namespace zuriplan {
namespace {

void ForEachMemberOf(TimetableModel& model, int s, void (*visit)(TimetableModel&, int)) {
  ForEachRingMember(model, s, [&](int member) {
    visit(model, member);
    return true;
  });
}

std::string ImpossibleText(const EditingContext& context) {
  return context.Texts.LoadMessage("SImposibleCambios", "¡¡¡Imposible efectuar cambios!!!.");
}

}  // namespace

RingChange::RingChange(EditingContext& context) : context_(context), undo_(context.Model) {
  TimetableModel& model = context.Model;
  ClearCombinations(model.Combinations, 1);
  // Clears the moved flags so that only rings settled during this change carry the flag.
  for (int s = 0; s < SessionsInUse(model); ++s) model.Sessions[s].Flags &= ~kMovedFlag;
}

int RingChange::TakeOut(int s) {
  TimetableModel& model = context_.Model;
  undo_.KeepRing(s);
  if (!IsReal(s, SessionsInUse(model))) return -1;
  // The ring cell is read before RemoveRing, since after removal the session no longer has a
  // place.
  const int ringCell = RingCell(model, s);
  RemoveRing(model, s);
  // Releases each member's teacher assignment so the teacher counts match the ring being out.
  ForEachMemberOf(model, s, ReleaseListTeacher);
  return ringCell;
}

void RingChange::TakeOutListed(const DisplacementList& list) {
  // Stops at the first -1 entry or after the list's last slot.
  for (int i = 0; i < kDisplacementEntries && list.Entries[i] != -1; ++i) TakeOut(list.Entries[i]);
}

bool RingChange::PutAt(int s, int ringCell) {
  TimetableModel& model = context_.Model;
  undo_.KeepRing(s);
  const int clashes = PlaceRing(model, s, ringCell);
  // Fails when the ring is left unplaced or clashes with anything; teacher claims are then not
  // made.
  if (model.Sessions[s].StartCell < 0 || clashes > 0) return false;
  ForEachMemberOf(model, s, ClaimListTeacher);
  return true;
}

bool RingChange::Check(int s, int ringCell, DisplacementList& list) {
  list = DisplacementList();
  undo_.KeepRing(s);  // the room choice may give it a room
  context_.Model.Held.WorkingSession = s;
  bool blocked = false;
  BuildPlacementReport(context_, report_, ringCell, blocked, warning_, list);
  // Blocking is cumulative: one blocked check blocks the whole change even if later checks pass.
  blocked_ = blocked_ || blocked;
  return blocked;
}

void RingChange::Settle(int s) {
  ForEachRingMember(context_.Model, s, [&](int member) {
    context_.Model.Sessions[member].Flags |= kMovedFlag;
    return true;
  });
}

void RingChange::Refuse(std::string_view reason) {
  AddReportLine(report_, reason);
  blocked_ = true;
}

int RingChange::Decide() {
  TimetableModel& model = context_.Model;
  // Settled rings become movable again before the report is shown.
  for (int s = 0; s < SessionsInUse(model); ++s) model.Sessions[s].Flags &= ~kMovedFlag;
  report_.Blocked = blocked_;
  if (blocked_) AddReportLine(report_, ImpossibleText(context_));
  int result = kReportPlace;
  if (blocked_ || warning_)
    result = context_.Reports != nullptr ? context_.Reports->ShowReport(report_) : kReportRefuse;
  // When blocked, the result is kReportRefuse whatever the report dialog returned.
  return blocked_ ? kReportRefuse : result;
}

void RingChange::Finish(int result) {
  if (result == kReportRefuse) {
    undo_.Undo();
    return;
  }
  // Displaced sessions are placed again only when a generation host is present.
  if (result == kReportPlaceDisplaced && context_.Generation != nullptr)
    context_.Generation->RunGeneration("PonerDesplazadas");
  ValidateCellTexts(context_.Model);
}

void RingChange::Abandon() {
  undo_.Undo();
  context_.UserHost.ShowMessage(MessageCaption::Attention, ImpossibleText(context_),
                                MessageIcon::Stop, MessageButtons::Ok);
}

}  // namespace zuriplan
