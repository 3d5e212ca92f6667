// Fakes of the frames, report forms and exchange commands that record every call by name, so
// that tests of the main window and of the generation run can check what was asked of them.
#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "dataentry/data_entry_commands.h"
#include "exchange/exchange_commands.h"
#include "printing/print_commands.h"
#include "solution/solution_frame_commands.h"

namespace zuriplan::testing {

// Each call appends its name, so repeated calls appear once per call and a test can compare the
// whole sequence in order.
struct CallLog {
  std::vector<std::string> Calls;
  void Record(const char* name) { Calls.emplace_back(name); }
};

// Defines a no-argument override whose only effect is to append its own name, turned into a string
// by the preprocessor, to the enclosing class's Log; the macro is undefined at the end of the
// header so it stays out of every file that includes it.
#define ZP_RECORD(name) \
  void name() override { Log.Record(#name); }

// The slot and view are fixed at construction; every other answer comes from a public field the
// test sets before the code under test asks.
class RecordingSolutionFrame : public SolutionFrameCommands {
 public:
  RecordingSolutionFrame(int slot, SolutionView view) : slot_(slot), view_(view) {}
  int Slot() const override { return slot_; }
  SolutionView View() const override { return view_; }
  CallLog Log;
  // The names recorded are the method names themselves, so a test compares Log.Calls against them
  // as spelled.
  ZP_RECORD(FormActivate)
  ZP_RECORD(RefreshStatistics)
  ZP_RECORD(ShowChangedSolution)
  ZP_RECORD(RepaintTimetable)
  std::string StatisticsLine() const override { return "statistics of " + std::to_string(slot_); }
  ZP_RECORD(ApplyLanguageLabels)
  ZP_RECORD(CloseEntityTables)
  ZP_RECORD(ReopenEntityTables)
  // A single-entity view shows its page of that kind.
  bool ShowsSinglePage(ResourceKind kind) const override {
    // Only views whose enumerator is not past Room count as single-entity views, and then only for
    // the kind KindOf maps the view to; every later view answers false for every kind.
    return static_cast<int>(view_) <= static_cast<int>(SolutionView::Room) && KindOf(view_) == kind;
  }
  dbf::Table* EntityCursor(ResourceKind) override { return Cursor; }
  // Null until a test sets it, and the same table for every kind, so the frame cannot tell kinds
  // apart by cursor.
  dbf::Table* Cursor = nullptr;  // what EntityCursor gives for every kind
  std::optional<SolutionView> PageView() const override { return view_; }
  // Hands out a reference to the field, so entities a test adds after constructing the frame are
  // still seen.
  const ViewEntityList& Entities() const override { return EntityList; }
  ViewEntityList EntityList;
  std::string ReportListName() const override { return ReportList; }
  std::string OtherReportPage() const override { return OtherPage; }
  std::string ReportList;
  std::string OtherPage;
  // Each command by the name of the frame's handler that runs it.
  void Run(SolutionCommand command) override {
    // Indexed by the command's enumerator value, so the names must stay in the same order as
    // SolutionCommand's enumerators.
    static constexpr const char* kHandlers[] = {"MEditarClick",
                                                "MEditar2Click",
                                                "MCopiarClick",
                                                "MCopiar1Click",
                                                "MQuitarClick",
                                                "MPonerClick",
                                                "MFijarClick",
                                                "MFijartodoClick",
                                                "MFijarhorarioClick",
                                                "MMarcarClick",
                                                "MMarcartodoClick",
                                                "MPermutarClick",
                                                "MIntercambiarClick",
                                                "MPonerGenerarClick",
                                                "MMoverGenerarClick",
                                                "ConfigureCell",
                                                "CopySingleTimetablesToClipboard",
                                                "CopyAllTimetablesToClipboard"};
    // Ties the table's length to the value of CopyAllTimetables, so a table one name short or long
    // fails to build; names in the wrong order still compile.
    static_assert(std::size(kHandlers) == static_cast<int>(SolutionCommand::CopyAllTimetables) + 1);
    Log.Record(kHandlers[static_cast<int>(command)]);
  }

 private:
  int slot_;
  SolutionView view_;
};

class RecordingDataEntry : public DataEntryCommands {
 public:
  CallLog Log;
  // Zero by default, so CheckAllData reports no errors unless a test asks for some.
  int ErrorsToReport = 0;  // what CheckAllData answers
  int CheckAllData() override {
    // Recorded before answering, so the call shows in the log whatever count is returned.
    Log.Record("CheckAllData");
    return ErrorsToReport;
  }
  ZP_RECORD(LoadAllTables)
  ZP_RECORD(ApplyLanguageLabels)
  ZP_RECORD(HideFindWindow)
  ZP_RECORD(PageControlEnter)
  ZP_RECORD(MBuscarClick)
  ZP_RECORD(LeaveCurrentTab)
  ZP_RECORD(FormActivate)
  ZP_RECORD(FormDeactivate)
  ZP_RECORD(CutRows)
  ZP_RECORD(CopyRows)
  ZP_RECORD(PasteRows)
  ZP_RECORD(DeleteRows)
  ZP_RECORD(InsertLine)
  ZP_RECORD(SuppressLine)
  ZP_RECORD(RecoverLine)
  ZP_RECORD(ShowAssignmentFilterDialog)
  ZP_RECORD(ShowPrefPanel)
  ZP_RECORD(RefreshPrefPanel)
  ZP_RECORD(ShowSubjectColourPanel)
  ZP_RECORD(ShowConnectionPanel)
  ZP_RECORD(FillTeacherWorkload)

  // What the row hooks and change handlers read: set by the test.
  DataEntryPage Page = DataEntryPage::TabNomAsg;
  // None by default, so code that branches on the grid sees no grid until a test picks one.
  DataEntryGrid Grid = DataEntryGrid::None;
  dbf::Table* Current = nullptr;
  dbf::Table* Master = nullptr;
  std::optional<ResourceKind> Entities;
  AssignmentFilterTexts Filters;
  SolutionFrameTables* SyncFrame = nullptr;
  // Each getter returns its field as it stands at the moment of the call, so a test may change a
  // field between two calls.
  DataEntryPage ActivePage() override { return Page; }
  DataEntryGrid CurrentGrid() override { return Grid; }
  dbf::Table* CurrentTable() override { return Current; }
  dbf::Table* MasterTable() override { return Master; }
  std::optional<ResourceKind> CurrentEntities() override { return Entities; }
  AssignmentFilterTexts FilterTexts() override { return Filters; }
  SolutionFrameTables* SolutionFrameToSync() override { return SyncFrame; }
  ZP_RECORD(SetStructureChanged)
  ZP_RECORD(DBGridAsigEstructExit)
  ZP_RECORD(FocusCurrentGrid)
  void RepaintNavigator(ResourceKind) override { Log.Record("RepaintNavigator"); }
};

// Reports gets an entry from both previews but Tables only from PreviewListReport, so the two
// lists match index for index only while no solution list is previewed.
class RecordingPrint : public PrintCommands {
 public:
  CallLog Log;
  std::vector<ListReport> Reports;
  std::vector<ListedTable> Tables;  // what each report was asked to list
  // True by default, so every preview behaves as if the page dialog was accepted.
  bool ConfirmPageSettings = true;  // what the page dialog answers
  bool PreviewListReport(ListReport report, ListedTable table) override {
    Log.Record("PreviewListReport");
    Reports.push_back(report);
    Tables.push_back(table);
    return ConfirmPageSettings;
  }
  bool PreviewSolutionList(ListReport report, const std::string& listName) override {
    Log.Record("PreviewSolutionList");
    Reports.push_back(report);
    // The list name goes to Handed, not Tables, since a solution list has no ListedTable.
    Handed.push_back(listName);
    return ConfirmPageSettings;
  }
  void PrintSingleTimetables(SolutionView view, const std::string& currentAbbrev) override {
    Log.Record("PrintSingleTimetables");
    // The view is written as its enumerator number, then a space, then the abbreviation; view 2
    // with "ANA" gives "2 ANA".
    Handed.push_back(std::to_string(static_cast<int>(view)) + " " + currentAbbrev);
  }
  void PrintAllTimetables(SolutionView view, const std::vector<int32_t>& entities) override {
    Log.Record("PrintAllTimetables");
    // Only the number of entities is kept, not their values, so a test can check how many were
    // printed but not which.
    Handed.push_back(std::to_string(static_cast<int>(view)) + " " +
                     std::to_string(entities.size()));
  }
  // What each print of a solution frame was handed: the list name, or the view with the
  // current abbreviation or the number of entities.
  std::vector<std::string> Handed;
};

// Each import and export handler only records its name and changes nothing else.
class RecordingExchange : public ExchangeCommands {
 public:
  CallLog Log;
  ZP_RECORD(MImportarDatosGestionM10Click)
  ZP_RECORD(MImportardatosGestionClick)
  ZP_RECORD(MImportarDatosGrupos0Click)
  ZP_RECORD(ExportarClick)
  ZP_RECORD(Exportar2Click)
};

#undef ZP_RECORD

}  // namespace zuriplan::testing
