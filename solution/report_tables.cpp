/*
 * Writes the report lists into the data module's tables. FillReportTable picks the list's table,
 * sets its order to "NUM", and hands RewriteTable a callback that appends the rows. The callback
 * sends the two teacher lists to their own writers and every other list to the session writer. Row
 * contents come from report_rows; this file only maps them onto field names.
 */
#include "solution/report_tables.h"

#include <algorithm>

#include "database/table_rewrite.h"
#include "database/transfer_fields.h"
#include "model/availability_grid.h"
#include "model/ring_walk.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

constexpr const char* kDayLetters[kMaxDays] = {"L", "M", "X", "J", "V", "S", "D"};

// Position and Num go into small-integer fields and every other value into a text field, each
// found by name.
void AppendSessionRow(dbf::Table& table, const SessionRow& row) {
  AppendRow(table, [&] {
    WriteSmallInt(table.FieldByName("POSICION"), row.Position);
    WriteSmallInt(table.FieldByName("NUM"), row.Num);
    const std::pair<const char*, const std::string*> texts[] = {
        {"ASIG", &row.Asig},      {"PROF", &row.Prof},       {"PROFR", &row.ProfR},
        {"GRUP", &row.Grup},      {"GRUPR", &row.GrupR},     {"AULA", &row.Aula},
        {"AULAR", &row.AulaR},    {"SESION", &row.Sesion},   {"TIPO", &row.Tipo},
        {"CON", &row.Con},        {"CONFLEX", &row.ConFlex}, {"NIVELCON", &row.NivelCon},
        {"DIAHORA", &row.DiaHora}};
    for (const auto& [name, text] : texts) table.FieldByName(name).SetString(*text);
  });
}

// num counts only listed sessions, so NUM runs 1, 2, 3 without gaps while POSICION keeps the
// session's index.
void AppendSessionRows(dbf::Table& table, ReportList list, const ReportFillContext& context) {
  int num = 0;
  for (int s = 0; s < SessionsInUse(context.Model); ++s)
    if (ListsSession(context.Model, list, s, context.AdvancedMode))
      AppendSessionRow(table, SessionReportRow(context.Model, context.Options, s, ++num));
}

// Calls row(slot) for every teacher slot in use.
template <class Row>
void ForEachTeacher(const TimetableModel& model, Row&& row) {
  // Bounded by both the count and the capacity; slots whose Id is kNone are skipped.
  const int count = std::min(model.Teachers.Count, model.Teachers.Capacity());
  for (int slot = 0; slot < count; ++slot)
    if (model.Teachers[slot].Id != kNone) row(slot);
}

void WriteTeacherKey(dbf::Table& table, const Resource& teacher, int slot) {
  // NUM is the slot plus one, so a skipped slot leaves a gap in the numbers.
  WriteSmallInt(table.FieldByName("NUM"), slot + 1);
  table.FieldByName("PROF").SetString(FieldText(teacher.Abbrev));
  table.FieldByName("NOMPROF").SetString(FieldText(teacher.Name));
}

void AppendTeacherFigures(dbf::Table& table, const ReportFillContext& context) {
  ForEachTeacher(context.Model, [&](int slot) {
    const TeacherFiguresRow row = TeacherFigures(context.Model, slot, context.Yes, context.No);
    AppendRow(table, [&] {
      WriteTeacherKey(table, context.Model.Teachers[slot], slot);
      table.FieldByName("PUESTAS").SetFloat(row.Placed);
      table.FieldByName("SINPONER").SetFloat(row.Unplaced);
      table.FieldByName("HUECOS").SetFloat(row.Gaps);
      table.FieldByName("PERMANEN").SetFloat(row.Presence);
      table.FieldByName("HDISPEXT").SetFloat(row.FreeHours);
      table.FieldByName("MAXMIN").SetString(row.MaxMin);
    });
  });
}

// Writes "D" only into free hours; every other column keeps what AppendRow gives it. Day 1, hour 0
// writes column "M1".
void AppendTeacherFreeHours(dbf::Table& table, const ReportFillContext& context) {
  const WeekShape shape = ShapeOf(context.Model);
  ForEachTeacher(context.Model, [&](int slot) {
    const FreeHours free = TeacherFreeHours(context.Model, slot);
    AppendRow(table, [&] {
      WriteTeacherKey(table, context.Model.Teachers[slot], slot);
      for (int day = 0; day < shape.Days; ++day)
        for (int hour = 0; hour < shape.CellsPerDay / 2; ++hour)
          if (free[day][hour])
            table.FieldByName(kDayLetters[day] + std::to_string(hour + 1)).SetString("D");
    });
  });
}

}  // namespace

dbf::Table& ReportTable(TDataMod& dataMod, ReportList list) {
  switch (list) {
    case ReportList::SinColocar:
      return dataMod.TablaSinColocar;
    case ReportList::Colocadas:
      return dataMod.TablaColocadas;
    case ReportList::Fijas:
      return dataMod.TablaFijas;
    case ReportList::Marcadas:
      return dataMod.TablaMarcadas;
    case ReportList::Libres:
      return dataMod.TablaReasig;
    case ReportList::NoProhib:
      return dataMod.TablaNoProhib;
    case ReportList::NoPref:
      return dataMod.TablaNoPref;
    case ReportList::NoAlter:
      return dataMod.TablaNoAlter;
    case ReportList::InfoProf:
      return dataMod.TablaInfoProf;
    case ReportList::ProfDisp:
      break;
  }
  // ProfDisp, and any value outside the enum, lands here.
  return dataMod.TablaProfDisp;
}

void FillReportTable(TDataMod& dataMod, ReportList list, const ReportFillContext& context) {
  dbf::Table& table = ReportTable(dataMod, list);
  // The order is set before the rows are rewritten, so the table reads by NUM afterwards.
  table.SetIndexName("NUM");
  RewriteTable(dataMod, table, {}, {}, [&](dbf::Table& rows) {
    if (list == ReportList::InfoProf)
      AppendTeacherFigures(rows, context);
    else if (list == ReportList::ProfDisp)
      AppendTeacherFreeHours(rows, context);
    else
      AppendSessionRows(rows, list, context);
  });
}

}  // namespace zuriplan
