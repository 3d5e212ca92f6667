// What the work tables ask of a solution frame: its cursors on the teacher, group and room
// tables, which a rewrite of those tables closes and reopens, and which the data-entry frame
// moves to keep both frames on one entity. A solution frame implements it.
#pragma once

#include "model/numbered_kinds.h"

namespace zuriplan {

namespace dbf {
class Table;
}

class SolutionFrameTables {
 public:
  virtual ~SolutionFrameTables() = default;

  // The transfer routines rewrite the teacher, group and room work tables under the frame.
  virtual void CloseEntityTables() = 0;
  virtual void ReopenEntityTables() = 0;
  // Whether its PageControl shows the single timetable of the kind (TabProfe, TabGrupo, TabAula).
  virtual bool ShowsSinglePage(ResourceKind kind) const = 0;
  // Its own cursor on the kind's work table (TablaProf, TablaGrup, TablaAula), null while it
  // has none; moving it makes the frame show that row's entity.
  virtual dbf::Table* EntityCursor(ResourceKind kind) = 0;
};

}  // namespace zuriplan
