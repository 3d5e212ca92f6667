/*
 * Runs an import in a fixed order: after the offer to save and the user's confirmation it counts
 * each source's rows, then, inside the shell's replacement of the data set, clears the model,
 * fills the work tables through the caller's FillTables and restores the frames. Afterwards it
 * names the sources whose rows all failed to arrive. Preamble sets the status text and the
 * hourglass, and Fill clears them whether or not the filling succeeds.
 */
#include "exchange/import_run.h"

#include "database/dbf_reason.h"
#include "exchange/base_tables.h"
#include "exchange/exchange_context.h"
#include "exchange/exchange_shell.h"
#include "exchange/partner_cursor.h"
#include "model/data_file_context.h"
#include "model/loaded_data_set.h"
#include "model/messages.h"
#include "model/settings.h"
#include "model/timetable_model.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/table.h"
#include "platform/host/host.h"

namespace zuriplan {

namespace {

// Only OK goes on; the folder follows the text after a blank line.
bool Confirmed(ExchangeContext& context, const ImportSteps& steps) {
  const std::string text = steps.Confirmation + "\n\n" + steps.Folder;
  return context.UserHost.ShowMessage(MessageCaption::Information, text, MessageIcon::Information,
                                      MessageButtons::OkCancel) == MessageResult::Ok;
}

// The start of the new data set, over the work tables just made.
void Preamble(ExchangeContext& context, const ImportSteps& steps) {
  ExchangeShell& shell = context.Shell;
  shell.SetAnonymousDataPath();
  TimetableModel& model = context.Model;
  // Resets the error count and empties the model and the solution before any table is read, so the
  // import starts from nothing.
  model.Flags.ErrorsFound = 0;
  ClearModel(model);
  ClearSolution(model, 1);
  model.Parameters.HalfHourMode = 0;
  // The imported school brings no cell layouts: they show its whole day.
  FitCellLayoutsToDay(context.ProgramSettings, model.Parameters.HoursPerDay);
  if (steps.AsksGeneralParameters) shell.ShowGeneralParameters();
  // The set counts as loaded without a solution; an import that sets ConnectionsPending also
  // raises the pending connections here.
  MarkDataSetLoaded(
      context.FileState, model.Flags,
      {.SolutionPresent = false, .RaisesConnectionsPending = steps.ConnectionsPending});
  shell.UpdateCaption();
  context.UserHost.SetStatusText(0, context.Texts.LoadMessage("SImportando", "Importando"));
  context.UserHost.SetHourglass(true);
}

void ClearStatus(ExchangeContext& context) {
  context.UserHost.SetStatusText(0, "");
  context.UserHost.SetHourglass(false);
}

// The rows of each source there is, before anything changed; a table that cannot be read counts
// none (the filling reports it).
std::vector<int> CountSourceRows(ExchangeContext& context, const ImportSteps& steps) {
  // One count per source, in the order of Sources, which ReportEmptyTables relies on to pair them
  // by index. A missing file counts 0.
  std::vector<int> rows;
  for (const ImportSource& source : steps.Sources) {
    int count = 0;
    if (const auto path = FindPartnerFile(steps.Folder, source.File)) {
      try {
        auto table = PartnerCursor(context.DataMod, steps.Folder, path->filename().string());
        table->Open();
        count = table->RecordCount();
      } catch (const dbf::DbfError&) {
      }
    }
    rows.push_back(count);
  }
  return rows;
}

bool WorkTableEmpty(ExchangeContext& context, const std::string& name) {
  try {
    auto table = WorkTableCursor(context.DataMod, name);
    table->Open();
    return table->RecordCount() == 0;
  } catch (const dbf::DbfError&) {
    // A work table that cannot be read is not called empty, so it is left out of the report.
    return false;
  }
}

void ReportEmptyTables(ExchangeContext& context, const ImportSteps& steps,
                       const std::vector<int>& sourceRows) {
  std::string names;
  for (std::size_t i = 0; i < steps.Sources.size(); ++i) {
    const ImportSource& source = steps.Sources[i];
    // For example, a source with 12 rows whose work table holds none is named, while a source with
    // no rows is never named.
    if (sourceRows[i] == 0 || !WorkTableEmpty(context, source.WorkTable)) continue;
    names += (names.empty() ? "" : ", ") + source.File;
  }
  if (names.empty()) return;
  context.UserHost.ShowMessage(
      MessageCaption::Attention,
      context.Texts.FormatMessage(
          "STablasVacias", "Estas tablas tenían filas pero no se importó ninguna: %s", names),
      MessageIcon::Exclamation, MessageButtons::Ok);
}

void Epilogue(ExchangeContext& context) {
  ExchangeShell& shell = context.Shell;
  shell.ShowDataFrame(1);
  shell.OpenSolutionFrame();
  // Runs even after a failed filling, so whatever was read is shown and counts as unsaved.
  context.Model.Flags.DataModified = 1;
  shell.UpdateCaption();
  shell.ApplyDataAndSolutionLayout();
  shell.FocusDataFrame();
}

// True when every table was read; one that cannot be read is reported and ends the filling.
bool Fill(ExchangeContext& context, const ImportSteps& steps) {
  // Only ImportTableError is reported here; any other exception passes on to ReplaceDataSet.
  try {
    steps.FillTables();
    ClearStatus(context);
    return true;
  } catch (const ImportTableError& error) {
    ClearStatus(context);
    context.UserHost.ShowMessage(
        MessageCaption::Attention,
        context.Texts.FormatMessage("SErrTablaImport", "Error en la tabla %s: %s", error.Table(),
                                    DbfReasonText(context.Texts, error.Error(), error.Table())),
        MessageIcon::Stop, MessageButtons::Ok);
    return false;
  }
}

}  // namespace

void RunImport(ExchangeContext& context, const ImportSteps& steps) {
  // Declining to save or to confirm ends the run before any file is read.
  if (!context.Shell.OfferToSave() || !Confirmed(context, steps)) return;
  const std::vector<int> sourceRows = CountSourceRows(context, steps);
  bool filled = false;
  const bool replaced = context.Shell.ReplaceDataSet(steps.Folder, [&] {
    Preamble(context, steps);
    filled = Fill(context, steps);
    Epilogue(context);
    return true;
  });
  // The empty-table report needs both the replacement and a complete filling.
  if (replaced && filled) ReportEmptyTables(context, steps, sourceRows);
}

}  // namespace zuriplan
