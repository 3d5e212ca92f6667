// The warnings that the checks before organising add under "ADVERTENCIAS" when the user asks for
// them: time that cannot suffice for a resource, a line, a group or an hour of the week. A
// warning that names a row refuses organising like an error.
#pragma once

#include "database/check_context.h"
#include "model/availability_grid.h"
#include "model/organising_tables.h"
#include "model/settings.h"
#include "platform/host/host.h"

namespace zuriplan {

// Appends the warning rows after the heading the caller wrote, reading the loads of tables, and
// stores each used resource's load ratio (load / usable cells) in terms when it has usable
// cells. Needs the connections built (the AssignmentExtra records).
// The line's availability merged with those of its teacher, group and room (and of every line of
// its connection) on a free grid: the cells organising may use. Their restriction codes are merged
// too, as the generation merges them: a cell a code forbids is no cell the line can have.
AvailabilityGrid LineAvailability(const TimetableModel& model, int slot);

void AddDataWarnings(CheckContext& context, Host& host, const Settings& settings,
                     const OrganisingTables& tables, PriorityTerms& terms);

}  // namespace zuriplan
