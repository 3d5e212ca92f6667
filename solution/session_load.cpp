/*
 * Ties a table of connection rows to the timetable's sessions, in both directions. LoadSessionRows
 * narrows the table to the session's flexible connection, or else its fixed one, or else its own
 * ID. It then puts the cursor on the first row that matches the edit buffer and returns the
 * connection number shown. FindRowSession goes the other way: it copies the current row into the
 * edit buffer and searches for the matching session.
 */
#include "solution/session_load.h"

#include "database/connection_rows.h"
#include "model/ring_walk.h"
#include "platform/dbf/table.h"
#include "platform/text/fixed_field.h"
#include "solution/session_distribution.h"
#include "solution/session_search.h"

namespace zuriplan {
namespace {

bool FitsOrStar(const std::string& value, std::string_view wanted) {
  // A '*' anywhere in the row's value matches any wanted text.
  return value.find('*') != std::string::npos || value == wanted;
}

// Ranges the cursor on the rows whose field holds the current row's value.
void RangeOn(dbf::Table& rows, const char* field, const dbf::Value& value) {
  rows.SetIndexName(field);
  rows.SetRange({value}, {value});
}

}  // namespace

std::optional<int32_t> LoadSessionRows(TimetableModel& model, dbf::Table& rows, int s) {
  if (!IsReal(s, SessionsInUse(model)) || model.Sessions[s].Assignment == kNone) {
    // For a missing session, the table is ranged on ID -1, and kNone tells the caller no
    // connection is shown.
    RangeOn(rows, "ID", dbf::Value(-1.0));
    return kNone;
  }
  const Session& session = model.Sessions[s];
  if (session.FlexConnectionNumber >= 1 && session.FlexConnectionNumber < kConnectionCapacity)
    SyncConnectionGrid(model, session.FlexConnectionNumber, true);
  const Assignment* line = model.AssignmentAt(session.Assignment);
  // nullopt, unlike kNone, means the session's assignment line or its row could not be found.
  if (line == nullptr) return std::nullopt;
  // Cancels any earlier range first, so FindKey searches every row.
  rows.CancelRange();
  rows.SetIndexName("ID");
  if (!rows.FindKey({dbf::Value(static_cast<double>(line->Id))})) return std::nullopt;
  const std::string flexible = rows.FieldByName("NCONFLEX").AsString();
  const std::string fixed = rows.FieldByName("NCON").AsString();
  int32_t shown = kNone;
  // The flexible connection takes precedence over the fixed one when both hold a number.
  if (const std::optional<int> k = ConnectionNumberIn(flexible)) {
    RangeOn(rows, "NCONFLEX", dbf::Value(flexible));
    shown = *k;
  } else if (const std::optional<int> k = ConnectionNumberIn(fixed)) {
    RangeOn(rows, "NCON", dbf::Value(fixed));
    shown = *k;
  } else {
    RangeOn(rows, "ID", dbf::Value(static_cast<double>(line->Id)));
  }
  const EditBuffer& buffer = model.Held.Buffer;
  rows.DisableControls();
  // Stops at the first row matching the buffer's subject and group, with '*' standing for any
  // teacher or room. If no row matches, the loop ends at Eof and the cursor is moved to the last
  // row.
  for (bool more = rows.First(); more; more = rows.Next()) {
    if (rows.FieldByName("ASIG").AsString() == FieldText(buffer.Subject) &&
        rows.FieldByName("GRUP").AsString() == FieldText(buffer.Group) &&
        FitsOrStar(rows.FieldByName("PROF").AsString(), FieldText(buffer.Teacher)) &&
        FitsOrStar(rows.FieldByName("AULA").AsString(), FieldText(buffer.Room)))
      break;
  }
  if (rows.Eof()) rows.Last();
  rows.EnableControls();
  return shown;
}

int FindRowSession(EditingContext& context, dbf::Table& rows) {
  EditBuffer& buffer = context.Model.Held.Buffer;
  SetFieldText(buffer.Subject, rows.FieldByName("ASIG").AsString());
  SetFieldText(buffer.Teacher, rows.FieldByName("PROF").AsString());
  SetFieldText(buffer.Group, rows.FieldByName("GRUP").AsString());
  SetFieldText(buffer.Room, rows.FieldByName("AULA").AsString());
  // Only the first character of SESI and TIPO goes into the buffer.
  SetFieldText(buffer.Duration, rows.FieldByName("SESI").AsString().substr(0, 1));
  SetFieldText(buffer.Type, rows.FieldByName("TIPO").AsString().substr(0, 1));
  return FindSession(context, 0);
}

}  // namespace zuriplan
