// The timetables of the solved sample school exported to every format under a Spanish locale and
// read back by independent readers: a single timetable is one row per hour (its heading first)
// and one column per day, the all-entity timetable one row per entity and one column per hour of
// every day; each cell holds the words the screen shows in that place, a free hour none.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>

#include "model/lookups.h"
#include "platform/report/export_filters.h"
#include "platform/report/pdf_export.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "printing/all_timetables_report.h"
#include "printing/single_timetable_report.h"
#include "printing/timetable_headings.h"
#include "solution/timetable_painting.h"
#include "tests/printing/sample_school_fixture.h"
#include "tests/support/spanish_locale.h"

namespace zuriplan::testing {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// A cell's words, sorted: the screen paints a line's items in slot order, a page in x order.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text + ' ') {
    if (c != ' ' && c != '\n') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::exchange(word, {}));
    }
  }
  std::sort(words.begin(), words.end());
  return words;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Cell(const std::vector<std::string>& row, std::size_t column) {
  return column < row.size() ? row[column] : std::string();
}

class SampleSchoolTimetableExportsTest : public SampleSchoolListsTest {
 protected:
  void SetUp() override {
    SampleSchoolListsTest::SetUp();
    if (IsSkipped()) return;
    const char* days[] = {"Lunes", "Martes", "Miércoles", "Jueves", "Viernes"};
    for (int d = 0; d < 5; ++d) SetFieldText(school.Options.DayNames[d], Utf8ToCp1252(days[d]));
    for (int r = 0; r < kHourRows; ++r) school.Options.HourTable[r] = DefaultHourRow(r);
    const char* headings[] = {"Horario", "Profesor", "Grupo", "Aula"};
    for (int h = 0; h < kHeadingCount; ++h) SetFieldText(school.Options.TimetableHeadings[h], headings[h]);
    for (int view = 0; view < 6; ++view)
      DefaultViewCellLayout(school.Options.CellLayouts[view], static_cast<CellLayoutView>(view),
                            school.Model.Parameters.HoursPerDay);
    for (const dbf::Table* table : {&dataMod.TablaProf, &dataMod.TablaGrup, &dataMod.TablaAula})
      const_cast<dbf::Table*>(table)->Open();
  }

  int Days() const { return school.Model.Parameters.DaysPerWeek; }
  int Hours() const { return school.Model.Parameters.HoursPerDay; }

  // The words the screen's grid shows in a cell (column and row 0 are its headings).
  std::vector<std::string> Screen(const TimetableView& view, int column, int row) const {
    PaintPlan plan;
    RowLetters letters;
    const int height = view.Layout.LineHeight * view.Layout.LineCount;
    PaintCell(view, column, row, {0, 0, view.Layout.LineWidth, height}, letters, plan);
    std::string texts;
    for (const PaintOp& op : plan.Ops)
      if (op.Kind == PaintOpKind::Text) texts += Cp1252ToUtf8(op.Text) + ' ';
    return Words(texts);
  }

  // The report exported to each table format and read back, by format.
  std::map<std::string, Rows> ReadEveryTableFormat(const PageModel& pages, const std::string& name) {
    std::map<std::string, Rows> read;
    const auto write = [&](const char* format, ExportWriter writer, const std::string& extension) {
      const fs::path path = dir / (name + extension);
      std::string error;
      EXPECT_TRUE(writer(pages, path, error)) << error;
      read[format] = ReadBack(format, path);
    };
    write("csv", ExportCsv, ".csv");
    write("html", ExportHtml, ".html");
    if (CommandSucceeds("/usr/bin/python3 -c 'import openpyxl'")) write("xlsx", ExportXlsx, ".xlsx");
    if (CommandSucceeds("command -v unrtf")) write("rtf", ExportRtf, ".rtf");
    return read;
  }

  // The cells of every single timetable in rows read back, each checked against the screen: its
  // record's row ("Nº n", the abbreviation...) and then its grid, the day names over the hours.
  // The number of cells checked.
  int CheckSingleTimetables(const Rows& rows, ResourceKind kind, const CellLayout& layout) {
    const ViewEntityList none;
    const SolutionView shown = kind == ResourceKind::Teacher ? SolutionView::Teacher
                               : kind == ResourceKind::Group ? SolutionView::Group
                                                             : SolutionView::Room;
    int checked = 0;
    for (std::size_t i = 0; i + Hours() + 1 < rows.size(); ++i) {
      if (rows[i].size() < 2 || !rows[i][0].starts_with("Nº ")) continue;
      const int entity = FindResourceByAbbrev(school.Model.Resources(kind), Utf8ToCp1252(rows[i][1]), -1);
      EXPECT_GE(entity, 0) << rows[i][1];
      if (entity < 0) continue;
      const TimetableView view{school.Model, school.Options, layout, shown, entity, none};
      for (int r = 0; r <= Hours(); ++r) {
        const std::vector<std::string>& row = rows[i + 1 + r];
        for (int c = 0; c <= Days(); ++c) {
          if (r == 0 && c == 0) continue;
          EXPECT_EQ(Words(Cell(row, c)), Screen(view, c, r)) << rows[i][1] << " row " << r << " column " << c;
          checked += r > 0 && c > 0;
        }
        for (std::size_t c = Days() + 1; c < row.size(); ++c) EXPECT_EQ(row[c], "") << rows[i][1] << " row " << r;
      }
    }
    return checked;
  }

  // The cells of the all-entity timetable in rows read back, each checked against the screen:
  // under every row of day names (a day named over its first hour) a row of hours, then a row per
  // entity, its name first. The column's day and hour are read from the headings, as a reader
  // of the table does. The number of cells checked.
  int CheckAllTimetables(const Rows& rows, ResourceKind kind, const CellLayout& layout,
                         const ViewEntityList& entities) {
    const SolutionView shown = kind == ResourceKind::Teacher ? SolutionView::AllTeachers
                               : kind == ResourceKind::Group ? SolutionView::AllGroups
                                                             : SolutionView::AllRooms;
    const TimetableView view{school.Model, school.Options, layout, shown, -1, entities};
    std::vector<std::string> dayNames, hourNames;
    for (int d = 0; d < Days(); ++d) dayNames.push_back(Cp1252ToUtf8(FieldText(school.Options.DayNames[d])));
    for (int h = 0; h < Hours(); ++h) hourNames.push_back(Trimmed(Cp1252ToUtf8(FieldText(school.Options.HourTable[2 * h].Text))));
    std::map<std::string, int> rowOf;  // by the name the row shows
    for (int k = 0; k < entities.Count; ++k) {
      const Resource& record = school.Model.Resources(kind)[entities.Entries[k]];
      rowOf[Cp1252ToUtf8(kind == ResourceKind::Teacher ? FieldText(record.Name) : FieldText(record.Abbrev))] = k;
    }
    int checked = 0;
    std::vector<std::optional<int>> columns;  // the screen's column of each column read
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::vector<std::string>& row = rows[i];
      const bool days = row.size() > 1 && row[0].empty() &&
                        std::find(dayNames.begin(), dayNames.end(), row[1]) != dayNames.end();
      if (days && i + 1 < rows.size()) {
        columns.assign(row.size(), std::nullopt);
        int day = -1;
        for (std::size_t c = 1; c < row.size(); ++c) {
          if (!row[c].empty()) day = static_cast<int>(std::find(dayNames.begin(), dayNames.end(), row[c]) - dayNames.begin());
          const auto hour = std::find(hourNames.begin(), hourNames.end(), Cell(rows[i + 1], c));
          if (day < 0 || day >= Days() || hour == hourNames.end()) continue;
          columns[c] = day * Hours() + static_cast<int>(hour - hourNames.begin()) + 1;
          if (!row[c].empty()) EXPECT_EQ(Words(row[c] + "-" + *hour), Screen(view, *columns[c], 0));
        }
        ++i;
        continue;
      }
      const auto entity = row.empty() ? rowOf.end() : rowOf.find(row[0]);
      if (entity == rowOf.end()) continue;
      for (std::size_t c = 1; c < std::min(row.size(), columns.size()); ++c) {
        if (!columns[c]) continue;
        EXPECT_EQ(Words(row[c]), Screen(view, *columns[c], entity->second + 1)) << row[0] << " column " << c;
        ++checked;
      }
    }
    return checked;
  }
};

TEST_F(SampleSchoolTimetableExportsTest, EverySingleTimetableExportsItsGridAsTheScreenShowsIt) {
  const SpanishLocale spanish;
  ASSERT_TRUE(spanish.Set()) << "the locale es_ES.UTF-8 is not generated: run scripts/setup";
  const struct {
    ResourceKind Kind;
    CellLayoutView View;
  } kinds[] = {{ResourceKind::Teacher, CellLayoutView::OneTeacher},
               {ResourceKind::Group, CellLayoutView::OneGroup},
               {ResourceKind::Room, CellLayoutView::OneRoom}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(static_cast<int>(kind.Kind));
    CellLayout& layout = school.Options.Layout(kind.View);
    TFormHorario form({school.Model, school.Options, school.Texts, measure}, dataMod.Session(), {});
    form.OpenTable(kind.Kind, dataMod.EntityTable(kind.Kind), layout, "");
    form.LayoutTimetablePage();
    const PageModel pages = RunReport(form.QR);
    const int entities = school.Model.Resources(kind.Kind).Count;
    for (const auto& [format, rows] : ReadEveryTableFormat(pages, "single")) {
      SCOPED_TRACE(format);
      EXPECT_EQ(CheckSingleTimetables(rows, kind.Kind, layout), entities * Days() * Hours());
    }
  }
}

TEST_F(SampleSchoolTimetableExportsTest, EveryAllEntityTimetableExportsARowPerEntityAsTheScreenShowsIt) {
  const SpanishLocale spanish;
  ASSERT_TRUE(spanish.Set()) << "the locale es_ES.UTF-8 is not generated: run scripts/setup";
  const struct {
    ResourceKind Kind;
    CellLayoutView View;
  } kinds[] = {{ResourceKind::Teacher, CellLayoutView::AllTeachers},
               {ResourceKind::Group, CellLayoutView::AllGroups},
               {ResourceKind::Room, CellLayoutView::AllRooms}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(static_cast<int>(kind.Kind));
    CellLayout& layout = school.Options.Layout(kind.View);
    ViewEntityList entities;
    entities.Count = school.Model.Resources(kind.Kind).Count;
    std::iota(entities.Entries.begin(), entities.Entries.begin() + entities.Count, 0);
    TFormHorarios form({school.Model, school.Options, school.Texts, measure}, {}, kind.Kind, layout,
                       {entities.Entries.data(), entities.Count});
    form.LayoutAllTimetables();
    ASSERT_GT(form.StripCount, 1) << "the table is cut into strips";
    const PageModel pages = RunReport(form.QR);
    for (const auto& [format, rows] : ReadEveryTableFormat(pages, "all")) {
      SCOPED_TRACE(format);
      EXPECT_EQ(CheckAllTimetables(rows, kind.Kind, layout, entities), entities.Count * Days() * Hours());
    }
  }
}

}  // namespace
}  // namespace zuriplan::testing
