// A single timetable too tall or too wide for its page prints in parts, a part on a page of its
// own among them: each part is headed by the timetable's title and the line that names its
// entity, read back from the PDF page by page, while the exports that join the parts into one
// table keep one head per timetable.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/report/export_rows.h"
#include "platform/report/pdf_export.h"
#include "tests/printing/timetable_print_fixture.h"
#include "tests/report/report_test_support.h"

namespace zuriplan::testing {
namespace {

// A line of a PDF page as pdftotext reads it: its page and its words, left to right.
struct PdfLine {
  int Page = 0;
  std::vector<std::string> Words;
};

// The words that share a top edge make a line; the lines in reading order, page by page.
std::vector<PdfLine> PdfLines(const std::filesystem::path& pdf) {
  struct Word {
    int Page;
    double Top, Left;
    std::string Text;
  };
  // Whatever the locale, the reader's numbers have a decimal point.
  const auto number = [](const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  };
  std::vector<Word> words;
  for (const std::vector<std::string>& word : ReadBack("pdf-words", pdf))
    if (word.size() == 4)
      words.push_back({static_cast<int>(number(word[0])), number(word[2]), number(word[1]), word[3]});
  std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
    return std::tie(a.Page, a.Top, a.Left) < std::tie(b.Page, b.Top, b.Left);
  });
  std::vector<PdfLine> lines;
  double top = -1;
  for (const Word& word : words) {
    if (lines.empty() || lines.back().Page != word.Page || word.Top - top > 1) {
      lines.push_back({word.Page, {}});
      top = word.Top;
    }
    lines.back().Words.push_back(word.Text);
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& words, std::size_t count = SIZE_MAX) {
  std::string text;
  for (std::size_t i = 0; i < std::min(count, words.size()); ++i) text += (i > 0 ? " " : "") + words[i];
  return text;
}

class TimetablePartsTest : public TimetablePrintFixture {};

TEST_F(TimetablePartsTest, EveryPartOfATimetableNamesItsEntityOnItsPage) {
  const struct {
    const char* What;
    int Days, Hours, HalfHours;
    ResourceKind Kind;
    CellLayoutView View;
    const char* Title;
    std::string Prefix;  // of the entity's abbreviation
  } shapes[] = {
      {"too tall: the groups of 5 days of 20 hours", 5, 20, 0, ResourceKind::Group, CellLayoutView::OneGroup,
       "Horario - Grupo", "G"},
      {"too wide: the rooms of 7 days in half-hours", 7, 6, 1, ResourceKind::Room, CellLayoutView::OneRoom,
       "Horario - Aula", "R"},
  };
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.What);
    model.Parameters.DaysPerWeek = shape.Days;
    model.Parameters.HoursPerDay = shape.Hours;
    model.Parameters.HalfHourMode = shape.HalfHours;
    DefaultViewCellLayout(layout, shape.View, shape.Hours);
    const PageModel pages = Single(shape.Kind);  // A4 portrait
    ASSERT_LT(single.RowsPerPart * single.DaysPerPart, shape.Hours * shape.Days) << "printed in parts";
    ASSERT_GT(pages.Pages.size(), std::size_t{kUsedResources}) << "parts on pages of their own";

    const std::filesystem::path pdf = dir / "parts.pdf";
    ASSERT_TRUE(ExportPdf(pages, pdf));
    // The parts follow one another timetable by timetable; each part's row of day names comes
    // after its own title and entity line, on its page.
    int parts = 0;
    bool titled = false;
    std::string entity;
    for (const PdfLine& line : PdfLines(pdf)) {
      if (Joined(line.Words) == shape.Title) {
        titled = true;
      } else if (line.Words[0] == "Nº") {
        entity = Joined(line.Words, 3);
      } else if (line.Words[0].starts_with("Day")) {
        const int record = parts / single.PartCount;
        EXPECT_TRUE(titled) << "part " << parts << " on page " << line.Page + 1 << " has no title";
        EXPECT_EQ(entity, "Nº " + std::to_string(record + 1) + " " + shape.Prefix + std::to_string(record))
            << "part " << parts << " on page " << line.Page + 1;
        titled = false;
        entity.clear();
        ++parts;
      }
    }
    EXPECT_EQ(parts, kUsedResources * single.PartCount);

    // The joined table names each timetable once, over all its parts.
    int heads = 0;
    for (const ExportRow& row : TableRows(pages, TableCells::AsPrinted))
      if (!row.Cells.empty() && row.Cells[0].Text.starts_with("Nº ")) ++heads;
    EXPECT_EQ(heads, kUsedResources);
  }
}

}  // namespace
}  // namespace zuriplan::testing
