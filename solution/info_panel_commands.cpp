#include "solution/info_panel_commands.h"

#include "model/placement.h"
#include "model/ring_walk.h"
#include "solution/editing_commands.h"

namespace zuriplan {

int PanelPaste(EditingContext& context, int shown, const ReassignmentTexts& texts,
               const EntityCell& at) {
  TimetableModel& model = context.Model;
  const std::optional<std::array<int32_t, 3>> resolved = ResolveReassignment(context, texts);
  if (!resolved) return -1;
  if (!IsReal(shown, SessionsInUse(model)) || model.Sessions[shown].Assignment == kNone) return -1;
  ManualChangeUndo undo(model);
  undo.KeepRing(shown);
  const Session& s = model.Sessions[shown];
  const bool changed = (*resolved)[0] != s.OverrideTeacher || (*resolved)[1] != s.OverrideGroup ||
                       (*resolved)[2] != s.OverrideRoom;
  if (changed && s.StartCell >= 0) {
    RemoveRing(model, shown);
    ForEachRingMember(model, shown, [&](int member) {
      ReleaseListTeacher(model, member);
      return true;
    });
  }
  model.Held.HeldSession = shown;
  ApplyReassignment(context, shown, texts, true, std::nullopt);
  // The routine behind the frame's MPonerClick, called here so that the undo also covers the ring
  // taken out and the reassignment done above.
  const int result = PasteHeldAt(context, at, &undo);
  if (result == 0) undo.Undo();  // every identical session placed: nothing may stay changed
  return result;
}

void PanelHoldAndReassign(EditingContext& context, int shown, const ReassignmentTexts& texts) {
  context.Model.Held.HeldSession = shown;
  ApplyReassignment(context, shown, texts, true, std::nullopt);
}

}  // namespace zuriplan
