// What the imports and exports need of the main window: its save question, its frames, its
// caption, the general-parameters dialog and the panel layout. The main window's side
// implements it in shell/; tests use a recording fake.
#pragma once

#include <functional>
#include <string>

#include "platform/text/done.h"

namespace zuriplan {

class ExchangeShell {
 public:
  virtual ~ExchangeShell() = default;

  // The save question while the data set has unsaved changes; false when the user wanted the
  // save and it failed, and the command must stop.
  virtual Done OfferToSave() = 0;
  // The current data file becomes "anonimo.dat" in the folder of the last data file.
  virtual void SetAnonymousDataPath() = 0;
  // Replaces the open data set as every command does: closes every frame with the checks off,
  // recreates the work tables and runs bringIn, which fills the model and the frames. When the
  // tables cannot be made, bringIn fails or the tables refuse the new data set (the user is told
  // why, naming source), the previous data set comes back and the result is false.
  virtual bool ReplaceDataSet(const std::string& source, const std::function<bool()>& bringIn) = 0;
  // The general-parameters dialog, shown again for as long as it asks to be.
  virtual void ShowGeneralParameters() = 0;
  virtual void UpdateCaption() = 0;
  virtual void CloseAllFrames() = 0;
  // fromTables 1: the data-entry frame reads the work tables into the model.
  virtual void ShowDataFrame(int fromTables) = 0;
  virtual void OpenSolutionFrame() = 0;
  // The data-and-solution layout of the tool button "SBLayout1", kept as the saved sizes.
  virtual void ApplyDataAndSolutionLayout() = 0;
  virtual void FocusDataFrame() = 0;
};

}  // namespace zuriplan
