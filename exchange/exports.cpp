#include "exchange/exports.h"

#include <stdexcept>

#include "database/data_module.h"
#include "database/dbf_reason.h"
#include "database/program_folders.h"
#include "database/work_table_schema.h"
#include "exchange/day_hour_texts.h"
#include "exchange/exchange_context.h"
#include "exchange/exchange_shell.h"
#include "exchange/partner_cursor.h"
#include "exchange/timetable_table.h"
#include "model/messages.h"
#include "model/settings.h"
#include "model/timetable_model.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/file_replacement.h"
#include "platform/dbf/partner_table.h"
#include "platform/dbf/production_index.h"
#include "platform/dbf/table_file.h"
#include "platform/dbf/table_operations.h"
#include "platform/dbf/whole_file.h"
#include "platform/host/host.h"
#include "platform/text/windows_path.h"

namespace zuriplan {

namespace fs = std::filesystem;

namespace {

// A file that could not be written, and why.
class ExportError : public std::runtime_error {
 public:
  ExportError(fs::path file, const dbf::DbfError& error)
      : std::runtime_error(error.what()), file_(std::move(file)), error_(error) {}
  const fs::path& File() const { return file_; }
  const dbf::DbfError& Error() const { return error_; }

 private:
  fs::path file_;
  dbf::DbfError error_;
};

void Writing(const fs::path& file, const std::function<void()>& step) {
  try {
    step();
  } catch (const dbf::DbfError& error) {
    throw ExportError(file, error);
  } catch (const fs::filesystem_error& error) {
    throw ExportError(
        file,
        dbf::DbfError(error.what(),
                      {dbf::DbfFault::CannotWrite, file.string(), {}, {}, error.code().value()}));
  }
}

// A partner's table the newer export appends to: the work table it takes its rows from, the
// field that finds an existing row and the fields of an appended one (partner's, ours).
struct AppendedTable {
  const char* File;
  const char* WorkTable;
  const char* MatchField;
  std::vector<std::pair<const char*, const char*>> Fields;
};

const std::vector<AppendedTable>& AppendedTables() {
  static const std::vector<AppendedTable> tables{
      {"AsigNomt.DBF",
       "Nomasg",
       "COD",
       {{"NOMBRE", "NOMBRE"}, {"COD", "ABREV"}, {"CODLARGO", "ABREV8"}}},
      {"GRUPOST.DBF",
       "grup",
       "ABREV",
       {{"ABREV", "ABREV"},
        {"TURNO", "TURNO"},
        {"NIVEL", "NIVEL"},
        {"CURSO", "CURSO"},
        {"GRUPO", "GRUPO"}}},
      {"proft.DBF",
       "prof",
       "ABREV",
       {{"ABREV", "ABREV"}, {"NOMBRE", "NOMBRE"}, {"DEPART", "DEPART"}}},
      {"AULAT.DBF",
       "aula",
       "ABREV",
       {{"ABREV", "ABREV"}, {"NOMBRE", "NOMBRE"}, {"EDIFICIO", "EDIFICIO"}}},
  };
  return tables;
}

constexpr const char* kDayHourFile = "DiasHorast.DBF";
const std::vector<const char*> kDayHourFields{"DIA",       "HORA",      "DIHO",   "TEXTODIA",
                                              "HORADESDE", "HORAHASTA", "MINUTOS"};

void ShowFailure(ExchangeContext& context, const ExportError& error) {
  context.UserHost.ShowMessage(
      MessageCaption::Attention,
      context.Texts.FormatMessage(
          "SErrArchivoExport", "No se pudo escribir %s: %s", error.File().string(),
          DbfReasonText(context.Texts, error.Error(), error.File().string())),
      MessageIcon::Stop, MessageButtons::Ok);
}

// The failure, or the notice that the export is done.
void Report(ExchangeContext& context, const std::optional<ExportError>& failure) {
  if (failure) {
    ShowFailure(context, *failure);
    return;
  }
  context.UserHost.ShowMessage(MessageCaption::Information,
                               context.Texts.LoadMessage("SProcesoFin", "Proceso terminado"),
                               MessageIcon::Information, MessageButtons::Ok);
}

bool Confirmed(ExchangeContext& context, const std::string& text, const fs::path& folder) {
  return context.UserHost.ShowMessage(MessageCaption::Information, text + "\n\n" + folder.string(),
                                      MessageIcon::Information,
                                      MessageButtons::OkCancel) == MessageResult::Ok;
}

constexpr const char* kTimetableFile = "SOLUC.DBF";

// What the folder holds under that name, whatever its letter case (a folder or a link too, so
// that it is refused rather than left beside a new file), or the name to make.
fs::path Destination(const fs::path& folder, const std::string& name) {
  return ResolveNoCase(folder, name).value_or(folder / name);
}

// Throws ExportError unless a table the export replaces as a whole, with its index and memo
// files, may be replaced: a file the user may write, no folder, no symbolic link.
void CheckReplaceable(const fs::path& destination) {
  std::error_code error;
  if (!fs::exists(fs::symlink_status(destination, error))) return;
  Writing(destination, [&] { dbf::CheckReplaceableTable(destination); });
}

void MakeFolder(const fs::path& folder) {
  Writing(folder, [&] { fs::create_directories(folder); });
}

// Throws ExportError unless every partner table present can take its rows (readable and
// writable, its fields there, its tags ones we can rebuild, no symbolic link) and the timetable
// table there may be replaced.
void CheckPartnerTables(ExchangeContext& context, const fs::path& folder) {
  const auto check = [&](const char* file, const std::vector<const char*>& fields) {
    const std::optional<fs::path> path = FindPartnerFile(folder, file);
    if (!path) return;
    Writing(*path, [&] {
      dbf::CheckPartnerTable(*path);
      const std::vector<dbf::FieldDef> defs =
          dbf::ReadFieldDefs(context.DataMod.Session(), folder.string(), path->filename().string());
      for (const char* field : fields) {
        if (dbf::FindFieldIndex(defs, field) < 0) {
          throw dbf::DbfError("it has no field " + std::string(field),
                              {dbf::DbfFault::MissingField, path->string(), field});
        }
      }
    });
  };
  for (const AppendedTable& table : AppendedTables()) {
    std::vector<const char*> fields;
    for (const auto& [partner, ours] : table.Fields) fields.push_back(partner);
    check(table.File, fields);
  }
  check(kDayHourFile, kDayHourFields);
  CheckReplaceable(Destination(folder, kTimetableFile));
}

void AppendMissingRows(ExchangeContext& context, const fs::path& folder, const AppendedTable& table,
                       dbf::FileReplacement& replacement) {
  const std::optional<fs::path> path = FindPartnerFile(folder, table.File);
  if (!path) return;
  Writing(*path, [&] {
    auto work = WorkTableCursor(context.DataMod, table.WorkTable);
    work->Open();
    dbf::StagePartnerTableEdit(
        context.DataMod.Session(), folder.string(), path->filename().string(),
        [&](dbf::Table& partner) {
          for (work->First(); !work->Eof(); work->Next()) {
            if (partner.Locate(table.MatchField, work->FieldByName("ABREV").GetValue())) continue;
            dbf::RequireAccepted(partner.Append(), partner);
            for (const auto& [theirs, ours] : table.Fields) {
              partner.FieldByName(theirs).SetValue(work->FieldByName(ours).GetValue());
            }
            dbf::RequireAccepted(partner.Post(), partner);
          }
        },
        replacement);
  });
}

void WriteDayHours(ExchangeContext& context, const fs::path& folder,
                   dbf::FileReplacement& replacement) {
  const std::optional<fs::path> path = FindPartnerFile(folder, kDayHourFile);
  if (!path) return;
  Writing(*path, [&] {
    dbf::StagePartnerTableEdit(
        context.DataMod.Session(), folder.string(), path->filename().string(),
        [&](dbf::Table& table) {
          WriteDayHourTexts(table, context.Model.Parameters, context.ProgramSettings);
        },
        replacement);
  });
}

void WriteTimetable(ExchangeContext& context, const fs::path& destination,
                    dbf::FileReplacement& replacement) {
  Writing(destination,
          [&] { StageTimetableTable(destination, TimetableRows(context.Model), replacement); });
}

// A work table's file copied to the folder under the name found there, with its production
// index of the catalogue's tags.
void CopyWorkTable(const fs::path& source, const fs::path& folder,
                   const std::vector<dbf::IndexDef>& indexes, dbf::FileReplacement& replacement) {
  const fs::path destination = Destination(folder, source.filename().string());
  Writing(destination, [&] {
    std::string bytes = dbf::ReadDbfFile(source);
    const dbf::TableFile table = dbf::ParseTableFile(bytes, source.string());
    std::vector<dbf::IndexTag> tags;
    for (const dbf::IndexDef& index : indexes)
      tags.push_back(dbf::TagForIndex(index, table.Layout.Fields));
    const std::string index = dbf::BuildProductionIndex(table, destination.stem().string(), tags);
    bytes[28] = 1;  // the production index goes with it
    replacement.Write(dbf::ProductionIndexPath(destination), index);
    replacement.Write(destination, bytes);
  });
}

// Every new file is written before the first one replaces anything, and they replace the old
// ones together: a failure leaves each table beside its own index, all old or all new.
void PutInPlace(const fs::path& folder, dbf::FileReplacement& replacement) {
  Writing(folder, [&] { replacement.Commit(); });
}

}  // namespace

void ExportOlder(ExchangeContext& context) {
  const fs::path programFolder = context.DataMod.ProgramFolder();
  const fs::path folder = ExportFolder(programFolder);
  const std::string text =
      context.Texts.LoadMessage("SExportar",
                                "En el directorio EXPORT (hijo del directorio del programa)\\nSe "
                                "grabarán los siguientes archivos "
                                "DBase:\\nNomAsg - Nombres de asignaturas\\nProf   - "
                                "Profesores\\nGrup   - Grupos\\nAula   - Aulas\\nAsig   "
                                "- Asignaturas\\nSoluc  - Solución");
  if (!Confirmed(context, text, folder)) return;
  std::optional<ExportError> failure;
  {
    HourglassScope hourglass(context.UserHost);
    try {
      const std::optional<fs::path> timetable = FindPartnerFile(programFolder, "soluc.dbf");
      const fs::path timetableCopy =
          Destination(folder, timetable ? timetable->filename().string() : "Soluc.dbf");
      std::vector<std::pair<fs::path, const char*>> copies;  // source, table name
      for (const char* name : {"nomasg.dbf", "prof.dbf", "grup.dbf", "aula.dbf", "asig.dbf"}) {
        if (const std::optional<fs::path> source = FindPartnerFile(programFolder, name))
          copies.emplace_back(*source, name);
      }
      if (std::error_code error; fs::is_directory(folder, error)) {
        for (const auto& [source, name] : copies)
          CheckReplaceable(Destination(folder, source.filename().string()));
        CheckReplaceable(timetableCopy);
      }
      MakeFolder(folder);
      dbf::FileReplacement replacement;
      for (const auto& [source, name] : copies)
        CopyWorkTable(source, folder, FindTableDef(name)->Indexes, replacement);
      WriteTimetable(context, timetableCopy, replacement);
      PutInPlace(folder, replacement);
    } catch (const ExportError& error) {
      failure = error;
    }
  }
  Report(context, failure);
}

void ExportNewer(ExchangeContext& context) {
  const fs::path folder = ExchangeFolder(context.DataMod.ProgramFolder());
  const std::string text =
      context.Texts.LoadMessage("SExportar2",
                                "En el directorio C:\\VTemp \\nSe grabarán los siguientes archivos "
                                "DBase:\\nAsignomt - Nombres de "
                                "asignaturas\\nProft   - Profesores\\nGrupt   - Grupos\\nAulat   - "
                                "Aulas\\nDiasHorast   - Dias y "
                                "horas\\nSoluc  - Solución");
  if (!Confirmed(context, text, folder)) return;
  try {
    CheckPartnerTables(context, folder);
  } catch (const ExportError& error) {
    ShowFailure(context, error);
    return;
  }
  context.Shell.CloseAllFrames();
  std::optional<ExportError> failure;
  {
    HourglassScope hourglass(context.UserHost);
    try {
      MakeFolder(folder);
      // Every value goes into a scratch copy first, so that one that does not fit its field
      // refuses the export before any partner's file changed.
      dbf::FileReplacement replacement;
      for (const AppendedTable& table : AppendedTables())
        AppendMissingRows(context, folder, table, replacement);
      WriteTimetable(context, Destination(folder, kTimetableFile), replacement);
      WriteDayHours(context, folder, replacement);
      PutInPlace(folder, replacement);
    } catch (const ExportError& error) {
      failure = error;
    }
  }
  Report(context, failure);
  context.Shell.OpenSolutionFrame();
}

}  // namespace zuriplan
