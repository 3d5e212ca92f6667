// The data-entry frame over the sample school with its lines repeated up to the model's 6000:
// leaving the assignments tab (every line read into the model and checked) and ordering the
// all-lines grid by a title click (the view renumbered and every line read again and checked).
// Prints the best and the median of several runs of each; goal: under 0.5 s.
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/sized_lines.h"
#include "database/check_data.h"
#include "database/data_module.h"
#include "database/recreate_work_tables.h"
#include "dataentry/data_entry_frame.h"
#include "dataentry/idle_data_entry_window.h"
#include "generation/headless_school.h"
#include "platform/host/scripted_host.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/dialog_texts.h"

namespace fs = std::filesystem;
using namespace zuriplan;

namespace {

constexpr int kRuns = 7;

struct Figures {
  double Best;
  double Median;
};

Figures Time(const std::function<void()>& prepare, const std::function<void()>& measured) {
  std::vector<double> seconds;
  for (int run = 0; run < kRuns; ++run) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    measured();
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(seconds.begin(), seconds.end());
  return {seconds.front(), seconds[seconds.size() / 2]};
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const fs::path folder =
      fs::temp_directory_path() / ("zuriplan-data-entry-bench-" + std::to_string(std::random_device{}()));
  fs::create_directories(folder / "school");
  int result = 0;
  try {
    HeadlessSchool school(folder / "school");
    const fs::path copy = folder / "EJEMPLO.DAT";
    fs::copy_file(fs::path(ZURIPLAN_DATA_DIR) / "EJEMPLO.DAT", copy);
    if (!school.Load(copy.string())) throw std::runtime_error("cannot read the sample school");
    SizeLines(school.Model, kAssignmentCapacity);

    TDataMod dataMod(folder);
    ScriptedHost host;
    if (!RecreateWorkTables(dataMod, host, Messages{})) throw std::runtime_error("cannot make the work tables");
    IdleDataEntryWindow window;
    DialogTexts texts;
    DataChecks checks(CheckContext{school.Model, dataMod, school.Texts}, host, window, school.Options);
    LineCommands lineCommands;
    TMarcoDatos frame(DataEntryContext{school.Model, dataMod, host, school.Texts, checks, window, texts,
                                       [](QDialog&) { return 0; }, school.Options, lineCommands},
                      0);
    frame.ChangePage(DataEntryPage::TabAsig);
    const int lines = dataMod.TablaAsig.RecordCount();

    const Figures leaving = Time([&] { frame.ChangePage(DataEntryPage::TabAsig); },
                                 [&] { frame.ChangePage(DataEntryPage::TabNomAsg); });
    DataGrid& grid = *frame.Grid(DataEntryGrid::DBGridAsig);
    bool byProf = false;
    const Figures titleClick = Time(
        [&] {
          if (frame.ActivePage() != DataEntryPage::TabAsig) frame.ChangePage(DataEntryPage::TabAsig);
        },
        [&] {
          // Two columns in turn, so that every click reorders.
          byProf = !byProf;
          const std::string field = byProf ? "PROF" : "GRUP";
          grid.OnTitleClick(field);
        });

    std::printf("lines=%d findings=%d\n", lines, std::max(0, dataMod.TablaErrores.RecordCount() - 1));
    std::printf("leaving TabAsig: best %.3f s, median %.3f s\n", leaving.Best, leaving.Median);
    std::printf("title click on DBGridAsig: best %.3f s, median %.3f s\n", titleClick.Best, titleClick.Median);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_data_entry: %s\n", error.what());
    result = 1;
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return result;
}
