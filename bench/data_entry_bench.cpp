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

#include "bench/sample_data_entry.h"
#include "platform/ui/data_grid.h"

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
    seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(seconds.begin(), seconds.end());
  return {seconds.front(), seconds[seconds.size() / 2]};
}

// Leaving the assignments tab and a title click on its grid, over 6000 lines.
void Measure(const fs::path& folder) {
  SampleDataEntry sample(folder, kAssignmentCapacity);
  TDataMod& dataMod = sample.dataMod;
  TMarcoDatos frame(sample.Context(), 0);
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
  std::printf("title click on DBGridAsig: best %.3f s, median %.3f s\n", titleClick.Best,
              titleClick.Median);
}

}  // namespace

int main(int argc, char** argv) {
  return RunDataEntryBench(argc, argv, "bench_data_entry", Measure);
}
