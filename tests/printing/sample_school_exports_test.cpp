// The timetables of the solved sample school exported to every format under a Spanish locale and
// read back by independent readers: a single timetable is one row per hour (its heading first)
// and one column per day, the all-entity timetable one row per entity and one column per hour of
// every day; each cell holds the words the screen shows in that place, a free hour none.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <set>

#include "model/effective_resources.h"
#include "model/lookups.h"
#include "model/ring_walk.h"
#include "platform/report/export_filters.h"
#include "platform/report/pdf_export.h"
#include "platform/text/atomic_file.h"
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
  return first == std::string::npos ? ""
                                    : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Cell(const std::vector<std::string>& row, std::size_t column) {
  return column < row.size() ? row[column] : std::string();
}

// The kinds of timetable with the layouts of their single and all-entity prints.
struct PrintedKind {
  ResourceKind Kind;
  CellLayoutView Single;
  CellLayoutView All;
};
constexpr PrintedKind kPrintedKinds[] = {
    {ResourceKind::Teacher, CellLayoutView::OneTeacher, CellLayoutView::AllTeachers},
    {ResourceKind::Group, CellLayoutView::OneGroup, CellLayoutView::AllGroups},
    {ResourceKind::Room, CellLayoutView::OneRoom, CellLayoutView::AllRooms}};

// A word as a reader of a page finds it: where it begins and the top of its line.
struct PlacedWord {
  double X = 0;
  double Y = 0;
  std::string Text;
};

// The words of the first page of a PDF, as pdftotext places them, in points.
std::vector<PlacedWord> PdfWords(const fs::path& path) {
  std::vector<PlacedWord> words;
  for (const std::vector<std::string>& word : ReadBack("pdf-words", path))
    if (word.size() == 4 && word[0] == "0")
      words.push_back({std::stod(word[1]), std::stod(word[2]), word[3]});
  return words;
}

// The words of a text export's first page: the character column each begins at, and its line.
std::vector<PlacedWord> TextWords(const fs::path& path) {
  const std::string text = ReadWholeFile(path).value_or("");
  std::vector<PlacedWord> words;
  int line = 0;
  std::size_t column = 0;
  for (std::size_t i = 0; i < text.size() && text[i] != '\f';) {
    if (text[i] == '\n') {
      ++line, ++i, column = 0;
    } else if (text[i] == ' ') {
      ++i, ++column;
    } else {
      const std::size_t end = text.find_first_of(" \n\f", i);
      const std::string word = text.substr(i, end - i);
      words.push_back({static_cast<double>(column), static_cast<double>(line), word});
      column += std::count_if(word.begin(), word.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      });
      i = end;
    }
  }
  return words;
}

class SampleSchoolTimetableExportsTest : public SampleSchoolListsTest {
 protected:
  void SetUp() override {
    SampleSchoolListsTest::SetUp();
    if (IsSkipped()) return;
    NamePrintedWords();
    for (int view = 0; view < 6; ++view)
      DefaultViewCellLayout(school.Options.CellLayouts[view], static_cast<CellLayoutView>(view),
                            school.Model.Parameters.HoursPerDay);
    for (dbf::Table* table : {&dataMod.TablaProf, &dataMod.TablaGrup, &dataMod.TablaAula})
      table->Open();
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
  std::map<std::string, Rows> ReadEveryTableFormat(const PageModel& pages,
                                                   const std::string& name) {
    std::map<std::string, Rows> read;
    const auto write = [&](const char* format, ExportWriter writer, const std::string& extension) {
      const fs::path path = dir / (name + extension);
      EXPECT_TRUE(writer(pages, path));
      read[format] = ReadBack(format, path);
    };
    write("csv", ExportCsv, ".csv");
    write("html", ExportHtml, ".html");
    if (CommandSucceeds("/usr/bin/python3 -c 'import openpyxl'"))
      write("xlsx", ExportXlsx, ".xlsx");
    if (CommandSucceeds("command -v unrtf")) write("rtf", ExportRtf, ".rtf");
    return read;
  }

  // Where a single timetable's cells lie on a page, found as a reader of the page does: the day
  // names head the columns and the hours the rows. Nothing when a heading is not on the page;
  // slack is how far left of its heading a cell's word may begin.
  struct PageGrid {
    std::vector<double> DayX, HourY;
  };
  std::optional<PageGrid> FindPageGrid(const std::vector<PlacedWord>& words, double slack) const {
    PageGrid grid;
    double dayY = 0;
    for (int d = 0; d < Days(); ++d) {
      const std::string name = Cp1252ToUtf8(FieldText(school.Options.DayNames[d]));
      const auto day = std::find_if(words.begin(), words.end(),
                                    [&](const PlacedWord& w) { return w.Text == name; });
      if (day == words.end()) {
        ADD_FAILURE() << name << " is not on the page";
        return std::nullopt;
      }
      grid.DayX.push_back(day->X);
      dayY = day->Y;
    }
    for (int h = 0; h < Hours(); ++h) {
      const std::string name =
          Trimmed(Cp1252ToUtf8(FieldText(school.Options.HourTable[2 * h].Text)));
      const auto hour = std::find_if(words.begin(), words.end(), [&](const PlacedWord& w) {
        return w.Text == name && w.X < grid.DayX[0] - slack &&
               w.Y > (grid.HourY.empty() ? dayY : grid.HourY.back());
      });
      if (hour == words.end()) {
        ADD_FAILURE() << "hour " << name << " is not on the page";
        return std::nullopt;
      }
      grid.HourY.push_back(hour->Y);
    }
    return grid;
  }

  // The words between a day's heading and the next day's, and between an hour's and the next
  // hour's, sorted (day and hour from 0).
  std::vector<std::string> WordsOfCell(const std::vector<PlacedWord>& words, const PageGrid& grid,
                                       int d, int h, double slack) const {
    const std::vector<double>& hourY = grid.HourY;
    const double bottom = h + 1 < Hours() ? hourY[h + 1] : hourY[h] + (hourY[h] - hourY[h - 1]);
    const double right = d + 1 < Days() ? grid.DayX[d + 1] - slack : 1e9;
    std::string found;
    for (const PlacedWord& w : words)
      if (w.X >= grid.DayX[d] - slack && w.X < right && w.Y >= hourY[h] && w.Y < bottom)
        found += w.Text + ' ';
    return Words(found);
  }

  // A single timetable laid out on a page: the words of each cell are the words the screen shows
  // in that cell. The number of cells checked.
  int CheckPlacedTimetable(const std::vector<PlacedWord>& words, const TimetableView& view,
                           double slack) {
    const std::optional<PageGrid> grid = FindPageGrid(words, slack);
    if (!grid) return 0;
    int checked = 0;
    for (int h = 0; h < Hours(); ++h)
      for (int d = 0; d < Days(); ++d) {
        EXPECT_EQ(WordsOfCell(words, *grid, d, h, slack), Screen(view, d + 1, h + 1))
            << "hour " << h + 1 << " day " << d + 1;
        ++checked;
      }
    return checked;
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
      const int entity =
          FindResourceByAbbrev(school.Model.Resources(kind), Utf8ToCp1252(rows[i][1]), -1);
      EXPECT_GE(entity, 0) << rows[i][1];
      if (entity < 0) continue;
      const TimetableView view{school.Model, school.Options, layout, shown, entity, none};
      for (int r = 0; r <= Hours(); ++r) {
        const std::vector<std::string>& row = rows[i + 1 + r];
        for (int c = 0; c <= Days(); ++c) {
          if (r == 0 && c == 0) continue;
          EXPECT_EQ(Words(Cell(row, c)), Screen(view, c, r))
              << rows[i][1] << " row " << r << " column " << c;
          checked += r > 0 && c > 0;
        }
        for (std::size_t c = Days() + 1; c < row.size(); ++c)
          EXPECT_EQ(row[c], "") << rows[i][1] << " row " << r;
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
    for (int d = 0; d < Days(); ++d)
      dayNames.push_back(Cp1252ToUtf8(FieldText(school.Options.DayNames[d])));
    for (int h = 0; h < Hours(); ++h)
      hourNames.push_back(Trimmed(Cp1252ToUtf8(FieldText(school.Options.HourTable[2 * h].Text))));
    std::map<std::string, int> rowOf;  // by the name the row shows
    for (int k = 0; k < entities.Count; ++k) {
      const Resource& record = school.Model.Resources(kind)[entities.Entries[k]];
      rowOf[Cp1252ToUtf8(kind == ResourceKind::Teacher ? FieldText(record.Name)
                                                       : FieldText(record.Abbrev))] = k;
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
          if (!row[c].empty())
            day = static_cast<int>(std::find(dayNames.begin(), dayNames.end(), row[c]) -
                                   dayNames.begin());
          const auto hour = std::find(hourNames.begin(), hourNames.end(), Cell(rows[i + 1], c));
          if (day < 0 || day >= Days() || hour == hourNames.end()) continue;
          columns[c] = day * Hours() + static_cast<int>(hour - hourNames.begin()) + 1;
          if (!row[c].empty()) {
            EXPECT_EQ(Words(row[c] + "-" + *hour), Screen(view, *columns[c], 0));
          }
        }
        ++i;
        continue;
      }
      const auto entity = row.empty() ? rowOf.end() : rowOf.find(row[0]);
      if (entity == rowOf.end()) continue;
      for (std::size_t c = 1; c < std::min(row.size(), columns.size()); ++c) {
        if (!columns[c]) continue;
        EXPECT_EQ(Words(row[c]), Screen(view, *columns[c], entity->second + 1))
            << row[0] << " column " << c;
        ++checked;
      }
    }
    return checked;
  }
};

TEST_F(SampleSchoolTimetableExportsTest, EverySingleTimetableExportsItsGridAsTheScreenShowsIt) {
  const SpanishLocale spanish;
  ASSERT_TRUE(spanish.Set()) << "the locale es_ES.UTF-8 is not generated: run scripts/setup";
  for (const PrintedKind& kind : kPrintedKinds) {
    SCOPED_TRACE(static_cast<int>(kind.Kind));
    CellLayout& layout = school.Options.Layout(kind.Single);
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

TEST_F(SampleSchoolTimetableExportsTest,
       EveryAllEntityTimetableExportsARowPerEntityAsTheScreenShowsIt) {
  const SpanishLocale spanish;
  ASSERT_TRUE(spanish.Set()) << "the locale es_ES.UTF-8 is not generated: run scripts/setup";
  for (const PrintedKind& kind : kPrintedKinds) {
    SCOPED_TRACE(static_cast<int>(kind.Kind));
    CellLayout& layout = school.Options.Layout(kind.All);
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
      EXPECT_EQ(CheckAllTimetables(rows, kind.Kind, layout, entities),
                entities.Count * Days() * Hours());
    }
  }
}

TEST_F(SampleSchoolTimetableExportsTest, TheSingleTimetablesPagesShowTheScreensCellsInTheirPlaces) {
  const SpanishLocale spanish;
  ASSERT_TRUE(spanish.Set()) << "the locale es_ES.UTF-8 is not generated: run scripts/setup";
  const ViewEntityList none;
  const struct {
    ResourceKind Kind;
    CellLayoutView View;
    SolutionView Shown;
    const char* Abbrev;
  } timetables[] = {
      {ResourceKind::Teacher, CellLayoutView::OneTeacher, SolutionView::Teacher, "LEN1"},
      {ResourceKind::Group, CellLayoutView::OneGroup, SolutionView::Group, "1EA"}};
  for (const auto& timetable : timetables) {
    SCOPED_TRACE(timetable.Abbrev);
    CellLayout& layout = school.Options.Layout(timetable.View);
    PrintSelection only;
    only.Abbreviations = std::string(",") + timetable.Abbrev + ",";
    TFormHorario form({school.Model, school.Options, school.Texts, measure}, dataMod.Session(),
                      only);
    form.OpenTable(timetable.Kind, dataMod.EntityTable(timetable.Kind), layout, "");
    form.LayoutTimetablePage();
    const PageModel pages = RunReport(form.QR);
    const int entity =
        FindResourceByAbbrev(school.Model.Resources(timetable.Kind), timetable.Abbrev, -1);
    const TimetableView view{school.Model, school.Options, layout, timetable.Shown, entity, none};
    ASSERT_TRUE(ExportPdf(pages, dir / "horario.pdf"));
    EXPECT_EQ(CheckPlacedTimetable(PdfWords(dir / "horario.pdf"), view, 2), Days() * Hours())
        << "PDF";
    ASSERT_TRUE(ExportText(pages, dir / "horario.txt"));
    EXPECT_EQ(CheckPlacedTimetable(TextWords(dir / "horario.txt"), view, 0), Days() * Hours())
        << "text";
    if (!CommandSucceeds("command -v wmf2svg")) continue;
    ASSERT_TRUE(ExportWmf(pages, dir / "horario.wmf"));
    CommandOutput("wmf2svg -o " + ShellQuoted((dir / "horario.svg").string()) + " " +
                  ShellQuoted((dir / "horario1.wmf").string()) + " 2>&1");
    std::string texts;
    for (const std::vector<std::string>& text : ReadBack("svg", dir / "horario.svg"))
      texts += text.front() + ' ';
    std::string screen;
    for (int h = 1; h <= Hours(); ++h)
      for (int d = 1; d <= Days(); ++d)
        for (const std::string& word : Screen(view, d, h)) screen += word + ' ';
    for (const std::string& word : Words(screen))
      EXPECT_NE(texts.find(word), std::string::npos) << word << " in the metafile";
  }
}

// One teacher's print read back from its PDF and checked against the placements themselves, not
// the screen: each session of the teacher shows its subject and group at the day and hour it
// starts, and an hour none of them covers is blank.
TEST_F(SampleSchoolTimetableExportsTest, ATeachersPrintShowsEachOfItsSessionsAtItsDayAndHour) {
  const SpanishLocale spanish;
  ASSERT_TRUE(spanish.Set()) << "the locale es_ES.UTF-8 is not generated: run scripts/setup";
  const TimetableModel& model = school.Model;
  const int teacher = FindResourceByAbbrev(model.Teachers, "LEN1", -1);
  ASSERT_GE(teacher, 0);
  const int cellsPerDay = model.Parameters.CellsPerDay();
  std::map<std::pair<int, int>, std::vector<std::string>> starting;  // (day, hour): the words
  std::set<std::pair<int, int>> covered;
  for (int s = 0; s < SessionsInUse(model); ++s) {
    const Session& session = model.Sessions[s];
    if (session.StartCell < 0 || EffectiveTeacher(session) != teacher) continue;
    const int day = session.StartCell / cellsPerDay;
    std::vector<std::string>& words = starting[{day, session.StartCell % cellsPerDay / 2}];
    words.push_back(Cp1252ToUtf8(FieldText(model.SubjectNames[session.Subject].Abbrev)));
    if (const int group = EffectiveGroup(session); IsReal(group, model.Groups.Count))
      words.push_back(Cp1252ToUtf8(FieldText(model.Groups[group].Abbrev)));
    for (int cell = session.StartCell; cell < session.StartCell + session.Length; ++cell)
      covered.insert({day, cell % cellsPerDay / 2});
  }
  ASSERT_FALSE(starting.empty());

  PrintSelection only;
  only.Abbreviations = ",LEN1,";
  TFormHorario form({model, school.Options, school.Texts, measure}, dataMod.Session(), only);
  form.OpenTable(ResourceKind::Teacher, dataMod.TablaProf,
                 school.Options.Layout(CellLayoutView::OneTeacher), "");
  form.LayoutTimetablePage();
  ASSERT_TRUE(ExportPdf(RunReport(form.QR), dir / "profesor.pdf"));
  const std::vector<PlacedWord> words = PdfWords(dir / "profesor.pdf");
  const std::optional<PageGrid> grid = FindPageGrid(words, 2);
  ASSERT_TRUE(grid);
  for (int d = 0; d < Days(); ++d)
    for (int h = 0; h < Hours(); ++h) {
      SCOPED_TRACE("day " + std::to_string(d + 1) + " hour " + std::to_string(h + 1));
      const std::vector<std::string> printed = WordsOfCell(words, *grid, d, h, 2);
      if (const auto sessions = starting.find({d, h}); sessions != starting.end()) {
        for (const std::string& word : sessions->second)
          EXPECT_NE(std::find(printed.begin(), printed.end(), word), printed.end()) << word;
      } else if (!covered.contains({d, h})) {
        EXPECT_TRUE(printed.empty()) << printed.front();
      }
    }
}

}  // namespace
}  // namespace zuriplan::testing
