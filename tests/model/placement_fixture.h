// A small school for the ring and placement tests: a week of 5 days of 6 hours in whole-hour
// mode, groups, teachers and rooms 0..7 in use, and sessions added one by one from index 0.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "model/records.h"
#include "model/timetable_model.h"
#include "tests/model/model_builders.h"

namespace zuriplan::testing {

class PlacementFixture : public ::testing::Test {
 public:
  static constexpr int kUsedResources = 8;

 protected:
  void SetUp() override {
    ASSERT_EQ(AllocateModel(model), 1);
    ClearSolution(model, 1);
    for (ResourceTable* table : {&model.Groups, &model.Teachers, &model.Rooms})
      for (int i = 0; i < kUsedResources; ++i) (*table)[i].Id = i;
    model.LastSession = -1;
  }

  // Appends a unit of one step of line `line` (its subject is the line number) as a ring of its
  // own and returns its index.
  int AddSession(int line, int group, int teacher, int room, int unitIndex = 0) {
    return AppendUnitRing(model, line, {line, group, teacher, room}, unitIndex);
  }

  // A block of `units` consecutive units of one line as one ring; returns its first unit.
  int AddBlock(int line, int group, int teacher, int room, int units) {
    const int first = model.LastSession + 1;
    for (int u = 0; u < units; ++u) AddSession(line, group, teacher, room, u);
    Link(first, units);
    return first;
  }

  // Links `count` sessions from `first` on into one ring, in index order.
  void Link(int first, int count) {
    for (int i = 0; i < count; ++i) model.Sessions[first + i].NextMember = first + (i + 1) % count;
  }

  int32_t* Grid(ResourceKind kind, int index) {
    ResourceTable& table = kind == ResourceKind::Group     ? model.Groups
                           : kind == ResourceKind::Teacher ? model.Teachers
                                                           : model.Rooms;
    return table.Grids[index].data();
  }
  int32_t& GroupCell(int group, int cell) { return Grid(ResourceKind::Group, group)[cell]; }
  int32_t& TeacherCell(int teacher, int cell) { return Grid(ResourceKind::Teacher, teacher)[cell]; }
  int32_t& RoomCell(int room, int cell) { return Grid(ResourceKind::Room, room)[cell]; }

  // Every grid cell of the used resources, to show that a refused operation changed nothing.
  std::vector<int32_t> Snapshot() {
    std::vector<int32_t> cells;
    for (ResourceKind kind : {ResourceKind::Group, ResourceKind::Teacher, ResourceKind::Room})
      for (int i = 0; i < kUsedResources; ++i)
        cells.insert(cells.end(), Grid(kind, i), Grid(kind, i) + kWeekCells);
    return cells;
  }

  TimetableModel model;
};

}  // namespace zuriplan::testing
