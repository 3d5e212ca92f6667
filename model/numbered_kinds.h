// The three resource kinds appear in three numbered orders across the program; each order has its
// own enum so that no bare number crosses from one to another.
#pragma once

#include "model/records.h"

namespace zuriplan {

// What a solution frame shows.
enum class SolutionView {
  Teacher = 1,
  Group = 2,
  Room = 3,
  AllTeachers = 4,
  AllGroups = 5,
  AllRooms = 6
};

// The kind argument of loads and counts.
enum class LoadKind { Group = 1, Teacher = 2, Room = 3 };

// The order of the six stored cell layouts.
enum class CellLayoutView {
  OneGroup = 0,
  AllGroups = 1,
  OneTeacher = 2,
  AllTeachers = 3,
  OneRoom = 4,
  AllRooms = 5
};
inline constexpr int kCellLayoutCount = 6;

constexpr ResourceKind KindOf(SolutionView view) {
  switch (view) {
    case SolutionView::Teacher:
    case SolutionView::AllTeachers:
      return ResourceKind::Teacher;
    case SolutionView::Group:
    case SolutionView::AllGroups:
      return ResourceKind::Group;
    default:
      return ResourceKind::Room;
  }
}

constexpr bool ShowsAll(SolutionView view) { return static_cast<int>(view) >= 4; }

constexpr ResourceKind KindOf(LoadKind kind) {
  return kind == LoadKind::Group     ? ResourceKind::Group
         : kind == LoadKind::Teacher ? ResourceKind::Teacher
                                     : ResourceKind::Room;
}

constexpr CellLayoutView LayoutOf(SolutionView view) {
  switch (view) {
    case SolutionView::Teacher:
      return CellLayoutView::OneTeacher;
    case SolutionView::Group:
      return CellLayoutView::OneGroup;
    case SolutionView::Room:
      return CellLayoutView::OneRoom;
    case SolutionView::AllTeachers:
      return CellLayoutView::AllTeachers;
    case SolutionView::AllGroups:
      return CellLayoutView::AllGroups;
    default:
      return CellLayoutView::AllRooms;
  }
}

}  // namespace zuriplan
