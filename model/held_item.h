// The item picked last by copy, cut or edit, which paste places and the generation modes for the
// held session act on; and the items the session information panel shows.
#pragma once

#include <array>
#include <cstdint>

#include "model/records.h"

namespace zuriplan {

// Texts describing the held session; also the criteria of the session search.
struct EditBuffer {
  char Subject[10];
  char Teacher[10];
  char Group[10];
  char Room[10];
  char Duration[10];
  char Type[10];
  char DayHour[40];
  char TeacherListMark[10];  // "*" when the declared teacher is undetermined
  char RoomPattern[10];      // the line's room pattern when the declared room is a room list
};

struct HeldItem {
  int32_t HeldSession = -1;
  int32_t HeldCellText = -1;
  int32_t WorkingSession = -1;  // the session a paste places
  CellText HeldCellTextCopy{0, kNone, kNone, kNone, {}};
  int32_t HeldPosition = -1;
  EditBuffer Buffer{};

  HeldItem() { HeldCellTextCopy.CellPosition = -1; }
};

// The session and the cell text shown in the session information panel (-1 none).
struct InfoSelection {
  int32_t Session = -1;
  int32_t CellText = -1;
};

// Sessions marked for a permutation with the cells they were marked at; slots 1 to 9 are used and
// painted as digits in the timetables, slot 0 stays free. -1 marks a free pair.
struct PermutationMark {
  int32_t Session = -1;
  int32_t Cell = -1;

  bool operator==(const PermutationMark&) const = default;
};
inline constexpr int kPermutationMarkSlots = 10;
using PermutationMarks = std::array<PermutationMark, kPermutationMarkSlots>;

// Assignment lines of the sessions the last manual change moved out and did not put back.
inline constexpr int kDisplacedListSize = 205;
struct DisplacedList {
  std::array<int32_t, kDisplacedListSize> Lines;
  DisplacedList() { Lines.fill(-1); }
};

}  // namespace zuriplan
