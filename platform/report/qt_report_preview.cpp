/*
 * Sets the printer from the report's page set-up and shows a print preview with an added export
 * action. The report runs again each time the dialog asks for pages and each time the user
 * exports. Preview runs the report once beforehand and shows nothing when that run has no pages. A
 * ReportError from a run, or a failed file write, is shown through the host's message box instead
 * of leaving the slot.
 */
#include "platform/report/qt_report_preview.h"

#include <QAction>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

#include "platform/host/host.h"
#include "platform/report/paint_page.h"
#include "platform/report/pdf_export.h"
#include "platform/report/report.h"
#include "platform/report/report_run.h"
#include "platform/text/message_format.h"
#include "platform/text/system_reason.h"

namespace zuriplan {

void SetUpPrinter(QPrinter& printer, const Report& report) {
  const PageSetup& page = report.Page;
  printer.setPageLayout(QPageLayout(
      QPageSize(page.PaperSize == kPaperA3 ? QPageSize::A3 : QPageSize::A4),
      page.Orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait,
      QMarginsF(page.MarginLeftMm, page.MarginTopMm, page.MarginRightMm, page.MarginBottomMm),
      QPageLayout::Millimeter));
  // Full page puts the painter's origin at the sheet's corner, which is where PaintPage's
  // coordinates start.
  printer.setFullPage(true);
}

std::optional<std::size_t> ExportFilterOf(std::filesystem::path& path,
                                          const std::vector<ExportFilter>& filters) {
  // The path is changed in place, so the caller writes to the extended name: "informe" with PDF
  // first becomes "informe.pdf", with index 0.
  if (path.extension().empty()) {
    path += filters.front().Extension;
    return 0;
  }
  for (std::size_t i = 0; i < filters.size(); ++i)
    if (TakesExtension(filters[i], path.extension().string())) return i;
  return std::nullopt;
}

ReportPreviewDialog::ReportPreviewDialog(Report& report, QPrinter& printer,
                                         const QtReportPreviewContext& context)
    : QPrintPreviewDialog(&printer, context.Parent), report_(report), context_(context) {
  setObjectName("ReportPreview");
  Exportar = new QAction(QString::fromUtf8("Exportar..."), this);
  Exportar->setObjectName("Exportar");
  // Without a toolbar the action still exists, but it gets no button.
  if (auto* toolBar = findChild<QToolBar*>()) {
    toolBar->addAction(Exportar);
    // Named as its action, so that the window's button can be found and clicked.
    if (QWidget* button = toolBar->widgetForAction(Exportar)) button->setObjectName("Exportar");
  }
  connect(Exportar, &QAction::triggered, this, &ReportPreviewDialog::ExportarClick);
  connect(this, &QPrintPreviewDialog::paintRequested, this, &ReportPreviewDialog::PaintRequested);
}

QPrintPreviewWidget* ReportPreviewDialog::PreviewWidget() const {
  return findChild<QPrintPreviewWidget*>();
}

void ReportPreviewDialog::PaintRequested(QPrinter* printer) {
  PageModel model;
  try {
    // On a ReportError the message is shown and nothing is painted, so the preview stays blank.
    model = RunReport(report_);
  } catch (const ReportError& error) {
    context_.MessageHost.ShowMessage(MessageCaption::Attention, error.what(), MessageIcon::Stop,
                                     MessageButtons::Ok);
    return;
  }
  QPainter painter(printer);
  const double scale = printer->resolution() / kReportPixelsPerInch;
  for (std::size_t page = 0; page < model.Pages.size(); ++page) {
    // A new page is started between pages, not before the first one, because the printer already
    // has one open.
    if (page > 0) printer->newPage();
    PaintPage(painter, model.Pages[page], scale);
  }
}

void ReportPreviewDialog::ExportarClick() {
  const std::vector<ExportFilter> filters = PreviewExportFilters();
  std::string patterns;
  for (const ExportFilter& filter : filters) {
    // With PDF alone this gives "*.pdf"; each further extension of any filter adds a space, "*"
    // and the extension.
    patterns += (patterns.empty() ? "*" : " *") + filter.Extension;
    for (const std::string& other : filter.OtherExtensions) patterns += " *" + other;
  }
  const std::optional<std::string> chosen = context_.MessageHost.ChooseSaveFile(
      context_.LoadMessage("SExportarInforme", "Exportar"), "", "",
      {context_.LoadMessage("SInformesExportados", "Informes"), patterns});
  if (!chosen) return;
  std::filesystem::path path = *chosen;
  const std::optional<std::size_t> filter = ExportFilterOf(path, filters);
  std::string message;
  if (!filter) {
    message = FormatChecked(
        context_.LoadMessage("SFormatoDesconocido", "No se puede exportar a un archivo %s."),
        "No se puede exportar a un archivo %s.", path.extension().string());
  } else {
    std::string file = path.string();
    std::string reason;
    try {
      // The export runs the report again instead of reusing what the preview painted. A successful
      // write returns without any message.
      const FileResult written = filters[*filter].Write(RunReport(report_), path);
      if (written) return;
      // The metafile filter names the page's file that failed.
      file = written.Failure().File.string();
      reason = SystemReasonText(written.Failure().ErrorNumber, context_.LoadMessage);
    } catch (const ReportError& fault) {
      reason = fault.what();
    }
    message = FormatChecked(context_.LoadMessage("SErrArchivoExport", "No se pudo escribir %s: %s"),
                            "No se pudo escribir %s: %s", file, reason);
  }
  context_.MessageHost.ShowMessage(MessageCaption::Attention, message, MessageIcon::Exclamation,
                                   MessageButtons::Ok);
}

bool QtReportPreview::Preview(Report& report) {
  // An empty run returns false without showing the dialog.
  if (RunReport(report).Pages.empty()) return false;
  QPrinter printer(QPrinter::HighResolution);
  SetUpPrinter(printer, report);
  ReportPreviewDialog dialog(report, printer, context_);
  context_.ShowModal(dialog);
  // AfterPreview fires once the modal dialog returns, however it was closed.
  if (report.AfterPreview) report.AfterPreview();
  return true;
}

}  // namespace zuriplan
