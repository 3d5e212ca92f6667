// A small school for the generation tests: the placement tests' week of 5 days of 6 hours, groups,
// teachers and rooms 0..7 in use, teachers of at most 5 and at least 0 hours a day, the organising
// tables of a run and the run's context.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "generation/generation_context.h"
#include "model/placement.h"
#include "platform/text/fixed_field.h"
#include "tests/model/placement_fixture.h"

namespace zuriplan::testing {

// "T3" and the like.
inline std::string Named(char prefix, int number) {
  std::string name(1, prefix);
  name += std::to_string(number);
  return name;
}

class GenerationFixture : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    for (int i = 0; i < kUsedResources; ++i) {
      model.Teachers[i].MaxHours = 5;
      model.Teachers[i].MinHours = 0;
      SetFieldText(model.Teachers[i].Abbrev, Named('T', i));
      SetFieldText(model.Groups[i].Abbrev, Named('G', i));
      SetFieldText(model.Rooms[i].Abbrev, Named('R', i));
    }
    model.Teachers.Count = model.Groups.Count = model.Rooms.Count = kUsedResources;
    tables.RoomChoiceTable.assign(kResourceCapacity, RoomChoice{kNone, 0, 0});
    tables.RingTeacherPupils.assign(kResourceCapacity, 0);
    tables.TeacherLoads.assign(kResourceCapacity, 60);
    tables.GroupPonderationTable.assign(kResourceCapacity, 2);
    run = std::make_unique<GenerationContext>(model, tables);
  }

  // The week's shape; resets nothing else.
  void Week(int days, int hours, int halfHourMode = 0) {
    model.Parameters.DaysPerWeek = days;
    model.Parameters.HoursPerDay = hours;
    model.Parameters.HalfHourMode = halfHourMode;
  }

  // An assignment line of subject `line` (a subject name of that slot) with its references; the
  // sessions AddSession adds for it take the same resources.
  Assignment& Line(int line, int32_t group, int32_t teacher, int32_t room) {
    model.SubjectNames[line].Id = line;
    SetFieldText(model.SubjectNames[line].Abbrev, Named('S', line));
    return PutLineRefs(model, line, {line, group, teacher, room});
  }

  // A placed unit of a line, a ring of its own.
  int Placed(int line, int group, int teacher, int room, int cell) {
    const int s = AddSession(line, group, teacher, room);
    EXPECT_EQ(PlaceRing(model, s, cell), 0);
    EXPECT_EQ(model.Sessions[s].StartCell, cell);
    return s;
  }

  // A block of `units` units of one line as one ring; returns its first unit.
  int Block(int line, int group, int teacher, int room, int units) {
    const int first = AddBlock(line, group, teacher, room, units);
    for (int u = 0; u < units; ++u) {
      model.Sessions[first + u].BlockUnits = static_cast<int16_t>(units);
      model.Sessions[first + u].BlockId = static_cast<int16_t>(first);
    }
    return first;
  }

  // Gives every line slot an assignment extra, so that WeeklySessions can be set.
  AssignmentExtra& Extra(int line) {
    if (model.AssignmentExtras.empty()) model.AssignmentExtras.assign(kAssignmentCapacity, {});
    return model.AssignmentExtras[line];
  }

  GenerationContext& Run() { return *run; }

  OrganisingTables tables;
  std::unique_ptr<GenerationContext> run;
};

}  // namespace zuriplan::testing
