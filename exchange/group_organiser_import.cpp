// The group organiser's import: its subject names, groups, teachers and rooms as in the newer
// administration import, and assignment lines made from its group types, its weekly hours per
// level and course and its connections, which it numbers in its own connection table.
#include <map>
#include <set>

#include "database/data_module.h"
#include "database/program_folders.h"
#include "exchange/base_tables.h"
#include "exchange/exchange_context.h"
#include "exchange/hours_text.h"
#include "exchange/import_run.h"
#include "exchange/imports.h"
#include "exchange/partner_cursor.h"
#include "model/messages.h"
#include "model/text_helpers.h"
#include "model/timetable_model.h"
#include "platform/dbf/partner_table.h"
#include "platform/dbf/table_operations.h"
#include "platform/host/host.h"
#include "platform/text/utf8.h"

namespace zuriplan {

namespace {

// Each group-type row is tried for slots 1 to 20, through its fields named with the slot number:
// "ASIG1" to "ASIG20", with the matching "DIV" and "CON" fields.
constexpr int kGroupTypeSlots = 20;
// Numbering stops after 999 distinct connection keys. The keys beyond it go to Beyond, and lines
// that need one of them are counted in LinesWithoutConnection for the "SConexMas999" notice.
constexpr int kMostConnections = 999;

// The numbers given to the connection keys (in UTF-8, trailing blanks cut), and the keys past the
// last number, which get none. Keys are compared by the characters the partner wrote, as its
// index tells them apart: read through Windows-1252, distinct DOS characters would become one
// "?".
struct ConnectionNumbers {
  // Each numbered key maps to the one number that all its rows share.
  std::map<std::string, int> Numbers;
  // Keys met after the counter passed 999; their rows keep whatever "NCON" they already had.
  std::set<std::string> Beyond;
};

// Only the right end is cut, so a key's leading blanks stay part of it.
std::string TrailingTrimmed(std::string text) {
  TrimRight(text);
  return text;
}

// A field's text padded to its width in characters, as a dBase expression joins fields.
std::string Padded(dbf::Table& table, const std::string& field) {
  // Width is counted in UTF-8 characters, not bytes: a width-3 field holding "ñ" (two bytes, one
  // character) gets two blanks. A text already as wide as its field, or wider, is left unchanged.
  std::string text = KeyText(table, field);
  const auto width = static_cast<std::size_t>(table.FieldByName(field).Def().Width);
  const std::size_t length = Utf8Length(text);
  if (length < width) text.append(width - length, ' ');
  return text;
}

// The two ways a key made of fields may have been joined: trimmed texts, or texts padded to
// their widths; both without trailing blanks.
std::pair<std::string, std::string> JoinedKeys(dbf::Table& table,
                                               std::initializer_list<const char*> fields) {
  // Example with "TURNO" of width 2 holding "M" and "NIVEL" of width 2 holding "1": the trimmed
  // joining gives "M1", the padded one "M 1 ", which becomes "M 1" once its trailing blank is cut.
  std::string trimmed, padded;
  for (const char* field : fields) {
    trimmed += Trimmed(KeyText(table, field));
    padded += Padded(table, field);
  }
  return {TrailingTrimmed(trimmed), TrailingTrimmed(padded)};
}

// Walks the connection table in the order of its tag "TNCCON": each distinct key takes the
// next number, written into "NCON", up to 999.
ConnectionNumbers NumberConnections(ExchangeContext& context, const std::filesystem::path& folder,
                                    const std::string& file) {
  ConnectionNumbers numbers;
  dbf::EditPartnerTable(context.DataMod.Session(), folder.string(), file,
                        [&numbers](dbf::Table& table) {
                          // Walking by this tag puts rows with equal keys next to each other, so a
                          // key that differs from the previous row's means a new connection.
                          table.SetIndexName("TNCCON");
                          int counter = 0;
                          // Empty at first, so the first row's key, even an empty one, always
                          // starts number 1.
                          std::optional<std::string> previous;
                          for (table.First(); !table.Eof(); table.Next()) {
                            const std::string key = KeyText(table, "TNCCON");
                            if (key != previous) {
                              ++counter;
                              previous = key;
                            }
                            // Rows past the limit still count distinct keys but are neither
                            // numbered nor edited.
                            if (counter > kMostConnections) {
                              numbers.Beyond.insert(key);
                              continue;
                            }
                            numbers.Numbers[key] = counter;
                            // Every row of a key gets the same number written, with one edit and
                            // one post per row.
                            table.Edit();
                            table.FieldByName("NCON").SetInteger(counter);
                            dbf::RequireAccepted(table.Post(), table);
                          }
                        });
  return numbers;
}

// The first row of the weekly hours for the level, course and subject, or false.
bool FindWeeklyHours(dbf::Table* hours, const std::string& level, const std::string& course,
                     const std::string& subject) {
  // Without an hours table nothing is found. The scan restarts from the first row on every call,
  // and a match leaves the cursor on that row, which is where AddLine then reads "HORAS".
  if (hours == nullptr) return false;
  for (hours->First(); !hours->Eof(); hours->Next()) {
    if (Trimmed(KeyText(*hours, "NIVEL")) == level && Trimmed(KeyText(*hours, "CURSO")) == course &&
        Trimmed(KeyText(*hours, "ASIG")) == subject) {
      return true;
    }
  }
  return false;
}

// Builds the work table "asig" from the partner's group types: each type row is crossed with the
// groups whose joined key equals its "TNCG", and each filled slot gives one assignment line. Run
// is meant for one call, as created_ and made_ carry over across all types and groups.
class LineMaker {
 public:
  LineMaker(ExchangeContext& context, const std::filesystem::path& folder)
      : context_(context), folder_(folder) {}

  // Names, without their extension, of the partner files Find did not see; "CONEX.DBF" gives
  // "CONEX".
  std::vector<std::string> Missing;
  // Lines whose connection key fell beyond the 999 numbered ones. A key missing from the
  // connection table altogether is not counted.
  int LinesWithoutConnection = 0;

  // The connection table is numbered first, because SetConnection looks its numbers up while lines
  // are added. "asig" is emptied even when no line follows: without a groups file the loop leaves
  // at the first type, so "asig" stays empty.
  void Run() {
    const auto groupsFile = Find("GRUPOST.DBF");
    const auto hoursFile = Find("ASIGCURT.DBF");
    const auto connectionsFile = Find("CONEX.DBF");
    if (connectionsFile) {
      ReadingTable(*connectionsFile,
                   [&] { connections_ = NumberConnections(context_, folder_, *connectionsFile); });
    }
    ReadingTable("TIPGRUP.DBF", [&] {
      auto types = Open("TIPGRUP.DBF");
      auto groups = groupsFile ? Open(*groupsFile) : nullptr;
      hours_ = hoursFile ? Open(*hoursFile) : nullptr;
      dbf::EmptyTable(context_.DataMod.Session(), "Vemora", "asig");
      lines_ = WorkTableCursor(context_.DataMod, "asig");
      lines_->Open();
      for (types->First(); !types->Eof(); types->Next()) {
        if (!groups) break;
        const std::string groupType = KeyText(*types, "TNCG");
        for (groups->First(); !groups->Eof(); groups->Next()) {
          const auto [trimmed, padded] = JoinedKeys(*groups, {"TURNO", "NIVEL", "CURSO", "GRUPO"});
          // A type matches a group when its key equals either joining, because the partner may
          // have built it from trimmed or from padded fields.
          if (groupType != trimmed && groupType != padded) continue;
          for (int k = 1; k <= kGroupTypeSlots; ++k) AddLine(*types, *groups, groupType, k);
        }
      }
    });
  }

 private:
  // Returns the name as it stands in the folder, whatever its letter case, for the cursors that
  // open it.
  std::optional<std::string> Find(const char* file) {
    const auto path = FindPartnerFile(folder_, file);
    if (!path) {
      Missing.emplace_back(std::string(file).substr(0, std::string(file).find('.')));
      return std::nullopt;
    }
    return path->filename().string();
  }

  std::unique_ptr<dbf::Table> Open(const std::string& file) {
    auto table = PartnerCursor(context_.DataMod, folder_, file);
    table->Open();
    return table;
  }

  // The line of slot k of the group type for the group, unless its key was made already.
  void AddLine(dbf::Table& types, dbf::Table& groups, const std::string& groupType, int k) {
    const std::string slot = std::to_string(k);
    const std::string subject = Trimmed(OptionalKeyText(types, "ASIG" + slot));
    const std::string division = Trimmed(OptionalKeyText(types, "DIV" + slot));
    // A slot with no subject is skipped. Lines are keyed by type, subject and division, not by
    // group, so when several groups match one type only the first of them gets lines for its
    // slots. The 0x1F separator keeps "AB"+"C" apart from "A"+"BC".
    if (subject.empty() ||
        !created_.insert(groupType + '\x1F' + subject + '\x1F' + division).second)
      return;

    dbf::RequireAccepted(lines_->Append(), *lines_);
    // "N" counts from 1 and "ID" from 0, so the first line gets N 1 and ID 0.
    lines_->FieldByName("N").SetInteger(made_ + 1);
    lines_->FieldByName("ID").SetInteger(made_);
    // The subject is written from the field's text, while the duplicate check and the hours lookup
    // go by its key text.
    lines_->FieldByName("ASIG").SetString(Trimmed(OptionalFieldText(types, "ASIG" + slot)));
    lines_->FieldByName("GRUP").SetString(FieldText(groups, "ABREV"));
    lines_->FieldByName("NALUM").SetInteger(0);
    // Hours, sessions and connection are set only when the level, course and subject have a
    // weekly-hours row; otherwise the line is posted without them.
    if (FindWeeklyHours(hours_.get(), Trimmed(KeyText(groups, "NIVEL")),
                        Trimmed(KeyText(groups, "CURSO")), subject)) {
      const dbf::Value weekly = StorableValue(hours_->FieldByName("HORAS").GetValue());
      // For example, 7 weekly hours over 5 days give the sessions "2221", and 4 hours give "1111".
      const std::string sessions =
          SessionSplit(WholeHours(weekly), context_.Model.Parameters.DaysPerWeek);
      lines_->FieldByName("NHORAS").SetString(HoursFieldText(weekly));
      lines_->FieldByName("SESI").SetString(sessions);
      SetConnection(types, slot, sessions);
    }
    ++made_;
    dbf::RequireAccepted(lines_->Post(), *lines_);
  }

  // Tries the trimmed and then the padded joining of "TNC" with the slot's "CON" field; the first
  // one that has a number wins, and the sessions are copied into "SESICON". A slot whose "CON"
  // field is absent or blank gets no connection.
  void SetConnection(dbf::Table& types, const std::string& slot, const std::string& sessions) {
    const std::optional<dbf::Field> code = types.FindField("CON" + slot);
    if (!code || Trimmed(code->AsUtf8()).empty()) return;
    const auto trimmed = TrailingTrimmed(Trimmed(KeyText(types, "TNC")) + Trimmed(code->AsUtf8()));
    const auto padded = TrailingTrimmed(Padded(types, "TNC") + Padded(types, "CON" + slot));
    for (const std::string& key : {trimmed, padded}) {
      if (const auto number = connections_.Numbers.find(key);
          number != connections_.Numbers.end()) {
        lines_->FieldByName("NCON").SetInteger(number->second);
        lines_->FieldByName("SESICON").SetString(sessions);
        return;
      }
    }
    // Only keys lost to the 999 limit are counted. A key absent from the connection table leaves
    // the line without a connection and without a notice.
    if (connections_.Beyond.contains(trimmed) || connections_.Beyond.contains(padded))
      ++LinesWithoutConnection;
  }

  ExchangeContext& context_;
  std::filesystem::path folder_;
  // Stays empty when there is no connection file, so then no line gets a connection.
  ConnectionNumbers connections_;
  std::unique_ptr<dbf::Table> hours_;
  std::unique_ptr<dbf::Table> lines_;
  // Keys of type, subject and division that have already been given a line.
  std::set<std::string> created_;
  // Lines appended so far; this count gives each line its "N" and "ID".
  int made_ = 0;
};

}  // namespace

// Sets up the shared import run: first the base tables as in the newer administration import,
// then, only when "TIPGRUP.DBF" is present, the assignment lines. The notices about the connection
// limit and the missing tables follow the run.
void ImportGroupOrganiser(ExchangeContext& context) {
  const std::filesystem::path folder = ExchangeFolder(context.DataMod.ProgramFolder());
  ImportSteps steps;
  steps.Confirmation =
      context.Texts.LoadMessage("SImportarGrupos",
                                "Se cargarán los datos existentes en los archivos DBase\\ndel "
                                "directorio C:VTEMP\\nSe usarán los siguientes "
                                "archivos:\\nAsignomt - Nombres de asignaturas\\nProft   - "
                                "Profesores\\nGrupost   - Grupos\\nAulat   - "
                                "Aulas\\nAsigcurt   - Asignaturas en cada curso\\nTipgrup   - "
                                "Asignaturas de cada grupo\\nConex   - "
                                "Conexiones\\n");
  steps.Folder = folder.string();
  // Marks the loaded data set as having its connections still pending.
  steps.ConnectionsPending = true;
  steps.Sources = ExchangeBaseSources();
  // Counted against the work table "asig", so the empty-table report names "TIPGRUP.DBF" when it
  // had rows but no line was made.
  steps.Sources.push_back({"TIPGRUP.DBF", "asig"});
  LineMaker lines(context, folder);
  // Missing is filled only inside Run, so the missing-tables notice is given only when the line
  // making has started.
  bool madeLines = false;
  steps.FillTables = [&] {
    ImportBaseTablesFromExchange(context);
    if (!FindPartnerFile(folder, "TIPGRUP.DBF")) return;
    madeLines = true;
    lines.Run();
  };
  RunImport(context, steps);
  Host& host = context.UserHost;
  // Both notices come after RunImport. If the user declined the import, nothing ran, the counts
  // stay empty and both notices stay silent.
  if (lines.LinesWithoutConnection > 0) {
    host.ShowMessage(MessageCaption::Attention,
                     context.Texts.FormatMessage("SConexMas999",
                                                 "%d líneas sin conexión: CONEX tiene más de 999",
                                                 lines.LinesWithoutConnection),
                     MessageIcon::Exclamation, MessageButtons::Ok);
  }
  if (madeLines && !lines.Missing.empty()) {
    std::string names;
    for (const std::string& name : lines.Missing) names += (names.empty() ? "" : ", ") + name;
    host.ShowMessage(
        MessageCaption::Attention,
        context.Texts.FormatMessage("SFaltanTablas", "No se encontraron las tablas: %s", names),
        MessageIcon::Exclamation, MessageButtons::Ok);
  }
}

}  // namespace zuriplan
