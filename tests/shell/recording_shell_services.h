// Shell services for tests of the main window: they record every call, make frames that record
// what the window asks of them, answer the data-file write, the data checks and every dialog as
// told, and give recording report and exchange commands.
#pragma once

#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>
#include <cerrno>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/data_file_writer.h"
#include "model/organising_checks.h"
#include "platform/dbf/dbf_error.h"
#include "shell/main_form.h"
#include "shell/shell_services.h"
#include "tests/fakes/recording_services.h"

namespace zuriplan::testing {

// A page control whose pages are named like the frame's pages; Show makes one current.
inline QTabWidget* NamedPages(QWidget* frame, const char* name,
                              std::initializer_list<const char*> pages) {
  auto* control = new QTabWidget(frame);
  control->setObjectName(name);
  for (const char* page : pages) {
    auto* widget = new QWidget(control);
    widget->setObjectName(page);
    control->addTab(widget, page);
  }
  return control;
}

inline void ShowPage(QWidget* frame, const char* pageControl, const char* page) {
  auto* control = frame->findChild<QTabWidget*>(pageControl);
  control->setCurrentWidget(control->findChild<QWidget*>(page));
}

// A data-entry frame with the components the window reaches by name: the error list's
// splitter, the error grid and one of the data grids.
class FakeDataFrame : public QWidget, public RecordingDataEntry {
 public:
  FakeDataFrame() {
    setObjectName("MarcoDatos");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    SplitErrores = new QSplitter(Qt::Vertical, this);
    SplitErrores->setObjectName("SplitErrores");
    DBGridNomAsg = new QTableView(SplitErrores);
    DBGridNomAsg->setObjectName("DBGridNomAsg");
    SplitErrores->addWidget(DBGridNomAsg);
    gridErrores = new QTableView(SplitErrores);
    gridErrores->setObjectName("gridErrores");
    SplitErrores->addWidget(gridErrores);
    layout->addWidget(SplitErrores);
  }
  QSplitter* SplitErrores;
  QTableView* DBGridNomAsg;
  QTableView* gridErrores;

 protected:
  void closeEvent(QCloseEvent* event) override {
    Log.Record("close");
    QWidget::closeEvent(event);
  }
};

class FakeSolutionFrame : public QWidget, public RecordingSolutionFrame {
 public:
  FakeSolutionFrame(int slot, SolutionView view) : RecordingSolutionFrame(slot, view) {
    setObjectName(slot == 0 ? "MarcoSoluc" : "MarcoSoluc_" + QString::number(slot));
    auto* grid = new QTableView(this);
    grid->setObjectName("DBGridSinColocar");
    NamedPages(this, "PageControl",
               {"TabProfe", "TabGrupo", "TabAula", "TabProfes", "TabGrupos", "TabAulas",
                "TabSinColocar", "TabColocadas", "TabOtros", "TabComent"});
    NamedPages(this, "PageControlOtros",
               {"TabFijas", "TabMarcadas", "TabLibres", "TabNoProhib", "TabNoPrefer", "TabNoAlter",
                "TabInfHorProf", "TabProfDisp"});
  }
  // The view of the timetable page shown, in the order of the pages; none on the others.
  std::optional<SolutionView> PageView() const override {
    const auto* pages = findChild<QTabWidget*>("PageControl");
    const int index = pages != nullptr ? pages->currentIndex() : -1;
    if (index < 0 || index >= 6) return std::nullopt;
    return static_cast<SolutionView>(index + 1);
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    Log.Record("close");
    QWidget::closeEvent(event);
  }
};

inline const char* KindName(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Teacher:
      return "Teacher";
    case ResourceKind::Group:
      return "Group";
    default:
      return "Room";
  }
}

// The checks before organising, answering as told.
class ScriptedChecks : public OrganisingChecks {
 public:
  int Answer = 1;
  int Runs = 0;
  int CheckData(OrganisingTables&, PriorityTerms&) override {
    ++Runs;
    return Answer;
  }
};

class RecordingShellServices : public ShellServices {
 public:
  std::vector<std::string> Calls;
  // Runs inside RecreateWorkTables, while the window is being made.
  std::function<void()> OnRecreateWorkTables;
  bool RecreateSucceeds = true;
  // The next data frames fail as the real one does when its work tables refuse the rows.
  int RefusedDataFrames = 0;
  bool WriteSucceeds = true;
  // Writes through the real data-file writer instead of answering WriteSucceeds.
  bool RealWrites = false;
  std::vector<std::string> WrittenPaths;
  // Set by the data-entry frame's creation, as writing the model into the tables may.
  uint8_t ErrorsFoundByCreation = 0;
  SolutionView ViewOfNewFrames = SolutionView::Teacher;
  // Drives a dialog the window shows, as the user would, and gives its result; without it every
  // dialog is cancelled.
  std::function<int(QDialog&)> OnDialog;
  ScriptedChecks Checks;
  RecordingPrint Print;
  RecordingExchange Exchanges;

  std::vector<QPointer<FakeDataFrame>> DataFrames;
  std::vector<FakeSolutionFrame*> SolutionFrames;  // may be freed; compare addresses only
  std::vector<int> SolutionFrameSlots;

  bool RecreateWorkTables(Host&, const Messages&) override {
    Calls.emplace_back("RecreateWorkTables");
    if (OnRecreateWorkTables) OnRecreateWorkTables();
    return RecreateSucceeds;
  }
  void AssignConnections(TMainForm&) override { Calls.emplace_back("AssignConnections"); }
  Done WriteDataFile(TMainForm& form, const std::string& path) override {
    Calls.emplace_back("WriteDataFile");
    WrittenPaths.push_back(path);
    if (!RealWrites) return WriteSucceeds;
    DataFileContext context = form.FileContext();
    return zuriplan::WriteDataFile(context, path) == 1;
  }
  void AddDepartments(const std::vector<std::string>&) override {
    Calls.emplace_back("AddDepartments");
  }
  void AddCellTextPhrases(const std::vector<std::string>&) override {
    Calls.emplace_back("AddCellTextPhrases");
  }
  void ResetAutosaveClock() override { Calls.emplace_back("ResetAutosaveClock"); }
  void AutosaveTick(TMainForm&) override { Calls.emplace_back("AutosaveTick"); }
  DataFrame CreateDataFrame(TMainForm& owner, int fromTables) override {
    Calls.emplace_back("CreateDataFrame " + std::to_string(fromTables));
    if (RefusedDataFrames > 0) {
      --RefusedDataFrames;
      throw dbf::DbfError("work table refused",
                          {dbf::DbfFault::CannotWrite, "/x/prof.dbf", {}, {}, ENOSPC});
    }
    owner.Model().Flags.ErrorsFound = ErrorsFoundByCreation;
    auto* frame = new FakeDataFrame;
    DataFrames.emplace_back(frame);
    return {frame, frame};
  }
  SolutionFrame CreateSolutionFrame(TMainForm&, int slot) override {
    Calls.emplace_back("CreateSolutionFrame " + std::to_string(slot));
    auto* frame = new FakeSolutionFrame(slot, ViewOfNewFrames);
    SolutionFrames.push_back(frame);
    SolutionFrameSlots.push_back(slot);
    return {frame, frame};
  }
  void PositionSolutionFrame(SolutionFrameCommands&, ResourceKind kind) override {
    Calls.emplace_back(std::string("PositionSolutionFrame ") + KindName(kind));
  }
  int ExecDialog(QDialog& dialog) override {
    Calls.emplace_back("ExecDialog " + dialog.objectName().toStdString());
    return OnDialog ? OnDialog(dialog) : QDialog::Rejected;
  }
  void ConfigureTemplates(TMainForm&) override { Calls.emplace_back("ConfigureTemplates"); }
  OrganisingChecks& ChecksBeforeOrganising(TMainForm&) override { return Checks; }
  void RunGeneration(TMainForm&, GenerationMode mode) override {
    Calls.emplace_back("RunGeneration " + std::string(GenerationModeName(mode)));
  }
  void PrepareRegeneration(TMainForm&) override { Calls.emplace_back("PrepareRegeneration"); }
  int RegenerateSolution(TMainForm&) override {
    Calls.emplace_back("RegenerateSolution");
    return 1;
  }
  PrintCommands* Printing() override { return &Print; }
  ExchangeCommands* Exchange(TMainForm&) override { return &Exchanges; }
};

}  // namespace zuriplan::testing
