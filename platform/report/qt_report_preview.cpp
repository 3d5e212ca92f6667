#include "platform/report/qt_report_preview.h"

#include <QAction>
#include <QFileDialog>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStringList>
#include <QToolBar>

#include "platform/report/paint_page.h"
#include "platform/report/pdf_export.h"
#include "platform/report/report.h"
#include "platform/report/report_run.h"
#include "platform/ui/host.h"

namespace zuriplan {

void SetUpPrinter(QPrinter& printer, const Report& report) {
  const PageSetup& page = report.Page;
  printer.setPageLayout(QPageLayout(
      QPageSize(page.PaperSize == kPaperA3 ? QPageSize::A3 : QPageSize::A4),
      page.Orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
      QMarginsF(page.MarginLeftMm, page.MarginTopMm, page.MarginRightMm, page.MarginBottomMm),
      QPageLayout::Millimeter));
  printer.setFullPage(true);
}

std::optional<ExportTarget> QtReportPreviewContext::ChooseExportFile(
    QWidget* parent, const std::vector<ExportFilter>& filters) {
  QStringList names;
  for (const ExportFilter& filter : filters) names << QString::fromStdString(filter.Description);
  QString chosen = names.front();
  const QString file =
      QFileDialog::getSaveFileName(parent, "Exportar", QString(), names.join(";;"), &chosen);
  if (file.isEmpty()) return std::nullopt;
  const std::size_t index = static_cast<std::size_t>(std::max<qsizetype>(0, names.indexOf(chosen)));
  std::filesystem::path path = file.toStdString();
  if (path.extension().empty()) path += filters[index].Extension;
  return ExportTarget{path, index};
}

ReportPreviewDialog::ReportPreviewDialog(Report& report, QPrinter& printer,
                                         const QtReportPreviewContext& context)
    : QPrintPreviewDialog(&printer, context.Parent), report_(report), context_(context) {
  setObjectName("ReportPreview");
  Exportar = new QAction(QString::fromUtf8("Exportar..."), this);
  Exportar->setObjectName("Exportar");
  if (auto* toolBar = findChild<QToolBar*>()) toolBar->addAction(Exportar);
  connect(Exportar, &QAction::triggered, this, &ReportPreviewDialog::ExportarClick);
  connect(this, &QPrintPreviewDialog::paintRequested, this, &ReportPreviewDialog::PaintRequested);
}

QPrintPreviewWidget* ReportPreviewDialog::PreviewWidget() const {
  return findChild<QPrintPreviewWidget*>();
}

void ReportPreviewDialog::PaintRequested(QPrinter* printer) {
  PageModel model;
  try {
    model = RunReport(report_);
  } catch (const ReportError& error) {
    context_.MessageHost.ShowMessage(MessageCaption::Attention, error.what(), MessageIcon::Stop,
                                     MessageButtons::Ok);
    return;
  }
  QPainter painter(printer);
  const double scale = printer->resolution() / kReportPixelsPerInch;
  for (std::size_t page = 0; page < model.Pages.size(); ++page) {
    if (page > 0) printer->newPage();
    PaintPage(painter, model.Pages[page], scale);
  }
}

void ReportPreviewDialog::ExportarClick() {
  const std::vector<ExportFilter> filters = PreviewExportFilters();
  const std::optional<ExportTarget> target = context_.ChooseExport(this, filters);
  if (!target || target->Filter >= filters.size()) return;
  std::string error;
  try {
    if (filters[target->Filter].Write(RunReport(report_), target->Path, error)) return;
  } catch (const ReportError& fault) {
    error = fault.what();
  }
  context_.MessageHost.ShowMessage(MessageCaption::Attention, error, MessageIcon::Exclamation,
                                   MessageButtons::Ok);
}

bool QtReportPreview::Preview(Report& report) {
  if (RunReport(report).Pages.empty()) return false;
  QPrinter printer(QPrinter::HighResolution);
  SetUpPrinter(printer, report);
  ReportPreviewDialog dialog(report, printer, context_);
  context_.ShowModal(dialog);
  if (report.AfterPreview) report.AfterPreview();
  return true;
}

}  // namespace zuriplan
