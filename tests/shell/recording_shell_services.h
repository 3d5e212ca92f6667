// Shell services for tests of the main window: they record every call, make frames that record
// what the window asks of them, and answer the data-file write as told.
#pragma once

#include <QCloseEvent>
#include <QPointer>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "shell/main_form.h"
#include "shell/shell_services.h"
#include "tests/fakes/recording_services.h"

namespace zuriplan::testing {

// A data-entry frame with the two components the window reaches by name: the error list's
// splitter and one of the grids.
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
    SplitErrores->addWidget(new QWidget(SplitErrores));
    layout->addWidget(SplitErrores);
  }
  QSplitter* SplitErrores;
  QTableView* DBGridNomAsg;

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
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    Log.Record("close");
    QWidget::closeEvent(event);
  }
};

class RecordingShellServices : public ShellServices {
 public:
  std::vector<std::string> Calls;
  // Runs inside RecreateWorkTables, while the window is being made.
  std::function<void()> OnRecreateWorkTables;
  bool WriteSucceeds = true;
  std::vector<std::string> WrittenPaths;
  // Set by the data-entry frame's creation, as writing the model into the tables may.
  uint8_t ErrorsFoundByCreation = 0;
  SolutionView ViewOfNewFrames = SolutionView::Teacher;

  std::vector<QPointer<FakeDataFrame>> DataFrames;
  std::vector<FakeSolutionFrame*> SolutionFrames;  // may be freed; compare addresses only
  std::vector<int> SolutionFrameSlots;

  bool RecreateWorkTables(Host&) override {
    Calls.emplace_back("RecreateWorkTables");
    if (OnRecreateWorkTables) OnRecreateWorkTables();
    return true;
  }
  void AssignConnections(TMainForm&) override { Calls.emplace_back("AssignConnections"); }
  bool WriteDataFile(TMainForm&, const std::string& path) override {
    Calls.emplace_back("WriteDataFile");
    WrittenPaths.push_back(path);
    return WriteSucceeds;
  }
  void ResetAutosaveClock() override { Calls.emplace_back("ResetAutosaveClock"); }
  void AutosaveTick(TMainForm&) override { Calls.emplace_back("AutosaveTick"); }
  DataFrame CreateDataFrame(TMainForm& owner, int fromTables) override {
    Calls.emplace_back("CreateDataFrame " + std::to_string(fromTables));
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
};

}  // namespace zuriplan::testing
