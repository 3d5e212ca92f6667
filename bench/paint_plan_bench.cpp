// Plans every cell of the sample school's all-teachers view, as one repaint of the whole grid
// does: the figure to hold against one frame at 60 Hz (16 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "generation/headless_school.h"
#include "solution/timetable_painting.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;
using namespace zuriplan;

namespace {

// The sample school solved once, in a scratch folder of its own.
struct SolvedSample {
  // The scratch member is declared before school, so it is built first and its path already exists
  // when school is constructed on it.
  SolvedSample() : school(scratch.Path()) {
    // The run loads a copy placed in the scratch folder, not the shipped sample file.
    const fs::path copy = scratch.Path() / "EJEMPLO.DAT";
    fs::copy_file(fs::path(ZURIPLAN_DATA_DIR) / "EJEMPLO.DAT", copy);
    if (!school.Load(copy.string())) throw std::runtime_error("cannot read the sample school");
    GenerationParameters parameters;
    school.Generate(GenerationMode::PonerTodas, parameters, 1);
    const TimetableModel& model = school.Model;
    for (int r = 0; r < kHourRows; ++r) school.Options.HourTable[r] = DefaultHourRow(r);
    DefaultViewCellLayout(school.Options.Layout(CellLayoutView::AllTeachers),
                          CellLayoutView::AllTeachers, model.Parameters.HoursPerDay);
    // The entity list holds every teacher index in order, one entry per teacher.
    for (int t = 0; t < model.Teachers.Count; ++t) entities.Entries[entities.Count++] = t;
  }
  testing::TempDir scratch;
  HeadlessSchool school;
  ViewEntityList entities;
};

void BM_AllTeachersView(benchmark::State& state) {
  // Static, so the solving happens once, on the first call, before any timed iteration.
  static SolvedSample sample;
  const TimetableModel& model = sample.school.Model;
  const CellLayout& layout = sample.school.Options.Layout(CellLayoutView::AllTeachers);
  const TimetableView view{model, sample.school.Options, layout, SolutionView::AllTeachers,
                           0,     sample.entities};
  // Text width is taken as 7 per character, so a three-letter text such as "P12" measures 21.
  const GridGeometry grid =
      LayoutGrid(view, 14, [](std::string_view text) { return 7 * static_cast<int>(text.size()); });
  PaintPlan plan;
  RowLetters letters;
  std::size_t ops = 0;
  for (auto _ : state) {
    // Reset on each pass, so every pass starts from the same state, as one fresh repaint would.
    letters.Reset();
    ops = 0;
    for (int row = 0; row < grid.Rows; ++row) {
      for (int column = 0; column < grid.Columns; ++column) {
        // Cleared for each cell, so the sum counts each cell's operations once over one whole
        // pass.
        plan.Ops.clear();
        PaintCell(view, column, row, {0, 0, grid.ColumnWidth, grid.RowHeight}, letters, plan);
        ops += plan.Ops.size();
      }
    }
    benchmark::DoNotOptimize(ops);
  }
  state.counters["cells"] = static_cast<double>(grid.Rows * grid.Columns);
  // Holds the operations of the last pass only, since the counter is zeroed at the start of each
  // pass.
  state.counters["ops"] = static_cast<double>(ops);
}
BENCHMARK(BM_AllTeachersView)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
