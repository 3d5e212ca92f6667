// The print commands of the running program: the two timetable prints ask the selection dialog,
// lay their report out and preview it; the list reports ask the page dialog, lay their report
// out and preview it when the user confirmed.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/messages.h"
#include "model/settings.h"
#include "model/timetable_model.h"
#include "platform/host/host.h"
#include "platform/report/report_preview.h"
#include "platform/report/text_measure.h"
#include "printing/cross_table_report.h"
#include "printing/list_report_frame.h"
#include "printing/preference_summary_report.h"
#include "printing/print_commands.h"
#include "printing/print_selection.h"

class QDialog;
class QWidget;

namespace zuriplan {

class TDataMod;

struct PrintCommandsContext {
  QWidget* Owner;  // of the dialogs
  const TimetableModel& Model;
  Settings& Options;
  const Messages& Texts;
  TDataMod& DataMod;
  Host& UserHost;
  std::function<int(QDialog&)> ExecDialog;
  std::function<void(QDialog&)> Translate;  // from the current language file
  ReportPreview& Preview;
  const TextMeasure& Measure;
  // What the data-entry frame's preference summary and cross table show; empty or nothing
  // while there is none to print.
  std::function<std::optional<PreferenceSummaryCells>()> PreferenceSummary{};
  std::function<std::optional<CrossTableInput>()> CrossTable{};
};

class TimetablePrintCommands : public PrintCommands {
 public:
  explicit TimetablePrintCommands(PrintCommandsContext context) : context_(std::move(context)) {}

  bool PreviewListReport(ListReport report, ListedTable table) override;
  bool PreviewSolutionList(ListReport report, const std::string& listName) override;
  void PrintSingleTimetables(SolutionView view, const std::string& currentAbbrev) override;
  void PrintAllTimetables(SolutionView view, const std::vector<int32_t>& entities) override;

 private:
  // The selection dialog over the layout, for the page; nothing when it was not closed with OK.
  std::optional<PrintSelection> AskSelection(CellLayout& layout, const QString& page,
                                             bool departmentPage);
  std::vector<std::string> Departments();
  // The page dialog of the list reports: the page and the form's Tag.
  int AskListPage(PageSetup& page);
  ListReportContext ListContext() const;
  // Previews a laid-out list report when its Tag is 1.
  bool PreviewWhenConfirmed(int tag, Report& report);
  // A read or layout error is shown and previews nothing.
  bool PreviewShowingErrors(ListReport report, ListedTable table, const std::string& listName);
  bool PreviewList(ListReport report, ListedTable table, const std::string& listName);

  PrintCommandsContext context_;
};

// The page of a timetable view: "TabProfe" ... "TabAulas".
QString TimetablePageName(SolutionView view);

}  // namespace zuriplan
