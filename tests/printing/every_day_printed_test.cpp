// Every timetable print holds every day and every hour of the week, whatever the paper, the
// orientation and the width of a kind's cells: a school of 5, 6 and 7 days (and one of twenty
// hours), each kind's single and all-entity print, exported and read back by independent
// readers as a reader of the file finds the cells: under a day's heading, beside an hour's.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/report/export_filters.h"
#include "tests/printing/timetable_print_fixture.h"
#include "tests/report/report_test_support.h"

namespace zuriplan::testing {
namespace {

using Rows = std::vector<std::vector<std::string>>;
// What a reader finds in a cell: by timetable (its record's "Nº n" or the entity's name), day
// name and hour name.
using FoundCells = std::map<std::tuple<std::string, std::string, std::string>, std::string>;

std::string At(const std::vector<std::string>& row, std::size_t column) {
  return column < row.size() ? row[column] : std::string();
}

class EveryDayPrintedTest : public TimetablePrintFixture {
 protected:
  // The week of the print being judged.
  int days_ = 0, hours_ = 0;

  std::vector<std::string> DayNames() const {
    std::vector<std::string> names;
    for (int d = 0; d < days_; ++d) names.push_back("Day" + std::to_string(d + 1));
    return names;
  }
  std::vector<std::string> HourNames() const {
    std::vector<std::string> names;
    for (int h = 1; h <= hours_; ++h) names.push_back(std::to_string(h));
    return names;
  }
  bool IsDay(const std::string& text) const {
    const std::vector<std::string> days = DayNames();
    return std::find(days.begin(), days.end(), text) != days.end();
  }
  bool IsHour(const std::string& text) const {
    const std::vector<std::string> hours = HourNames();
    return std::find(hours.begin(), hours.end(), text) != hours.end();
  }

  // Single timetables: a record's row ("Nº n"), then rows of day names over hour rows; a part
  // that goes on elsewhere brings its own row of day names.
  FoundCells SingleCells(const Rows& rows) const {
    FoundCells found;
    std::string record;
    std::vector<std::string> dayOfColumn;
    for (const std::vector<std::string>& row : rows) {
      if (At(row, 0).starts_with("Nº ")) {
        record = At(row, 0);
        dayOfColumn.clear();
      } else if (At(row, 0).empty() &&
                 std::any_of(row.begin(), row.end(),
                             [&](const std::string& c) { return IsDay(c); })) {
        dayOfColumn = row;
      } else if (IsHour(At(row, 0))) {
        for (std::size_t c = 1; c < dayOfColumn.size(); ++c)
          if (IsDay(dayOfColumn[c])) found[{record, dayOfColumn[c], At(row, 0)}] = At(row, c);
      }
    }
    return found;
  }

  // All-entity timetables: a row of day names (each over its first hour) above a row of hours,
  // then a row per entity, its name first.
  FoundCells AllCells(const Rows& rows, const std::vector<std::string>& names) const {
    FoundCells found;
    std::vector<std::pair<std::string, std::string>> columns;  // day and hour of each column
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::vector<std::string>& row = rows[i];
      if (At(row, 0).empty() && IsDay(At(row, 1)) && i + 1 < rows.size()) {
        columns.assign(row.size(), {});
        std::string day;
        for (std::size_t c = 1; c < row.size(); ++c) {
          if (!row[c].empty()) day = row[c];
          if (IsHour(At(rows[i + 1], c))) columns[c] = {day, At(rows[i + 1], c)};
        }
        ++i;
      } else if (std::find(names.begin(), names.end(), At(row, 0)) != names.end()) {
        for (std::size_t c = 1; c < std::min(row.size(), columns.size()); ++c)
          if (IsDay(columns[c].first))
            found[{row[0], columns[c].first, columns[c].second}] = row[c];
      }
    }
    return found;
  }

  // Every timetable holds every day and hour; the one of entity 1 its lesson on the first and
  // on the last hour of the week.
  void CheckEveryCell(const FoundCells& found, const std::vector<std::string>& timetables,
                      const std::string& first) {
    for (const std::string& timetable : timetables)
      for (const std::string& day : DayNames())
        for (const std::string& hour : HourNames())
          EXPECT_TRUE(found.contains({timetable, day, hour}))
              << timetable << " " << day << " hour " << hour;
    const auto cell = [&](const std::string& day, const std::string& hour) {
      const auto at = found.find({first, day, hour});
      return at == found.end() ? std::string() : at->second;
    };
    EXPECT_NE(cell(DayNames().front(), HourNames().front()).find("S1"), std::string::npos) << first;
    EXPECT_NE(cell(DayNames().back(), HourNames().back()).find("S1"), std::string::npos) << first;
  }

  // A print to be judged: its exports, how its rows are read, its timetables, entity 1's one.
  struct Judged {
    std::string What;
    std::filesystem::path Html, Xlsx;
    bool All;
    std::vector<std::string> Timetables;
    std::string First;
    int Days, Hours;
  };

  void Export(const PageModel& pages, Judged judged) {
    EXPECT_TRUE(ExportHtml(pages, judged.Html));
    EXPECT_TRUE(ExportXlsx(pages, judged.Xlsx));
    judged_.push_back(std::move(judged));
  }

  // The formats the report writes as tables, read back by one reader for all the prints: HTML
  // page by page, the workbook as one sheet.
  void JudgeExports() {
    std::vector<std::pair<const char*, std::filesystem::path Judged::*>> formats = {
        {"html", &Judged::Html}};
    if (CommandSucceeds("/usr/bin/python3 -c 'import openpyxl'"))
      formats.push_back({"xlsx", &Judged::Xlsx});
    for (const auto& [format, file] : formats) {
      std::vector<std::filesystem::path> paths;
      for (const Judged& judged : judged_) paths.push_back(judged.*file);
      const Rows rows = ReadBack(format, paths);
      auto from = rows.begin();
      for (const Judged& judged : judged_) {
        SCOPED_TRACE(judged.What + ", " + format);
        const auto to = std::find(from, rows.end(), std::vector<std::string>{"<file>"});
        const Rows read(from, to);
        days_ = judged.Days;
        hours_ = judged.Hours;
        CheckEveryCell(judged.All ? AllCells(read, judged.Timetables) : SingleCells(read),
                       judged.Timetables, judged.First);
        from = to == rows.end() ? to : to + 1;
      }
    }
  }

  std::vector<Judged> judged_;
};

TEST_F(EveryDayPrintedTest, EveryKindOnEveryPaperHoldsEveryDayAndHour) {
  const struct { int Days, Hours; } schools[] = {{5, 6}, {6, 6}, {7, 6}, {7, 20}};
  const struct {
    ResourceKind Kind;
    CellLayoutView Single, All;
    std::string Prefix;  // of an entity's name in the all-entity print
  } kinds[] = {
      {ResourceKind::Teacher, CellLayoutView::OneTeacher, CellLayoutView::AllTeachers, "Teacher "},
      {ResourceKind::Group, CellLayoutView::OneGroup, CellLayoutView::AllGroups, "G"},
      {ResourceKind::Room, CellLayoutView::OneRoom, CellLayoutView::AllRooms, "R"}};
  std::vector<std::string> records, names[3];
  for (int entity = 0; entity < kUsedResources; ++entity) {
    records.push_back("Nº " + std::to_string(entity + 1));
    for (int k = 0; k < 3; ++k) names[k].push_back(kinds[k].Prefix + std::to_string(entity));
  }
  for (const auto& school : schools) {
    model.Parameters.DaysPerWeek = school.Days;
    model.Parameters.HoursPerDay = school.Hours;
    ClearSolution(model, 1);
    model.LastSession = -1;
    Placed(1, Cell(0, 1));
    Placed(1, Cell(school.Days - 1, school.Hours));
    for (int k = 0; k < 3; ++k) {
      for (const int paper : {0, 1}) {
        for (const int orientation : {0, 1}) {
          const std::string what = std::to_string(school.Days) + " days of " +
                                   std::to_string(school.Hours) + " hours, " + names[k][0] +
                                   (paper ? ", A3" : ", A4") +
                                   (orientation ? " landscape" : " portrait");
          const std::string file = std::to_string(judged_.size());
          PrintSelection selection;
          selection.PaperItem = paper;
          selection.OrientationItem = orientation;
          DefaultViewCellLayout(layout, kinds[k].Single, school.Hours);
          Export(Single(kinds[k].Kind, selection),
                 {what + ", single print", dir / ("single" + file + ".html"),
                  dir / ("single" + file + ".xlsx"), false, records, "Nº 2", school.Days,
                  school.Hours});
          DefaultViewCellLayout(layout, kinds[k].All, school.Hours);
          Export(All(kinds[k].Kind, selection),
                 {what + ", all-entity print", dir / ("all" + file + ".html"),
                  dir / ("all" + file + ".xlsx"), true, names[k], names[k][1], school.Days,
                  school.Hours});
        }
      }
    }
  }
  JudgeExports();
}

}  // namespace
}  // namespace zuriplan::testing
