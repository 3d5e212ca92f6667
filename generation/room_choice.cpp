#include "generation/room_choice.h"

#include <algorithm>

#include "generation/generation_context.h"
#include "generation/search_tables.h"
#include "generation/week_geometry.h"
#include "model/ring_walk.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

constexpr int32_t kNotUsable = 30000;  // spare and load of a room that is no candidate

// The member's teacher for the room and pupil tables: declared, else chosen.
int32_t MemberTeacher(const Session& s) {
  if (IsResource(s.Teacher)) return s.Teacher;
  return IsResource(s.ChosenTeacher) ? s.ChosenTeacher : kNone;
}

// A room qualifies when it is truly free over the cells (a cell freed by a removal in this
// search counts as taken) and its availability accepts them.
bool Qualifies(const TimetableModel& model, int room, int first, int end, int preferenceLevel) {
  const OccupancyGrid& grid = model.Rooms.Grids[room];
  const char* codes = model.Rooms[room].Availability;
  const unsigned char worst = preferenceLevel == 0 ? kNotDesiredCode : kNotDesiredCode - 1;
  for (int c = first; c < end; ++c)
    if (grid[c] != kFreeCell || static_cast<unsigned char>(codes[c]) > worst) return false;
  return true;
}

// The rooms of a set, in index order.
template <class Visit>
void ForEachRoomOf(const RoomSet& rooms, const TimetableModel& model, Visit&& visit) {
  if (rooms.none()) return;
  const int count = std::min(model.Rooms.Count, model.Rooms.Capacity());
  for (int room = 0; room < count; ++room)
    if (rooms.test(static_cast<std::size_t>(room))) visit(room);
}

// Gives a RoomChoiceTable entry its teacher, keeping note of it for the next reset.
void NoteRoomTeacher(GenerationContext& run, int room, int32_t teacher) {
  run.Tables.RoomChoiceTable[room].Teacher = teacher;
  if (run.NotedRoomCount < static_cast<int>(run.NotedRooms.size()))
    run.NotedRooms[run.NotedRoomCount++] = room;
  else
    run.NotedRoomsOverflow = true;
}

}  // namespace

void ResetRoomTeachers(GenerationContext& run) {
  std::vector<RoomChoice>& rooms = run.Tables.RoomChoiceTable;
  const int roomsInUse = std::min<int>(run.Model.Rooms.Count, static_cast<int>(rooms.size()));
  if (run.NotedRoomsOverflow || run.NotedRoomsStamp != run.Model.OrganisingStamp) {
    for (int room = 0; room < roomsInUse; ++room) rooms[room].Teacher = kNone;
  } else {
    for (int k = 0; k < run.NotedRoomCount; ++k)
      if (run.NotedRooms[k] < roomsInUse) rooms[run.NotedRooms[k]].Teacher = kNone;
  }
  run.NotedRoomCount = 0;
  run.NotedRoomsOverflow = false;
  run.NotedRoomsStamp = run.Model.OrganisingStamp;
}

void NoteRingRoomsAndPupils(GenerationContext& run, int ring, bool notingRooms) {
  TimetableModel& model = run.Model;
  std::vector<RoomChoice>& table = run.Tables.RoomChoiceTable;
  std::vector<int32_t>& pupils = run.Tables.RingTeacherPupils;
  // Only the entries of the ring's own teachers are read while it is evaluated.
  const auto pupilsOf = [&](const Session& s, int32_t teacher) -> int32_t* {
    return IsRealMember(s) && IsReal(teacher, static_cast<int64_t>(pupils.size()))
               ? &pupils[teacher]
               : nullptr;
  };
  // Most rings have no member with an open list: then no member is given a room.
  bool anyOpen = false;
  ForEachRingMember(model, ring, [&](int member) {
    const Session& s = model.Sessions[member];
    anyOpen = anyOpen || (IsRealMember(s) && s.Room == kOpen);
    if (int32_t* sum = pupilsOf(s, MemberTeacher(s))) *sum = 0;
    return true;
  });
  ForEachRingMember(model, ring, [&](int p) {
    const Session& withRoom = model.Sessions[p];
    const int32_t teacher = MemberTeacher(withRoom);
    if (int32_t* sum = pupilsOf(withRoom, teacher)) *sum += withRoom.Pupils;
    if (!notingRooms || !IsRealMember(withRoom) ||
        !IsReal(withRoom.Room, static_cast<int64_t>(table.size())) || teacher == kNone)
      return true;
    NoteRoomTeacher(run, withRoom.Room, teacher);
    if (!anyOpen) return true;
    ForEachRingMember(model, ring, [&](int q) {
      Session& open = model.Sessions[q];
      if (IsRealMember(open) && open.Room == kOpen &&
          (open.Teacher == teacher || open.ChosenTeacher == teacher))
        open.ChosenRoom = withRoom.Room;
      return true;
    });
    return true;
  });
}

int PrepareRoomChoice(GenerationContext& run, int session) {
  const TimetableModel& model = run.Model;
  const Session* s = model.SessionAt(session);
  if (s == nullptr || s->Room != kOpen) return 0;
  std::vector<RoomChoice>& table = run.Tables.RoomChoiceTable;
  // The first session of the line, in index order, placed in a room chosen for it.
  const auto takesChosenRoom = [&](int i) {
    const Session& placed = model.Sessions[i];
    if (placed.Assignment != s->Assignment || placed.StartCell < 0 ||
        !IsReal(placed.ChosenRoom, static_cast<int64_t>(table.size())))
      return false;
    table[placed.ChosenRoom].Load = 0;
    return true;
  };
  if (!IsRealMember(*s)) {
    const int sessions = SessionsInUse(model);
    for (int i = 0; i < sessions; ++i)
      if (takesChosenRoom(i)) return 1;
    return 1;  // a member of no line matches no room
  }
  SearchTables& tables = run.Prepared();
  for (const int32_t i : SessionsOfLine(model.Rings, s->Assignment))
    if (takesChosenRoom(i)) return 1;
  const int cells = GeometryOf(model).CellsInUse;
  ForEachRoomOf(tables.MatchingRooms(s->Assignment), model, [&](int room) {
    const OccupancyGrid& grid = model.Rooms.Grids[room];
    if (IsReal(room, static_cast<int64_t>(table.size())))
      table[room].Load = static_cast<int32_t>(
          std::count_if(grid.begin(), grid.begin() + cells, [](int32_t c) { return c >= 0; }));
  });
  return 1;
}

int ChooseOpenRoom(GenerationContext& run, int session, int first, int end, int teacher,
                   int preferenceLevel) {
  TimetableModel& model = run.Model;
  std::vector<RoomChoice>& table = run.Tables.RoomChoiceTable;
  const int rooms = std::min<int>(model.Rooms.Count, static_cast<int>(table.size()));
  for (int room = 0; room < rooms; ++room) table[room].Spare = table[room].Load = kNotUsable;
  if (PrepareRoomChoice(run, session) == 0) return 0;

  const Session& s = model.Sessions[session];
  const std::vector<int32_t>& pupils = run.Tables.RingTeacherPupils;
  const auto offer = [&](int room) {
    if (room >= rooms || table[room].Teacher != kNone ||
        !Qualifies(model, room, first, end, preferenceLevel))
      return;
    const int32_t places = model.Rooms[room].MaxHours;  // MaxPupils of a room
    table[room].Spare = places == 0 || !IsReal(s.Teacher, static_cast<int64_t>(pupils.size()))
                            ? kNone
                            : places - pupils[s.Teacher];
  };
  if (IsRealMember(s)) ForEachRoomOf(run.Prepared().MatchingRooms(s.Assignment), model, offer);

  // The least spare capacity, then the least load; on a tie the later room in index order.
  int chosen = -1;
  int32_t bestSpare = kNone;
  int32_t bestLoad = kNotUsable;
  for (int room = 0; room < rooms; ++room) {
    const RoomChoice& entry = table[room];
    if (entry.Spare >= 0 && entry.Spare <= bestSpare && entry.Load <= bestLoad) {
      chosen = room;
      bestSpare = entry.Spare;
      bestLoad = entry.Load;
    }
  }
  if (chosen < 0) return 0;

  // A room taken by a member without a teacher is marked taken all the same, so that no other
  // member of the ring chooses it for the same cells.
  NoteRoomTeacher(run, chosen, IsResource(teacher) ? teacher : kOpen);
  ForEachRingMember(model, session, [&](int member) {
    Session& m = model.Sessions[member];
    // Without a teacher for the room only the session itself takes it: the members without one
    // would otherwise share the room at the same time.
    const bool takes = member == session || (IsResource(teacher) &&
                                             (m.Teacher == teacher || m.ChosenTeacher == teacher));
    if (IsRealMember(m) && m.Room == kOpen && takes) m.ChosenRoom = chosen;
    return true;
  });
  return 1;
}

}  // namespace zuriplan
