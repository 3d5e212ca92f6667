// A main window that a frame can live in without one: nothing to show, hide or regenerate. The
// language catalogue builds its frames over it, and test fakes override what they record.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "shell/frame_host.h"

namespace zuriplan {

class IdleFrameHost : public FrameHost {
 public:
  void MakeCurrentSolutionFrame(int) override {}
  SolutionFrameCommands* ReportingSolutionFrame() override { return nullptr; }
  bool OtherSolutionFramesOpen(int) const override { return false; }
  void HideDataFrameFindWindow() override {}
  void UpdateCaption() override {}
  void EnterDataFrame() override {}
  void ShowSolutionPageButtons(bool, bool) override {}
  void ShowReportEditButtons(bool) override {}
  void HideOtherToolWindows() override {}
  SessionInfoPanel* SessionInfo() override { return nullptr; }
  SessionInfoPanel* ShowSessionInfoPanel() override { return nullptr; }
  int RegenerateSolution() override { return 0; }
  void AdjustPanels() override {}
  void SyncSolutionFrame() override {}
  SolutionFrameCommands* MarcoSoluc() const override { return nullptr; }
  std::vector<SolutionFrameCommands*> OpenSolutionFrames() const override { return {}; }
  void DataFrameActivated() override {}
  void EnablePlacementCommands(bool) override {}
  void EnableSolutionOnlyLayout(bool) override {}
  void TranslateFrame(QWidget&) override {}
  void EnablePrinting(bool) override {}

  // Tool windows are kept, unshown anywhere, until the host goes.
  QWidget* ToolWindow(const char* name) override {
    for (const std::unique_ptr<QWidget>& window : toolWindows_)
      if (window->objectName() == QLatin1String(name)) return window.get();
    return nullptr;
  }
  void DockToolWindow(QWidget& window) override { toolWindows_.emplace_back(&window); }

 private:
  std::vector<std::unique_ptr<QWidget>> toolWindows_;
};

}  // namespace zuriplan
