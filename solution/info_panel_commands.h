// What the session information panel's buttons do to the model.
#pragma once

#include "solution/manual_placement.h"
#include "solution/reassignment.h"

namespace zuriplan {

// "Poner": the look-ups are checked first (a refused text stops before anything moves); when one
// differs from the shown session's override its ring comes out of the timetable; the session is
// held, reassigned and pasted at the cell. A paste that ends refused, blocked or with every
// identical session placed puts everything back as it was. PlaceHeldItem's result, -1 when a
// look-up was refused.
int PanelPaste(EditingContext& context, int shown, const ReassignmentTexts& texts,
               const EntityCell& at);

// Copiar, the double click and Buscar: the shown session is held and, while unplaced, reassigned.
void PanelHoldAndReassign(EditingContext& context, int shown, const ReassignmentTexts& texts);

}  // namespace zuriplan
