// The small solved school of the timetable tests with an editing context whose windows answer
// from scripts: the room typed, the report's result, the generation modes run and the editor
// openings recorded. A snapshot of everything a refused change must leave as it was.
#pragma once

#include <algorithm>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "model/ring_walk.h"
#include "platform/host/scripted_host.h"
#include "solution/editing_context.h"
#include "solution/placement_report.h"
#include "tests/solution/timetable_fixture.h"

namespace zuriplan::testing {

class ScriptedRooms : public RoomChooser {
 public:
  std::optional<std::string> ChooseRoom(const RoomChoiceTexts& texts) override {
    Asked.push_back(texts);
    if (Typed.empty()) throw std::logic_error("no scripted room");
    std::optional<std::string> typed = Typed.front();
    Typed.pop_front();
    return typed;
  }
  std::deque<std::optional<std::string>> Typed;
  std::vector<RoomChoiceTexts> Asked;
};

class ScriptedReports : public ReportPresenter {
 public:
  int ShowReport(const PlacementReport& report) override {
    Shown.push_back(report);
    return Result;
  }
  int Result = kReportPlace;
  std::vector<PlacementReport> Shown;
};

class RecordingGeneration : public GenerationRunner {
 public:
  void RunGeneration(std::string_view mode) override { Modes.emplace_back(mode); }
  std::vector<std::string> Modes;
};

class RecordingEditor : public SessionEditorOpener {
 public:
  void OpenSessionEditor(EditingContext&, ResourceKind table, int entity, int day,
                         int slot) override {
    Opened.push_back({table, entity, day, slot, -1});
  }
  struct Opening {
    ResourceKind Table;
    int Entity, Day, Slot, Unused;
  };
  std::vector<Opening> Opened;
};

// What a refused change must leave as it was. Teacher and room cells freed by a removal (-2) count
// as free (-1).
struct ModelSnapshot {
  struct SessionState {
    int32_t StartCell, ChosenRoom, ChosenTeacher, OverrideGroup, OverrideTeacher, OverrideRoom;
    uint8_t Flags;
    bool operator==(const SessionState&) const = default;
  };
  std::vector<SessionState> Sessions;
  std::vector<int32_t> Grids;
  std::vector<std::string> CellTexts;
  std::vector<int> UseCounts;
  uint8_t SolutionModified = 0;

  explicit ModelSnapshot(const TimetableModel& model) {
    for (int s = 0; s < SessionsInUse(model); ++s) {
      const Session& x = model.Sessions[s];
      Sessions.push_back({x.StartCell, x.ChosenRoom, x.ChosenTeacher, x.OverrideGroup,
                          x.OverrideTeacher, x.OverrideRoom,
                          static_cast<uint8_t>(x.Flags & (kFixedFlag | kMarkedFlag))});
    }
    for (ResourceKind kind : {ResourceKind::Group, ResourceKind::Teacher, ResourceKind::Room})
      for (int r = 0; r < model.Resources(kind).Count; ++r)
        for (int32_t cell : model.Resources(kind).Grids[r]) Grids.push_back(std::max(cell, -1));
    for (const CellText& text : model.CellTexts) {
      std::string fields = std::to_string(text.CellPosition) + " " +
                           std::to_string(text.OwnerTeacher) + " " +
                           std::to_string(text.OwnerGroup) + " " + std::to_string(text.OwnerRoom);
      for (const auto& line : text.Lines)
        fields += "|" + std::string(line, strnlen(line, sizeof line));
      CellTexts.push_back(fields);
    }
    for (int row = 0; row < model.TeacherAssignmentCount; ++row)
      for (uint8_t count : model.TeacherAssignments[row].UseCounts) UseCounts.push_back(count);
    SolutionModified = model.Flags.SolutionModified;
  }
  bool operator==(const ModelSnapshot&) const = default;
};

class EditingFixture : public TimetableFixture {
 protected:
  void SetUp() override {
    TimetableFixture::SetUp();
    for (int t = 0; t < kUsedResources; ++t) model.Teachers[t].MaxHours = 6;
    for (ResourceTable* table : {&model.Groups, &model.Teachers, &model.Rooms})
      for (int i = 0; i < kUsedResources; ++i)
        std::fill_n((*table)[i].Availability, kWeekCells, '.');
    for (int i = 0; i < kUsedResources; ++i) {
      SetFieldText(model.Assignments[i].SubjectAbbrev, "S" + std::to_string(i));
      SetFieldText(model.Assignments[i].RoomAbbrev, "R" + std::to_string(i));
    }
    model.Flags.SolutionPresent = 1;
  }

  // A ring of `units` consecutive units of line `line` with the line's own resources.
  int Ring(int line, int units = 1) { return Ring(line, line, line, line, units); }
  int Ring(int line, int group, int teacher, int room, int units) {
    const int first = AddBlock(line, group, teacher, room, units);
    for (int u = 0; u < units; ++u)
      model.Sessions[first + u].BlockUnits = static_cast<int16_t>(units);
    return first;
  }
  int PlacedRing(int line, int cell, int units = 1) {
    const int s = Ring(line, units);
    EXPECT_EQ(PlaceRing(model, s, cell), 0);
    return s;
  }
  // A one-unit ring of the line's subject and room with the group and teacher given, placed in a
  // building; -1 when it could not be placed.
  int PlacedInBuilding(int line, int group, int teacher, int cell, char building) {
    const int s = Ring(line, group, teacher, line, 1);
    if (PlaceRing(model, s, cell) != 0) return -1;
    model.Sessions[s].Building = building;
    return s;
  }

  ScriptedHost host;
  Messages texts;
  ScriptedRooms rooms;
  ScriptedReports reports;
  RecordingGeneration generation;
  RecordingEditor editor;
  EditingContext context{model,  options,  texts,       host,   nullptr,
                         &rooms, &reports, &generation, &editor};
};

}  // namespace zuriplan::testing
