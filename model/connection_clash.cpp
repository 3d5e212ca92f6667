/*
 * Decides whether a line may go into one column of a connection grid without sharing a teacher or
 * a room with the lines already there. ConnectionClash walks the rows of that column and hands
 * each other line to Clash. Clash replaces a line of an ordinary connection by every member with
 * the same connection number, and compares through NumberSharesWith and NumbersShare, which both
 * walk the connection's member list.
 */
#include "model/connection_clash.h"

#include "model/connection_fields.h"
#include "model/connection_grid_cells.h"

namespace zuriplan {
namespace {

bool ShareResource(const Assignment& a, const Assignment& b) {
  return (a.Teacher != kNone && a.Teacher == b.Teacher) || (a.Room != kNone && a.Room == b.Room);
}

// Some member of the connection with ordinary connection `number` shares a teacher or a room
// with `other`.
bool NumberSharesWith(const TimetableModel& model, const Connection& connection, int32_t number,
                      const Assignment& other) {
  for (const int32_t member : ConnectionMembers(connection)) {
    const Assignment& line = model.Assignments[member];
    if (ConnectionNumberOf(line) == number && ShareResource(line, other)) return true;
  }
  return false;
}

// Example: members A and B carry number 3 and C carries number 5; true when A or B shares a
// teacher or room with C.
bool NumbersShare(const TimetableModel& model, const Connection& connection, int32_t number,
                  int32_t otherNumber) {
  for (const int32_t member : ConnectionMembers(connection)) {
    const Assignment& line = model.Assignments[member];
    if (ConnectionNumberOf(line) == number &&
        NumberSharesWith(model, connection, otherNumber, line))
      return true;
  }
  return false;
}

bool Clash(const TimetableModel& model, const Connection& connection, const Assignment& p,
           const Assignment& q) {
  const int32_t pNumber = ConnectionNumberOf(p);
  const int32_t qNumber = ConnectionNumberOf(q);
  // Neither line belongs to an ordinary connection, so only their own teacher and room count.
  if (pNumber == kNone && qNumber == kNone) return ShareResource(p, q);
  // Reached only when at least one number is set; equal numbers mean one ordinary connection,
  // taught together.
  if (pNumber == qNumber) return false;
  if (pNumber == kNone) return NumberSharesWith(model, connection, qNumber, p);
  if (qNumber == kNone) return NumberSharesWith(model, connection, pNumber, q);
  return NumbersShare(model, connection, pNumber, qNumber);
}

}  // namespace

int ConnectionClash(const TimetableModel& model, int k, int line, int column) {
  if (!IsReal(k, static_cast<int64_t>(model.Connections.size())) ||
      !IsReal(line, static_cast<int64_t>(model.Assignments.size())))
    return 0;
  const Connection& connection = model.Connections[k];
  if (connection.Grid.empty() || !IsReal(column, connection.Columns)) return 0;
  const Assignment& p = model.Assignments[line];
  for (int row = 0; row < connection.Rows; ++row) {
    const int32_t other = GridCell(connection, row, column).Assignment;
    // Empty cells, and a cell holding the line itself, cannot clash.
    if (!IsReal(other, kAssignmentCapacity) || other == line) continue;
    if (Clash(model, connection, p, model.Assignments[other])) return 1;
  }
  return 0;
}

}  // namespace zuriplan
