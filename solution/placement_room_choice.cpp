/*
 * Decides the room of a session about to occupy cells first .. end - 1. The chooser is asked only
 * when the chosen room is missing or busy. It is shown every free room that the line's room
 * pattern matches. The typed answer becomes the chosen room of the ring members that share the
 * session's teacher, and that room is then checked again.
 */
#include "solution/placement_room_choice.h"

#include <algorithm>

#include "generation/room_choice.h"
#include "generation/week_geometry.h"
#include "model/lookups.h"
#include "model/ring_walk.h"
#include "platform/text/cp1252.h"
#include "solution/placement_check.h"

namespace zuriplan {
namespace {

// A room with no grid counts as busy. The scan is clamped to the week, so first = -2, end = 3
// checks cells 0, 1 and 2, and any cell holding 0 or more makes the room busy.
bool RoomFree(const TimetableModel& model, int32_t room, int first, int end) {
  const OccupancyGrid* grid = GridOf(model.Rooms, room);
  if (grid == nullptr) return false;
  for (int cell = std::max(first, 0); cell < std::min(end, kWeekCells); ++cell)
    if ((*grid)[cell] >= 0) return false;
  return true;
}

std::string RoomAbbrev(const TimetableModel& model, int32_t room) {
  return Cp1252ToUtf8(FieldText(model.Rooms[room].Abbrev));
}

RoomChoiceTexts TextsFor(const EditingContext& context, const Session& s, int first, int end) {
  const TimetableModel& model = context.Model;
  const Messages& texts = context.Texts;
  const Assignment& line = *model.AssignmentAt(s.Assignment);
  const std::string subject = Cp1252ToUtf8(FieldText(line.SubjectAbbrev));
  RoomChoiceTexts choice;
  if (IsResource(s.ChosenRoom)) {
    choice.CurrentRoom = texts.FormatMessage("SAulaXOcup", "El aula %s está ocupada.",
                                             RoomAbbrev(model, s.ChosenRoom));
    choice.StartText = RoomAbbrev(model, s.ChosenRoom);
  } else {
    choice.CurrentRoom =
        texts.FormatMessage("SAsigXSinAula", "La asignatura %s no tiene aula:\\n", subject);
  }
  std::string freeRooms;
  // Each matching room that is free over the whole span is appended as "ABBR, ", keeping the
  // trailing separator.
  ForEachMatchingRoom(model, s, [&](int room) {
    if (RoomFree(model, room, first, end)) freeRooms += RoomAbbrev(model, room) + ", ";
  });
  // When no room is free, the chooser is left only the choice to cancel.
  if (freeRooms.empty()) {
    choice.FreeRooms = texts.FormatMessage(
        "SAEsaHora", "A esa hora, no hay aula disponible para la asignatura %s", subject);
    choice.OnlyCancel = true;
  } else {
    choice.FreeRooms =
        texts.FormatMessage("SPuedeIntentar",
                            "Puede intentar poner %s en una de las siguientes:\\n", subject) +
        freeRooms;
  }
  return choice;
}

// The room of the typed text: the exact abbreviation of a room that the line's pattern matches.
int32_t TypedRoom(const TimetableModel& model, const Session& s, std::string typed) {
  // Trailing spaces are removed first. On all-space text, find_last_not_of gives npos and npos + 1
  // wraps to 0, so the text becomes empty and the result is kNone.
  typed.erase(typed.find_last_not_of(' ') + 1);
  if (typed.empty()) return kNone;
  const std::string abbrev = Utf8ToCp1252(typed);
  const Assignment& line = *model.AssignmentAt(s.Assignment);
  // The typed abbreviation must match the line's room pattern (result 1) before the room table is
  // searched for it.
  if (MatchAbbrev(FieldText(line.RoomAbbrev), abbrev, 0) != 1) return kNone;
  const int32_t room = FindResourceByAbbrev(model.Rooms, abbrev, -1);
  return IsResource(room) ? room : kNone;
}

}  // namespace

int ChooseRoomAtPlacement(EditingContext& context, int session, int first, int end) {
  TimetableModel& model = context.Model;
  const Session& s = model.Sessions[session];
  if (model.AssignmentAt(s.Assignment) == nullptr) return 0;
  if (IsResource(s.ChosenRoom) && RoomFree(model, s.ChosenRoom, first, end)) return 0;
  if (context.Rooms == nullptr) return kDoesNotFit;
  const std::optional<std::string> typed =
      context.Rooms->ChooseRoom(TextsFor(context, s, first, end));
  if (!typed) return kDoesNotFit;
  const int32_t room = TypedRoom(model, s, *typed);
  // Text that names no room of the pattern returns 0 and changes no room.
  if (room == kNone) return 0;
  // The session's teacher: declared, or the list teacher when that is undetermined.
  const int32_t teacher = s.Teacher == kOpen ? s.ChosenTeacher : s.Teacher;
  ForEachRingMember(model, session, [&](int member) {
    Session& m = model.Sessions[member];
    if (IsRealMember(m) && (m.Teacher == teacher || m.ChosenTeacher == teacher))
      m.ChosenRoom = room;
    return true;
  });
  // Checked again because the typed room may itself be busy over the span.
  return RoomFree(model, room, first, end) ? 0 : kDoesNotFit;
}

}  // namespace zuriplan
