// The print commands of the running program: the two timetable prints ask the selection dialog,
// lay their report out and preview it. The list reports come with their own work; until then
// PreviewListReport prints nothing and says so by returning false.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/messages.h"
#include "model/settings.h"
#include "model/timetable_model.h"
#include "platform/report/report_preview.h"
#include "platform/report/text_measure.h"
#include "platform/ui/host.h"
#include "printing/print_commands.h"
#include "printing/print_selection.h"

class QDialog;
class QWidget;

namespace zuriplan {

class SolutionFrameCommands;
class TDataMod;

struct PrintCommandsContext {
  std::function<SolutionFrameCommands*()> CurrentFrame;  // the main window's MarcoSoluc()
  QWidget* Owner;                                        // of the dialogs
  const TimetableModel& Model;
  Settings& Options;
  const Messages& Texts;
  TDataMod& DataMod;
  Host& UserHost;
  std::function<int(QDialog&)> ExecDialog;
  std::function<void(QDialog&)> Translate;  // from the current language file
  ReportPreview& Preview;
  const TextMeasure& Measure;
};

class TimetablePrintCommands : public PrintCommands {
 public:
  explicit TimetablePrintCommands(PrintCommandsContext context) : context_(std::move(context)) {}

  bool PreviewListReport(ListReport report) override;
  void PrintSingleTimetables() override;
  void PrintAllTimetables() override;

 private:
  // The selection dialog over the layout, for the page; nothing when it was not closed with OK.
  std::optional<PrintSelection> AskSelection(CellLayout& layout, const QString& page,
                                             bool departmentPage);
  std::vector<std::string> Departments();

  PrintCommandsContext context_;
};

// The page of a timetable view: "TabProfe" ... "TabAulas".
QString TimetablePageName(SolutionView view);

}  // namespace zuriplan
