/*
 * Lists, as constant data, each table component with its name, member pointer, file, database and
 * active index, and each data source with its name and member. TDataMod's constructor, CloseTables
 * and the name look-ups all walk these arrays. Their order is therefore the closing order, and a
 * new component needs both a member in TDataMod and a row here.
 */
#include "database/data_module_components.h"

#include <array>

namespace zuriplan {

namespace {

// Readable values for the OnTemplates column: kHome puts a table on "Vemora" and kTemplates puts
// it on "VemoraPl".
constexpr bool kHome = false;
constexpr bool kTemplates = true;

// The size must equal the number of rows. Fewer rows would leave trailing entries with an empty
// name and a null member pointer, which the constructor's loop would dereference. Several
// components open the same file (Nomasg, prof, grup, aula, asig, NivCurPl, NomAsgpl) as separate
// cursors, each with its own active index. An empty index name means record order.
constexpr std::array<TableComponent, 37> kTables = {{
    {"TablaNomAsg", &TDataMod::TablaNomAsg, "Nomasg.dbf", kHome, "N"},
    {"TablaProf", &TDataMod::TablaProf, "prof.dbf", kHome, "N"},
    {"TablaGrup", &TDataMod::TablaGrup, "grup.DBF", kHome, "N"},
    {"TablaAula", &TDataMod::TablaAula, "aula.DBF", kHome, "N"},
    // The list cursors serve the look-ups, which search by abbreviation.
    {"TablaNomAsgList", &TDataMod::TablaNomAsgList, "Nomasg.dbf", kHome, "ABREV"},
    {"TablaProfList", &TDataMod::TablaProfList, "prof.dbf", kHome, "ABREV"},
    {"TablaGrupList", &TDataMod::TablaGrupList, "grup.DBF", kHome, "ABREV"},
    {"TablaAulaList", &TDataMod::TablaAulaList, "aula.DBF", kHome, "ABREV"},
    {"TablaAsig", &TDataMod::TablaAsig, "asig.dbf", kHome, "ASIG"},
    {"TablaAsigProf", &TDataMod::TablaAsigProf, "AsigProf.DBF", kHome, "N"},
    {"TablaAsigEstruct", &TDataMod::TablaAsigEstruct, "asig.DBF", kHome, "PROF"},
    {"TablaErrores", &TDataMod::TablaErrores, "errores.dbf", kHome, ""},
    {"TablaConex", &TDataMod::TablaConex, "conex.dbf", kHome, "ABREV"},
    {"TablaTextosCelda", &TDataMod::TablaTextosCelda, "textocel.dbf", kHome, "TEXTO"},
    {"TablaDepart", &TDataMod::TablaDepart, "Depart.dbf", kHome, "DEP"},
    {"TablaProfTemp", &TDataMod::TablaProfTemp, "proftemp.dbf", kHome, "ABREV"},
    {"TablaGrupTemp", &TDataMod::TablaGrupTemp, "gruptemp.dbf", kHome, "ABREV"},
    {"TablaAulaTemp", &TDataMod::TablaAulaTemp, "aulatemp.dbf", kHome, "ABREV"},
    {"TablaAsigTemp", &TDataMod::TablaAsigTemp, "asigtemp.dbf", kHome, "N"},
    {"TablaNomAsgPl", &TDataMod::TablaNomAsgPl, "NomAsgpl.dbf", kTemplates, "N"},
    {"TablaNivCurPl", &TDataMod::TablaNivCurPl, "NivCurPl.dbf", kTemplates, "NIVCUR"},
    {"TablaNivCurPlList", &TDataMod::TablaNivCurPlList, "NivCurPl.dbf", kTemplates, "NIVCUR"},
    {"TablaAsigCurPl", &TDataMod::TablaAsigCurPl, "AsigCurPl.DBF", kTemplates, "NIVCUR"},
    {"TablaNomAsgPlList", &TDataMod::TablaNomAsgPlList, "NomAsgpl.dbf", kTemplates, "ABREV"},
    {"TablaAsigEditSes", &TDataMod::TablaAsigEditSes, "asig.DBF", kHome, "N"},
    {"TablaSoluc", &TDataMod::TablaSoluc, "soluc.DBF", kHome, ""},
    {"TablaSinColocar", &TDataMod::TablaSinColocar, "SinColoc.DBF", kHome, "NUM"},
    {"TablaFijas", &TDataMod::TablaFijas, "Fijas.DBF", kHome, "NUM"},
    {"TablaMarcadas", &TDataMod::TablaMarcadas, "Marcadas.DBF", kHome, "NUM"},
    {"TablaReasig", &TDataMod::TablaReasig, "Reasig.DBF", kHome, "NUM"},
    {"TablaColocadas", &TDataMod::TablaColocadas, "Coloc.DBF", kHome, "NUM"},
    {"TablaNoPref", &TDataMod::TablaNoPref, "noprefer.DBF", kHome, "NUM"},
    {"TablaNoProhib", &TDataMod::TablaNoProhib, "noprohib.DBF", kHome, "NUM"},
    {"TablaNoAlter", &TDataMod::TablaNoAlter, "noalter.DBF", kHome, "NUM"},
    {"TablaConfGen", &TDataMod::TablaConfGen, "confgen.DBF", kHome, ""},
    {"TablaInfoProf", &TDataMod::TablaInfoProf, "infoprof.DBF", kHome, "NUM"},
    {"TablaProfDisp", &TDataMod::TablaProfDisp, "profdisp.DBF", kHome, "NUM"},
}};

// Each data source names a member built on the table it reports for; FindDataSource matches these
// names exactly, with no case folding.
constexpr std::array<DataSourceComponent, 9> kDataSources = {{
    {"DataSourceNomAsg", &TDataMod::DataSourceNomAsg},
    {"DataSourceProf", &TDataMod::DataSourceProf},
    {"DataSourceGrup", &TDataMod::DataSourceGrup},
    {"DataSourceAula", &TDataMod::DataSourceAula},
    {"DataSourceAsig", &TDataMod::DataSourceAsig},
    {"DataSourceAsigEstruct", &TDataMod::DataSourceAsigEstruct},
    {"DataSourceAsigProf", &TDataMod::DataSourceAsigProf},
    {"DataSourceConex", &TDataMod::DataSourceConex},
    {"DataSourceErrores", &TDataMod::DataSourceErrores},
}};

}  // namespace

// The arrays have static storage, so the returned spans stay valid for the whole run.
std::span<const TableComponent> TableComponents() { return kTables; }

std::span<const DataSourceComponent> DataSourceComponents() { return kDataSources; }

}  // namespace zuriplan
