// Ring placement and the conflict scan that the generation engine runs for every candidate cell,
// over a school of realistic size: 60 groups of 30 weekly hours (10 double lessons and 10 single
// ones each), 80 teachers, 50 rooms, 1800 sessions in a week of 5 days of 7 hours, most of them
// placed.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "model/effective_resources.h"
#include "model/placement.h"
#include "model/ring_walk.h"
#include "model/rings.h"
#include "model/timetable_model.h"
#include "tests/model/model_builders.h"

namespace zuriplan {
namespace {

constexpr int kGroups = 60, kTeachers = 80, kRooms = 50;
constexpr int kDoublesPerGroup = 10, kSinglesPerGroup = 10;

struct School {
  TimetableModel model;
  std::vector<int> rings;   // first member of every ring
  std::vector<int> placed;  // first members of the rings the greedy fill placed
};

int AddSession(TimetableModel& model, int line, int group, int teacher, int room, int unit) {
  return testing::AppendUnitRing(model, line, {line % 1200, group, teacher, room}, unit);
}

// Cells in the given grids that other rings hold if the ring stood at ringCell: the scan the
// engine runs before it places or displaces anything.
int CountConflicts(const TimetableModel& model, int ring, int ringCell) {
  const GeneralParameters& parameters = model.Parameters;
  const int dayEnd = (ringCell / parameters.CellsPerDay() + 1) * parameters.CellsPerDay();
  int conflicts = 0;
  ForEachRingMember(model, ring, [&](int member) {
    const Session& s = model.Sessions[member];
    if (!IsReal(s.Assignment, kAssignmentCapacity)) return true;
    const int start = ringCell + parameters.Step() * (s.UnitShift + s.UnitIndex);
    const OccupancyGrid* grids[] = {
        IsReal(EffectiveGroup(s), kGroups) ? &model.Groups.Grids[EffectiveGroup(s)] : nullptr,
        IsReal(EffectiveTeacher(s), kTeachers) ? &model.Teachers.Grids[EffectiveTeacher(s)]
                                               : nullptr,
        IsReal(EffectiveRoom(s), kRooms) ? &model.Rooms.Grids[EffectiveRoom(s)] : nullptr};
    for (int cell = start; cell < start + s.Length && cell < dayEnd; ++cell)
      for (const OccupancyGrid* grid : grids)
        if (grid != nullptr && (*grid)[cell] >= 0 && SameRing(model, (*grid)[cell], member) == 0)
          ++conflicts;
    return true;
  });
  return conflicts;
}

School& BuildSchool() {
  static School school;
  static bool built = false;
  if (built) return school;
  built = true;
  TimetableModel& model = school.model;
  AllocateModel(model);
  ClearSolution(model, 1);
  model.Parameters.DaysPerWeek = 5;
  model.Parameters.HoursPerDay = 7;
  model.Groups.Count = kGroups;
  model.Teachers.Count = kTeachers;
  model.Rooms.Count = kRooms;
  for (int i = 0; i < kGroups; ++i) model.Groups[i].Id = i;
  for (int i = 0; i < kTeachers; ++i) model.Teachers[i].Id = i;
  for (int i = 0; i < kRooms; ++i) model.Rooms[i].Id = i;
  model.LastSession = -1;

  std::mt19937 random(1);
  int line = 0;
  for (int group = 0; group < kGroups; ++group) {
    for (int k = 0; k < kDoublesPerGroup + kSinglesPerGroup; ++k, ++line) {
      const int teacher = static_cast<int>(random() % kTeachers);
      const int room = static_cast<int>(random() % kRooms);
      const int first = AddSession(model, line, group, teacher, room, 0);
      if (k < kDoublesPerGroup) {
        const int second = AddSession(model, line, group, teacher, room, 1);
        model.Sessions[first].NextMember = second;
        model.Sessions[second].NextMember = first;
      }
      school.rings.push_back(first);
    }
  }

  // Greedy fill: each ring at the first of a few random hour starts where nothing clashes.
  const int hours = model.Parameters.DaysPerWeek * model.Parameters.HoursPerDay;
  for (int ring : school.rings) {
    for (int attempt = 0; attempt < 40; ++attempt) {
      const int ringCell = static_cast<int>(random() % hours) * model.Parameters.Step();
      if (CountConflicts(model, ring, ringCell) == 0) {
        PlaceRing(model, ring, ringCell);
        school.placed.push_back(ring);
        break;
      }
    }
  }
  return school;
}

// One removal and the placement back at the same cell, cycling over the placed rings.
void BM_RemoveAndPlaceRing(benchmark::State& state) {
  School& school = BuildSchool();
  TimetableModel& model = school.model;
  size_t next = 0;
  for (auto _ : state) {
    const int ring = school.placed[next];
    next = (next + 1) % school.placed.size();
    const int ringCell = RemoveRing(model, ring);
    benchmark::DoNotOptimize(PlaceRing(model, ring, ringCell));
  }
  state.SetItemsProcessed(2 * state.iterations());
  state.counters["placed rings"] = static_cast<double>(school.placed.size());
  state.counters["rings"] = static_cast<double>(school.rings.size());
}
BENCHMARK(BM_RemoveAndPlaceRing);

// The conflict scan of one ring over every hour start of the week.
void BM_ConflictScan(benchmark::State& state) {
  School& school = BuildSchool();
  const TimetableModel& model = school.model;
  const int step = model.Parameters.Step();
  const int cells = model.Parameters.CellsInUse();
  size_t next = 0;
  for (auto _ : state) {
    const int ring = school.rings[next];
    next = (next + 1) % school.rings.size();
    int conflicts = 0;
    for (int ringCell = 0; ringCell < cells; ringCell += step)
      conflicts += CountConflicts(model, ring, ringCell);
    benchmark::DoNotOptimize(conflicts);
  }
  state.SetItemsProcessed(state.iterations() * (cells / step));
}
BENCHMARK(BM_ConflictScan);

}  // namespace
}  // namespace zuriplan

BENCHMARK_MAIN();
