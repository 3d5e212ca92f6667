// What every family of data checks works on, and the frame each family runs in.
#pragma once

#include "database/data_module.h"
#include "model/messages.h"
#include "model/timetable_model.h"

namespace zuriplan {

// The model the checks read (and tidy: trailing blanks, wrong grid codes, the half-hour option),
// the data module whose tables they number and whose errors table they fill, and the texts.
struct CheckContext {
  TimetableModel& Model;
  TDataMod& DataMod;
  const Messages& Texts;
};

// Holds a table's controls for the lifetime of the scope.
class ControlsHold {
 public:
  explicit ControlsHold(dbf::Table& table) : table_(table) { table_.DisableControls(); }
  ~ControlsHold() {
    try {
      table_.EnableControls();
    } catch (...) {
      // The refresh of a grid that fails as the controls resume is the grid's to report.
    }
  }
  ControlsHold(const ControlsHold&) = delete;
  ControlsHold& operator=(const ControlsHold&) = delete;

 private:
  dbf::Table& table_;
};

// CheckRunning for the lifetime of a family, on every way out: the data-entry frame's change
// handlers must not react to the rows the family walks.
class CheckRunningScope {
 public:
  explicit CheckRunningScope(TDataMod& dataMod) : dataMod_(dataMod) {
    dataMod_.CheckRunning = true;
  }
  ~CheckRunningScope() { dataMod_.CheckRunning = false; }
  CheckRunningScope(const CheckRunningScope&) = delete;
  CheckRunningScope& operator=(const CheckRunningScope&) = delete;

 private:
  TDataMod& dataMod_;
};

}  // namespace zuriplan
