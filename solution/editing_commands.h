// The editing commands of the timetable views and report grids as logic: the frame's handlers find
// the cell or report row and call these, then refresh.
#pragma once

#include "solution/manual_placement.h"

namespace zuriplan {

// Whether the commands that change the solution are offered: a solution matching the data and no
// data errors known. "C&opiar" is always offered.
bool SolutionEditable(const TimetableModel& model);

// "C&opiar": the cell's session (or none) and the entity's cell text there become the held item.
// A cell holding neither empties the held session and the held cell text copy.
void CopyCell(EditingContext& context, const EntityCell& at);

// "&Cortar (Quitar)": as CopyCell, then removes what stands there. A cut cell text stays held as
// its copy (no longer by slot), so it pastes like a cut session.
void CutCell(EditingContext& context, const EntityCell& at);

// "&Pegar (Poner)": places the held session, or the held cell text, at the cell. False when the
// placement was refused (nothing changed, nothing to repaint).
bool PasteAtCell(EditingContext& context, const EntityCell& at);
// The same with PlaceHeldItem's result; undo, when given, is the caller's change.
int PasteHeldAt(EditingContext& context, const EntityCell& at, ManualChangeUndo* undo = nullptr);

// "&Editar": the session editor on the cell's session (or the held session when the cell is free
// and that is unplaced) and its cell text.
void EditCell(EditingContext& context, const EntityCell& at);

// Report-row commands on session s, the row's POSICION (-1 none).
void CopyReportSession(EditingContext& context, int s);
void EditReportSession(EditingContext& context, ResourceKind table, int entity, int s);
// "&Poner (Generar)" and "&Mover (Generar)": hold s and run "PonerEditada" / "MoverEditada".
void PlaceByGeneration(EditingContext& context, int s);
void MoveByGeneration(EditingContext& context, int s);

}  // namespace zuriplan
