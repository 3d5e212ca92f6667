// The session editor's assignment rows: the cursor over asig.dbf ranged on the edited session's
// line or connection, and the row the timetabler picks as a search for its session.
#pragma once

#include <optional>

#include "solution/editing_context.h"

namespace zuriplan {

namespace dbf {
class Table;
}

// Ranges the cursor (open on asig.dbf) on session s's connection (flexible first), else on its
// line, and stops on the first row of the buffer's subject and group whose teacher and room are
// the buffer's or hold "*". A flexible connection's grid is first brought in step with its
// sessions. Without a session the range is empty. The connection shown (kNone for none), or
// nothing when s's line has no row: the cursor is then left as it was.
std::optional<int32_t> LoadSessionRows(TimetableModel& model, dbf::Table& rows, int s);

// A row picked in the cursor: its subject, teacher, group, room, the first character of its
// session text and its type become the search, and the first matching session from 0 is found
// (and held by the caller). -1 when none matches.
int FindRowSession(EditingContext& context, dbf::Table& rows);

}  // namespace zuriplan
