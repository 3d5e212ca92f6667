// The small school with the data-entry frame made over it: the real data checks, the main window
// a recording fake.
#pragma once

#include <QVBoxLayout>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "database/check_data.h"
#include "dataentry/data_entry_frame.h"
#include "dataentry/idle_data_entry_window.h"
#include "platform/ui/dialog_texts.h"
#include "tests/database/small_school_fixture.h"

namespace zuriplan::testing {

class FakeDataEntryWindow : public IdleDataEntryWindow {
 public:
  void UpdateCaption() override { Calls.emplace_back("UpdateCaption"); }
  void AdjustPanels() override { Calls.emplace_back("AdjustPanels"); }
  void SyncSolutionFrame() override { Calls.emplace_back("SyncSolutionFrame"); }
  void DataFrameActivated() override { Calls.emplace_back("DataFrameActivated"); }
  void EnablePlacementCommands(bool enabled) override { PlacementEnabled = enabled; }
  void EnableSolutionOnlyLayout(bool enabled) override { SolutionOnlyLayout = enabled; }
  void TranslateFrame(QWidget&) override { Calls.emplace_back("TranslateFrame"); }
  void EnableEditCommand(EditCommand command, bool enabled, EditCommandPlaces places) override {
    if (places == EditCommandPlaces::ItemAndButton) EditItems[command] = enabled;
    ToolButtons[command] = enabled;
  }
  std::map<EditCommand, bool> EditItems;  // the "Editar" items, as last set
  std::map<EditCommand, bool> ToolButtons;
  bool PlacementEnabled = true;
  bool SolutionOnlyLayout = false;
  std::vector<std::string> Calls;
  // The main window's info panel, where the tool windows dock; never shown.
  QWidget* ToolWindow(const char* name) override {
    return Info.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
  }
  void DockToolWindow(QWidget& window) override {
    window.setParent(&Info);
    InfoLayout.addWidget(&window);
  }
  QWidget Info;
  QVBoxLayout InfoLayout{&Info};
};

class DataEntryFrameTest : public SmallSchoolTest {
 protected:
  // The small school as the checks accept it: weights, whole group names, hours and sessions,
  // and no teacher assignment (no line leaves its teacher open).
  void SetUp() override {
    SmallSchoolTest::SetUp();
    for (int s : {kMat, kLen}) model.SubjectNames[s].Weight = 1;
    Resource& group = model.Groups[0];
    SetFieldText(group.Level(), Resource::kLevelSize, "ESO");
    SetFieldText(group.Course(), Resource::kCourseSize, "1");
    SetFieldText(group.GroupLetter(), Resource::kGroupLetterSize, "A");
    for (int line = 0; line < model.AssignmentCount; ++line) {
      SetFieldText(model.Assignments[line].Hours, "4");
      SetFieldText(model.Assignments[line].SessionPattern, "22");
    }
    model.TeacherAssignments[0] = TeacherAssignment{};
    model.TeacherAssignments[0].Id = kNone;
    model.TeacherAssignmentCount = 0;
  }

  TMarcoDatos& MakeFrame(int fromTables) {
    const DataEntryContext context{
        model,      dataMod,     host,  messages,
        dataChecks, window,      texts, [this](QDialog& dialog) { return execDialog(dialog); },
        settings,   lineCommands};
    frame_ = std::make_unique<TMarcoDatos>(context, fromTables);
    return *frame_;
  }

  // Deletes the rows as the user does, agreeing to lose what uses them.
  void DeleteEveryRow(dbf::Table& table) {
    while (!table.IsEmpty()) {
      host.Answers.push_back(MessageResult::Yes);
      ASSERT_TRUE(table.Delete());
    }
    host.Answers.clear();
  }

  // How the modal dialogs the frame runs are answered; none is shown.
  ExecDialogFunction execDialog = [](QDialog&) { return 0; };
  FakeDataEntryWindow window;
  DialogTexts texts;
  Settings settings;
  DataChecks dataChecks{CheckContext{model, dataMod, messages}, host, window, settings};
  // What the program keeps between its data-entry frames; fresh for each test.
  LineCommands lineCommands;
  std::unique_ptr<TMarcoDatos> frame_;
};

}  // namespace zuriplan::testing
