// The main window's answer to the errors found: it collapses the solution panel and opens the
// error list while ErrorsFound is set, and restores them when it is clear. The main window
// implements it (TMainForm::AdjustPanels); the checks before organising call it.
#pragma once

namespace zuriplan {

class ErrorPanels {
 public:
  virtual ~ErrorPanels() = default;
  virtual void AdjustPanels() = 0;
};

}  // namespace zuriplan
