/*
 * Builds the data module from the component lists. For each table, the constructor attaches it to
 * its database and sets its file name, in-memory index definitions and active index. It then sets
 * the grid fields and only after that opens the two databases. The name look-ups scan the same
 * lists, and the resource-kind accessors map teachers, groups and rooms onto their three families
 * of tables.
 */
#include "database/data_module.h"

#include "database/data_module_components.h"
#include "database/data_module_fields.h"
#include "database/program_folders.h"
#include "database/work_table_schema.h"
#include "model/records.h"

namespace zuriplan {
namespace {

dbf::Table& OfKind(ResourceKind kind, dbf::Table& teachers, dbf::Table& groups, dbf::Table& rooms) {
  switch (kind) {
    case ResourceKind::Teacher:
      return teachers;
    case ResourceKind::Group:
      return groups;
    case ResourceKind::Room:
      // Room breaks out to the return below the switch, which also serves any value outside the
      // enum.
      break;
  }
  return rooms;
}

}  // namespace

TDataMod::TDataMod(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {
  for (const TableComponent& component : TableComponents()) {
    // The member pointer taken from the component list reaches the table inside this object.
    dbf::Table& table = this->*component.Member;
    (component.OnTemplates ? DatabasePlanti : Database).AddTable(table);
    table.SetTableName(std::string(component.File));
    // Indexes live in memory: each component carries the tags of its table's layout.
    if (const WorkTableDef* layout = FindTableDef(component.File))
      table.SetIndexDefs(layout->Indexes);
    table.SetIndexName(component.IndexName);
  }
  SetPersistentFields(*this);
  // The databases are opened only after every table has been attached and given its fields, while
  // the tables themselves stay closed.
  Database.Open(programFolder_);
  DatabasePlanti.Open(TemplateDatabaseFolder(programFolder_));
}

// Closing here runs before the member tables and the session are destroyed.
TDataMod::~TDataMod() { CloseTables(); }

void TDataMod::CloseTables() {
  for (const TableComponent& component : TableComponents()) (this->*component.Member).Close();
}

dbf::Table* TDataMod::FindTable(std::string_view name) {
  for (const TableComponent& component : TableComponents()) {
    if (component.Name == name) return &(this->*component.Member);
  }
  return nullptr;
}

DataSource* TDataMod::FindDataSource(std::string_view name) {
  for (const DataSourceComponent& component : DataSourceComponents()) {
    if (component.Name == name) return &(this->*component.Member);
  }
  return nullptr;
}

dbf::Table& TDataMod::EntityTable(ResourceKind kind) {
  return OfKind(kind, TablaProf, TablaGrup, TablaAula);
}

dbf::Table& TDataMod::EntityList(ResourceKind kind) {
  return OfKind(kind, TablaProfList, TablaGrupList, TablaAulaList);
}

dbf::Table& TDataMod::EntityScratch(ResourceKind kind) {
  return OfKind(kind, TablaProfTemp, TablaGrupTemp, TablaAulaTemp);
}

}  // namespace zuriplan
