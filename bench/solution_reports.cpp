// Fills every report list of the solution frames on the solved sample school and on a school at
// every capacity (12000 sessions, 400 teachers): the time a page of reports takes to show (goal:
// under 50 ms each on the sample school, under 1 s at capacity).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "database/recreate_work_tables.h"
#include "generation/headless_school.h"
#include "model/assignment_extras.h"
#include "platform/host/scripted_host.h"
#include "solution/report_tables.h"
#include "tests/model/data_file_builders.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;
using namespace zuriplan;

namespace {

// A scratch folder, removed at the end, with the work tables the report lists are filled into.
struct WorkTables {
  // Last, once the school is ready: a school loaded into the folder makes work tables of its own.
  void MakeWorkTables() {
    if (!RecreateWorkTables(dataMod, host, Messages{}))
      throw std::runtime_error("cannot make the work tables");
  }
  testing::TempDir folder;
  ScriptedHost host;
  TDataMod dataMod{folder.Path()};
};

// Fills the report list the benchmark's argument names, over and over.
void FillReportList(benchmark::State& state, TDataMod& dataMod, const ReportFillContext& context) {
  const auto list = static_cast<ReportList>(state.range(0));
  state.SetLabel(ReportListName(list));
  for (auto _ : state) FillReportTable(dataMod, list, context);
  state.counters["rows"] = ReportTable(dataMod, list).RecordCount();
}

struct SolvedSample : WorkTables {
  SolvedSample() {
    const fs::path copy = folder / "EJEMPLO.DAT";
    fs::copy_file(fs::path(ZURIPLAN_DATA_DIR) / "EJEMPLO.DAT", copy);
    if (!school.Load(copy.string())) throw std::runtime_error("cannot read the sample school");
    school.Generate(GenerationMode::PonerTodas, GenerationParameters{}, 1);
    MakeWorkTables();
  }
  HeadlessSchool school{folder.Path()};
};

void BM_FillReportList(benchmark::State& state) {
  static SolvedSample sample;
  FillReportList(state, sample.dataMod, {sample.school.Model, sample.school.Options});
}
BENCHMARK(BM_FillReportList)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

// Every table at its capacity; two thirds of the sessions placed and entered into the
// timetables of their group, teacher and room, every fifth one fixed and every seventh marked.
struct CapacitySchool : WorkTables {
  CapacitySchool() {
    if (AllocateModel(model) != 1) throw std::runtime_error("cannot allocate the model");
    testing::FillToCapacity(model);
    model.AssignmentExtras.assign(kAssignmentCapacity, {});
    FillAssignmentExtras(model);
    FillWeeklySessions(model);
    for (int s = 0; s < kSessionCapacity; ++s) {
      Session& session = model.Sessions[s];
      if (session.StartCell == kFreeCell) continue;
      session.Flags =
          static_cast<uint8_t>((s % 5 == 0 ? kFixedFlag : 0) | (s % 7 == 0 ? kMarkedFlag : 0));
      const int32_t teacher = session.Teacher == kOpen ? session.ChosenTeacher : session.Teacher;
      testing::EnterSession(model, s, session.Group, teacher, session.Room);
    }
    MakeWorkTables();
  }

  TimetableModel model;
  Settings options;
};

void BM_FillReportListAtCapacity(benchmark::State& state) {
  static CapacitySchool school;
  FillReportList(state, school.dataMod, {school.model, school.options});
}
BENCHMARK(BM_FillReportListAtCapacity)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
