// The Qt half of the reports: the PDF filter read back by poppler, a page of every fill style
// and pen rendered to an image, and the preview driven offscreen.
#include <QImage>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <filesystem>
#include <regex>
#include <set>

#include "platform/host/scripted_host.h"
#include "platform/report/pdf_export.h"
#include "platform/report/qt_report_preview.h"
#include "platform/report/qt_text_measure.h"
#include "platform/report/report_run.h"
#include "tests/report/report_test_support.h"
#include "tests/report/two_page_report.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

// Images a person looks at after the run.
fs::path ScreenshotPath(const std::string& name) {
  const fs::path folder = ZURIPLAN_SCREENSHOTS;
  fs::create_directories(folder);
  return folder / name;
}

bool HasPoppler() { return HasCommand("pdftotext") && HasCommand("pdfinfo"); }

std::string PdfInfo(const fs::path& pdf) {
  return CommandOutput("pdfinfo " + ShellQuoted(pdf.string()));
}

class PdfExportTest : public ::testing::Test {
 protected:
  fs::path ExportTwoPages(PageOrientation orientation) {
    Report report;
    report.Page.Orientation = orientation;
    int row = 0;
    BuildTwoPageReport(report, row);
    const fs::path path = dir / "lista.pdf";
    EXPECT_TRUE(ExportPdf(RunReport(report), path));
    return path;
  }

  TempDir dir;
};

TEST_F(PdfExportTest, HoldsTwoA4PagesWithTheirTextsAndFontsEmbedded) {
  if (!HasPoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  const fs::path pdf = ExportTwoPages(PageOrientation::Portrait);
  const std::string info = PdfInfo(pdf);
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  EXPECT_TRUE(
      std::regex_search(info, std::regex(R"(Page size: +595(\.\d+)? x 84[12](\.\d+)? pts \(A4\))")))
      << info;
  const std::string text =
      CommandOutput("pdftotext -enc UTF-8 " + ShellQuoted(pdf.string()) + " -");
  for (const std::string& expected : {std::string("Lista ½ ñ"), std::string("P.: 2"),
                                      std::string("Nº 3"), RowName(4), kQuotedText})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
  const std::string fonts = CommandOutput("pdffonts " + ShellQuoted(pdf.string()));
  // The columns emb, sub and uni: every font embedded.
  const std::regex columns(R"( (yes|no) +(yes|no) +(yes|no) +\d+ +\d+)");
  int listed = 0;
  for (std::sregex_iterator font(fonts.begin(), fonts.end(), columns), end; font != end;
       ++font, ++listed)
    EXPECT_EQ((*font)[1], "yes") << fonts;
  EXPECT_GT(listed, 0) << fonts;
}

TEST_F(PdfExportTest, SwapsThePageInLandscape) {
  if (!HasPoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  const std::string info = PdfInfo(ExportTwoPages(PageOrientation::Landscape));
  EXPECT_TRUE(
      std::regex_search(info, std::regex(R"(Page size: +84[12](\.\d+)? x 595(\.\d+)? pts \(A4\))")))
      << info;
}

// A label at (x, y) report pixels of a band lies at x * 72 / 96 points plus the margin.
TEST_F(PdfExportTest, PlacesALabelAtItsReportPixels) {
  if (!HasPoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  const fs::path pdf = ExportTwoPages(PageOrientation::Portrait);
  const std::string boxes =
      CommandOutput("pdftotext -enc UTF-8 -bbox -f 1 -l 1 " + ShellQuoted(pdf.string()) + " -");
  std::smatch word;
  ASSERT_TRUE(std::regex_search(boxes, word,
                                std::regex(R"re(xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>Niño<)re")))
      << boxes;
  const double margin = 10 / 25.4 * 72;
  const double points = 72.0 / 96.0;
  // The name label is at (60, 0) of the detail band, under the 40 px header.
  EXPECT_NEAR(std::stod(word[1]), margin + 60 * points, 1.0);
  EXPECT_GE(std::stod(word[2]), margin + 40 * points - 0.5);
  EXPECT_LE(std::stod(word[2]), margin + 40 * points + 4);
}

// The eight fill styles in a row, over the three pens, and labels framed on every side, on
// their side only, and opaque. The image is left for a person to look at.
TEST_F(PdfExportTest, DrawsEveryFillStyleAndPen) {
  if (!HasCommand("pdftoppm")) GTEST_SKIP() << "poppler-utils is not installed";
  Report report;
  ReportBand& band = report.PageHeader();
  band.Height = 400;
  const PenStyle pens[] = {PenStyle::Solid, PenStyle::Dotted, PenStyle::None};
  for (int pen = 0; pen < 3; ++pen) {
    for (int style = 0; style < 8; ++style) {
      ReportShape& shape = band.AddShape();
      shape.SetBounds(10 + style * 85, 10 + pen * 90, 75, 75);
      shape.Pen.Style = pens[pen];
      shape.Brush = {0x00C06000, style};  // a blue, 0x00BBGGRR
    }
  }
  ReportShape& line = band.AddShape();
  line.Shape = ShapeKind::HorizontalLine;
  line.SetBounds(10, 285, 690, 4);
  line.Pen = {PenStyle::Dotted, 0x000000FF, 1};  // red
  const char* captions[] = {"Marco completo", "Solo abajo", "Opaco plata"};
  for (int i = 0; i < 3; ++i) {
    ReportLabel& label = band.AddLabel();
    label.SetBounds(10 + i * 230, 300, 210, 24);
    label.Caption = captions[i];
    label.Alignment = TextAlignment::Centre;
    if (i == 0) label.Frame.SetAll(1);
    if (i == 1) label.Frame.Bottom = 2;
    if (i == 2) {
      label.Transparent = false;
      label.Colour = kReportSilver;
      label.Frame.SetAll(1);
    }
  }
  report.SetFont({"Arial", 12, {}, 0});
  const PageModel model = RunReport(report);
  const fs::path pdf = dir / "estilos.pdf";
  ASSERT_TRUE(ExportPdf(model, pdf));
  const fs::path image = ScreenshotPath("fill_styles");
  CommandOutput("pdftoppm -png -r 96 -singlefile -f 1 -l 1 " + ShellQuoted(pdf.string()) + " " +
                ShellQuoted(image.string()));
  QImage page(QString::fromStdString(image.string() + ".png"));
  ASSERT_FALSE(page.isNull());
  // Inside a box (96 dpi: one image pixel per report pixel, the margin 38 px): solid is all
  // blue, clear all white, a hatch both.
  const auto colours = [&](int style, int pen) {
    std::set<QRgb> seen;
    const int left = 38 + 10 + style * 85 + 10, top = 38 + 10 + pen * 90 + 10;
    for (int y = top; y < top + 50; ++y)
      for (int x = left; x < left + 50; ++x) seen.insert(page.pixel(x, y) & 0xFFFFFF);
    return seen;
  };
  EXPECT_EQ(colours(kFillSolid, 0).size(), 1u);
  EXPECT_EQ(colours(kFillClear, 0), std::set<QRgb>{0xFFFFFF});
  for (int style = kFillHorizontal; style <= kFillDiagonalCross; ++style)
    EXPECT_GE(colours(style, 0).size(), 2u) << style;
}

// Arial is Liberation Sans here (fonts-liberation2): its metrics at 96 dpi, a point 4/3 px.
TEST(QtTextMeasureTest, MeasuresInReportPixels) {
  const QtTextMeasure measure;
  const FontSpec arial10{"Arial", 10, {}, 0};
  const FontSpec arial20{"Arial", 20, {}, 0};
  EXPECT_NEAR(measure.TextHeight(arial10), 15, 1.5);
  EXPECT_NEAR(measure.TextHeight(arial20), 2 * measure.TextHeight(arial10), 1.5);
  EXPECT_NEAR(measure.TextWidth(arial10, "O"), 10.4, 1.0);
  EXPECT_NEAR(measure.TextWidth(arial10, "OOOO"), 4 * measure.TextWidth(arial10, "O"), 0.5);
  EXPECT_EQ(measure.TextWidth(arial10, ""), 0);
}

}  // namespace
}  // namespace zuriplan::testing
