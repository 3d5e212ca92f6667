/*
 * Implements the shell services over one data module and keeps the state that several windows and
 * frames share. The data checks, the manual-editing dialogs and the exchange are built the first
 * time a window asks for them and then reused, each bound to that first window. Printing is built
 * only by AttachPrinting. Every dialog runs through ExecDialog. The generation parameters, the
 * report sort key, the line commands and the run flag the autosave reads all live here, so they
 * persist between frames and runs.
 */
#include "shell/program_services.h"

#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <new>
#include <optional>
#include <random>

#include "database/check_data.h"
#include "database/data_module.h"
#include "database/recreate_work_tables.h"
#include "dataentry/data_entry_frame.h"
#include "dataentry/list_report_inputs.h"
#include "dataentry/template_folders.h"
#include "dataentry/template_frame.h"
#include "exchange/exchange_commands.h"
#include "generation/prepare_regeneration.h"
#include "generation/run_generation.h"
#include "model/connections.h"
#include "model/data_file_writer.h"
#include "model/messages.h"
#include "platform/dbf/dbf_error.h"
#include "platform/report/qt_report_preview.h"
#include "platform/report/qt_text_measure.h"
#include "platform/ui/text_limit.h"
#include "printing/cell_layout_editor.h"
#include "printing/timetable_print_commands.h"
#include "shell/language_dialog_owner.h"
#include "shell/main_form.h"
#include "shell/main_form_data_files.h"
#include "shell/main_form_exchange_shell.h"
#include "shell/run_shell.h"
#include "shell/translation.h"
#include "solution/clipboard_selection_form.h"
#include "solution/placement_report_form.h"
#include "solution/rearrange_forms.h"
#include "solution/room_choice_form.h"
#include "solution/session_editor_form.h"
#include "solution/session_info_form.h"
#include "solution/solution_frame.h"

namespace zuriplan {
namespace {

// The generation modes manual editing starts run as the main window runs them; the frame that
// reports then shows the new figures.
class FrameGeneration : public GenerationRunner {
 public:
  FrameGeneration(ProgramServices& services, TMainForm& form) : services_(services), form_(form) {}
  void RunGeneration(std::string_view mode) override {
    // Only these three modes are matched, by name. An unknown name runs nothing, but the
    // statistics are still refreshed.
    for (GenerationMode known : {GenerationMode::PonerDesplazadas, GenerationMode::PonerEditada,
                                 GenerationMode::MoverEditada})
      if (GenerationModeName(known) == mode) services_.RunGeneration(form_, known);
    // When no solution frame is reporting the pointer is null, and nothing is refreshed.
    if (SolutionFrameCommands* frame = form_.ReportingSolutionFrame()) frame->RefreshStatistics();
  }

 private:
  ProgramServices& services_;
  TMainForm& form_;
};

// Appends to the table each text that its index does not hold yet; the table is open only
// meanwhile. These tables only offer texts to choose from: a table that cannot be written
// keeps what it had, and the data file is read all the same.
void AddMissingTexts(dbf::Table& table, const char* field, const std::vector<std::string>& texts) {
  try {
    table.Open();
    for (const std::string& text : texts) {
      if (table.FindKey({dbf::Value(text)})) continue;
      dbf::RequireAccepted(table.Append(), table);
      table.FieldByName(field).SetString(text);
      dbf::RequireAccepted(table.Post(), table);
    }
  } catch (const dbf::DbfError&) {
    table.Cancel();
  }
  // The table is closed whether or not an error occurred.
  table.Close();
}

// A flag raised for the lifetime of the scope, whichever way it ends.
class RaisedFlag {
 public:
  // The flag is set on construction and cleared on destruction, so it also drops when an exception
  // leaves the scope.
  explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~RaisedFlag() { flag_ = false; }
  RaisedFlag(const RaisedFlag&) = delete;
  RaisedFlag& operator=(const RaisedFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace

ProgramServices::ProgramServices(TDataMod& dataMod) : dataMod_(dataMod) {}

ProgramServices::~ProgramServices() = default;

bool ProgramServices::RecreateWorkTables(Host& host, const Messages& texts) {
  return zuriplan::RecreateWorkTables(dataMod_, host, texts);
}

// A failure has been shown; the data-entry frame opens on the lines as they are, and the checks
// before any organising rebuild the connections again.
void ProgramServices::AssignConnections(TMainForm& form) {
  static_cast<void>(zuriplan::AssignConnections(form.Model(), form.UserHost(), form.Texts()));
}

Done ProgramServices::WriteDataFile(TMainForm& form, const std::string& path) {
  DataFileContext context = form.FileContext();
  // Only a return value of 1 counts as done; any other value is a failure.
  return zuriplan::WriteDataFile(context, path) == 1;
}

void ProgramServices::AddDepartments(const std::vector<std::string>& departments) {
  AddMissingTexts(dataMod_.TablaDepart, "DEP", departments);
}

void ProgramServices::AddCellTextPhrases(const std::vector<std::string>& phrases) {
  AddMissingTexts(dataMod_.TablaTextosCelda, "TEXTO", phrases);
}

void ProgramServices::ResetAutosaveClock() {
  // Starts the backup interval counting from now.
  zuriplan::ResetAutosaveClock(autosaveClock_, AutosaveNow());
}

void ProgramServices::AutosaveTick(TMainForm& form) {
  const Settings& settings = form.ProgramSettings();
  // The loaded-data state, the run flag and the interval are handed over; zuriplan::AutosaveTick
  // decides whether a backup is written.
  const AutosaveConditions conditions{form.FileState().DataLoaded != 0, runInProgress_,
                                      settings.BackupInterval};
  MainFormDataFiles files(form);
  const std::filesystem::path programFolder = form.ProgramFolder();
  const BackupContext backup{form.Model(), files, settings.BackupName, form.CurrentDataPath(),
                             programFolder};
  zuriplan::AutosaveTick(autosaveClock_, AutosaveNow(), conditions, backup);
}

DataFrame ProgramServices::CreateDataFrame(TMainForm& owner, int fromTables) {
  const DataEntryContext context{
      owner.Model(),           dataMod_,
      owner.UserHost(),        owner.Texts(),
      Checks(owner),           owner,
      owner.WidgetTexts(),     [this](QDialog& dialog) { return ExecDialog(dialog); },
      owner.ProgramSettings(), lineCommands_};
  // The same object fills both members of DataFrame.
  auto* frame = new TMarcoDatos(context, fromTables);
  return {frame, frame};
}

void ProgramServices::MakeEditingWindows(TMainForm& form) {
  // Built once; later calls, even for another window, reuse the dialogs bound to the first form.
  if (reports_) return;
  const auto translate = [&form](QWidget& dialog) {
    TranslateForm(dialog, CurrentLanguageFilePath(form));
  };
  const auto exec = [this](QDialog& dialog) { return ExecDialog(dialog); };
  // Every dialog set gets the same translate and exec, so its windows take the current language
  // file and run modally through ExecDialog.
  reports_ = std::make_unique<PlacementReportDialogs>(
      CombinationReview{form.Model(), form.ProgramSettings(), form.UserHost(), form.Texts(),
                        [&form] { form.MSalvarestadoactualClick(); }, translate, exec, &form});
  rooms_ = std::make_unique<RoomChoiceDialogs>(&form, translate, exec);
  rearrange_ = std::make_unique<RearrangeDialogWindows>(dataMod_, form.Model(), form.Texts(),
                                                        form.WidgetTexts(), &form, translate, exec);
  clipboard_ = std::make_unique<ClipboardSelectionDialogs>(&form, translate, exec);
  sessionEditor_ =
      std::make_unique<SessionEditorWindows>(dataMod_, form.WidgetTexts(), &form, translate, exec);
  // FrameGeneration keeps a reference to this object; as a member, it cannot outlive it.
  frameGeneration_ = std::make_unique<FrameGeneration>(*this, form);
}

SolutionFrame ProgramServices::CreateSolutionFrame(TMainForm& owner, int slot) {
  // Makes sure the editing windows exist before their pointers go into the context.
  MakeEditingWindows(owner);
  SolutionFrameContext context{
      owner.Model(),
      owner.ProgramSettings(),
      owner.Texts(),
      owner.UserHost(),
      dataMod_,
      owner,
      owner.WidgetTexts(),
      [this](QDialog& dialog) { return ExecDialog(dialog); },
      [this, &owner](QWidget& frameWidget, CellLayout& layout, SolutionView view) {
        EditCellLayout(owner, frameWidget, layout, view);
      },
      {rooms_.get(), reports_.get(), frameGeneration_.get(), sessionEditor_.get(), rearrange_.get(),
       clipboard_.get()}};
  // These point at members, so every solution frame reads and writes the same parameters and sort
  // key, and both survive after a frame closes.
  context.RunParameters = &generationParameters_;
  context.SortKey = &reportSortKey_;
  auto* frame = new TMarcoSoluc(std::move(context), slot);
  return {frame, frame};
}

// The editor belongs to the frame, is translated, runs modally and is freed on return.
void ProgramServices::EditCellLayout(TMainForm& form, QWidget& frame, CellLayout& layout,
                                     SolutionView view) {
  const auto showModal = [this](QDialog& dialog) { return ExecDialog(dialog); };
  // The frame widget is the editor's parent; the editor itself lives on the stack.
  TFormConfCelda editor(
      {layout, view, form.Model().Parameters.HoursPerDay, form.Texts(), showModal}, &frame);
  TranslateForm(editor, CurrentLanguageFilePath(form));
  ExecDialog(editor);
}

void ProgramServices::PositionSolutionFrame(SolutionFrameCommands& frame, ResourceKind kind) {
  dbf::Table* cursor = frame.EntityCursor(kind);
  dbf::Table& current = dataMod_.EntityTable(kind);
  // Does nothing when there is no cursor, when either table is closed, or when the data table is
  // empty.
  if (cursor == nullptr || !cursor->Active() || !current.Active() || current.IsEmpty()) return;
  const std::string abbreviation = current.FieldByName("ABREV").AsString();
  // SyncingFrames is raised only while the cursor moves, and lowered even if the search throws.
  const RaisedFlag syncing(dataMod_.SyncingFrames);
  try {
    // Switches the cursor to the ABREV index so that FindKey looks up the abbreviation; the cursor
    // keeps that index afterwards.
    cursor->SetIndexName("ABREV");
    cursor->FindKey({dbf::Value(abbreviation)});  // not found: it stays where it was
  } catch (const dbf::DbfError&) {
    // A cursor that cannot search by abbreviation stays where it was too.
  }
}

// Every dialog of these services goes through this one override.
int ProgramServices::ExecDialog(QDialog& dialog) { return dialog.exec(); }

// Owned by the window, docked in its info panel; CloseAllFrames frees it and the next showing
// makes a new one.
SessionInfoPanel* ProgramServices::CreateSessionInfoPanel(TMainForm& form) {
  const auto translate = [&form](QWidget& widget) {
    TranslateForm(widget, CurrentLanguageFilePath(form));
  };
  const auto exec = [this](QDialog& dialog) { return ExecDialog(dialog); };
  // The panel gets the form as parent. Its frame accessor reads MarcoSoluc on every call, so it
  // follows frame changes, and the cast gives null when the frame is not a TMarcoSoluc.
  return new TFormInfoSesion(
      InfoPanelContext{
          form.Model(), dataMod_, form.WidgetTexts(), exec,
          FindSessionDialogs{dataMod_, form.Texts(), form.WidgetTexts(), exec, translate},
          translate, [&form] { return dynamic_cast<TMarcoSoluc*>(form.MarcoSoluc()); },
          form.findChild<QWidget*>("PanelInfo"), &form.Pending()},
      &form);
}

void ProgramServices::ConfigureTemplates(TMainForm& form) {
  // Returns nullopt when the dialog is cancelled; otherwise it returns the typed name.
  const auto askName = [this, &form](const std::string& title) -> std::optional<std::string> {
    QInputDialog dialog(&form);
    dialog.setObjectName("TemplateName");
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setInputMode(QInputDialog::TextInput);
    // When no line edit is found, no byte limit is set; the title is passed as the field's name.
    if (auto* name = dialog.findChild<QLineEdit*>())
      DeclareTextLimit(*name, {.Capacity = kTemplateNameBytes, .Field = title});
    if (ExecDialog(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.textValue().toStdString();
  };
  TMarcoPlanti window(
      {form.Model(), dataMod_, form.UserHost(), form.Texts(), form.WidgetTexts(),
       [this](QDialog& dialog) { return ExecDialog(dialog); }, form.ProgramSettings(), askName,
       [&form](QWidget& widget) { TranslateForm(widget, CurrentLanguageFilePath(form)); }},
      &form);
  // Translated after construction so that the window's own widgets are covered; it runs modally
  // and is freed on return.
  TranslateForm(window, CurrentLanguageFilePath(form));
  ExecDialog(window);
}

OrganisingChecks& ProgramServices::ChecksBeforeOrganising(TMainForm& form) { return Checks(form); }

DataChecks& ProgramServices::Checks(TMainForm& form) {
  // Made with the first form and reused for every later form.
  if (!checks_)
    checks_ = std::make_unique<DataChecks>(CheckContext{form.Model(), dataMod_, form.Texts()},
                                           form.UserHost(), form, form.ProgramSettings());
  return *checks_;
}

// The autosave must not write the run's tentative state. A run whose tables cannot be allocated
// does not start.
void ProgramServices::RunGeneration(TMainForm& form, GenerationMode mode) {
  // Raised for the whole call, so the autosave sees a run in progress, and lowered when the call
  // ends, normally or by exception.
  const RaisedFlag running(runInProgress_);
  MainFormRunShell shell(form, *this, dataMod_, Checks(form), generationParameters_);
  try {
    // A fresh seed from std::random_device is passed to each run.
    zuriplan::RunGeneration(mode, form.Model(), form.Organising(), generationParameters_, shell,
                            form.UserHost(), form.Texts(), std::random_device{}());
  } catch (const std::bad_alloc&) {
    ShowOutOfMemory(form.UserHost(), form.Texts(), "Generar");
  }
  // The frames, their report lists and the statistics line show the timetable the run left.
  if (SolutionFrameCommands* frame = form.MarcoSoluc()) form.SolutionChanged(*frame);
}

// "&Reorganizar sistema": a refusal has been shown, and the window goes on as it was.
void ProgramServices::PrepareRegeneration(TMainForm& form) {
  // Obtained before the lambda, which captures it by reference.
  DataChecks& checks = Checks(form);
  static_cast<void>(
      zuriplan::PrepareRegeneration(form.Model(), std::nullopt, form.UserHost(), form.Texts(),
                                    [&] { return RegenerateMainFormSolution(form, checks); }));
}

int ProgramServices::RegenerateSolution(TMainForm& form) {
  return RegenerateMainFormSolution(form, Checks(form));
}

void ProgramServices::AttachPrinting(TMainForm& form) {
  // printing_ refers to *preview_ and *measure_; it is declared after them, so it is destroyed
  // first.
  measure_ = std::make_unique<QtTextMeasure>();
  QtReportPreviewContext previewContext{&form, form.UserHost()};
  // Messages are looked up through the form on each call, so they follow the current language.
  previewContext.LoadMessage = [&form](std::string_view key, std::string_view builtin) {
    return form.Texts().LoadMessage(key, builtin);
  };
  preview_ = std::make_unique<QtReportPreview>(std::move(previewContext));
  PrintCommandsContext context{
      &form,
      form.Model(),
      form.ProgramSettings(),
      form.Texts(),
      dataMod_,
      form.UserHost(),
      [this](QDialog& dialog) { return ExecDialog(dialog); },
      [&form](QDialog& dialog) { TranslateForm(dialog, CurrentLanguageFilePath(form)); },
      *preview_,
      *measure_};
  // Both read the data frame's widget when a print runs, not when printing is attached.
  context.PreferenceSummary = [&form] { return PrefSummaryReportCells(form.DataFrameWidget()); };
  context.CrossTable = [&form] { return CrossTableReportInput(form.DataFrameWidget()); };
  printing_ = std::make_unique<TimetablePrintCommands>(std::move(context));
}

// Null until AttachPrinting has run.
PrintCommands* ProgramServices::Printing() { return printing_.get(); }

ExchangeCommands* ProgramServices::Exchange(TMainForm& form) {
  // Built on the first call, with that form; later calls get the same exchange. exchangeShell_ is
  // declared before exchange_, so it outlives the exchange that refers to it.
  if (!exchange_) {
    exchangeShell_ = std::make_unique<MainFormExchangeShell>(form);
    exchange_ = std::make_unique<DataExchange>(
        ExchangeContext{form.Model(), form.ProgramSettings(), form.FileState(), dataMod_,
                        form.UserHost(), form.Texts(), *exchangeShell_});
  }
  return exchange_.get();
}

}  // namespace zuriplan
