/*
 * This file turns the model's sessions into rows of the administration program's timetable table
 * and writes that table as a dBase file. TimetableRows walks the sessions in index order and
 * resolves the effective teacher, group and room to abbreviations. It also converts each start
 * cell into a day and an hour counted in halves. StageTimetableTable encodes each row with the
 * field layout of the work table "soluc" and builds the file and its production index from that
 * definition. It stages both files in the FileReplacement.
 */
#include "exchange/timetable_table.h"

#include "database/work_table_schema.h"
#include "model/effective_resources.h"
#include "model/timetable_model.h"
#include "platform/dbf/field_codec.h"
#include "platform/dbf/file_replacement.h"
#include "platform/dbf/production_index.h"
#include "platform/dbf/table_file.h"

namespace zuriplan {

namespace {

std::string ResourceAbbrev(const TimetableModel& model, ResourceKind kind, int32_t index) {
  // An index that IsReal rejects yields an empty abbreviation, which is later stored as an empty
  // value.
  return IsReal(index, kResourceCapacity) ? std::string(model.Resources(kind)[index].Abbrev)
                                          : std::string();
}

void SetGroup(const TimetableModel& model, int32_t group, TimetableRow& row) {
  if (!IsReal(group, kResourceCapacity)) return;
  const Resource& record = model.Groups[group];
  // The shift, level, course and letter come from the group's own record, so each row carries them
  // beside the abbreviation.
  row.GroupAbbrev = record.Abbrev;
  row.Shift = record.Shift();
  row.Level = record.Level();
  row.Course = record.Course();
  row.GroupLetter = record.GroupLetter();
}

// An empty text is passed on as an empty dbf::Value rather than as an empty string.
dbf::Value Text(const std::string& text) { return text.empty() ? dbf::Value{} : dbf::Value(text); }

}  // namespace

std::vector<TimetableRow> TimetableRows(const TimetableModel& model) {
  std::vector<TimetableRow> rows;
  const int cellsPerDay = model.Parameters.CellsPerDay();
  for (int s = 0; s <= model.LastSession; ++s) {
    const Session* session = model.SessionAt(s);
    // Free session slots and sessions without an assignment line produce no row, so the rows
    // follow session order with those gaps closed.
    if (session == nullptr || session->Assignment == kNone) continue;
    TimetableRow row;
    if (IsReal(session->Subject, kSubjectNameCapacity))
      row.Subject = model.SubjectNames[session->Subject].Abbrev;
    row.Teacher = ResourceAbbrev(model, ResourceKind::Teacher, EffectiveTeacher(*session));
    SetGroup(model, EffectiveGroup(*session), row);
    row.Room = ResourceAbbrev(model, ResourceKind::Room, EffectiveRoom(*session));
    // An unplaced session (negative start cell) or a day of zero cells keeps Day and Hour at 0,
    // which also guards the division.
    if (session->StartCell >= 0 && cellsPerDay > 0) {
      row.Day = session->StartCell / cellsPerDay + 1;
      // Cells are half-hours. With 16 cells a day, start cell 35 gives day 35/16+1 = 3 and hour
      // (35%16+2)*0.5 = 2.5, the second half of hour 2; cell 0 gives hour 1.
      row.Hour = (session->StartCell % cellsPerDay + 2) * 0.5;
    }
    // Length counts cells, so a length of 3 is stored as 1.5 hours.
    row.Hours = session->Length * 0.5;
    rows.push_back(std::move(row));
  }
  return rows;
}

void StageTimetableTable(const std::filesystem::path& path, const std::vector<TimetableRow>& rows,
                         dbf::FileReplacement& replacement) {
  const WorkTableDef& definition = *FindTableDef("soluc");
  const dbf::RecordLayout layout(definition.Fields);
  std::string records;
  for (const TimetableRow& row : rows) {
    // Field i of the layout is encoded from values[i], so this order must follow the field order
    // of the "soluc" definition: eleven values, texts first, then day, hour and hours.
    const dbf::Value values[] = {Text(row.Subject),
                                 Text(row.Teacher),
                                 Text(row.GroupAbbrev),
                                 Text(row.Shift),
                                 Text(row.Level),
                                 Text(row.Course),
                                 Text(row.GroupLetter),
                                 Text(row.Room),
                                 double(row.Day),
                                 row.Hour,
                                 row.Hours};
    // Each record begins with the live-record flag byte, followed by the fields in layout order.
    std::string record(1, dbf::kLiveFlag);
    for (std::size_t field = 0; field < layout.Fields.size(); ++field) {
      record += dbf::EncodeField(layout.Fields[field], values[field]);
    }
    records += record;
  }
  std::string table = dbf::BuildTableFile(layout, records, static_cast<std::uint32_t>(rows.size()));
  std::vector<dbf::IndexTag> tags;
  for (const dbf::IndexDef& index : definition.Indexes)
    tags.push_back(dbf::TagForIndex(index, layout.Fields));
  // The built bytes are parsed back so that the index is computed from exactly what will be
  // written; the index takes its name from the file's stem.
  const dbf::TableFile parsed = dbf::ParseTableFile(table, path.string());
  const std::string index = dbf::BuildProductionIndex(parsed, path.stem().string(), tags);
  // The flag is set after the parse and the index build, on the bytes that are about to be
  // written.
  table[28] = 1;  // the production index goes with it
  replacement.Write(dbf::ProductionIndexPath(path), index);
  replacement.Write(path, table);
}

}  // namespace zuriplan
