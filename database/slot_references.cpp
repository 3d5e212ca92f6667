/*
 * Finds and rewrites the references that lines, teacher assignments and sessions hold to one slot
 * of a named table. Per table, member pointers pick which fields hold the reference and which
 * holds its abbreviation. ForEachNamedReference walks the used lines and teacher assignments, and
 * ForEachSessionReference walks the sessions up to LastSession. The public functions differ only
 * in the lambda they pass. The walkers are templates over the model, so the const check and the
 * two writers share one traversal.
 */
#include "database/slot_references.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

using Abbrev = char[5];

// The reference field of a line and the abbreviation that goes with it.
struct LineFields {
  int32_t Assignment::*Reference;
  Abbrev Assignment::*Text;
};

// A value outside the four enumerators falls through the switch and gets the subject fields.
LineFields LineFieldsOf(NamedTable table) {
  switch (table) {
    case NamedTable::SubjectNames:
      return {&Assignment::Subject, &Assignment::SubjectAbbrev};
    case NamedTable::Groups:
      return {&Assignment::Group, &Assignment::GroupAbbrev};
    case NamedTable::Teachers:
      return {&Assignment::Teacher, &Assignment::TeacherAbbrev};
    case NamedTable::Rooms:
      return {&Assignment::Room, &Assignment::RoomAbbrev};
  }
  return {&Assignment::Subject, &Assignment::SubjectAbbrev};
}

// Subjects are held in one session field, groups in two, and teachers and rooms in four each;
// every one of them is compared with the slot.
constexpr int32_t Session::*kSubjectFields[] = {&Session::Subject};
constexpr int32_t Session::*kGroupFields[] = {&Session::Group, &Session::OverrideGroup};
constexpr int32_t Session::*kTeacherFields[] = {&Session::Teacher, &Session::ChosenTeacher,
                                                &Session::SavedTeacher, &Session::OverrideTeacher};
constexpr int32_t Session::*kRoomFields[] = {&Session::Room, &Session::ChosenRoom,
                                             &Session::SavedRoom, &Session::OverrideRoom};

// The spans view the constexpr arrays above, so they stay valid after the call.
std::span<int32_t Session::*const> SessionFieldsOf(NamedTable table) {
  switch (table) {
    case NamedTable::SubjectNames:
      return kSubjectFields;
    case NamedTable::Groups:
      return kGroupFields;
    case NamedTable::Teachers:
      return kTeacherFields;
    case NamedTable::Rooms:
      return kRoomFields;
  }
  return kSubjectFields;
}

// Slots below count, never past the table.
template <class Record>
int UsedCount(int32_t count, const std::vector<Record>& records) {
  // A negative count gives 0, and a count past the vector's size gives that size. For example,
  // count 50 with 40 records gives 40.
  return std::clamp<int>(count, 0, static_cast<int>(records.size()));
}

// Calls visit(reference, abbreviation, inTeacherAssignment) for every reference of a line or
// teacher assignment to the slot; Model is TimetableModel, const or not.
template <class Model, class Visit>
void ForEachNamedReference(Model& model, NamedTable table, int slot, Visit visit) {
  const LineFields fields = LineFieldsOf(table);
  const int lines = UsedCount(model.AssignmentCount, model.Assignments);
  for (int i = 0; i < lines; ++i) {
    auto& line = model.Assignments[i];
    if (line.*fields.Reference == slot) visit(line.*fields.Reference, line.*fields.Text, false);
  }
  const int records = UsedCount(model.TeacherAssignmentCount, model.TeacherAssignments);
  for (int i = 0; i < records; ++i) {
    auto& record = model.TeacherAssignments[i];
    // Teacher assignments hold only a subject and teacher positions, so for groups and rooms only
    // the lines are visited.
    if (table == NamedTable::SubjectNames && record.Subject == slot)
      visit(record.Subject, record.SubjectAbbrev, true);
    if (table != NamedTable::Teachers) continue;
    // Each teacher position is tested on its own, so a record naming the slot in two positions
    // calls visit twice.
    for (int k = 0; k < kTeachersPerAssignment; ++k)
      if (record.Teachers[k] == slot) visit(record.Teachers[k], record.TeacherAbbrevs[k], true);
  }
}

// Calls visit(field) for every session field from 0 through LastSession that refers to the slot.
template <class Model, class Visit>
void ForEachSessionReference(Model& model, NamedTable table, int slot, Visit visit) {
  // The bound is clamped to the last index. With no sessions, or with a negative LastSession, last
  // is below 0 and the loop does not run.
  const int last = std::min<int>(model.LastSession, static_cast<int>(model.Sessions.size()) - 1);
  for (int s = 0; s <= last; ++s)
    for (int32_t Session::*field : SessionFieldsOf(table))
      if (model.Sessions[s].*field == slot) visit(model.Sessions[s].*field);
}

// The slot must index the chosen table; the switch picks which table's Abbrev field is read.
std::string_view AbbrevOf(const TimetableModel& model, NamedTable table, int slot) {
  switch (table) {
    case NamedTable::SubjectNames:
      return FieldText(model.SubjectNames[slot].Abbrev);
    case NamedTable::Groups:
      return FieldText(model.Groups[slot].Abbrev);
    case NamedTable::Teachers:
      return FieldText(model.Teachers[slot].Abbrev);
    case NamedTable::Rooms:
      return FieldText(model.Rooms[slot].Abbrev);
  }
  return {};
}

void Touch(TouchedTables& touched, bool inTeacherAssignment) {
  (inTeacherAssignment ? touched.TeacherAssignments : touched.Assignments) = true;
}

}  // namespace

bool IsReferenced(const TimetableModel& model, NamedTable table, int slot) {
  bool found = false;
  // The walk is not cut short at the first hit; every reference is visited and each one sets
  // found.
  ForEachNamedReference(model, table, slot,
                        [&](const int32_t&, const Abbrev&, bool) { found = true; });
  ForEachSessionReference(model, table, slot, [&](const int32_t&) { found = true; });
  return found;
}

TouchedTables CopyAbbrevToReferences(TimetableModel& model, NamedTable table, int slot) {
  // The view is taken once and then written into every matching line and teacher-assignment
  // abbreviation.
  const std::string_view abbrev = AbbrevOf(model, table, slot);
  TouchedTables touched;
  ForEachNamedReference(model, table, slot, [&](int32_t&, Abbrev& text, bool inTeacherAssignment) {
    SetFieldText(text, abbrev);
    Touch(touched, inTeacherAssignment);
  });
  return touched;
}

TouchedTables DropReferences(TimetableModel& model, NamedTable table, int slot) {
  TouchedTables touched;
  ForEachNamedReference(model, table, slot,
                        [&](int32_t& reference, Abbrev& text, bool inTeacherAssignment) {
                          reference = kNone;
                          SetFieldText(text, "");
                          Touch(touched, inTeacherAssignment);
                        });
  // A session has no abbreviation and no work table, so its field is only set to kNone, and
  // touched is left as it is.
  ForEachSessionReference(model, table, slot, [](int32_t& field) { field = kNone; });
  return touched;
}

}  // namespace zuriplan
