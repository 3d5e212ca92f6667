// Lays a list report out into its page model: 6000 rows of a dBase table, each a detail band of
// 14 data texts, as a data list prints them. Prints the best and the median of several runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/dbf/session.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_operations.h"
#include "platform/report/report.h"
#include "platform/report/report_run.h"
#include "tests/report/report_builders.h"

namespace fs = std::filesystem;
using namespace zuriplan;

namespace {

// There are 6000 rows of 14 fields each. The first field, N, holds the row number as a small
// integer; the other 13 are 8-character texts.
constexpr int kRows = 6000;
constexpr int kFields = 14;
constexpr int kRuns = 7;

// Creates the table lista in the database named Vemora, then appends kRows rows, posting each one
// before the next Append.
void FillTable(dbf::Session& session) {
  std::vector<dbf::FieldDef> fields = {dbf::FieldDef::SmallInt("N")};
  for (int f = 1; f < kFields; ++f)
    fields.push_back(dbf::FieldDef::Character("C" + std::to_string(f), 8));
  dbf::CreateTable(session, "Vemora", "lista", fields);
  dbf::Table table(session);
  table.SetDatabaseName("Vemora");
  table.SetTableName("lista");
  table.Open();
  for (int row = 1; row <= kRows; ++row) {
    dbf::RequireAccepted(table.Append(), table);
    table.FieldAt(0).SetInteger(row);
    for (int f = 1; f < kFields; ++f)
      table.FieldAt(f).SetString("R" + std::to_string(row) + "F" + std::to_string(f));
    dbf::RequireAccepted(table.Post(), table);
  }
}

}  // namespace

int main() {
  const fs::path folder = fs::temp_directory_path() /
                          ("zuriplan-report-bench-" + std::to_string(std::random_device{}()));
  fs::create_directories(folder);
  {
    dbf::Session session;
    // The session maps Vemora to the scratch folder, and both FillTable and the table read below
    // go through it.
    session.SetDatabase("Vemora", folder);
    FillTable(session);
    dbf::Table rows(session);
    rows.SetDatabaseName("Vemora");
    rows.SetTableName("lista");
    rows.Open();

    // The page header is 75 high and holds a page number at 600. The detail band is 20 high, with
    // one data text per field, each 48 wide and placed 50 apart from 5, so the last one starts at
    // 5 + 13 × 50 = 655.
    Report report;
    report.DataSet = &rows;
    ReportBand& header = report.PageHeader();
    header.Height = 75;
    testing::AddSystemData(header, SystemDataKind::PageNumber, "P.: ", {600, 2, 80, 16});
    ReportBand& detail = report.Detail();
    detail.Height = 20;
    for (int f = 0; f < kFields; ++f) {
      ReportDataText& text = detail.AddDataText();
      text.SetField(rows, rows.FieldAt(f).Name());
      text.SetBounds(5 + f * 50, 2, 48, 16);
    }

    std::vector<double> seconds;
    std::size_t pages = 0, texts = 0;
    // Each run lays out the whole report again. texts is reset every run and counts the items on
    // every page of that run.
    for (int run = 0; run < kRuns; ++run) {
      const auto start = std::chrono::steady_clock::now();
      const PageModel model = RunReport(report);
      seconds.push_back(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      pages = model.Pages.size();
      texts = 0;
      for (const Page& p : model.Pages) texts += p.Items.size();
    }
    // Once sorted, the first time is the best and index 3 of the seven is the median.
    std::sort(seconds.begin(), seconds.end());
    std::printf("rows=%d texts=%zu pages=%zu best_seconds=%.3f median_seconds=%.3f\n", kRows, texts,
                pages, seconds.front(), seconds[seconds.size() / 2]);
  }
  // The folder is removed only after the tables and the session have gone at the end of the block.
  fs::remove_all(folder);
}
