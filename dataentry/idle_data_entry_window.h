// A main window that the data-entry frame can live in without one: nothing to show, hide or
// translate. The language catalogue and the benchmark build the frame over it, and test fakes
// override what they record.
#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "dataentry/data_entry_window.h"

namespace zuriplan {

class IdleDataEntryWindow : public DataEntryWindow {
 public:
  void UpdateCaption() override {}
  void EnablePlacementCommands(bool) override {}
  void HideSessionInfoPanel() override {}
  PendingWorkList& Pending() override { return pending_; }
  void AdjustPanels() override {}
  void SyncSolutionFrame() override {}
  SolutionFrameTables* MarcoSoluc() const override { return nullptr; }
  std::vector<SolutionFrameTables*> OpenSolutionFrameTables() const override { return {}; }
  void DataFrameActivated() override {}
  void EnableSolutionOnlyLayout(bool) override {}
  void EnablePrinting(bool) override {}
  void TranslateFrame(QWidget&) override {}
  void EnableEditCommand(EditCommand, bool, EditCommandPlaces) override {}

  // Tool windows are kept in a holder never shown, so none becomes a window of its own, until
  // the window goes.
  QWidget* ToolWindow(const char* name) override {
    return holder_ ? holder_->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly) : nullptr;
  }
  void DockToolWindow(QWidget& window) override {
    if (!holder_) holder_ = std::make_unique<QWidget>();
    window.setParent(holder_.get());
  }

 private:
  PendingWorkList pending_;
  std::unique_ptr<QWidget> holder_;
};

}  // namespace zuriplan
