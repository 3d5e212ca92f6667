// The Qt preview driven offscreen: its pages, printing from it, exporting from it, and the
// report without pages that shows nothing.
#include <QAction>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <filesystem>

#include "platform/host/scripted_host.h"
#include "platform/report/pdf_export.h"
#include "platform/report/qt_report_preview.h"
#include "platform/report/report.h"
#include "platform/text/atomic_file.h"
#include "tests/report/report_builders.h"
#include "tests/report/report_test_support.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

class ReportPreviewTest : public ::testing::Test {
 protected:
  // Three pages of two rows; counts the runs and the closing.
  ReportPreviewTest() {
    report.PageHeader().Height = 30;
    AddLabel(report.PageHeader(), "Horarios de grupos", {0, 0, 400, 20});
    AddSystemData(report.PageHeader(), SystemDataKind::PageNumber, "P.: ", {600, 0, 100, 20});
    report.Detail().Height = 450;
    ReportLabel& line = report.Detail().AddLabel();
    line.SetBounds(0, 0, 300, 20);
    ReportShape& box = report.Detail().AddShape();
    box.SetBounds(0, 30, 700, 400);
    box.Brush = {0x00F0D0A0, kFillCross};
    report.Detail().BeforePrint = [this, &line](ReportBand&, bool&) {
      line.Caption = "Fila " + std::to_string(row);
    };
    report.BeforePrint = [this](Report&, bool&) { row = 0, ++runs; };
    report.OnNeedData = [this](bool& more) { more = ++row <= rows; };
    report.AfterPreview = [this] { ++closed; };
  }

  QtReportPreviewContext Context(std::function<int(QDialog&)> drive) {
    QtReportPreviewContext context{nullptr, host};
    context.ShowModal = std::move(drive);
    return context;
  }

  TempDir dir;
  ScriptedHost host;
  Report report;
  int rows = 6, row = 0, runs = 0, closed = 0;
};

TEST_F(ReportPreviewTest, ShowsThePagesAndPrintsByRunningTheReportAgain) {
  int shown = 0;
  QtReportPreview preview(Context([&](QDialog& shownDialog) {
    auto& dialog = dynamic_cast<ReportPreviewDialog&>(shownDialog);
    ++shown;
    dialog.resize(900, 700);
    dialog.show();
    QPrintPreviewWidget* pages = dialog.PreviewWidget();
    pages->updatePreview();
    EXPECT_EQ(pages->pageCount(), 3);
    pages->setViewMode(QPrintPreviewWidget::FacingPagesView);
    pages->fitInView();
    const fs::path screenshot = fs::path(ZURIPLAN_SCREENSHOTS) / "report_preview.png";
    fs::create_directories(screenshot.parent_path());
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(screenshot.string()), "PNG"));

    const int before = runs;
    const fs::path printed = dir / "impreso.pdf";
    dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog.printer()->setOutputFileName(QString::fromStdString(printed.string()));
    pages->print();
    EXPECT_EQ(runs, before + 1);  // the print ran the report from its start
    EXPECT_TRUE(fs::exists(printed));
    if (HasCommand("pdfinfo")) {
      EXPECT_NE(
          CommandOutput("pdfinfo " + ShellQuoted(printed.string())).find("Pages:           3"),
          std::string::npos);
    }
    dialog.reject();
    return 0;
  }));
  EXPECT_TRUE(preview.Preview(report));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(closed, 1);
}

// The file is chosen through the host, and its typed extension decides the format.
TEST_F(ReportPreviewTest, ExportsInTheFormatOfTheTypedExtension) {
  QtReportPreviewContext context = Context([&](QDialog& shownDialog) {
    auto& dialog = dynamic_cast<ReportPreviewDialog&>(shownDialog);
    EXPECT_EQ(dialog.Exportar->text(), "Exportar...");
    for (int i = 0; i < 5; ++i) dialog.Exportar->trigger();
    return 0;
  });
  context.LoadMessage = [](std::string_view key, std::string_view builtin) {
    return key == "SFormatoDesconocido" ? std::string("Formato desconocido: %s")
                                        : std::string(builtin);
  };
  for (const char* name : {"filas.CSV", "informe", "filas.doc", "lista.html"})
    host.FileChoices.push_back((dir / name).string());
  host.FileChoices.push_back(std::nullopt);  // cancelled
  QtReportPreview preview(std::move(context));
  EXPECT_TRUE(preview.Preview(report));
  const std::vector<std::string> lines = Lines(ReadWholeFile(dir / "filas.CSV").value_or(""));
  ASSERT_EQ(lines.size(), 7u);  // the first page's header and six rows
  EXPECT_EQ(lines[0], "Horarios de grupos,P.: 1\r");
  EXPECT_EQ(lines[6], "Fila 6\r");
  EXPECT_TRUE(ReadWholeFile(dir / "informe.pdf").value_or("").starts_with("%PDF"))
      << "a name without an extension is a PDF";
  EXPECT_FALSE(fs::exists(dir / "filas.doc"));
  EXPECT_TRUE(ReadWholeFile(dir / "lista.html").value_or("").starts_with("<!DOCTYPE html>"))
      << "\".html\" is HTML as \".htm\" is";
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Formato desconocido: .doc");
  EXPECT_TRUE(host.FileChoices.empty());
}

// A failed export is told once, in the language file's words for the system's reason, naming
// the file that could not be written: the chosen one, or a metafile's page.
TEST_F(ReportPreviewTest, TellsOfAFailedExportOnceWithTheReason) {
  fs::create_directory(dir / "carpeta.txt");
  fs::create_directory(dir / "paginas1.wmf");
  const struct {
    fs::path Chosen;
    fs::path Failed;
    const char* Reason;
  } cases[] = {
      {dir / "falta" / "filas.txt", dir / "falta" / "filas.txt", "no existe"},
      {dir / "carpeta.txt", dir / "carpeta.txt", "es una carpeta"},
      {dir / "paginas.wmf", dir / "paginas1.wmf", "es una carpeta"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Chosen.string());
    host.Messages.clear();
    QtReportPreviewContext context = Context([](QDialog& dialog) {
      dynamic_cast<ReportPreviewDialog&>(dialog).Exportar->trigger();
      return 0;
    });
    host.FileChoices.push_back(c.Chosen.string());
    QtReportPreview preview(std::move(context));
    EXPECT_TRUE(preview.Preview(report));
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, "No se pudo escribir " + c.Failed.string() + ": " + c.Reason);
  }
  EXPECT_FALSE(fs::exists(dir / "falta"));
}

// A file its owner marked read-only is kept by every export, whoever runs the program: one
// message names it and the system's reason, and it stays byte for byte.
TEST_F(ReportPreviewTest, EveryExportKeepsAFileMarkedReadOnly) {
  for (const ExportFilter& filter : PreviewExportFilters()) {
    SCOPED_TRACE(filter.Description);
    const fs::path chosen = dir / ("lista" + filter.Extension);
    // The metafile filter writes a file a page, numbered from 1.
    const fs::path target = filter.Extension == ".wmf" ? dir / "lista1.wmf" : chosen;
    dir.Write(target.filename().string(), "antes");
    fs::permissions(target, fs::perms(0444));
    host.Messages.clear();
    host.FileChoices.push_back(chosen.string());
    QtReportPreview preview(Context([](QDialog& dialog) {
      dynamic_cast<ReportPreviewDialog&>(dialog).Exportar->trigger();
      return 0;
    }));
    EXPECT_TRUE(preview.Preview(report));
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text,
              "No se pudo escribir " + target.string() + ": permiso denegado");
    EXPECT_EQ(ReadWholeFile(target), "antes");
  }
}

TEST_F(ReportPreviewTest, AReportWithoutRowsShowsNothing) {
  report.PrintIfEmpty = false;
  rows = 0;
  bool shown = false;
  QtReportPreview preview(Context([&](QDialog&) { return shown = true; }));
  EXPECT_FALSE(preview.Preview(report));
  EXPECT_FALSE(shown);
  EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace zuriplan::testing
