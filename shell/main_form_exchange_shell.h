// What the imports and exports need of the main window, over the window itself.
#pragma once

#include "exchange/exchange_shell.h"

namespace zuriplan {

class TMainForm;

class MainFormExchangeShell : public ExchangeShell {
 public:
  // The window must outlive the shell.
  explicit MainFormExchangeShell(TMainForm& form) : form_(form) {}

  Done OfferToSave() override;
  void SetAnonymousDataPath() override;
  bool ReplaceDataSet(const std::string& source, const std::function<bool()>& bringIn) override;
  void ShowGeneralParameters() override;
  void UpdateCaption() override;
  void CloseAllFrames() override;
  void ShowDataFrame(int fromTables) override;
  void OpenSolutionFrame() override;
  void ApplyDataAndSolutionLayout() override;
  void FocusDataFrame() override;

 private:
  TMainForm& form_;
};

}  // namespace zuriplan
