// The evaluation of candidate cells that the displacement search runs for every ring, over a
// realistic secondary school: 28 groups of 30 weekly hours, 60 teachers, 26 classrooms and 6 labs
// taken from an open room list, a week of 5 days of 7 hours with a break after hour 3, teacher
// preferences and weighted subjects; most rings placed by a greedy fill.
//
// Besides the times it reports how many heap allocations one evaluation makes (counted by the
// replaced global operator new around one pass, outside the timed loop): the evaluators must make
// none.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "generation/candidate_cells.h"
#include "generation/conflicts.h"
#include "generation/generation_context.h"
#include "generation/ring_evaluation.h"
#include "model/placement.h"
#include "model/ring_walk.h"
#include "model/weekly_load.h"
#include "platform/text/fixed_field.h"
#include "tests/model/model_builders.h"

namespace zuriplan {
namespace {

constexpr int kGroups = 28, kTeachers = 60, kClassrooms = 26, kLabs = 6;
constexpr int kSubjectHours[] = {4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 2};  // 30 a week
constexpr int kSubjects = sizeof kSubjectHours / sizeof kSubjectHours[0];

struct School {
  TimetableModel model;
  OrganisingTables tables;
  std::unique_ptr<GenerationContext> run;
  std::vector<int> rings;   // first member of every ring
  std::vector<int> placed;  // the rings the greedy fill placed
  std::vector<int32_t> candidates = std::vector<int32_t>(kWeekCells);
};

// "G12" and the like.
std::string Named(const char* prefix, int number) {
  std::string name = prefix;
  name += std::to_string(number);
  return name;
}

int AddSession(TimetableModel& model, int line, int unit, int units) {
  const Assignment& a = model.Assignments[line];
  model.Sessions[model.LastSession + 1] = EmptySession();
  const int index =
      testing::AppendUnitRing(model, line, {a.Subject, a.Group, a.Teacher, a.Room}, unit);
  Session& s = model.Sessions[index];
  s.Length = 2;
  s.BlockUnits = static_cast<int16_t>(units);
  s.BlockId = static_cast<int16_t>(units > 1 ? line : kNone);
  return index;
}

// The levels a search tries first with every condition on.
ConditionLevels StrictLevels() {
  ConditionLevels levels;
  levels.Weighting = 1;
  levels.Alternation = 1;
  levels.Contiguity = 1;
  levels.Preferences = 1;
  levels.MinimumSessions = 1;
  return levels;
}

void BuildSchool(School& school) {
  TimetableModel& model = school.model;
  AllocateModel(model);
  ClearSolution(model, 1);
  model.LastSession = -1;
  model.Parameters.DaysPerWeek = 5;
  model.Parameters.HoursPerDay = 7;
  model.Parameters.Cuts[0] = 3;
  std::mt19937 random(1);

  for (int g = 0; g < kGroups; ++g) testing::PutResource(model.Groups, g, Named("G", g));
  for (int t = 0; t < kTeachers; ++t) {
    testing::PutResource(model.Teachers, t, Named("P", t));
    model.Teachers[t].MaxHours = 5;
    model.Teachers[t].MinHours = 1;
    // A few hours each teacher would rather not teach, and one it cannot.
    for (int k = 0; k < 3; ++k) model.Teachers[t].Availability[2 * (random() % 35)] = 'p';
    model.Teachers[t].Availability[2 * (random() % 35)] = 'x';
  }
  for (int r = 0; r < kClassrooms; ++r) testing::PutResource(model.Rooms, r, Named("A", r));
  for (int r = 0; r < kLabs; ++r)
    testing::PutResource(model.Rooms, kClassrooms + r, Named("LAB", r));
  for (int k = 0; k < kSubjects; ++k) {
    model.SubjectNames[k].Id = k;
    SetFieldText(model.SubjectNames[k].Abbrev, Named("S", k));
    model.SubjectNames[k].Weight = static_cast<int8_t>(k < 2 ? 5 : k > 8 ? 1 : 3);
  }
  model.SubjectNameCount = kSubjects;

  model.AssignmentExtras.assign(kAssignmentCapacity, {});
  int line = 0;
  for (int g = 0; g < kGroups; ++g) {
    for (int k = 0; k < kSubjects; ++k, ++line) {
      Assignment& a = model.Assignments[line];
      a.Id = line;
      a.Subject = k;
      a.Group = g;
      a.Teacher = (g * kSubjects + k) % kTeachers;
      const bool lab = k == 4 || k == 5;
      a.Room = lab ? kOpen : g % kClassrooms;
      SetFieldText(a.RoomAbbrev, lab ? "LAB*" : FieldText(model.Rooms[a.Room].Abbrev));
      a.ConnectionNumber = a.FlexConnectionNumber = a.ConnectionLevel = kNone;
      SetFieldText(a.Hours, std::to_string(kSubjectHours[k]));
      model.AssignmentExtras[line].WeeklySessions = kSubjectHours[k];
      // The first subject meets once as a double hour; every other hour is a ring of its own.
      int hours = kSubjectHours[k];
      if (k == 0) {
        const int first = AddSession(model, line, 0, 2);
        const int second = AddSession(model, line, 1, 2);
        model.Sessions[first].NextMember = second;
        model.Sessions[second].NextMember = first;
        school.rings.push_back(first);
        hours -= 2;
      }
      for (int h = 0; h < hours; ++h) school.rings.push_back(AddSession(model, line, 0, 1));
    }
  }
  model.AssignmentCount = line;

  OrganisingTables& tables = school.tables;
  tables.RoomChoiceTable.assign(kResourceCapacity, RoomChoice{kNone, 0, 0});
  tables.RingTeacherPupils.assign(kResourceCapacity, 0);
  tables.TeacherLoads.assign(kResourceCapacity, 0);
  for (int t = 0; t < kTeachers; ++t)
    tables.TeacherLoads[t] = WeeklyLoad(model, LoadKind::Teacher, t);
  tables.GroupPonderationTable.assign(kResourceCapacity, 3);
  school.run = std::make_unique<GenerationContext>(model, tables);
  school.run->Random.SeedRandom(1);
  school.run->Parameters.ContiguityDesired = 1;

  // Greedy fill: each ring at its first candidate that displaces nothing at the strict levels.
  ConflictList conflicts;
  for (int ring : school.rings) {
    const int count = OrderCandidateCells(*school.run, ring, school.candidates);
    for (int i = 0; i < count; ++i) {
      if (EvaluateRingAt(*school.run, ring, school.candidates[i], StrictLevels(), conflicts) == 0) {
        PlaceRing(model, ring, school.candidates[i]);
        school.placed.push_back(ring);
        break;
      }
    }
  }
}

School& TheSchool() {
  static School school;
  static bool built = false;
  if (!built) {
    BuildSchool(school);
    built = true;
  }
  return school;
}

// The chosen rooms and teachers of a ring, kept while it is tried elsewhere.
struct Choices {
  int32_t Rooms[4];
  int32_t Teachers[4];
};

// Takes a placed ring out, evaluates it at each of its candidate cells and puts it back as it
// was; returns the evaluations made.
template <class Evaluate>
int TryElsewhere(School& school, int ring, Evaluate&& evaluate) {
  TimetableModel& model = school.model;
  Choices kept{};
  int member = 0;
  ForEachRingMember(model, ring, [&](int m) {
    kept.Rooms[member] = model.Sessions[m].ChosenRoom;
    kept.Teachers[member++] = model.Sessions[m].ChosenTeacher;
    return member < 4;
  });
  const int oldCell = RemoveRing(model, ring);
  const int count = OrderCandidateCells(*school.run, ring, school.candidates);
  for (int i = 0; i < count; ++i) evaluate(ring, school.candidates[i]);
  member = 0;
  ForEachRingMember(model, ring, [&](int m) {
    model.Sessions[m].ChosenRoom = kept.Rooms[member];
    model.Sessions[m].ChosenTeacher = kept.Teachers[member++];
    return member < 4;
  });
  PlaceRing(model, ring, oldCell);
  return count;
}

void Report(benchmark::State& state, const School& school, long long evaluations,
            long long allocated) {
  state.counters["rings"] = static_cast<double>(school.rings.size());
  state.counters["placed"] = static_cast<double>(school.placed.size());
  state.counters["allocations per evaluation"] =
      evaluations > 0 ? static_cast<double>(allocated) / static_cast<double>(evaluations) : 0.0;
}

// EvaluateRingAt at every candidate cell of a ring, every condition on.
void BM_EvaluateRingAt(benchmark::State& state) {
  School& school = TheSchool();
  ConflictList conflicts;
  const auto evaluate = [&](int ring, int cell) {
    benchmark::DoNotOptimize(EvaluateRingAt(*school.run, ring, cell, StrictLevels(), conflicts));
  };
  // One untimed pass over a few rings counts the allocations of the evaluations alone.
  long long evaluations = 0;
  long long allocated = 0;
  const auto counted = [&](int ring, int cell) {
    const bench::CountingScope counting;
    const long long before = bench::allocations.load();
    evaluate(ring, cell);
    allocated += bench::allocations.load() - before;
    ++evaluations;
  };
  for (size_t i = 0; i < 20; ++i)
    TryElsewhere(school, school.placed[i * 37 % school.placed.size()], counted);

  size_t next = 0;
  long long timed = 0;
  for (auto _ : state) {
    timed += TryElsewhere(school, school.placed[next], evaluate);
    next = (next + 1) % school.placed.size();
  }
  state.SetItemsProcessed(timed);
  Report(state, school, evaluations, allocated);
}
BENCHMARK(BM_EvaluateRingAt);

// FindConflicts alone, for every member of a ring at every candidate cell.
void BM_FindConflicts(benchmark::State& state) {
  School& school = TheSchool();
  ConflictList conflicts;
  long long calls = 0;
  const auto find = [&](int ring, int cell) {
    ForEachRingMember(school.model, ring, [&](int member) {
      conflicts.Clear();
      benchmark::DoNotOptimize(FindConflicts(*school.run, member, cell, conflicts, 1));
      ++calls;
      return true;
    });
  };
  size_t next = 0;
  for (auto _ : state) {
    TryElsewhere(school, school.placed[next], find);
    next = (next + 1) % school.placed.size();
  }
  state.SetItemsProcessed(calls);
  Report(state, school, 0, 0);
}
BENCHMARK(BM_FindConflicts);

// The candidate order of one ring.
void BM_OrderCandidateCells(benchmark::State& state) {
  School& school = TheSchool();
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        OrderCandidateCells(*school.run, school.rings[next], school.candidates));
    next = (next + 1) % school.rings.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OrderCandidateCells);

}  // namespace
}  // namespace zuriplan

BENCHMARK_MAIN();
