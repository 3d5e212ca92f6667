#include "shell/main_form_exchange_shell.h"

#include <QWidget>

#include "shell/main_form.h"

namespace zuriplan {

Done MainFormExchangeShell::OfferToSave() { return form_.OfferToSave(); }

void MainFormExchangeShell::SetAnonymousDataPath() {
  form_.SetCurrentDataPath(form_.NewDataSetPath());
}

bool MainFormExchangeShell::ReplaceDataSet(const std::string& source,
                                           const std::function<bool()>& bringIn) {
  return form_.ReplaceDataSetBy(source, bringIn);
}

// The dialog shows itself again while its checks ask for it; the import goes on whatever the
// answer, with the parameters then in force.
void MainFormExchangeShell::ShowGeneralParameters() { form_.ShowGeneralParameters(); }

void MainFormExchangeShell::UpdateCaption() { form_.UpdateCaption(); }

void MainFormExchangeShell::CloseAllFrames() { form_.CloseAllFrames(); }

void MainFormExchangeShell::ShowDataFrame(int fromTables) { form_.ShowDataFrame(fromTables); }

void MainFormExchangeShell::OpenSolutionFrame() { form_.OpenSolutionFrame(); }

void MainFormExchangeShell::ApplyDataAndSolutionLayout() { form_.ApplyDataAndSolutionLayout(); }

void MainFormExchangeShell::FocusDataFrame() {
  if (QWidget* frame = form_.DataFrameWidget()) frame->setFocus();
}

}  // namespace zuriplan
