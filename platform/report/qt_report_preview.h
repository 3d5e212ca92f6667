// The preview of a report: a modal print preview on a printer set to the report's paper,
// orientation and margins. It runs the report on every paint request (so printing from it runs
// the report again), offers "Exportar..." with a filter per format and fires the report's
// AfterPreview when it closes.
#pragma once

#include <QPrintPreviewDialog>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/export_filters.h"
#include "platform/report/report_preview.h"

class QAction;
class QPrintPreviewWidget;
class QPrinter;

namespace zuriplan {

class Host;

struct QtReportPreviewContext {
  QWidget* Parent = nullptr;
  Host& MessageHost;  // chooses the export's file and tells of a failed export
  // Shows the dialog modally; tests drive it and close it instead.
  std::function<int(QDialog&)> ShowModal = [](QDialog& dialog) { return dialog.exec(); };
  // A message text of the language file by key, else the built-in text.
  std::function<std::string(std::string_view key, std::string_view builtin)> LoadMessage =
      [](std::string_view, std::string_view builtin) { return std::string(builtin); };
};

// The filter of the file an export goes to, by its extension (either case): a name without one
// gets the first filter's; nothing for an extension no filter writes.
std::optional<std::size_t> ExportFilterOf(std::filesystem::path& path,
                                          const std::vector<ExportFilter>& filters);

// The printer as the report's page set-up says, painting from the sheet's corner.
void SetUpPrinter(QPrinter& printer, const Report& report);

class ReportPreviewDialog : public QPrintPreviewDialog {
  Q_OBJECT

 public:
  ReportPreviewDialog(Report& report, QPrinter& printer, const QtReportPreviewContext& context);

  QPrintPreviewWidget* PreviewWidget() const;
  QAction* Exportar = nullptr;

  // Runs the report again and writes it in the format of the chosen file's extension.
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
