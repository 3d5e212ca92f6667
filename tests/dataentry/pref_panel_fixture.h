// The data-entry frame on the small school with a main window whose info panel really docks the
// tool windows beside the frame, and a session information panel that records its hiding.
#pragma once

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

#include "dataentry/pref_form.h"
#include "platform/ui/table_grid.h"
#include "tests/dataentry/data_entry_frame_fixture.h"

namespace zuriplan::testing {

// The frame on the left, the info panel on the right, as the main window lays them out.
class DockingDataEntryWindow : public FakeDataEntryWindow {
 public:
  DockingDataEntryWindow() {
    auto* layout = new QHBoxLayout(&Window);
    layout->setContentsMargins(0, 0, 0, 0);
    PanelInfo = new QWidget(&Window);
    PanelInfo->setObjectName("PanelInfo");
    new QVBoxLayout(PanelInfo);
    PanelInfo->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PanelInfo);
  }
  QWidget* ToolWindow(const char* name) override {
    return PanelInfo->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
  }
  void DockToolWindow(QWidget& window) override {
    window.setParent(PanelInfo);
    PanelInfo->layout()->addWidget(&window);
  }
  void HideSessionInfoPanel() override { Info.Visible = false; }
  // The frame goes to the left of the info panel.
  void Hold(QWidget& frame) {
    static_cast<QHBoxLayout*>(Window.layout())->insertWidget(0, &frame, 1);
  }

  QWidget Window;
  QWidget* PanelInfo = nullptr;
  struct SessionInfoState {
    bool Visible = true;
  } Info;  // the session information panel a solution frame shows
};

class PrefPanelTest : public DataEntryFrameTest {
 protected:
  TMarcoDatos& MakeDockedFrame() {
    const DataEntryContext context{
        model,      dataMod,     host,  messages,
        dataChecks, docking,     texts, [this](QDialog& dialog) { return execDialog(dialog); },
        settings,   lineCommands};
    docked_ = std::make_unique<TMarcoDatos>(context, 0);
    docking.Hold(*docked_);
    return *docked_;
  }

  // The editor after the frame showed the tab.
  TFormPref& EditorOn(TMarcoDatos& frame, DataEntryPage page) {
    frame.ChangePage(page);
    TFormPref* form = frame.FormPref();
    EXPECT_NE(form, nullptr);
    return *form;
  }

  // The visible tool windows of the info panel.
  std::vector<std::string> VisibleToolWindows() {
    std::vector<std::string> names;
    for (const char* name : {"FormPref", "FormColorNomAsg", "FormDistriConex"})
      if (QWidget* window = docking.ToolWindow(name); window != nullptr && !window->isHidden())
        names.emplace_back(name);
    if (docking.Info.Visible) names.emplace_back("FormInfoSesion");
    return names;
  }

  // The code a grid cell (headings counted) shows.
  static char Shown(TFormPref& form, int row, int column) {
    return form.Editor().ShownCode(row, column);
  }

  DockingDataEntryWindow docking;
  std::unique_ptr<TMarcoDatos> docked_;
};

}  // namespace zuriplan::testing
