// Reading and writing a data file filled to every capacity (1200 subject names, 400 groups,
// teachers and rooms, 6000 lines, 500 teacher assignments, 12000 sessions, 3000 cell texts): the
// encoding alone, the whole write through a temporary file with its ConfigFile, the check of a
// file image, and the whole open from disk (with the count of the teachers chosen for the
// undetermined teachers of half the lines, which looks back over the sessions read before).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>

#include "model/data_file_reader.h"
#include "model/data_file_writer.h"
#include "tests/model/data_file_builders.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

using testing::Workspace;

// One full data set written into a temporary folder, shared by every benchmark.
struct FullDataSet {
  FullDataSet() : workspace(folder.Path()) {
    testing::FillToCapacity(workspace.model);
    PrepareModelForWrite(workspace.model);
    image = EncodeDataFile(workspace.model);
    if (WriteDataFile(workspace.context) != 1)
      throw std::runtime_error("the data set was not written");
  }
  testing::TempDir folder;
  Workspace workspace;
  std::string image;
};

FullDataSet& Full() {
  static FullDataSet full;
  return full;
}

void BM_EncodeFullDataFile(benchmark::State& state) {
  const TimetableModel& model = Full().workspace.model;
  for (auto _ : state) benchmark::DoNotOptimize(EncodeDataFile(model));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Full().image.size()));
}
BENCHMARK(BM_EncodeFullDataFile)->Unit(benchmark::kMillisecond);

void BM_WriteFullDataFile(benchmark::State& state) {
  Workspace& workspace = Full().workspace;
  for (auto _ : state)
    if (WriteDataFile(workspace.context) != 1) state.SkipWithError("not written");
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Full().image.size()));
}
BENCHMARK(BM_WriteFullDataFile)->Unit(benchmark::kMillisecond);

void BM_CheckFullDataFileImage(benchmark::State& state) {
  Workspace& workspace = Full().workspace;
  for (auto _ : state)
    if (!CheckDataFileImage(workspace.context, Full().image)) state.SkipWithError("refused");
}
BENCHMARK(BM_CheckFullDataFileImage)->Unit(benchmark::kMillisecond);

void BM_LoadFullDataFile(benchmark::State& state) {
  Workspace reader(Full().folder.Path());
  const std::string path = Full().workspace.where.CurrentDataPath;
  for (auto _ : state)
    if (LoadDataFile(reader.context, path) != 1) state.SkipWithError("not read");
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Full().image.size()));
}
BENCHMARK(BM_LoadFullDataFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zuriplan

BENCHMARK_MAIN();
