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
  void EnableEditCommand(EditCommand, bool, EditCommandPlaces) override {}

  // Tool windows are kept in a holder never shown, so none becomes a window of its own, until
  // the host goes.
  QWidget* ToolWindow(const char* name) override {
    return holder_ ? holder_->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly) : nullptr;
  }
  void DockToolWindow(QWidget& window) override {
    if (!holder_) holder_ = std::make_unique<QWidget>();
    window.setParent(holder_.get());
  }

 private:
  std::unique_ptr<QWidget> holder_;
};

}  // namespace zuriplan
