// Fills every report list of the solution frames on the solved sample school: the time a page
// of reports takes to show (goal: under 50 ms each).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "database/recreate_work_tables.h"
#include "generation/headless_school.h"
#include "platform/ui/scripted_host.h"
#include "solution/report_tables.h"

namespace fs = std::filesystem;
using namespace zuriplan;

namespace {

struct SolvedSample {
  SolvedSample() : folder(ScratchPath()), school((fs::create_directories(folder), folder)), dataMod(folder) {
    const fs::path copy = folder / "EJEMPLO.DAT";
    fs::copy_file(fs::path(ZURIPLAN_DATA_DIR) / "EJEMPLO.DAT", copy);
    if (!school.Load(copy.string())) throw std::runtime_error("cannot read the sample school");
    school.Generate(GenerationMode::PonerTodas, GenerationParameters{}, 1);
    if (!RecreateWorkTables(dataMod, host)) throw std::runtime_error("cannot make the work tables");
  }
  ~SolvedSample() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  static fs::path ScratchPath() {
    std::random_device random;
    return fs::temp_directory_path() / ("zuriplan-reports-" + std::to_string(random()));
  }

  fs::path folder;
  HeadlessSchool school;
  ScriptedHost host;
  TDataMod dataMod;
};

void BM_FillReportList(benchmark::State& state) {
  static SolvedSample sample;
  const auto list = static_cast<ReportList>(state.range(0));
  state.SetLabel(ReportListName(list));
  for (auto _ : state)
    FillReportTable(sample.dataMod, list, {sample.school.Model, sample.school.Options});
  state.counters["rows"] = ReportTable(sample.dataMod, list).RecordCount();
}
BENCHMARK(BM_FillReportList)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
