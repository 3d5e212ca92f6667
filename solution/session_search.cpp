/*
 * Turns the edit buffer's subject, group, teacher and room abbreviations, its duration and its
 * type into criteria, then walks the sessions cyclically for the first one that matches. That
 * match becomes HeldItem.WorkingSession, which is set to -1 on every failure. Sessions with an
 * undetermined teacher are matched through their teacher-assignment row, and sessions with a room
 * list through their assignment's room abbreviation. The identical-session search also writes the
 * found session's day and hour text into the buffer.
 */
#include "solution/session_search.h"

#include <algorithm>

#include "model/abbrev_match.h"
#include "model/half_hours.h"
#include "model/lookups.h"
#include "model/ring_walk.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "platform/text/message_format.h"

namespace zuriplan {
namespace {

void ShowStop(EditingContext& context, const std::string& text) {
  context.UserHost.ShowMessage(MessageCaption::Attention, text, MessageIcon::Stop,
                               MessageButtons::Ok);
}

// The teacher-assignment row of a session, or null when it has none.
const TeacherAssignment* TeacherRow(const TimetableModel& model, const Session& session) {
  // The bound is the smaller of the declared count and the vector's size, so a count larger than
  // the loaded rows never indexes past the vector.
  const int rows = std::min<int>(model.TeacherAssignmentCount,
                                 static_cast<int>(model.TeacherAssignments.size()));
  if (!IsReal(session.TeacherAssignmentLine, rows)) return nullptr;
  return &model.TeacherAssignments[session.TeacherAssignmentLine];
}

bool InRow(const TeacherAssignment& row, int32_t teacher) {
  return std::find(std::begin(row.Teachers), std::end(row.Teachers), teacher) !=
         std::end(row.Teachers);
}

// A session of an undetermined teacher under a teacher criterion. A real teacher must be its list
// teacher, or, before one is chosen, one its row offers. A "*" or pattern criterion takes it when
// its list teacher is one of its row's (not chosen yet, or no row, counts as such).
bool OpenTeacherPasses(const TimetableModel& model, const Session& session, int32_t criterion) {
  const TeacherAssignment* row = TeacherRow(model, session);
  const bool chosen = IsReal(session.ChosenTeacher, model.Teachers.Count);
  if (criterion != kOpen) {
    if (chosen) return session.ChosenTeacher == criterion;
    return row == nullptr || InRow(*row, criterion);
  }
  return row == nullptr || !chosen || InRow(*row, session.ChosenTeacher);
}

// Subject, Group, Teacher and Room come from ParseSearchBuffer, and kNone there means the
// criterion is not applied. RoomText keeps the raw room text so a room list can be matched against
// it. HalfHours is the first length read from DurationText.
struct Criteria {
  int32_t Subject, Group, Teacher, Room;
  std::string_view RoomText, DurationText, Type;
  int HalfHours;
};

bool Matches(const TimetableModel& model, const Session& session, const Criteria& c) {
  // A session with no assignment line never matches, and the subject is the one criterion always
  // required.
  if (session.Assignment == kNone || session.Subject != c.Subject) return false;
  if (c.Group != kNone && session.Group != c.Group) return false;
  if (c.Teacher != kNone) {
    if (session.Teacher == kOpen ? !OpenTeacherPasses(model, session, c.Teacher)
                                 : session.Teacher != c.Teacher)
      return false;
  }
  if (c.Room != kNone) {
    // For a room-list session, the assignment's room abbreviation is matched against the typed
    // room text. The session is rejected when MatchAbbrev gives 0 or when the assignment is
    // missing.
    if (session.Room == kOpen) {
      const Assignment* line = model.AssignmentAt(session.Assignment);
      if (line == nullptr || MatchAbbrev(FieldText(line->RoomAbbrev), c.RoomText, 0) == 0)
        return false;
    } else if (session.Room != c.Room) {
      return false;
    }
  }
  // The length is checked only on an unsplit first unit when a duration was typed. For example,
  // BlockUnits 2 with Step() 2 gives 4, which passes only when the duration's first length is 4.
  const bool durationFits = session.Split != 0 || c.DurationText.empty() ||
                            session.UnitIndex != 0 ||
                            session.BlockUnits * model.Parameters.Step() == c.HalfHours;
  if (!durationFits) return false;
  // A typed type is compared as one character with Kind, and a Kind of 0 never matches a non-empty
  // type.
  return c.Type.empty() || (session.Kind != 0 && c.Type == std::string_view(&session.Kind, 1));
}

// A found unplaced session of a room list takes the searched room for its members of the searched
// teacher; a room pattern names no room, so chosen rooms stay as they are.
void ChooseSearchedRoom(TimetableModel& model, int found, const Criteria& c) {
  const Session& session = model.Sessions[found];
  // Only an unplaced session (StartCell below 0) that has a room list, searched with an exact
  // room, is changed.
  if (session.Room != kOpen || session.StartCell >= 0 || c.Room == kOpen) return;
  ForEachRingMember(model, found, [&](int member) {
    Session& m = model.Sessions[member];
    // Only members of the searched teacher that still have a room list get a chosen room; a
    // negative searched room stores kNone.
    if (m.Teacher == c.Teacher && m.Room == kOpen) m.ChosenRoom = c.Room < 0 ? kNone : c.Room;
    return true;
  });
}

void StoreDayHour(TimetableModel& model, const std::string& utf8) {
  SetFieldText(model.Held.Buffer.DayHour, Utf8ToCp1252(utf8));
}

// The teacher a session stands for: its declared one, or its list teacher when undetermined.
int32_t EffectiveTeacher(const Session& session) {
  return session.Teacher == kOpen ? session.ChosenTeacher : session.Teacher;
}

}  // namespace

int ParseSearchBuffer(EditingContext& context, int32_t& subject, int32_t& group, int32_t& teacher,
                      int32_t& room) {
  const TimetableModel& model = context.Model;
  const EditBuffer& buffer = model.Held.Buffer;
  const Messages& texts = context.Texts;
  const std::string_view subjectText = FieldText(buffer.Subject);
  // The checks run subject, group, teacher, room, and the first failure returns 1; outputs set
  // before that failure keep their values.
  if (subjectText.empty()) {
    ShowStop(context, texts.LoadMessage("SEscriAsig", "Se debe escribir un nombre de asignatura."));
    return 1;
  }
  subject = FindSubjectName(model, subjectText, -1);
  if (subject == kNone) {
    ShowStop(context, texts.LoadMessage("SAsigDesc", "Asignatura desconocida."));
    return 1;
  }
  group = teacher = room = kNone;
  if (!FieldText(buffer.Group).empty()) {
    group = FindResourceByAbbrev(model.Groups, FieldText(buffer.Group), -1);
    if (group == kNone) {
      ShowStop(context, "Grupo desconocido.");
      return 1;
    }
  }
  if (!FieldText(buffer.Teacher).empty()) {
    teacher = FindResourceByAbbrev(model.Teachers, FieldText(buffer.Teacher), -1);
    if (teacher == kNone) {
      ShowStop(context, texts.LoadMessage("SProfDesc", "Profesor desconocido."));
      return 1;
    }
  }
  if (FieldText(buffer.Room).empty()) return 0;
  room = FindResourceByAbbrev(model.Rooms, FieldText(buffer.Room), -1);
  if (room == kNone) {
    ShowStop(context, texts.LoadMessage("SAulaDesc", "Aula desconocida."));
    return 1;
  }
  return 0;
}

int FindSession(EditingContext& context, int start) {
  TimetableModel& model = context.Model;
  HeldItem& held = model.Held;
  Criteria c{};
  if (ParseSearchBuffer(context, c.Subject, c.Group, c.Teacher, c.Room) != 0) {
    // The parse has already shown its message; DayHour is left unchanged here.
    held.WorkingSession = -1;
    return -1;
  }
  c.RoomText = FieldText(held.Buffer.Room);
  c.DurationText = FieldText(held.Buffer.Duration);
  c.Type = FieldText(held.Buffer.Type);
  c.HalfHours = NthSessionLength(c.DurationText, 0);
  const int sessions = SessionsInUse(model);
  // A negative start reads as 0, and a start at or beyond the count still wraps through the
  // modulo. For example, 10 sessions searched from 7 visit 7, 8, 9, 0 … 6.
  const int from = std::max(start, 0);
  for (int pass = 1; pass <= 2; ++pass) {
    // Only a search from 0 runs an unplaced-only first pass; from any other start, both passes
    // take every session.
    const bool unplacedOnly = pass == 1 && from == 0;
    for (int step = 0; step < sessions; ++step) {
      const int s = (from + step) % sessions;
      const Session& session = model.Sessions[s];
      if (unplacedOnly && session.StartCell >= 0) continue;
      if (!Matches(model, session, c)) continue;
      held.WorkingSession = s;
      ChooseSearchedRoom(model, s, c);
      return s;
    }
  }
  // A miss leaves an unknown-session note in DayHour, warns with an exclamation icon and clears
  // the working session.
  StoreDayHour(model, context.Texts.LoadMessage("SSesDesc", "Sesión desconocida."));
  context.UserHost.ShowMessage(
      MessageCaption::Attention,
      context.Texts.LoadMessage("SSesNoExiste", "Esta sesión no existe en los datos"),
      MessageIcon::Exclamation, MessageButtons::Ok);
  held.WorkingSession = -1;
  return -1;
}

int FindIdenticalSession(EditingContext& context, int s) {
  TimetableModel& model = context.Model;
  HeldItem& held = model.Held;
  const int sessions = SessionsInUse(model);
  int found = -1;
  if (IsReal(s, sessions)) {
    const Session& origin = model.Sessions[s];
    const int32_t teacher = EffectiveTeacher(origin);
    // Steps 1 to sessions start after s, so s itself is tried last, and only when nothing else
    // qualifies.
    for (int step = 1; step <= sessions && found < 0; ++step) {
      const int c = (s + step) % sessions;
      const Session& candidate = model.Sessions[c];
      // Only the first unit of an assigned session with the same subject counts. An origin without
      // a group or teacher accepts any, and teachers compare as EffectiveTeacher on both sides.
      if (candidate.Assignment == kNone || candidate.UnitIndex != 0 ||
          candidate.Subject != origin.Subject)
        continue;
      if (origin.Group != kNone && candidate.Group != origin.Group) continue;
      if (teacher != kNone && EffectiveTeacher(candidate) != teacher) continue;
      found = c;
    }
  }
  if (found < 0) {
    StoreDayHour(model, context.Texts.LoadMessage("SSesDesc", "Sesión desconocida."));
    held.WorkingSession = -1;
    return -1;
  }
  held.WorkingSession = found;
  const Session& session = model.Sessions[found];
  const int cellsPerDay = model.Parameters.CellsPerDay();
  if (session.StartCell >= 0 && cellsPerDay > 0) {
    // The day is StartCell / cellsPerDay + 1 and the hour is (StartCell % cellsPerDay + 2) * 0.5.
    // For example, 20 cells per day and StartCell 43 give day 3, hour 2.5.
    const FormatArg figures[] = {static_cast<long long>(session.StartCell / cellsPerDay + 1),
                                 (session.StartCell % cellsPerDay + 2) * 0.5};
    StoreDayHour(model, FormatPrintf("Dia: %d, Hora: %1.1f", figures));
  } else {
    StoreDayHour(model, context.Texts.LoadMessage("SSinColocar", "Sin colocar"));
  }
  return found;
}

}  // namespace zuriplan
