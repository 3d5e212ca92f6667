// A single timetable too tall or too wide for its page prints in parts, a part on a page of its
// own among them: each part is headed by the timetable's title and the line that names its
// entity, read back from the PDF page by page, while the exports that join the parts into one
// table keep one head per timetable.
#include <gtest/gtest.h>

#include <string>

#include "platform/report/export_rows.h"
#include "platform/report/pdf_export.h"
#include "tests/printing/pdf_lines.h"
#include "tests/printing/timetable_print_fixture.h"

namespace zuriplan::testing {
namespace {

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
      {"too tall: the groups of 5 days of 20 hours", 5, 20, 0, ResourceKind::Group,
       CellLayoutView::OneGroup, "Horario - Grupo", "G"},
      {"too wide: the rooms of 7 days in half-hours", 7, 6, 1, ResourceKind::Room,
       CellLayoutView::OneRoom, "Horario - Aula", "R"},
  };
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.What);
    model.Parameters.DaysPerWeek = shape.Days;
    model.Parameters.HoursPerDay = shape.Hours;
    model.Parameters.HalfHourMode = shape.HalfHours;
    DefaultViewCellLayout(layout, shape.View, shape.Hours);
    const PageModel pages = Single(shape.Kind);  // A4 portrait
    ASSERT_LT(single.RowsPerPart * single.DaysPerPart, shape.Hours * shape.Days)
        << "printed in parts";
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
        EXPECT_EQ(entity,
                  "Nº " + std::to_string(record + 1) + " " + shape.Prefix + std::to_string(record))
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
