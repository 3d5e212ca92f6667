// Stacking: the last stage of organising, which turns the numbered assignment lines into the
// session table of a new, unplaced solution, ring by ring.
#pragma once

#include "model/organising_tables.h"
#include "model/timetable_model.h"

namespace zuriplan {

class Host;
class Messages;

// For each PriorityList entry in order: the grid of the line's connection (its flexible one
// first), when no earlier line stacked it, one ring per run of equally marked columns, a member
// per cell (an empty cell gives a member of no line); then the line's own sessions that its
// connected sessions do not take, one ring per entry, a member per unit. Sessions are numbered
// from 0 and every ring occupies consecutive numbers, its first member linked to its last.
// Returns 1 with LastSession the highest number (-1 for none), every used grid free and
// SolutionPresent 1. Past the session capacity it shows "MEMORIA INSUFICIENTE EN APILA", empties
// the sessions built, leaves SolutionPresent 0 and returns 0. Either way the PriorityList is
// released. Shows "SOrganizando" with the stage " 3" and the hourglass while it works.
int StackSessions(TimetableModel& model, OrganisingTables& tables, Host& host,
                  const Messages& messages);

// Frees every cell in use of the grid of every used group, teacher and room.
void ResetOccupancy(TimetableModel& model);

}  // namespace zuriplan
