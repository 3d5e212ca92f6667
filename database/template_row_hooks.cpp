/*
 * Binds the row events of three course-template tables to member functions for the object's
 * lifetime, and unbinds them in its destructor. New rows receive an "N" and default values. Before
 * a new row posts, a second cursor on the same file searches the posted rows for the row's key; a
 * hit shows a message and returns false, which refuses the post. Posts of rows that are not new
 * return true at once.
 */
#include "database/template_row_hooks.h"

#include <string>
#include <string_view>

#include "database/transfer_fields.h"
#include "model/colours.h"
#include "model/messages.h"
#include "platform/dbf/row_filter.h"
#include "platform/host/host.h"

namespace zuriplan {
namespace {

// Whether a posted row of the table's file, among those filter lets through, has key in the
// index's field. Searched with a cursor of its own, which does not see the row being inserted.
bool PostedRowHas(TDataMod& dataMod, const dbf::Table& table, std::string_view index,
                  const std::string& key, dbf::RowFilter filter = {}) {
  // The cursor copies the database, table name and index definitions so that SetIndexName can
  // select the same index the table has.
  dbf::Table rows(dataMod.Session());
  rows.SetDatabaseName(table.DatabaseName());
  rows.SetTableName(table.TableName());
  rows.SetIndexDefs(table.IndexDefs());
  rows.SetIndexName(index);
  rows.Open();
  rows.SetFilter(std::move(filter));
  rows.SetFiltered(true);
  // FindKey searches only the rows the filter lets through. With the default, empty filter, every
  // row is searched.
  return rows.FindKey({key});
}

bool IsNewRow(const dbf::Table& table) { return table.State() == dbf::TableState::Insert; }

}  // namespace

TemplateRowHooks::TemplateRowHooks(const TimetableModel& model, TDataMod& dataMod, Host& host,
                                   const Messages& messages)
    : model_(model), dataMod_(dataMod), host_(host), messages_(messages) {
  // Each hook captures this, so the object must stay where it is for as long as the hooks are
  // bound.
  dataMod_.TablaNomAsgPl.Events().OnNewRecord = [this](dbf::Table& t) {
    return TablaNomAsgPlNewRecord(t);
  };
  dataMod_.TablaNomAsgPl.Events().BeforePost = [this](dbf::Table& t) {
    return TablaNomAsgPlBeforePost(t);
  };
  dataMod_.TablaNivCurPl.Events().BeforePost = [this](dbf::Table& t) {
    return TablaNivCurPlBeforePost(t);
  };
  dataMod_.TablaAsigCurPl.Events().OnNewRecord = [this](dbf::Table& t) {
    return TablaAsigCurPlNewRecord(t);
  };
  dataMod_.TablaAsigCurPl.Events().BeforePost = [this](dbf::Table& t) {
    return TablaAsigCurPlBeforePost(t);
  };
}

// Clearing every hook stops the tables from calling back into a destroyed object.
TemplateRowHooks::~TemplateRowHooks() {
  dataMod_.TablaNomAsgPl.Events().OnNewRecord = nullptr;
  dataMod_.TablaNomAsgPl.Events().BeforePost = nullptr;
  dataMod_.TablaNivCurPl.Events().BeforePost = nullptr;
  dataMod_.TablaAsigCurPl.Events().OnNewRecord = nullptr;
  dataMod_.TablaAsigCurPl.Events().BeforePost = nullptr;
}

bool TemplateRowHooks::TablaNomAsgPlNewRecord(dbf::Table& table) {
  // LastNewN serves both as "N" and as the palette index for the default background colour.
  WriteSmallInt(table.FieldByName("N"), dataMod_.LastNewN);
  WriteSmallInt(table.FieldByName("POND"), 1);
  table.FieldByName("COLORFONDO")
      .SetString(std::to_string(DefaultColour(model_, dataMod_.LastNewN)));
  WriteSmallInt(table.FieldByName("ESTILOFOND"), kNewSubjectFillStyle);
  table.FieldByName("COLORFUENT").SetString(std::to_string(kNewSubjectTextColour));
  return true;
}

bool TemplateRowHooks::TablaAsigCurPlNewRecord(dbf::Table& table) {
  table.FieldByName("N").SetInteger(dataMod_.LastNewN);
  dbf::Table& levels = dataMod_.TablaNivCurPl;
  // NIVCUR is taken from the current row of the level-and-course table, when that table is open
  // and not empty. Otherwise NIVCUR is left as the master link set it.
  if (levels.Active() && !levels.IsEmpty())
    table.FieldByName("NIVCUR").SetString(levels.FieldByName("NIVCUR").AsString());
  return true;
}

bool TemplateRowHooks::TablaNivCurPlBeforePost(dbf::Table& table) {
  if (!IsNewRow(table)) return true;
  const std::string level = table.FieldByName("NIVEL").AsString();
  const std::string course = table.FieldByName("CURSO").AsString();
  // A row with an empty level or course posts without a duplicate check, and NIVCUR is not set for
  // it.
  if (level.empty() || course.empty()) return true;
  // The key is the level followed by the course, so NIVEL "ESO" and CURSO "1" give "ESO1".
  const std::string key = level + course;
  if (PostedRowHas(dataMod_, table, "NIVCUR", key))
    return RefuseDuplicate(messages_.LoadMessage("SCursoExist", "Este curso ya existe."));
  table.FieldByName("NIVCUR").SetString(key);
  return true;
}

bool TemplateRowHooks::TablaNomAsgPlBeforePost(dbf::Table& table) {
  if (!IsNewRow(table)) return true;
  const std::string abbrev = table.FieldByName("ABREV").AsString();
  // An empty abbreviation posts without a check.
  if (!abbrev.empty() && PostedRowHas(dataMod_, table, "ABREV", abbrev))
    return RefuseDuplicate(messages_.LoadMessage("SAsigExist", "Esta asignatura ya existe."));
  return true;
}

bool TemplateRowHooks::TablaAsigCurPlBeforePost(dbf::Table& table) {
  if (!IsNewRow(table)) return true;
  const std::string abbrev = table.FieldByName("ABREV").AsString();
  if (abbrev.empty()) return true;
  // The row's own level and course: the new-row hook and the master link gave it the current
  // one's.
  const dbf::Value levelCourse = table.FieldByName("NIVCUR").GetValue();
  // The filter limits the search to rows with this NIVCUR. The same abbreviation is therefore
  // accepted when it belongs to another level and course.
  if (PostedRowHas(dataMod_, table, "ABREV", abbrev, dbf::RowFilter::Equals("NIVCUR", levelCourse)))
    return RefuseDuplicate(messages_.LoadMessage("SAsigExist", "Esta asignatura ya existe."));
  return true;
}

bool TemplateRowHooks::RefuseDuplicate(const std::string& text) {
  // The box only informs the user. The caller's false return is what refuses the post.
  host_.ShowMessage(MessageCaption::Attention, text, MessageIcon::Exclamation, MessageButtons::Ok);
  return false;
}

}  // namespace zuriplan
