// A main window that a solution frame can live in without one: nothing to show, hide or
// regenerate, and no other frame. The language catalogue builds the frame over it.
#pragma once

#include <vector>

#include "solution/solution_frame_window.h"

namespace zuriplan {

class IdleSolutionFrameWindow : public SolutionFrameWindow {
 public:
  void UpdateCaption() override {}
  void EnablePlacementCommands(bool) override {}
  QWidget* ToolWindow(const char*) override { return nullptr; }
  void HideSessionInfoPanel() override {}
  PendingWorkList& Pending() override { return pending_; }
  void MakeCurrentSolutionFrame(int) override {}
  SolutionFrameCommands* ReportingSolutionFrame() override { return nullptr; }
  std::vector<SolutionFrameCommands*> OpenSolutionFrames() const override { return {}; }
  void SolutionChanged(SolutionFrameCommands&) override {}
  bool OtherSolutionFramesOpen(int) const override { return false; }
  void HideDataFrameFindWindow() override {}
  void EnterDataFrame() override {}
  void ShowSolutionPageCommands(SolutionPageKind) override {}
  void ShowOtherReportCommands(SolutionPageKind) override {}
  SessionInfoPanel* SessionInfo() override { return nullptr; }
  SessionInfoPanel* ShowSessionInfoPanel() override { return nullptr; }
  int RegenerateSolution() override { return 0; }

 private:
  PendingWorkList pending_;
};

}  // namespace zuriplan
