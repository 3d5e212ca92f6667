// What organising asks of the data checks. The checks belong to the work tables and report into
// the errors table, so NumberAssignments reaches them through this interface.
#pragma once

#include "model/organising_tables.h"

namespace zuriplan {

class OrganisingChecks {
 public:
  virtual ~OrganisingChecks() = default;

  // Runs every data check. 0 when the data hold an error (the errors table then lists it and
  // organising stops). Otherwise non-zero, after rebuilding the connections and filling, in
  // tables and terms as NumberAssignments hands them over (allocated, zeroed, and every
  // PriorityList entry's Line already its own slot): each entry's UsableCells, GroupLoads,
  // TeacherLoads, RoomLoads, ConnectionSizes and, when the warnings are run, the load ratios.
  virtual int CheckData(OrganisingTables& tables, PriorityTerms& terms) = 0;
};

}  // namespace zuriplan
