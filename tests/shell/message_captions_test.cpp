// Every message box of the program, with the caption and the icon it is shown with. The sources
// are read for each call of a host's ShowMessage and each message box made with Qt directly; each
// such call must be one row of the table below, and show that row's caption and icon. A message
// added later without its row, or with a caption other than its row's, fails here.
//
// Where the window that shows a message names its caption or icon, those are the row's words,
// also where they differ from the general rule: "Atención" for errors and warnings (stop or
// exclamation icon), "Advertencia" for the questions whether to save, "Información" for the
// confirmations of imports and exports and their end notices. The program's own messages follow
// the general rule.
#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "generation/prepare_regeneration.h"
#include "generation/weight_sets.h"
#include "generation/weight_sets_form.h"
#include "model/data_file_messages.h"
#include "model/messages.h"
#include "model/timetable_model.h"
#include "model/week_reshape.h"
#include "platform/dbf/session.h"
#include "platform/dbf/table.h"
#include "platform/host/scripted_host.h"
#include "platform/text/atomic_file.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/dialog_texts.h"
#include "tests/support/program_sources.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = ZURIPLAN_SOURCE_DIR;

struct CaptionRow {
  const char* File;
  // A text of the call or of the lines before it that make its message: its key, mostly.
  const char* Anchor;
  const char* Caption;  // "Atención", "Advertencia" or "Información"
  const char* Icon;     // "stop", "exclamation", "question", "information" or "none"
  // The keys of the messages a shared call shows for its callers in the same file.
  std::vector<const char*> Keys = {};
};

const CaptionRow kCaptions[] = {
    // The main window.
    {"shell/main_form_print.cpp", "SIncluirListAsig", "Atención", "question"},
    {"shell/main_form_files.cpp", "SArchivActModif", "Advertencia", "question"},
    {"shell/main_form_files.cpp", "SHabilDatos", "Información", "exclamation"},
    {"shell/main_form_files.cpp", "SExtension", "Atención", "stop"},
    {"shell/main_form_files.cpp", "SSolucEliminada", "Advertencia", "question"},
    {"shell/main_form_files.cpp", "SErrArchivoExport", "Atención", "stop"},
    {"shell/main_form.cpp", "CannotSaveText", "Atención", "exclamation"},
    {"shell/main_form_replacement.cpp", "SNoAbrirDatos", "Atención", "stop"},
    {"shell/program_folder.cpp", "no admite bloqueos", "Atención", "exclamation"},
    {"shell/run_shell.cpp", "inciden.dbf", "Atención", "stop"},
    {"shell/language_dialog_owner.cpp", "SNoGrabaIdioma", "Atención", "stop"},
    {"shell/main.cpp", "QMessageBox::warning", "Atención", "exclamation"},
    {"shell/zuriplan_application.cpp", "Error interno", "Atención", "stop"},
    // Data files, states and the general parameters.
    {"model/data_file_writer.cpp", "kSaveAnonymous", "Advertencia", "question"},
    {"model/data_file_writer.cpp", "CannotSaveText", "Atención", "stop"},
    {"model/data_file_messages.h",
     "ShowDataFileError",
     "Atención",
     "stop",
     {"SImposibleAbrir", "SArchivNoComp", "SArchivNoCabe"}},
    {"model/legacy_solution_command.cpp",
     "ShowRefusal",
     "Atención",
     "stop",
     {"SIgualNombre", "SPriLetraR"}},
    {"model/saved_states.cpp", "SArchivActModif", "Advertencia", "question"},
    {"model/saved_states.cpp", "SLimiteEstados", "Atención", "exclamation"},
    {"model/autosave.cpp", "void Refuse", "Atención", "exclamation"},
    {"model/messages.cpp", "SMemoriaInsuf", "Atención", "exclamation"},
    {"model/connections.cpp", "SDemasAsigConect", "Atención", "stop"},
    {"model/regeneration.cpp", "SQuitadoSes", "Atención", "exclamation"},
    {"model/regeneration.cpp", "SMemInsufRegen", "Atención", "stop"},
    {"model/week_reshape.cpp",
     "ValidateGeneralParameters",
     "Atención",
     "exclamation",
     {"SCortesAcumulados", "SAsigMediasHoras", "SSesEnMedio", "STextEnMedio"}},
    {"model/week_reshape.cpp", "SQuitarSesiones", "Atención", "question"},
    // The work tables and their row hooks.
    {"database/check_data.cpp", "SHacerComprob", "Atención", "question"},
    {"database/row_hooks_resources.cpp", "InUseQuestion", "Atención", "question"},
    {"database/template_row_hooks.cpp",
     "RefuseDuplicate",
     "Atención",
     "exclamation",
     {"SCursoExist", "SAsigExist"}},
    {"database/recreate_work_tables.cpp", "SNoRehacerTablas", "Atención", "stop"},
    // Data entry.
    {"dataentry/data_entry_frame_lines.cpp", "SNoCabenFilas", "Atención", "exclamation"},
    {"dataentry/data_entry_frame_lines.cpp", "kSubjectInUseQuestion", "Atención", "question"},
    {"dataentry/data_entry_frame_filters.cpp",
     "DBGridAsigIButton",
     "Atención",
     "exclamation",
     {"SFiltAct", "SFiltDesAct"}},
    {"dataentry/data_entry_frame_filters.cpp", "SNoEsEntero", "Atención", "stop"},
    {"dataentry/find_form.cpp", "TooLongMessage", "Atención", "exclamation"},
    {"dataentry/find_form.cpp", "SFinalLista", "Atención", "none"},
    {"dataentry/find_form.cpp", "WriteReplacement", "Atención", "exclamation"},
    {"dataentry/pref_form.cpp", "EditPrefExit", "Atención", "exclamation"},
    {"dataentry/add_resources_form.cpp", "SBloqueNoCabe", "Atención", "exclamation"},
    {"dataentry/add_resources_form.cpp", "SFilasNoAnadidas", "Atención", "exclamation"},
    {"dataentry/add_group_form.cpp", "SSinPlantillas", "Atención", "exclamation"},
    {"dataentry/add_group_form.cpp", "SPlantillaDanada", "Atención", "exclamation"},
    {"dataentry/add_group_form.cpp", "SGrupoNoCabe", "Atención", "exclamation"},
    {"dataentry/template_frame.cpp", "SPlantillaDanada", "Atención", "exclamation"},
    {"dataentry/template_frame.cpp", "SPlantillaNoValida", "Atención", "exclamation"},
    {"dataentry/template_frame.cpp", "SPlantillaNoCreada", "Atención", "exclamation"},
    // The solution and its editing.
    {"solution/manual_placement.cpp", "SImposibleColocar", "Atención", "stop"},
    {"solution/manual_placement.cpp", "STodasColoc", "Atención", "exclamation"},
    {"solution/manual_placement.cpp", "SLimTextLib", "Atención", "stop"},
    {"solution/ring_change.cpp", "ImpossibleText", "Atención", "stop", {"SImposibleCambios"}},
    {"solution/swaps.cpp",
     "void ShowStop",
     "Atención",
     "stop",
     {"SDatosImcompl", "SMismoProf", "SPrimAsig1", "SPrimAsig2"}},
    {"solution/session_search.cpp",
     "void ShowStop",
     "Atención",
     "stop",
     {"SEscriAsig", "SAsigDesc", "SProfDesc", "SAulaDesc"}},
    {"solution/session_search.cpp", "SSesNoExiste", "Atención", "exclamation"},
    {"solution/cell_text_store.cpp",
     "void ShowStop",
     "Atención",
     "stop",
     {"SProfDesc", "SProfOcup", "SGrupDesc", "SGrupOcup", "SAulaDesc", "SAulaOcup"}},
    {"solution/reassignment.cpp",
     "UnknownKey",
     "Atención",
     "stop",
     {"SProfDesc", "SGrupDesc", "SAulaDesc"}},
    {"solution/reassignment.cpp",
     "Question(context, pass, m)",
     "Advertencia",
     "question",
     {"SProfReasig", "SGrupReasig", "SAulaReasig"}},
    {"solution/solution_frame_reports.cpp", "FillReportTable", "Atención", "exclamation"},
    {"solution/solution_frame_comments.cpp", "SComentIndivLleno", "Atención", "exclamation"},
    // Generation.
    {"generation/prepare_regeneration.cpp", "SNoHaySoluc", "Atención", "exclamation"},
    {"generation/prepare_regeneration.cpp", "SNoHayAsig", "Atención", "stop"},
    {"generation/prepare_regeneration.cpp", "SHayTextosLibres", "Advertencia", "question"},
    {"generation/generation_run.cpp", "SSolucActModif", "Advertencia", "question"},
    {"generation/generation_run.cpp",
     "RefuseEdited",
     "Atención",
     "exclamation",
     {"SNoSesEdit", "SSesEditColoc", "SSesEditnoColoc"}},
    {"generation/generation_form.cpp", "LoadConditionTree", "Atención", "stop"},
    {"generation/weight_sets_form.cpp", "SNoBorrarUltConfGen", "Atención", "exclamation"},
    // Printing and the report preview.
    {"printing/list_print_commands.cpp", "dbf::DbfError", "Atención", "stop"},
    {"printing/list_print_commands.cpp", "ReportError", "Atención", "stop"},
    {"printing/timetable_print_commands.cpp", "OpenTable", "Atención", "stop"},
    {"platform/report/qt_report_preview.cpp", "PaintRequested", "Atención", "stop"},
    {"platform/report/qt_report_preview.cpp", "SErrArchivoExport", "Atención", "exclamation"},
    // Imports and exports.
    {"exchange/import_run.cpp", "bool Confirmed", "Información", "information"},
    {"exchange/import_run.cpp", "STablasVacias", "Atención", "exclamation"},
    {"exchange/import_run.cpp", "SErrTablaImport", "Atención", "stop"},
    {"exchange/group_organiser_import.cpp", "SConexMas999", "Atención", "exclamation"},
    {"exchange/group_organiser_import.cpp", "SFaltanTablas", "Atención", "exclamation"},
    {"exchange/exports.cpp", "SErrArchivoExport", "Atención", "stop"},
    {"exchange/exports.cpp", "SProcesoFin", "Información", "information"},
    {"exchange/exports.cpp", "bool Confirmed", "Información", "information"},
    // The shared widgets: the delete question of grids and navigators, a paste too long.
    {"platform/ui/data_grid.cpp", "ConfirmDeleteMessage", "Atención", "question"},
    {"platform/ui/data_navigator.cpp", "ConfirmDeleteMessage", "Atención", "question"},
    {"platform/ui/text_input_guard.cpp", "QMessageBox::warning", "Atención", "exclamation"},
};

// The Qt host shows the caption and icon its callers pass; the calls are the rows.
const fs::path kQtHost = "platform/ui/qt_host.cpp";

std::string FileBytes(const fs::path& path) {
  return ReadWholeFile(path).value_or("<missing: " + path.string() + ">");
}

// A message box in the sources: where it is, its call and the lines that make its message.
struct MessageCall {
  std::string File;
  int Line = 0;
  std::string Context;
  std::string Caption;  // as a row words it; empty when the call names none
  std::string Icon;
};

// The offset just past the parenthesis that closes the one at open, skipping literals.
std::size_t PastClosing(const std::string& source, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < source.size(); ++i) {
    const char c = source[i];
    if (c == '"' || c == '\'') {
      for (++i; i < source.size() && source[i] != c; ++i)
        if (source[i] == '\\') ++i;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      return i + 1;
    }
  }
  return source.size();
}

// The one word of the table that the pattern finds in the text; empty when none or two.
std::string Only(const std::string& text, const std::regex& pattern,
                 const std::map<std::string, std::string>& words) {
  std::string found;
  for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
    const auto word = words.find((*match)[1].str());
    if (word == words.end()) continue;  // QMessageBox::Ok and the like
    if (!found.empty()) return {};
    found = word->second;
  }
  return found;
}

const std::map<std::string, std::string> kHostCaptions{
    {"Attention", "Atención"}, {"Warning", "Advertencia"}, {"Information", "Información"}};
const std::map<std::string, std::string> kHostIcons{{"Stop", "stop"},
                                                    {"Exclamation", "exclamation"},
                                                    {"Question", "question"},
                                                    {"Information", "information"},
                                                    {"None", "none"}};
const std::map<std::string, std::string> kQtCaptions{
    {"Atención", "Atención"}, {"Advertencia", "Advertencia"}, {"Información", "Información"}};
const std::map<std::string, std::string> kQtIcons{
    {"critical", "stop"},           {"Critical", "stop"},           {"warning", "exclamation"},
    {"Warning", "exclamation"},     {"question", "question"},       {"Question", "question"},
    {"information", "information"}, {"Information", "information"}, {"NoIcon", "none"}};

// Each call of a host's ShowMessage and each message box made with Qt, in one source file.
std::vector<MessageCall> CallsIn(const std::string& file, const std::string& source) {
  static const std::regex call(
      R"re((?:\.|->)\s*ShowMessage\s*\(|QMessageBox\s+\w+\s*\()re"
      R"re(|QMessageBox::(?:warning|critical|information|question)\s*\()re");
  static const std::regex hostCaption(R"re(MessageCaption::(\w+))re");
  static const std::regex hostIcon(R"re(MessageIcon::(\w+))re");
  static const std::regex qtCaption(R"re(QStringLiteral\("([^"]*)"\))re");
  static const std::regex qtIcon(R"re(QMessageBox::(\w+))re");
  constexpr int kLinesBefore = 10;
  std::vector<MessageCall> calls;
  std::size_t previousEnd = 0;
  for (std::sregex_iterator match(source.begin(), source.end(), call), end; match != end; ++match) {
    const std::size_t start = match->position();
    const std::string head = match->str();
    const bool qt = head.starts_with("QMessageBox");
    const std::size_t close = PastClosing(source, start + head.size() - 1);
    std::size_t from = start;
    for (int lines = 0; from > previousEnd && lines <= kLinesBefore; --from)
      if (source[from - 1] == '\n') ++lines;
    MessageCall found;
    found.File = file;
    found.Line = 1 + static_cast<int>(std::count(source.begin(), source.begin() + start, '\n'));
    found.Context = source.substr(from, close - from);
    const std::string arguments = source.substr(start, close - start);
    found.Caption = Only(arguments, qt ? qtCaption : hostCaption, qt ? kQtCaptions : kHostCaptions);
    found.Icon = Only(arguments, qt ? qtIcon : hostIcon, qt ? kQtIcons : kHostIcons);
    calls.push_back(found);
    previousEnd = close;
  }
  return calls;
}

std::vector<MessageCall> CallsInSources() {
  std::vector<MessageCall> calls;
  for (const fs::path& relative : testing::ProgramSources(kSourceRoot)) {
    if (relative == kQtHost) continue;
    const std::string source = FileBytes(kSourceRoot / relative);
    if (source.find("ShowMessage") == std::string::npos &&
        source.find("QMessageBox") == std::string::npos)
      continue;
    for (MessageCall& found : CallsIn(relative.generic_string(), source))
      calls.push_back(std::move(found));
  }
  return calls;
}

TEST(MessageCaptionsTest, EveryMessageBoxShowsTheCaptionAndIconOfItsRow) {
  const std::vector<MessageCall> calls = CallsInSources();
  ASSERT_FALSE(calls.empty());
  std::map<const CaptionRow*, int> uses;
  for (const MessageCall& found : calls) {
    SCOPED_TRACE(found.File + ":" + std::to_string(found.Line));
    std::vector<const CaptionRow*> rows;
    for (const CaptionRow& row : kCaptions)
      if (found.File == row.File && found.Context.find(row.Anchor) != std::string::npos)
        rows.push_back(&row);
    if (rows.size() != 1) {
      ADD_FAILURE() << rows.size() << " rows; a message box needs one of its own:\n"
                    << found.Context;
      continue;
    }
    ++uses[rows[0]];
    EXPECT_EQ(found.Caption, rows[0]->Caption) << rows[0]->Anchor;
    EXPECT_EQ(found.Icon, rows[0]->Icon) << rows[0]->Anchor;
  }
  for (const CaptionRow& row : kCaptions) {
    SCOPED_TRACE(std::string(row.File) + " " + row.Anchor);
    EXPECT_EQ(uses[&row], 1) << "each row is one message box of the sources";
    const std::string source = FileBytes(kSourceRoot / row.File);
    for (const char* key : row.Keys)
      EXPECT_NE(source.find('"' + std::string(key) + '"'), std::string::npos) << key;
  }
}

// A message shown on its way through the program, and the row of the call that shows it.
struct ShownCase {
  const char* File;
  const char* Anchor;
  const char* Text;  // how the message shown begins
  std::function<void(TimetableModel&, ScriptedHost&)> Show;
};

const Messages kTexts;

int NoRegeneration() { return 1; }

// A week of 5 days of 6 hours; a session in its last hour of day 2 is left out by 5 hours.
void ShrinkTheWeek(TimetableModel& model, ScriptedHost& host, const std::array<int32_t, 6>& cuts) {
  model.Parameters.DaysPerWeek = 5;
  model.Parameters.HoursPerDay = 6;
  model.LastSession = 0;
  model.Sessions[0].StartCell = 2 * 12 + 10;
  model.Sessions[0].Length = 2;
  GeneralParameterEntries entries = ReadGeneralParameters(model.Parameters);
  entries.HoursPerDay = 5;
  entries.Cuts = cuts;
  Settings settings;
  host.Answers = {MessageResult::Cancel};
  AcceptGeneralParameters(entries, model, settings, host, kTexts);
}

// The weight-set dialog over a table of one set, asked to delete it.
void DeleteTheLastWeightSet(ScriptedHost& host) {
  testing::TempDir dir;
  WriteWeightSetFile(dir.Path(), {{"Primera", {50, 20, 10, 5, 50}}});
  dbf::Session session;
  dbf::Table table{session};
  table.SetDatabaseName(fs::absolute(dir.Path()).string());
  table.SetTableName(kWeightSetTable);
  table.Open();
  const DialogTexts widgetTexts;
  TFormConfGenAv2 form(table, host, kTexts, widgetTexts);
  form.show();
  QTest::mouseClick(
      form.findChild<DataNavigator*>("wwDBNavigator1")->Button(NavigatorButton::Delete),
      Qt::LeftButton);
}

const ShownCase kShownCases[] = {
    {"generation/weight_sets_form.cpp", "SNoBorrarUltConfGen",
     "No se puede borrar la última configuración.",
     [](TimetableModel&, ScriptedHost& host) { DeleteTheLastWeightSet(host); }},
    {"generation/prepare_regeneration.cpp", "SNoHaySoluc", "No hay solución en memoria.",
     [](TimetableModel& model, ScriptedHost& host) {
       PrepareRegeneration(model, GenerationMode::MoverNoCondic, host, kTexts, NoRegeneration);
     }},
    {"generation/prepare_regeneration.cpp", "SNoHayAsig", "No hay asignaturas para colocar.",
     [](TimetableModel& model, ScriptedHost& host) {
       model.Flags.SolutionPresent = 1;
       PrepareRegeneration(model, GenerationMode::MoverNoCondic, host, kTexts, NoRegeneration);
     }},
    {"generation/prepare_regeneration.cpp", "SHayTextosLibres",
     "Esta solución contiene textos libres.",
     [](TimetableModel& model, ScriptedHost& host) {
       model.Flags.SolutionPresent = 1;
       model.AssignmentCount = 1;
       model.CellTexts[4].CellPosition = 7;
       host.Answers = {MessageResult::Cancel};
       PrepareRegeneration(model, GenerationMode::PonerTodas, host, kTexts, NoRegeneration);
     }},
    {"model/week_reshape.cpp", "ValidateGeneralParameters",
     "Los cortes deben estar acumulados a la izquierda",
     [](TimetableModel& model, ScriptedHost& host) {
       ShrinkTheWeek(model, host, {3, 0, 5, 0, 0, 0});
     }},
    {"model/week_reshape.cpp", "SQuitarSesiones", "Se han quitarán algunas sesiones.",
     [](TimetableModel& model, ScriptedHost& host) {
       ShrinkTheWeek(model, host, {3, 0, 0, 0, 0, 0});
     }},
    {"model/messages.cpp", "SMemoriaInsuf", "MEMORIA INSUFICIENTE EN APILA",
     [](TimetableModel&, ScriptedHost& host) { ShowOutOfMemory(host, kTexts, "EN APILA"); }},
    {"model/data_file_messages.h", "ShowDataFileError", "Archivo incompatible.",
     [](TimetableModel&, ScriptedHost& host) {
       ShowDataFileError(host, kTexts, kIncompatibleFile);
     }},
};

const CaptionRow* RowOf(const char* file, const char* anchor) {
  for (const CaptionRow& row : kCaptions)
    if (std::string(row.File) == file && std::string(row.Anchor) == anchor) return &row;
  return nullptr;
}

const char* CaptionWord(MessageCaption caption) {
  switch (caption) {
    case MessageCaption::Attention:
      return "Atención";
    case MessageCaption::Warning:
      return "Advertencia";
    case MessageCaption::Information:
      return "Información";
  }
  return "";
}

const char* IconWord(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop:
      return "stop";
    case MessageIcon::Exclamation:
      return "exclamation";
    case MessageIcon::Question:
      return "question";
    case MessageIcon::Information:
      return "information";
    case MessageIcon::None:
      return "none";
  }
  return "";
}

TEST(MessageCaptionsTest, AMessageShownByTheProgramHasTheWordsOfItsRow) {
  for (const ShownCase& c : kShownCases) {
    SCOPED_TRACE(c.Anchor);
    const CaptionRow* row = RowOf(c.File, c.Anchor);
    ASSERT_NE(row, nullptr);
    const auto model = std::make_unique<TimetableModel>();
    ASSERT_EQ(AllocateModel(*model), 1);
    ScriptedHost host;
    c.Show(*model, host);
    ASSERT_EQ(host.Messages.size(), 1u);
    const ShownMessage& shown = host.Messages[0];
    EXPECT_TRUE(shown.Text.starts_with(c.Text)) << shown.Text;
    EXPECT_STREQ(CaptionWord(shown.Caption), row->Caption);
    EXPECT_STREQ(IconWord(shown.Icon), row->Icon);
  }
}

}  // namespace
}  // namespace zuriplan
