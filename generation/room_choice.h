// The choice of a room for a session whose room is an open list ("*" in its abbreviation): among
// the matching rooms free over the session's cells, the one with the least spare capacity for the
// pupils of its teacher, preferring the room the line's placed sessions already use, else the
// least used one.
#pragma once

#include <algorithm>

#include "model/abbrev_match.h"
#include "model/timetable_model.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {

class GenerationContext;

// The rooms in use that the session's line names with its open room list, in index order.
template <class Visit>
void ForEachMatchingRoom(const TimetableModel& model, const Session& s, Visit&& visit) {
  const Assignment* line = model.AssignmentAt(s.Assignment);
  if (line == nullptr) return;
  const std::string_view pattern = FieldText(line->RoomAbbrev);
  const int rooms = std::min(model.Rooms.Count, model.Rooms.Capacity());
  for (int room = 0; room < rooms; ++room)
    if (model.Rooms[room].Id != kNone &&
        MatchAbbrev(pattern, FieldText(model.Rooms[room].Abbrev), 0) == 1)
      visit(room);
}

// Sets the teacher of every RoomChoiceTable entry of a room in use to none.
void ResetRoomTeachers(GenerationContext& run);

// What an evaluation of the ring starts from. With notingRooms, the rooms of the ring's members
// with a declared room are noted for their teachers in the RoomChoiceTable, and the members of the
// same teacher with an open list get that room. Always, RingTeacherPupils: the pupils of the
// ring's members summed per teacher (declared, else chosen). One pair of walks over the members
// does both: an evaluation of every candidate cell starts here.
void NoteRingRoomsAndPupils(GenerationContext& run, int ring, bool notingRooms);

// For a session with an open room list: the load of the room a placed session of the same line
// has chosen becomes 0; without one, the load of each matching room is its occupied cells over the
// week. Returns 1, or 0 when the session's room is no open list.
int PrepareRoomChoice(GenerationContext& run, int session);

// Chooses the room for the session's cells first .. end - 1 and gives it to the ring's members of
// the session's teacher that have an open list. teacher is the session's teacher for rooms. 1
// chosen, 0 when no room qualifies.
int ChooseOpenRoom(GenerationContext& run, int session, int first, int end, int teacher,
                   int preferenceLevel);

}  // namespace zuriplan
