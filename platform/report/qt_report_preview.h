// The preview of a report: a modal print preview on a printer set to the report's paper,
// orientation and margins. It runs the report on every paint request (so printing from it runs
// the report again), offers "Exportar..." with a filter per format and fires the report's
// AfterPreview when it closes.
#pragma once

#include <QPrintPreviewDialog>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "platform/report/export_filters.h"
#include "platform/report/report_preview.h"

class QAction;
class QPrintPreviewWidget;
class QPrinter;

namespace zuriplan {

class Host;

struct ExportTarget {
  std::filesystem::path Path;
  std::size_t Filter = 0;  // index into the filters offered
};

struct QtReportPreviewContext {
  QWidget* Parent = nullptr;
  Host& MessageHost;  // tells of a failed export
  // Shows the dialog modally; tests drive it and close it instead.
  std::function<int(QDialog&)> ShowModal = [](QDialog& dialog) { return dialog.exec(); };
  // The file an export goes to and its filter; nothing when the user cancelled.
  std::function<std::optional<ExportTarget>(QWidget* parent, const std::vector<ExportFilter>&)>
      ChooseExport = ChooseExportFile;

  static std::optional<ExportTarget> ChooseExportFile(QWidget* parent,
                                                      const std::vector<ExportFilter>& filters);
};

// The printer as the report's page set-up says, painting from the sheet's corner.
void SetUpPrinter(QPrinter& printer, const Report& report);

class ReportPreviewDialog : public QPrintPreviewDialog {
  Q_OBJECT

 public:
  ReportPreviewDialog(Report& report, QPrinter& printer, const QtReportPreviewContext& context);

  QPrintPreviewWidget* PreviewWidget() const;
  QAction* Exportar = nullptr;

  // Runs the report again and writes it through the chosen filter.
  void ExportarClick();

 private:
  void PaintRequested(QPrinter* printer);

  Report& report_;
  const QtReportPreviewContext& context_;
};

class QtReportPreview : public ReportPreview {
 public:
  explicit QtReportPreview(QtReportPreviewContext context) : context_(std::move(context)) {}
  bool Preview(Report& report) override;

 private:
  QtReportPreviewContext context_;
};

}  // namespace zuriplan
