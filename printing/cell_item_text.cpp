/*
 * Turns one item code of a cell layout into the text that one line of a timetable cell shows. The
 * slot overload reads the stored code, matches it ignoring case and hands over to the kind
 * overload. Pref and Hora need only the day and half-hour. Dura reads minutes from the hour table:
 * a single hour in the all-entity print, or a run of equivalent rings elsewhere. The other items
 * resolve the session's subject, assignment and effective teacher, group and room, and give empty
 * text for any of these that is out of range. In a teacher view that joins groups, Gru and NAI
 * gather the ring members that have the same declared teacher.
 */
#include "printing/cell_item_text.h"

#include "model/effective_resources.h"
#include "model/ring_walk.h"
#include "model/rings.h"
#include "model/text_helpers.h"
#include "platform/text/ascii_case.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

const Resource* ResourceAt(const TimetableModel& model, ResourceKind kind, int index) {
  const ResourceTable& table = model.Resources(kind);
  // A null result for an index outside the table makes every item drawn from that resource empty.
  return IsReal(index, table.Capacity()) ? &table[index] : nullptr;
}

const Assignment* LineOf(const TimetableModel& model, const Session& session) {
  // A null result when the session has no real assignment; Edif then falls back to the room, and
  // Con and NAI give nothing.
  return IsReal(session.Assignment, kAssignmentCapacity) ? model.AssignmentAt(session.Assignment)
                                                         : nullptr;
}

std::string Number(long value) { return std::to_string(value); }

// The joined lines of a teacher's ring: the members with a real declared group and the session's
// own declared teacher, in ring order from the session.
template <class Visit>
void ForEachJoinedMember(const TimetableModel& model, int session, Visit&& visit) {
  // Only members whose declared teacher equals the starting session's declared teacher, and whose
  // declared group is real, are visited; the visitor returns true for every member.
  const int32_t teacher = model.Sessions[session].Teacher;
  ForEachRingMember(model, session, [&](int member) {
    const Session& s = model.Sessions[member];
    if (IsReal(s.Group, kResourceCapacity) && s.Teacher == teacher) visit(s);
    return true;
  });
}

bool JoinsGroups(const CellTextContext& context) {
  return context.ViewKind == ResourceKind::Teacher && context.Layout.JoinGroups != 0;
}

std::string JoinedGroupLetters(const TimetableModel& model, int session) {
  std::string letters;
  ForEachJoinedMember(model, session, [&](const Session& member) {
    letters += FieldText(model.Groups[member.Group].GroupLetter(), Resource::kGroupLetterSize);
    letters += ',';
  });
  // Drops the trailing comma, so the letters A and B give "A,B"; with no joined member the text
  // stays empty.
  if (!letters.empty()) letters.pop_back();
  return letters;
}

long JoinedPupils(const TimetableModel& model, int session) {
  long pupils = 0;
  ForEachJoinedMember(model, session, [&](const Session& member) {
    if (const Assignment* line = LineOf(model, member)) pupils += line->Pupils;
  });
  return pupils;
}

int RowMinutes(const CellTextContext& context, int halfHour) {
  if (!IsReal(halfHour, kHourRows)) return 0;
  // The row's minutes are stored as text and read with AtoL; a half-hour outside the hour table
  // counts 0.
  return static_cast<int>(AtoL(FieldText(context.HourTable[halfHour].Minutes)));
}

// Minutes of the run the session makes from the half-hour where it stands in this cell: every
// following half-hour (hour without the half-hour option) held by an equivalent ring adds its
// row's minutes, up to the end of the day.
int RunMinutes(const CellTextContext& context, const CellLine& line) {
  const TimetableModel& model = context.Model;
  const ResourceTable& table = model.Resources(context.ViewKind);
  if (!IsReal(line.Entity, table.Capacity())) return 0;
  const OccupancyGrid& occupancy = table.Grids[line.Entity];
  const WeekShape shape = ShapeOf(model);
  const int dayStart = shape.FirstCell(line.Day);
  const bool halfHours = model.Parameters.HalfHourMode != 0;
  // The first half-hour of the cell's hour: half-hours 6 and 7 both give 6.
  const int cellFirst = line.HalfHour - line.HalfHour % 2;
  const int from =
      SameRing(model, occupancy[dayStart + cellFirst], line.Session) ? cellFirst : cellFirst + 1;
  const int startCell = dayStart + from;
  int minutes = RowMinutes(context, from);
  // Walks forward by Parameters.Step() to the end of the day; a free half-hour (negative session)
  // or a ring not equivalent to the starting one ends the run.
  for (int next = from + model.Parameters.Step(); next < shape.CellsPerDay;
       next += model.Parameters.Step()) {
    const int session = occupancy[dayStart + next];
    if (session < 0 || !RingsEquivalentAt(model, occupancy[startCell], session, startCell,
                                          dayStart + next, context.ViewKind, line.Entity))
      break;
    // Without half-hour mode the minutes come from the even row of the hour, so next 5 reads row
    // 4.
    minutes += RowMinutes(context, halfHours ? next : next - next % 2);
  }
  return minutes;
}

std::string Duration(const CellTextContext& context, const CellLine& line) {
  int minutes;
  // The all-entity print takes one hour per cell: the minutes of the line's row, plus the next row
  // in half-hour mode, so rows of 30 and 30 give "[60m]".
  if (context.Medium == CellMedium::AllEntityPrint) {
    minutes = RowMinutes(context, line.HalfHour);
    if (context.Model.Parameters.HalfHourMode != 0)
      minutes += RowMinutes(context, line.HalfHour + 1);
  } else {
    minutes = RunMinutes(context, line);
  }
  return "[" + Number(minutes) + "m]";
}

bool IsFirstLineOfHalfHour(const CellLayout& layout, int line) {
  return line == 0 || line == layout.LineCount;
}

}  // namespace

std::optional<CellItemKind> CellItemKindOf(std::string_view code) {
  for (const CellItem& item : kCellItems)
    if (EqualsNoCase(code, item.Code)) return item.Kind;
  return std::nullopt;
}

std::string CellItemText(const CellTextContext& context, int itemSlot, const CellLine& line) {
  // Slots outside the slot range, and codes shorter than two characters, give empty text without a
  // lookup.
  if (!IsReal(itemSlot, kCellItemSlots)) return {};
  const std::string_view code = FieldText(context.Layout.ItemCodes[itemSlot]);
  if (code.size() < 2) return {};
  const std::optional<CellItemKind> kind = CellItemKindOf(code);
  return kind ? CellItemText(context, *kind, line) : std::string();
}

std::string CellItemText(const CellTextContext& context, CellItemKind kind, const CellLine& line) {
  const TimetableModel& model = context.Model;
  // Pref, Hora and Dura are written only on the first line of each half-hour; the later lines stay
  // empty for them.
  const bool firstLine = IsFirstLineOfHalfHour(context.Layout, line.Line);
  if (kind == CellItemKind::Pref) {
    const int cell = ShapeOf(model).FirstCell(line.Day) + line.HalfHour;
    return firstLine && IsReal(cell, kWeekCells) ? std::string(1, line.Letters[cell])
                                                 : std::string();
  }
  if (kind == CellItemKind::Hora) {
    if (!firstLine || !IsReal(line.HalfHour, kHourRows)) return {};
    return std::string(FieldText(context.HourTable[line.HalfHour].StartTime));
  }
  // Every item from here on needs a session in use; a free half-hour's -1 gives empty text.
  if (!IsReal(line.Session, SessionsInUse(model))) return {};
  if (kind == CellItemKind::Dura) return firstLine ? Duration(context, line) : std::string();

  const Session& session = model.Sessions[line.Session];
  const Assignment* assignment = LineOf(model, session);
  // The resources come from the Effective lookups, not straight from the session's fields; any of
  // them outside its table stays null.
  const Resource* teacher = ResourceAt(model, ResourceKind::Teacher, EffectiveTeacher(session));
  const Resource* group = ResourceAt(model, ResourceKind::Group, EffectiveGroup(session));
  const Resource* room = ResourceAt(model, ResourceKind::Room, EffectiveRoom(session));
  // A subject index past the end of SubjectNames leaves the subject null.
  const SubjectName* subject =
      IsReal(session.Subject, static_cast<int64_t>(model.SubjectNames.size()))
          ? &model.SubjectNames[session.Subject]
          : nullptr;
  // Gives empty text for a null record, otherwise the chosen field as a string.
  const auto text = [](const auto* record, auto field) -> std::string {
    return record ? std::string(field(*record)) : std::string();
  };
  switch (kind) {
    case CellItemKind::As4:
      return text(subject, [](auto& r) { return FieldText(r.Abbrev); });
    case CellItemKind::As8:
      return text(subject, [](auto& r) { return FieldText(r.Abbrev8); });
    case CellItemKind::As40:
      return text(subject, [](auto& r) { return FieldText(r.Name); });
    case CellItemKind::Pr4:
      return text(teacher, [](auto& r) { return FieldText(r.Abbrev); });
    case CellItemKind::Pr40:
      return text(teacher, [](auto& r) { return FieldText(r.Name); });
    case CellItemKind::Dep:
      return text(teacher, [](auto& r) { return FieldText(r.Department); });
    case CellItemKind::Gr:
      return text(group, [](auto& r) { return FieldText(r.Abbrev); });
    case CellItemKind::Tur:
      return text(group, [](auto& r) { return FieldText(r.Shift(), Resource::kShiftSize); });
    case CellItemKind::Niv:
      return text(group, [](auto& r) { return FieldText(r.Level(), Resource::kLevelSize); });
    case CellItemKind::Cur:
      return text(group, [](auto& r) { return FieldText(r.Course(), Resource::kCourseSize); });
    case CellItemKind::Gru:
      // The joined letters come from each member's declared group, not from the effective group
      // used below.
      if (JoinsGroups(context)) return JoinedGroupLetters(model, line.Session);
      return text(group,
                  [](auto& r) { return FieldText(r.GroupLetter(), Resource::kGroupLetterSize); });
    case CellItemKind::Au4:
      return text(room, [](auto& r) { return FieldText(r.Abbrev); });
    case CellItemKind::Au40:
      return text(room, [](auto& r) { return FieldText(r.Name); });
    case CellItemKind::Edif:
      // The assignment's building letter comes first, then the first character of the room's
      // Department field; when both are zero the text is empty.
      if (assignment && assignment->Building != 0) return std::string(1, assignment->Building);
      if (room && room->Department[0] != 0) return std::string(1, room->Department[0]);
      return {};
    case CellItemKind::Con:
      // Only connection numbers 1 to 999 are written; subtracting 1 maps them to 0..998 for
      // IsReal, so 0 gives empty text.
      if (!assignment || !IsReal(assignment->ConnectionNumber - 1, 999)) return {};
      return Number(assignment->ConnectionNumber);
    case CellItemKind::NAI: {
      // The joined count adds the pupils of each joined member's assignment. Otherwise the
      // session's own assignment counts, or 0 without one, and 0 is written as empty text.
      const long pupils = JoinsGroups(context) ? JoinedPupils(model, line.Session)
                          : assignment         ? assignment->Pupils
                                               : 0;
      return pupils == 0 ? std::string() : Number(pupils);
    }
    default:
      return {};
  }
}

}  // namespace zuriplan
