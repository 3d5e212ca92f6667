// The references that assignment lines, teacher assignments and sessions hold to a subject-name,
// teacher, group or room slot, each line's and teacher assignment's with the abbreviation it was
// given by: what the delete hooks drop and what the change handlers carry a renamed
// abbreviation to.
#pragma once

#include "model/records.h"
#include "model/timetable_model.h"

namespace zuriplan {

// The tables whose slots the lines refer to by abbreviation.
enum class NamedTable { SubjectNames, Groups, Teachers, Rooms };

constexpr NamedTable NamedTableOf(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Group:
      return NamedTable::Groups;
    case ResourceKind::Teacher:
      return NamedTable::Teachers;
    case ResourceKind::Room:
      return NamedTable::Rooms;
  }
  return NamedTable::Groups;
}

// The resource kind of a table other than the subject names.
constexpr ResourceKind ResourceKindOf(NamedTable table) {
  switch (table) {
    case NamedTable::Teachers:
      return ResourceKind::Teacher;
    case NamedTable::Rooms:
      return ResourceKind::Room;
    default:
      return ResourceKind::Group;
  }
}

// Which work tables a change touched, each to be rewritten from the model.
struct TouchedTables {
  bool Assignments = false;
  bool TeacherAssignments = false;
  bool Any() const { return Assignments || TeacherAssignments; }
};

// Whether a line below AssignmentCount, a teacher assignment below TeacherAssignmentCount or a
// session from 0 through LastSession refers to the slot. Teacher assignments refer to subjects
// and teachers only.
bool IsReferenced(const TimetableModel& model, NamedTable table, int slot);

// Copies the slot's abbreviation into the abbreviation of every reference of a line or teacher
// assignment to it, whether or not it differs.
TouchedTables CopyAbbrevToReferences(TimetableModel& model, NamedTable table, int slot);

// Every reference to the slot becomes none: a line's or teacher assignment's with its
// abbreviation emptied, a session's alone. Sessions are no work table, so they count as no
// touched table.
TouchedTables DropReferences(TimetableModel& model, NamedTable table, int slot);

}  // namespace zuriplan
