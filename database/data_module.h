// TDataMod, the data module: the two databases and every table and data-source component
// through which the rest of the program reaches the dBase tables, and the flags that keep the
// transfer routines, change handlers, checks and frames out of each other's way. The program
// creates it before the main window and destroys it after, which closes every table last.
//
// The table components start closed; the rebuild closes them again, and the frames, reports and
// dialogs open the ones they need. Row events and data-change handlers are left unbound here:
// the row hooks and the frames bind them to the components named below.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "database/data_source.h"
#include "database/database_alias.h"
#include "platform/dbf/session.h"
#include "platform/dbf/table.h"

namespace zuriplan {

enum class ResourceKind;

class TDataMod {
 public:
  // Points "Vemora" at the program folder and "VemoraPl" at its "Plantillas/general", which
  // need not exist.
  explicit TDataMod(std::filesystem::path programFolder);
  ~TDataMod();
  TDataMod(const TDataMod&) = delete;
  TDataMod& operator=(const TDataMod&) = delete;

  const std::filesystem::path& ProgramFolder() const { return programFolder_; }
  dbf::Session& Session() { return session_; }

  // Closes every table component, in the order the rebuild needs.
  void CloseTables();
  // The table or data-source component of that name ("TablaProf", "DataSourceAsig"), or null.
  dbf::Table* FindTable(std::string_view name);
  DataSource* FindDataSource(std::string_view name);

  // The components of teachers, groups or rooms: the data-entry table (TablaProf, TablaGrup,
  // TablaAula), its list copy (TablaProfList...) and the add dialogs' scratch table
  // (TablaProfTemp...).
  dbf::Table& EntityTable(ResourceKind kind);
  dbf::Table& EntityList(ResourceKind kind);
  dbf::Table& EntityScratch(ResourceKind kind);

  // --- Flags.
  bool BulkWriting = false;         // a routine fills a table row by row; hooks and handlers wait
  std::int32_t NewRecordSlot = -1;  // the slot a new-row hook is filling, -1 outside one
  bool CheckRunning = false;        // a data check walks the tables
  bool SyncingFrames = false;       // the data frame is moving a solution frame to its current row
  std::int32_t LastNewN = 0;        // the N the next new row of a table receives

 private:
  std::filesystem::path programFolder_;
  dbf::Session session_;  // before every component, which keeps a reference to it

 public:
  // --- Databases.
  DatabaseAlias Database{session_, "Vemora"};
  DatabaseAlias DatabasePlanti{session_, "VemoraPl"};

  // --- Table components, in the order the rebuild closes them.
  dbf::Table TablaNomAsg{session_};
  dbf::Table TablaProf{session_};
  dbf::Table TablaGrup{session_};
  dbf::Table TablaAula{session_};
  dbf::Table TablaNomAsgList{session_};
  dbf::Table TablaProfList{session_};
  dbf::Table TablaGrupList{session_};
  dbf::Table TablaAulaList{session_};
  dbf::Table TablaAsig{session_};
  dbf::Table TablaAsigProf{session_};
  dbf::Table TablaAsigEstruct{session_};
  dbf::Table TablaErrores{session_};
  dbf::Table TablaConex{session_};
  dbf::Table TablaTextosCelda{session_};
  dbf::Table TablaDepart{session_};
  dbf::Table TablaProfTemp{session_};
  dbf::Table TablaGrupTemp{session_};
  dbf::Table TablaAulaTemp{session_};
  dbf::Table TablaAsigTemp{session_};
  dbf::Table TablaNomAsgPl{session_};
  dbf::Table TablaNivCurPl{session_};
  dbf::Table TablaNivCurPlList{session_};
  dbf::Table TablaAsigCurPl{session_};
  dbf::Table TablaNomAsgPlList{session_};
  dbf::Table TablaAsigEditSes{session_};
  dbf::Table TablaSoluc{session_};
  dbf::Table TablaSinColocar{session_};
  dbf::Table TablaFijas{session_};
  dbf::Table TablaMarcadas{session_};
  dbf::Table TablaReasig{session_};
  dbf::Table TablaColocadas{session_};
  dbf::Table TablaNoPref{session_};
  dbf::Table TablaNoProhib{session_};
  dbf::Table TablaNoAlter{session_};
  dbf::Table TablaConfGen{session_};
  dbf::Table TablaInfoProf{session_};
  dbf::Table TablaProfDisp{session_};

  // --- Data sources: the data-entry tables' change handlers and the error list bind to these.
  DataSource DataSourceNomAsg{TablaNomAsg};
  DataSource DataSourceProf{TablaProf};
  DataSource DataSourceGrup{TablaGrup};
  DataSource DataSourceAula{TablaAula};
  DataSource DataSourceAsig{TablaAsig};
  DataSource DataSourceAsigEstruct{TablaAsigEstruct};
  DataSource DataSourceAsigProf{TablaAsigProf};
  DataSource DataSourceConex{TablaConex};
  DataSource DataSourceErrores{TablaErrores};
};

}  // namespace zuriplan
