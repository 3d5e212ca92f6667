/*
 * Builds every form whose texts the language file holds inside a throwaway program, gathers each
 * form's non-empty texts into a section, and writes the result as the shipped language files.
 * CatalogProgram supplies a scratch folder, default settings and model, and a scripted host. The
 * Make and Catalog helpers wire each form to stub services and to data modules kept in function
 * statics. ForEachCatalogForm makes one program, lets the caller prepare its folder, then builds,
 * visits and destroys the forms one at a time in CatalogForms order. BuildDefaultLanguageFile
 * turns those visits plus the built-in messages into file bytes, and WriteDefaultLanguageFiles
 * writes them twice.
 */
#include "tools/language_catalog.h"

#include <QWidget>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <system_error>
#include <vector>

#include "database/check_data.h"
#include "database/data_module.h"
#include "database/error_panels.h"
#include "database/recreate_work_tables.h"
#include "dataentry/add_group_form.h"
#include "dataentry/add_resources_form.h"
#include "dataentry/colour_dialog.h"
#include "dataentry/connection_panel.h"
#include "dataentry/data_entry_frame.h"
#include "dataentry/find_form.h"
#include "dataentry/idle_data_entry_window.h"
#include "dataentry/pref_form.h"
#include "dataentry/subject_colour_panel.h"
#include "dataentry/template_frame.h"
#include "generation/combination_chooser_form.h"
#include "generation/combination_moves_form.h"
#include "generation/generation_form.h"
#include "generation/incidents_form.h"
#include "generation/weight_sets_form.h"
#include "model/messages.h"
#include "model/organising_checks.h"
#include "model/settings.h"
#include "platform/dbf/session.h"
#include "platform/dbf/table.h"
#include "platform/host/scripted_host.h"
#include "platform/text/atomic_file.h"
#include "platform/ui/dialog_texts.h"
#include "printing/cell_layout_editor.h"
#include "printing/conf_imp_form.h"
#include "printing/selec_imprimir_form.h"
#include "shell/about_box.h"
#include "shell/backup_form.h"
#include "shell/language_dialog.h"
#include "shell/language_dialog_owner.h"
#include "shell/language_file_builder.h"
#include "shell/language_file_messages.h"
#include "shell/main_form.h"
#include "shell/para_gen_form.h"
#include "shell/printed_texts_dialog.h"
#include "shell/states_form.h"
#include "shell/translation.h"
#include "shell/translation_section.h"
#include "solution/clipboard_selection_form.h"
#include "solution/idle_solution_frame_window.h"
#include "solution/placement_report_form.h"
#include "solution/rearrange_forms.h"
#include "solution/room_choice_form.h"
#include "solution/session_editor_form.h"
#include "solution/session_info_form.h"
#include "solution/solution_frame.h"

namespace zuriplan {
namespace {

namespace fs = std::filesystem;

// An empty program folder of its own, removed at the end, for the forms that read or write
// their files while they start.
class ScratchFolder {
 public:
  // The name joins two draws from std::random_device, so two catalogues built at once are unlikely
  // to share a folder; create_directories throws if the folder cannot be made.
  ScratchFolder() {
    std::random_device seed;
    path_ = fs::temp_directory_path() /
            ("zuriplan-language-" + std::to_string(seed()) + std::to_string(seed()));
    fs::create_directories(path_);
  }
  // The error_code overload keeps the destructor from throwing; a folder that cannot be removed is
  // simply left behind.
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  // A copy would remove the same folder a second time, deleting it from under the object still in
  // use.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// The data files of the states dialog as it starts: none to write, check or read.
class CatalogDataFiles : public DataFileAccess {
 public:
  // Each member returns false and never touches the path it is given.
  Done Write(const fs::path&) override { return false; }
  Done Save(const fs::path&) override { return false; }
  bool Check(const fs::path&) override { return false; }
  Done Read(const fs::path&, const std::string&) override { return false; }
};

// The program around the forms while they are built: default settings, no language file, and a
// host that refuses every question, so that no form can wait on the user.
class CatalogProgram : public LanguageDialogOwner {
 public:
  // Every form that reads or writes program files while it starts is pointed at the scratch
  // folder, so nothing lands in a real installation.
  fs::path ProgramFolder() const override { return folder_.Path(); }
  Settings& LanguageSettings() override { return settings_; }
  const Messages& LanguageTexts() const override { return messages_; }
  Host& LanguageHost() override { return host_; }
  // Reopening, translating and saving do nothing here; no language file exists to reload while the
  // catalogue runs.
  void ReopenLanguageFile() override {}
  void TranslateOpenScreens() override {}
  void SaveLanguageSettings() override {}

  TimetableModel& Model() { return model_; }
  // A new context is built from the program's own members on each call.
  SavedStateContext States() { return {model_, "", files_, host_, messages_}; }

 private:
  // Declared first, the folder is constructed before the other members and destroyed after them,
  // so it is removed only once the model, host and data files are gone.
  ScratchFolder folder_;
  Settings settings_;
  Messages messages_;
  ScriptedHost host_;
  TimetableModel model_;
  CatalogDataFiles files_;
};

// The main window's services as it starts: nothing to recreate, connect, write or dock.
class CatalogServices : public ShellServices {
 public:
  // Reports the tables as recreated without touching any file; the other overrides do nothing, or
  // return empty frames, zero or null.
  bool RecreateWorkTables(Host&, const Messages&) override { return true; }
  void AssignConnections(TMainForm&) override {}
  Done WriteDataFile(TMainForm&, const std::string&) override { return false; }
  void AddDepartments(const std::vector<std::string>&) override {}
  void AddCellTextPhrases(const std::vector<std::string>&) override {}
  void ResetAutosaveClock() override {}
  void AutosaveTick(TMainForm&) override {}
  DataFrame CreateDataFrame(TMainForm&, int) override { return {}; }
  SolutionFrame CreateSolutionFrame(TMainForm&, int) override { return {}; }
  void PositionSolutionFrame(SolutionFrameCommands&, ResourceKind) override {}
  int ExecDialog(QDialog&) override { return 0; }
  void ConfigureTemplates(TMainForm&) override {}
  // Every call hands back the same checks_ member, whose CheckData returns 0.
  OrganisingChecks& ChecksBeforeOrganising(TMainForm&) override { return checks_; }
  void RunGeneration(TMainForm&, GenerationMode) override {}
  void PrepareRegeneration(TMainForm&) override {}
  int RegenerateSolution(TMainForm&) override { return 0; }
  PrintCommands* Printing() override { return nullptr; }
  ExchangeCommands* Exchange(TMainForm&) override { return nullptr; }

 private:
  class RefusingChecks : public OrganisingChecks {
    int CheckData(OrganisingTables&, PriorityTerms&) override { return 0; }
  } checks_;
};

// A solution frame over the work tables of the scratch program folder, which has none.
std::unique_ptr<QWidget> MakeCatalogSolutionFrame(CatalogProgram& program) {
  // Function statics outlive the returned frame, which is built from them, and are shared by any
  // later call.
  static IdleSolutionFrameWindow window;
  static const DialogTexts widgetTexts;
  static std::unique_ptr<TDataMod> dataMod;
  // Each call replaces the data module, destroying the one an earlier call made;
  // ForEachCatalogForm has already destroyed the earlier form by then.
  dataMod = std::make_unique<TDataMod>(program.ProgramFolder());
  return std::make_unique<TMarcoSoluc>(SolutionFrameContext{program.Model(),
                                                            program.LanguageSettings(),
                                                            program.LanguageTexts(),
                                                            program.LanguageHost(),
                                                            *dataMod,
                                                            window,
                                                            widgetTexts,
                                                            {},
                                                            {}},
                                       0);
}

// The swap dialog over the list tables of the scratch program folder, which has none.
std::unique_ptr<QWidget> MakeCatalogSwapForm(CatalogProgram& program) {
  // The same pattern as the solution frame: a fresh module per call and texts that live as long as
  // the program.
  static std::unique_ptr<TDataMod> dataMod;
  static const DialogTexts dialogTexts;
  dataMod = std::make_unique<TDataMod>(program.ProgramFolder());
  // The dialog runner returns 0 at once, so no child dialog can open and wait.
  return std::make_unique<TFormIntercambiar>(*dataMod, program.Model(), program.LanguageTexts(),
                                             dialogTexts, [](QDialog&) { return 0; });
}

// The data module of the forms that read the work tables: empty work tables in the scratch
// program folder, which has no course template. A catalogue built again has a folder of its own.
TDataMod& CatalogDataModule(CatalogProgram& program) {
  // Shared by every form of one catalogue; a new CatalogProgram has a new random scratch folder,
  // so the path comparison rebuilds the module for it. For example, the session editor and the
  // find form of one run share one module, and the next run gets a fresh one.
  static std::unique_ptr<TDataMod> dataMod;
  if (!dataMod || dataMod->ProgramFolder() != program.ProgramFolder()) {
    dataMod = std::make_unique<TDataMod>(program.ProgramFolder());
    // The result is explicitly discarded; the forms then start on whatever tables the folder
    // holds.
    static_cast<void>(RecreateWorkTables(*dataMod, program.LanguageHost(), Messages{}));
  }
  return *dataMod;
}

// Bundles the data module, texts and a dialog runner that returns 0 at once; the texts are static
// so they outlive every form built from them.
FindSessionDialogs CatalogFindDialogs(CatalogProgram& program, TDataMod& dataMod) {
  static const DialogTexts dialogTexts;
  return {dataMod, program.LanguageTexts(), dialogTexts, [](QDialog&) { return 0; }, {}};
}

std::unique_ptr<QWidget> MakeCatalogSessionEditor(CatalogProgram& program) {
  // The editing context is static and replaced on each call, so it lives while the editor built
  // from it does; its last member is null.
  static std::unique_ptr<EditingContext> editing;
  TDataMod& dataMod = CatalogDataModule(program);
  editing = std::make_unique<EditingContext>(
      EditingContext{program.Model(), program.LanguageSettings(), program.LanguageTexts(),
                     program.LanguageHost(), nullptr});
  // The find bundle provides both the widget texts and the dialog runner for the editor as well as
  // being passed whole.
  const FindSessionDialogs find = CatalogFindDialogs(program, dataMod);
  return std::make_unique<TFormEditarSesion1>(
      SessionEditorContext{*editing, dataMod, find.WidgetTexts, find.ExecDialog, find});
}

std::unique_ptr<QWidget> MakeCatalogFindSession(CatalogProgram& program) {
  TDataMod& dataMod = CatalogDataModule(program);
  // Shares the catalogue's data module and find bundle with the session editor and the information
  // panel.
  const FindSessionDialogs find = CatalogFindDialogs(program, dataMod);
  return std::make_unique<TFormBuscarSesion>(dataMod, program.LanguageTexts(), find.WidgetTexts,
                                             find.ExecDialog);
}

std::unique_ptr<QWidget> MakeCatalogSessionInfo(CatalogProgram& program) {
  TDataMod& dataMod = CatalogDataModule(program);
  const FindSessionDialogs find = CatalogFindDialogs(program, dataMod);
  // The window getter returns null and the last member is null, so the panel starts with no window
  // to reach.
  return std::make_unique<TFormInfoSesion>(InfoPanelContext{program.Model(),
                                                            dataMod,
                                                            find.WidgetTexts,
                                                            find.ExecDialog,
                                                            find,
                                                            {},
                                                            [] { return nullptr; },
                                                            nullptr});
}

// The preference editor over the work tables.
std::unique_ptr<QWidget> MakeCatalogPrefForm(CatalogProgram& program) {
  // Static so that it outlives the preference form, which is built from it.
  static PendingWorkList pending;
  return std::make_unique<TFormPref>(PrefFormContext{program.Model(),
                                                     CatalogDataModule(program),
                                                     program.LanguageHost(),
                                                     program.LanguageTexts(),
                                                     pending,
                                                     {}});
}

// The review of combinations as its forms start: nothing to save, translate or show.
CombinationReview CatalogReview(CatalogProgram& program) {
  // The three trailing members are left empty.
  return {program.Model(),
          program.LanguageSettings(),
          program.LanguageHost(),
          program.LanguageTexts(),
          {},
          {},
          {}};
}

// One DialogTexts serves every catalogue form that takes widget texts.
const DialogTexts& CatalogWidgetTexts() {
  static const DialogTexts texts;
  return texts;
}

// The weight-set dialog over a closed table: its texts need no rows.
std::unique_ptr<QWidget> MakeCatalogWeightSetsForm(CatalogProgram& program) {
  // The session is constructed first, and function statics are destroyed in the reverse order, so
  // the table always goes before its session.
  static dbf::Session session;
  static dbf::Table closedTable(session);
  return std::make_unique<TFormConfGenAv2>(closedTable, program.LanguageHost(),
                                           program.LanguageTexts(), CatalogWidgetTexts());
}

// The colour dialog's services as the catalogue builds its forms: nothing is shown.
const ColourDialogServices& CatalogColourServices(CatalogProgram& program) {
  // Built on the first call only and then returned by reference to the colour-name form and the
  // connection panel.
  static const ColourDialogServices services{program.LanguageTexts(), {}, {}, {}};
  return services;
}

// The connection panel over the tables of the scratch program folder, which has none.
std::unique_ptr<QWidget> MakeCatalogConnectionPanel(CatalogProgram& program) {
  // The three trailing members are left empty.
  return std::make_unique<TFormDistriConex>(ConnectionPanelContext{program.Model(),
                                                                   CatalogDataModule(program),
                                                                   program.LanguageHost(),
                                                                   CatalogColourServices(program),
                                                                   {},
                                                                   {},
                                                                   {}});
}

// The same context serves both the teacher and room forms, with a dialog runner that returns 0 at
// once.
AddResourcesContext CatalogAddResources(CatalogProgram& program) {
  return {program.Model(),         CatalogDataModule(program), program.LanguageHost(),
          program.LanguageTexts(), CatalogWidgetTexts(),       [](QDialog&) { return 0; }};
}

// The data-entry frame over the empty work tables, its checks finding nothing to show.
std::unique_ptr<QWidget> MakeCatalogDataFrame(CatalogProgram& program) {
  // All of these are statics because the frame is built from them and must not see them go before
  // it does.
  static IdleDataEntryWindow window;
  // An unnamed class whose AdjustPanels does nothing; the checks are given it in place of real
  // error panels.
  static class : public ErrorPanels {
    void AdjustPanels() override {}
  } errorPanels;
  static DialogTexts widgetTexts;
  static std::unique_ptr<DataChecks> checks;
  static LineCommands lineCommands;
  TDataMod& dataMod = CatalogDataModule(program);
  // The checks are replaced on every call and built before the frame, whose context takes *checks.
  checks =
      std::make_unique<DataChecks>(CheckContext{program.Model(), dataMod, program.LanguageTexts()},
                                   program.LanguageHost(), errorPanels, program.LanguageSettings());
  return std::make_unique<TMarcoDatos>(
      DataEntryContext{program.Model(), dataMod, program.LanguageHost(), program.LanguageTexts(),
                       *checks, window, widgetTexts, [](QDialog&) { return 0; },
                       program.LanguageSettings(), lineCommands},
      0);
}

using FormMaker = std::function<std::unique_ptr<QWidget>(CatalogProgram&)>;

// Every form whose texts the language file holds, in the order of its sections.
const std::vector<FormMaker>& CatalogForms() {
  // The services and the makers are built once; the makers run in this order, so a form added here
  // gets its section at the place where its maker stands.
  static CatalogServices services;
  static const std::vector<FormMaker> forms{
      [](CatalogProgram& program) {
        // The main form takes the program folder and a pointer to the scripted host.
        return std::make_unique<TMainForm>(services, program.ProgramFolder(),
                                           &program.LanguageHost());
      },
      [](CatalogProgram& program) { return std::make_unique<TFormCambioIdioma2>(program); },
      [](CatalogProgram& program) { return std::make_unique<TFormCambioIdioma>(program, true); },
      [](CatalogProgram&) { return std::make_unique<TFormAcercade>(); },
      [](CatalogProgram& program) {
        return std::make_unique<TFormParaGen>(program.Model(), program.LanguageSettings(),
                                              program.LanguageHost(), program.LanguageTexts());
      },
      [](CatalogProgram& program) {
        // The states dialog starts with no recovery frames, and its data files return false.
        return std::make_unique<TFormEstados>(program.States(), RecoveryFrames{});
      },
      [](CatalogProgram& program) {
        return std::make_unique<TFormRespaldo>(program.LanguageSettings(), program.LanguageHost(),
                                               program.LanguageTexts());
      },
      [](CatalogProgram& program) { return MakeCatalogWeightSetsForm(program); },
      [](CatalogProgram& program) {
        return std::make_unique<TFormCambios>(CatalogReview(program));
      },
      [](CatalogProgram& program) {
        // A static row lives as long as the program, so the form may keep it after this maker
        // returns.
        static int row = 0;
        return std::make_unique<TFormVerCambios>(CatalogReview(program), row, kViewTagChooser);
      },
      [](CatalogProgram&) {
        // An empty list of incidents and a callback that does nothing.
        return std::make_unique<TFormIncidencias>(std::vector<std::string>{}, [] {});
      },
      [](CatalogProgram& program) {
        // A static, default-built report that outlives the form.
        static const PlacementReport report;
        return std::make_unique<TFormInforme>(CatalogReview(program), report);
      },
      [](CatalogProgram&) { return std::make_unique<TFormSelecAula>(); },
      [](CatalogProgram&) { return std::make_unique<TFormPermutar>(); },
      [](CatalogProgram& program) { return MakeCatalogSwapForm(program); },
      [](CatalogProgram& program) { return MakeCatalogSessionEditor(program); },
      [](CatalogProgram& program) { return MakeCatalogFindSession(program); },
      [](CatalogProgram& program) { return MakeCatalogSessionInfo(program); },
      [](CatalogProgram& program) {
        // Static parameters for the same reason as the row above; the weights come from default
        // settings.
        static GenerationParameters parameters;
        return std::make_unique<TFormGenerar>(
            GenerationDialogContext{GenerationMode::PonerTodas,
                                    program.Model(),
                                    parameters,
                                    program.LanguageSettings().WeightsInUse,
                                    program.ProgramFolder(),
                                    program.LanguageHost(),
                                    program.LanguageTexts(),
                                    {},
                                    nullptr,
                                    {},
                                    CatalogWidgetTexts()});
      },
      [](CatalogProgram& program) { return MakeCatalogSolutionFrame(program); },
      [](CatalogProgram&) {
        // The language file holds the caption without the page's suffix.
        auto form =
            std::make_unique<TFormSelecClip>(SolutionView::Teacher, std::vector<std::string>{});
        // Resets the caption after construction, so the section records the caption without the
        // page's suffix.
        form->setWindowTitle(TFormSelecClip::BaseCaption());
        return form;
      },
      [](CatalogProgram&) {
        // A static default layout that outlives the form built on it.
        static CellLayout layout;
        return std::make_unique<TFormSelecImprimir>(layout);
      },
      [](CatalogProgram&) { return std::make_unique<TFormConfImp>(); },
      [](CatalogProgram& program) { return MakeCatalogPrefForm(program); },
      [](CatalogProgram& program) {
        // A default ColourChooser, so the dialog has no chooser to call.
        return std::make_unique<TFormColor>(program.LanguageTexts(), ColourChooser{});
      },
      [](CatalogProgram& program) {
        return std::make_unique<TFormColorNomAsg>(CatalogColourServices(program),
                                                  std::function<dbf::Table*()>{});
      },
      [](CatalogProgram& program) { return MakeCatalogConnectionPanel(program); },
      [](CatalogProgram& program) {
        // Edits the one-teacher cell layout from default settings, using the default model's hours
        // per day.
        return std::make_unique<TFormConfCelda>(
            CellLayoutEditorContext{program.LanguageSettings().Layout(CellLayoutView::OneTeacher),
                                    SolutionView::Teacher,
                                    program.Model().Parameters.HoursPerDay,
                                    program.LanguageTexts(),
                                    {}});
      },
      [](CatalogProgram& program) {
        // The table getter returns null and the name getter returns an empty string, so the form
        // starts with nothing to search.
        return std::make_unique<TFormBuscar>(
            FindFormContext{program.LanguageHost(), program.LanguageTexts(),
                            [] { return static_cast<dbf::Table*>(nullptr); },
                            [] { return std::string(); }},
            nullptr);
      },
      [](CatalogProgram& program) {
        return std::make_unique<TFormAnadirProfes>(CatalogAddResources(program));
      },
      [](CatalogProgram& program) {
        return std::make_unique<TFormAnadirAulas>(CatalogAddResources(program));
      },
      [](CatalogProgram& program) {
        return std::make_unique<TFormAnadirGrupo>(
            AddGroupContext{program.Model(), CatalogDataModule(program), program.LanguageHost(),
                            program.LanguageTexts(), CatalogWidgetTexts(),
                            [](QDialog&) { return 0; }, program.LanguageSettings()});
      },
      [](CatalogProgram& program) {
        // The lookup returns nullopt for any name.
        return std::make_unique<TMarcoPlanti>(
            TemplateWindowContext{program.Model(),
                                  CatalogDataModule(program),
                                  program.LanguageHost(),
                                  program.LanguageTexts(),
                                  CatalogWidgetTexts(),
                                  [](QDialog&) { return 0; },
                                  program.LanguageSettings(),
                                  [](const std::string&) { return std::nullopt; },
                                  {}});
      },
      [](CatalogProgram& program) { return MakeCatalogDataFrame(program); },
  };
  return forms;
}

// A component without text shows what its form fills in as it runs (recent files, status
// panels): the language file leaves it alone, or every translation would blank it again.
std::vector<SectionLine> CaptionLines(QWidget& form) {
  // Collects the form's translatable texts, then drops those whose value is empty; a form with one
  // caption and one empty status panel gives a single line.
  std::vector<SectionLine> lines = TranslatableTexts(form);
  std::erase_if(lines, [](const SectionLine& line) { return line.Value.empty(); });
  return lines;
}

// One line per built-in message, its key and its built-in text, in the order BuiltinMessages
// gives.
std::vector<SectionLine> MessageLines() {
  std::vector<SectionLine> lines;
  for (const MessageText& message : BuiltinMessages())
    lines.push_back({std::string(message.Key), std::string(message.Builtin)});
  return lines;
}

}  // namespace

// One program serves the whole walk and is destroyed, with its scratch folder, when the function
// returns.
void ForEachCatalogForm(const std::function<void(QWidget& form)>& visit,
                        const std::function<void(const fs::path& folder)>& prepare) {
  CatalogProgram program;
  // prepare runs once, before any form exists, so files it puts into the folder are there for
  // every form; a null prepare is skipped.
  if (prepare) prepare(program.ProgramFolder());
  for (const FormMaker& make : CatalogForms()) {
    // Each form is destroyed at the end of its iteration, so only one form lives at a time and
    // visit must not keep a reference to it.
    const std::unique_ptr<QWidget> form = make(program);
    visit(*form);
  }
}

std::optional<std::string> BuildDefaultLanguageFile(std::string& error) {
  std::vector<LanguageSection> sections;
  ForEachCatalogForm([&sections](QWidget& form) {
    // Each section is named from the form's object name and holds its non-empty texts, in
    // CatalogForms order.
    sections.push_back({TranslationSection(form.objectName().toStdString()), CaptionLines(form)});
  });
  // The message section always comes after every form's section.
  sections.push_back({std::string(kMessageSection), MessageLines()});
  // Returns the bytes or an empty optional, with error filled by LanguageFileBytes.
  return LanguageFileBytes(sections, error);
}

bool WriteDefaultLanguageFiles(const fs::path& folder, std::string& error) {
  const std::optional<std::string> bytes = BuildDefaultLanguageFile(error);
  // When the bytes cannot be built, no file is written and the error from building stands.
  if (!bytes) return false;
  // Writes the same bytes under both names in turn; the first failure stops the loop, so if the
  // second write fails the first file stays written.
  for (const char* name : {kShippedLanguageFile, kShippedLanguageCopy})
    if (FileResult written = WriteFileAtomically(folder / name, *bytes); !written) {
      // The message names the file and the strerror text of the failed write's error number.
      error = "cannot write " + written.Failure().File.string() + ": " +
              std::strerror(written.Failure().ErrorNumber);
      return false;
    }
  // Reached only when both files were written.
  return true;
}

}  // namespace zuriplan
