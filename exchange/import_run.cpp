#include "exchange/import_run.h"

#include "exchange/base_tables.h"
#include "exchange/dbf_reason.h"
#include "exchange/exchange_context.h"
#include "exchange/exchange_shell.h"
#include "model/data_file_context.h"
#include "model/loaded_data_set.h"
#include "model/messages.h"
#include "model/settings.h"
#include "model/timetable_model.h"
#include "platform/host/host.h"

namespace zuriplan {

namespace {

bool Confirmed(ExchangeContext& context, const ImportSteps& steps) {
  const std::string text = steps.Confirmation + "\n\n" + steps.Folder;
  return context.UserHost.ShowMessage(MessageCaption::Information, text, MessageIcon::Information,
                                      MessageButtons::OkCancel) == MessageResult::Ok;
}

// Replaces the data set; false when the work tables could not be made.
bool Preamble(ExchangeContext& context, const ImportSteps& steps) {
  // As a new data set does: a data set whose tables could not be made keeps its own path.
  ExchangeShell& shell = context.Shell;
  if (!shell.ReplaceDataSet()) return false;
  shell.SetAnonymousDataPath();
  TimetableModel& model = context.Model;
  model.Flags.ErrorsFound = 0;
  ClearModel(model);
  ClearSolution(model, 1);
  model.Parameters.HalfHourMode = 0;
  // The imported school brings no cell layouts: they show its whole day.
  FitCellLayoutsToDay(context.ProgramSettings, model.Parameters.HoursPerDay);
  if (steps.AsksGeneralParameters) shell.ShowGeneralParameters();
  MarkDataSetLoaded(context.FileState, model.Flags,
                    {.SolutionPresent = false, .RaisesConnectionsPending = steps.ConnectionsPending});
  shell.UpdateCaption();
  context.UserHost.SetStatusText(0, context.Texts.LoadMessage("SImportando", "Importando"));
  context.UserHost.SetHourglass(true);
  return true;
}

void ClearStatus(ExchangeContext& context) {
  context.UserHost.SetStatusText(0, "");
  context.UserHost.SetHourglass(false);
}

void Epilogue(ExchangeContext& context) {
  ExchangeShell& shell = context.Shell;
  shell.ShowDataFrame(1);
  shell.OpenSolutionFrame();
  context.Model.Flags.DataModified = 1;
  shell.UpdateCaption();
  shell.ApplyDataAndSolutionLayout();
  shell.FocusDataFrame();
}

}  // namespace

void RunImport(ExchangeContext& context, const ImportSteps& steps) {
  if (!context.Shell.OfferToSave() || !Confirmed(context, steps) || !Preamble(context, steps))
    return;
  try {
    steps.FillTables();
    ClearStatus(context);
  } catch (const ImportTableError& error) {
    ClearStatus(context);
    context.UserHost.ShowMessage(
        MessageCaption::Attention,
        context.Texts.FormatMessage("SErrTablaImport", "Error en la tabla %s: %s", error.Table(),
                                    DbfReasonText(context.Texts, error.Error(), error.Table())),
        MessageIcon::Stop, MessageButtons::Ok);
  }
  Epilogue(context);
}

}  // namespace zuriplan
