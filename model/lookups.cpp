#include "model/lookups.h"

#include <algorithm>
#include <span>

#include "model/abbrev_match.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// Slots to search: the table's count, never past what is allocated.
int SearchedSlots(int32_t count, size_t allocated) {
  return std::clamp<int64_t>(count, 0, static_cast<int64_t>(allocated));
}

// Whether a fixed field's text is text, as FieldText(field) == text, but without looking for the
// field's end first: the look-ups compare every record for each line the data checks resolve.
template <std::size_t N>
bool FieldIs(const char (&field)[N], std::string_view text) {
  if (text.size() > N) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (field[i] != text[i] || field[i] == '\0') return false;
  return text.size() == N || field[text.size()] == '\0';
}

// Whether a line's reference fits an abbreviation text: a resolved reference must carry the
// text, kNone fits only the empty text, and kOpen (no real index) fits every text.
template <class Record>
bool ReferenceFits(int32_t reference, std::span<const Record> records, std::string_view text) {
  if (reference == kNone) return text.empty();
  if (!IsReal(reference, static_cast<int64_t>(records.size()))) return true;
  return FieldIs(records[reference].Abbrev, text);
}

bool LineFits(const TimetableModel& model, const Assignment& line, std::string_view subject,
              std::string_view group, std::string_view teacher) {
  return line.Id != kNone &&
         ReferenceFits<SubjectName>(line.Subject, model.SubjectNames, subject) &&
         ReferenceFits<Resource>(line.Group, model.Groups.Records, group) &&
         ReferenceFits<Resource>(line.Teacher, model.Teachers.Records, teacher);
}

// The Id of the first used line that fits and passes the further test, else kNone.
template <class Test>
int32_t FindLine(const TimetableModel& model, std::string_view subject, std::string_view group,
                 std::string_view teacher, Test further) {
  const int slots = SearchedSlots(model.AssignmentCount, model.Assignments.size());
  for (int i = 0; i < slots; ++i) {
    const Assignment& line = model.Assignments[i];
    if (further(line) && LineFits(model, line, subject, group, teacher)) return line.Id;
  }
  return kNone;
}

}  // namespace

int32_t FindResourceByAbbrev(const ResourceTable& table, std::string_view abbrev, int skip) {
  if (abbrev.empty()) return kNone;
  const int slots = SearchedSlots(table.Count, table.Records.size());
  for (int i = 0; i < slots; ++i) {
    if (i != skip && FieldIs(table[i].Abbrev, abbrev)) return table[i].Id;
  }
  // The skipped record takes part here: its own abbreviation matches itself as a pattern.
  for (int i = 0; i < slots; ++i) {
    if (MatchAbbrev(abbrev, FieldText(table[i].Abbrev), 0) == 1) return kOpen;
  }
  return kNone;
}

void ResolveLineReferences(const TimetableModel& model, Assignment& line) {
  line.Subject = FindSubjectName(model, FieldText(line.SubjectAbbrev), -1);
  line.Group = FindResourceByAbbrev(model.Groups, FieldText(line.GroupAbbrev), -1);
  line.Teacher = FindResourceByAbbrev(model.Teachers, FieldText(line.TeacherAbbrev), -1);
  line.Room = FindResourceByAbbrev(model.Rooms, FieldText(line.RoomAbbrev), -1);
}

int32_t FindSubjectName(const TimetableModel& model, std::string_view abbrev, int skip) {
  if (abbrev.empty()) return kNone;
  const int slots = SearchedSlots(model.SubjectNameCount, model.SubjectNames.size());
  for (int i = 0; i < slots; ++i) {
    const SubjectName& name = model.SubjectNames[i];
    if (i != skip && FieldIs(name.Abbrev, abbrev)) return name.Id;
  }
  return kNone;
}

int32_t FindAssignment(const TimetableModel& model, std::string_view subject,
                       std::string_view group, std::string_view teacher) {
  return FindLine(model, subject, group, teacher, [](const Assignment&) { return true; });
}

int32_t FindAssignmentByKey(const TimetableModel& model, std::string_view subject,
                            std::string_view group, std::string_view teacher,
                            int connectionNumber) {
  const int32_t keyed =
      FindLine(model, subject, group, teacher, [connectionNumber](const Assignment& line) {
        return line.ConnectionNumber == connectionNumber;
      });
  return keyed != kNone ? keyed : FindAssignment(model, subject, group, teacher);
}

}  // namespace zuriplan
