/*
 * Copies a partner program's tables into the program's work tables, one row at a time through a
 * mapping function. CopyPartnerRows finds the file, opens it, empties the work table and then
 * appends and posts one mapped row per source row. ReadingTable turns any database error on the
 * way into an ImportTableError that names the file. The mapping factories set line numbers and IDs
 * from the row position, copy the partner fields and fill fixed starting values.
 * ImportBaseTablesFromExchange pairs ExchangeBaseSources with its mappings by index, so both lists
 * must stay in the same order.
 */
#include "exchange/base_tables.h"

#include "database/data_module.h"
#include "database/program_folders.h"
#include "exchange/exchange_context.h"
#include "exchange/hours_text.h"
#include "exchange/partner_cursor.h"
#include "model/colours.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/table_operations.h"

namespace zuriplan {

namespace {

// AssignmentMapping cuts the sessions text to this many characters.
constexpr int kSessionsKept = 14;
const std::string kAllFree(200, '.');  // every cell of an availability grid free

// The value passes through StorableValue before it is set. A field missing on either side raises a
// database error, which ReadingTable reports as an ImportTableError.
void Copy(dbf::Table& source, dbf::Table& target, const char* from, const char* to) {
  target.FieldByName(to).SetValue(StorableValue(source.FieldByName(from).GetValue()));
}

void CopySame(dbf::Table& source, dbf::Table& target, std::initializer_list<const char*> fields) {
  for (const char* field : fields) Copy(source, target, field, field);
}

// Line numbers of resources go in tens, so that rows can be put between them.
void SetResourceKeys(dbf::Table& target, int r) {
  // For example, r 0 gives N 10 and ID 0, and r 2 gives N 30 and ID 2.
  target.FieldByName("N").SetInteger(10 * (r + 1));
  target.FieldByName("ID").SetInteger(r);
  target.FieldByName("CUAD1").SetString(kAllFree);
  target.FieldByName("CUAD2").SetString(kAllFree);
}

}  // namespace

// Only dbf::DbfError is translated. The new error keeps its message, and any other exception
// passes through unchanged.
void ReadingTable(std::string_view table, const std::function<void()>& step) {
  try {
    step();
  } catch (const dbf::DbfError& error) {
    throw ImportTableError(std::string(table), error);
  }
}

bool CopyPartnerRows(ExchangeContext& context, const std::filesystem::path& folder,
                     std::string_view file, std::string_view workTable, const RowMapping& mapping) {
  const std::optional<std::filesystem::path> path = FindPartnerFile(folder, file);
  // A missing file returns before anything is opened or emptied, so the work table keeps its rows.
  if (!path) return false;
  ReadingTable(path->filename().string(), [&] {
    auto source = PartnerCursor(context.DataMod, folder, path->filename().string());
    auto target = WorkTableCursor(context.DataMod, workTable);
    // The source is opened before the work table is emptied. A partner file that cannot be opened
    // therefore fails with the work table still intact.
    source->Open();
    dbf::EmptyTable(context.DataMod.Session(), "Vemora", workTable);
    target->Open();
    int r = 0;
    // r rises with every source row, so the mapping receives the row's position counted from 0.
    for (source->First(); !source->Eof(); source->Next(), ++r) {
      // A refused append or post ends the copy, and the rows posted before it stay.
      dbf::RequireAccepted(target->Append(), *target);
      mapping(*source, *target, r);
      dbf::RequireAccepted(target->Post(), *target);
    }
  });
  return true;
}

RowMapping SubjectNameMapping(const TimetableModel& model, const char* abbrevField,
                              const char* longAbbrevField) {
  return [&model, abbrevField, longAbbrevField](dbf::Table& source, dbf::Table& target, int r) {
    // Subject names are numbered one by one from 1, not in tens: r 0 gives N 1 and ID 0. The
    // background colour comes from DefaultColour by position.
    target.FieldByName("N").SetInteger(r + 1);
    target.FieldByName("ID").SetInteger(r);
    Copy(source, target, "NOMBRE", "NOMBRE");
    Copy(source, target, abbrevField, "ABREV");
    Copy(source, target, longAbbrevField, "ABREV8");
    target.FieldByName("COLORFONDO").SetInteger(DefaultColour(model, r));
    target.FieldByName("COLORFUENT").SetInteger(0);
    target.FieldByName("ESTILOFOND").SetInteger(5);
    target.FieldByName("POND").SetInteger(1);
  };
}

RowMapping GroupMapping() {
  return [](dbf::Table& source, dbf::Table& target, int r) {
    SetResourceKeys(target, r);
    // The five fields keep the same names on both sides.
    CopySame(source, target, {"ABREV", "TURNO", "NIVEL", "CURSO", "GRUPO"});
    target.FieldByName("MAXALUM").SetInteger(0);
  };
}

RowMapping TeacherMapping() {
  return [](dbf::Table& source, dbf::Table& target, int r) {
    SetResourceKeys(target, r);
    CopySame(source, target, {"ABREV", "NOMBRE", "DEPART"});
    // Each imported teacher starts with 5 as MAXHDIA and 2 as MINHDIA.
    target.FieldByName("MAXHDIA").SetInteger(5);
    target.FieldByName("MINHDIA").SetInteger(2);
  };
}

RowMapping RoomMapping() {
  return [](dbf::Table& source, dbf::Table& target, int r) {
    SetResourceKeys(target, r);
    CopySame(source, target, {"ABREV", "NOMBRE", "EDIFICIO"});
    target.FieldByName("MAXALUM").SetInteger(0);
  };
}

RowMapping AssignmentMapping(AssignmentFields fields) {
  return [fields](dbf::Table& source, dbf::Table& target, int r) {
    target.FieldByName("N").SetInteger(r + 1);
    target.FieldByName("ID").SetInteger(r);
    Copy(source, target, fields.Subject, "ASIG");
    Copy(source, target, fields.Teacher, "PROF");
    Copy(source, target, fields.Group, "GRUP");
    Copy(source, target, fields.Room, "AULA");
    target.FieldByName("NALUM").SetInteger(0);
    // For example, a 20-character sessions text keeps its first 14 characters.
    target.FieldByName("NHORAS").SetString(
        HoursFieldText(StorableValue(source.FieldByName(fields.Hours).GetValue())));
    target.FieldByName("SESI").SetString(
        FieldText(source, fields.Sessions).substr(0, kSessionsKept));
  };
}

// The order must match the mappings array in ImportBaseTablesFromExchange, which pairs them by
// index.
std::vector<ImportSource> ExchangeBaseSources() {
  return {{"AsigNomt.DBF", "Nomasg"},
          {"GRUPOST.DBF", "grup"},
          {"proft.DBF", "prof"},
          {"AULAT.DBF", "aula"}};
}

void ImportBaseTablesFromExchange(ExchangeContext& context) {
  const std::filesystem::path folder = ExchangeFolder(context.DataMod.ProgramFolder());
  const RowMapping mappings[] = {SubjectNameMapping(context.Model, "COD", "CODLARGO"),
                                 GroupMapping(), TeacherMapping(), RoomMapping()};
  const std::vector<ImportSource> sources = ExchangeBaseSources();
  // The result of CopyPartnerRows is ignored, so a missing file only skips its table. An
  // ImportTableError stops the tables that follow.
  for (std::size_t i = 0; i < sources.size(); ++i)
    CopyPartnerRows(context, folder, sources[i].File, sources[i].WorkTable, mappings[i]);
}

}  // namespace zuriplan
