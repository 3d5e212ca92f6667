/*
 * Builds, for each table component of the data module, its list of grid columns (field name,
 * default title, visibility and edit mask) and hands the list to SetDisplayFields.
 * SetPersistentFields runs the setters for each group of tables in turn and then applies the
 * assignment masks. The masks must come last, because they only find columns that a layout has
 * already created. Shown and Hidden make single columns, and FileOrder copies a stored table's
 * field list from the work-table schema. The template subjects also get a look-up column that
 * shows each abbreviation's subject name.
 */
#include "database/data_module_fields.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "database/data_module.h"
#include "database/work_table_schema.h"

namespace zuriplan {

namespace {

using dbf::FieldDisplay;
using Layout = std::vector<FieldDisplay>;

FieldDisplay Shown(std::string name, std::string title = {}) {
  // The fourth member, the edit mask, starts empty; SetAssignmentMasks and SetTemplateFields fill
  // it in later for the fields that need one.
  return {std::move(name), std::move(title), true, {}};
}

FieldDisplay Hidden(std::string name, std::string title = {}) {
  return {std::move(name), std::move(title), false, {}};
}

void AppendHidden(Layout& layout, std::initializer_list<const char*> names) {
  for (const char* name : names) layout.push_back(Hidden(name));
}

// Every field of the stored table, in file order, shown and untitled.
Layout FileOrder(std::string_view fileName) {
  Layout layout;
  // The result of FindTableDef is used without a null test, so fileName must name a table the
  // work-table schema knows.
  for (const dbf::FieldDef& field : FindTableDef(fileName)->Fields)
    layout.push_back(Shown(field.Name));
  return layout;
}

// The picture masks the grids apply while typing into assignment lines.
void SetAssignmentMasks(dbf::Table& table) {
  for (const auto& [field, mask] :
       std::initializer_list<std::pair<const char*, const char*>>{{"NALUM", "#[#][#]"},
                                                                  {"NCON", "#[#][#]"},
                                                                  {"NHORAS", "*3[#,½]"},
                                                                  {"SESI", "*14[#,½,.]"},
                                                                  {"SESICON", "*14[#,(,),½,.]"},
                                                                  {"NIVELCON", "{ ,#}"}}) {
    // A field missing from a table's layout simply gets no mask, so this one list serves all four
    // assignment tables.
    if (FieldDisplay* display = table.FindDisplayField(field)) display->EditMask = mask;
  }
}

Layout AllAssignmentLines() {
  // Every assignment field, with N shown untitled and ID and PREF kept last as hidden columns.
  return {Shown("N"),
          Shown("ASIG", "Asig."),
          Shown("GRUP", "Grupo"),
          Shown("PROF", "Prof."),
          Shown("AULA", "Aula"),
          Shown("EDIFICIO", "Edif"),
          Shown("NALUM", "Nº~Alum"),
          Shown("NHORAS", "Nº~Hor"),
          Shown("SESI", "Sesiones"),
          Shown("TIPO", "Tipo~Hora"),
          Shown("NCON", "Nº~Con"),
          Shown("SESICON", "Sesiones~Con"),
          Shown("NCONFLEX", "Nº~CFlex"),
          Shown("NIVELCON", "Nivel~CFlex"),
          Hidden("ID"),
          Hidden("PREF")};
}

// The detail grids' lines (flexible titles "CFlex") and the session editor's ("ConFlex"),
// whose N is hidden.
Layout DetailAssignmentLines(bool numberShown, const char* flexibleTitle) {
  const std::string flexible = flexibleTitle;
  // N is built directly so that its visibility follows numberShown. The flexible title fills the
  // last two shown titles, so "CFlex" yields "Nº~CFlex" and "Nivel~CFlex".
  return {{"N", "Nº", numberShown, {}},
          Shown("ASIG", "Asig"),
          Shown("GRUP", "Grupo"),
          Shown("PROF", "Prof."),
          Shown("AULA", "Aula"),
          Shown("EDIFICIO", "Edif"),
          Shown("NALUM", "Nº~Alum"),
          Shown("NHORAS", "Nº~Hor"),
          Shown("SESI", "Sesiones"),
          Shown("TIPO", "Tip"),
          Shown("NCON", "Nº~Conex"),
          Shown("SESICON", "Sesiones~Conexión"),
          Shown("NCONFLEX", "Nº~" + flexible),
          Shown("NIVELCON", "Nivel~" + flexible),
          Hidden("PREF", "Preferencias"),
          Hidden("ID")};
}

Layout SessionList(bool titled) {
  const std::initializer_list<std::pair<const char*, const char*>> fields = {
      {"NUM", "Nº"},
      {"ASIG", "Asig"},
      {"PROF", "Prof"},
      {"PROFR", "Prof~Reasig"},
      {"GRUP", "Grupo"},
      {"GRUPR", "Grupo~Reasig"},
      {"AULA", "Aula"},
      {"AULAR", "Aula~Reasig"},
      {"SESION", "Sesión"},
      {"TIPO", "Tipo"},
      {"CON", "Conexión"},
      {"CONFLEX", "Conexión~flexible"},
      {"NIVELCON", "Nivel~Conexión"},
      {"DIAHORA", "Día (hora)"}};
  Layout layout;
  // An untitled list keeps every column but leaves each title empty. POSICION is appended hidden
  // in both cases.
  for (const auto& [name, title] : fields) layout.push_back(Shown(name, titled ? title : ""));
  layout.push_back(Hidden("POSICION"));
  return layout;
}

void SetDataEntryFields(TDataMod& dataMod) {
  Layout subjectNames = {Shown("N", "Nº"), Shown("ABREV", "Abrev"), Shown("ABREV8", "Abrev. larga"),
                         Shown("NOMBRE", "Nombre"), Shown("POND", "Pond")};
  // The slot is the row's ID: never a column the user could type another slot into.
  AppendHidden(subjectNames, {"COLORFUENT", "COLORFONDO", "ESTILOFOND", "ID"});
  dataMod.TablaNomAsg.SetDisplayFields(std::move(subjectNames));

  // ID sits hidden between N and ASIG: it is a column of the layout but never shown.
  Layout teacherAssignments = {Shown("N"), Hidden("ID"), Shown("ASIG"), Shown("NIVEL"),
                               Shown("CURSO")};
  // Ten teacher pairs follow in turn, PR1 and NGR1 up to PR10 and NGR10, which makes 25 columns in
  // all.
  for (int pair = 1; pair <= 10; ++pair) {
    teacherAssignments.push_back(Shown("PR" + std::to_string(pair)));
    teacherAssignments.push_back(Shown("NGR" + std::to_string(pair)));
  }
  dataMod.TablaAsigProf.SetDisplayFields(std::move(teacherAssignments));

  // Only the message is shown; TABLA, LINEA and ITEM, which locate the finding, stay as hidden
  // columns.
  dataMod.TablaErrores.SetDisplayFields(
      {Shown("TEXTO", "Errores"), Hidden("TABLA"), Hidden("LINEA"), Hidden("ITEM")});

  dataMod.TablaAsig.SetDisplayFields(AllAssignmentLines());
  // TablaAsigEstruct and TablaAsigEditSes open the same asig file but differ here: the first shows
  // N and uses the title "CFlex", the second hides N and uses "ConFlex".
  dataMod.TablaAsigEstruct.SetDisplayFields(DetailAssignmentLines(true, "CFlex"));
  dataMod.TablaAsigEditSes.SetDisplayFields(DetailAssignmentLines(false, "ConFlex"));
}

void SetReportFields(TDataMod& dataMod) {
  // Seven session lists share the titled layout.
  for (dbf::Table* table :
       {&dataMod.TablaSinColocar, &dataMod.TablaFijas, &dataMod.TablaMarcadas, &dataMod.TablaReasig,
        &dataMod.TablaNoPref, &dataMod.TablaNoProhib, &dataMod.TablaNoAlter}) {
    table->SetDisplayFields(SessionList(true));
  }
  // Only TablaColocadas takes the untitled layout.
  dataMod.TablaColocadas.SetDisplayFields(SessionList(false));
  dataMod.TablaInfoProf.SetDisplayFields(FileOrder("infoprof"));
  dataMod.TablaProfDisp.SetDisplayFields(FileOrder("profdisp"));
}

void SetScratchFields(TDataMod& dataMod) {
  Layout teachers = {Shown("ABREV", "Abrev."), Shown("NOMBRE", "Nombre"),
                     Shown("DEPART", "Departamento"), Shown("MAXHDIA", "Max~Horas Día"),
                     Shown("MINHDIA", "Min~Horas Día")};
  // PREF, CUAD1, CUAD2, N and ID come after the five shown columns, all hidden.
  AppendHidden(teachers, {"PREF", "CUAD1", "CUAD2", "N", "ID"});
  dataMod.TablaProfTemp.SetDisplayFields(std::move(teachers));

  // The group scratch columns are untitled, so the grid falls back to their field names.
  dataMod.TablaGrupTemp.SetDisplayFields({Shown("ABREV"), Shown("TURNO"), Shown("NIVEL"),
                                          Shown("CURSO"), Shown("GRUPO"), Shown("MAXALUM")});

  Layout rooms = {Shown("ABREV", "Abrev."), Shown("NOMBRE", "Nombre"),
                  Shown("MAXALUM", "Max~Alumnos"), Shown("EDIFICIO", "Edif")};
  AppendHidden(rooms, {"PREF", "CUAD1", "CUAD2", "N"});
  dataMod.TablaAulaTemp.SetDisplayFields(std::move(rooms));

  Layout lines = {Shown("ASIG"), Shown("PROF"), Shown("AULA"), Shown("NHORAS"), Shown("SESI")};
  // Scratch lines show five columns. The other ten fields are hidden but still receive their masks
  // from SetAssignmentMasks.
  AppendHidden(lines, {"N", "GRUP", "NALUM", "TIPO", "NCON", "SESICON", "NCONFLEX", "NIVELCON",
                       "EDIFICIO", "PREF"});
  dataMod.TablaAsigTemp.SetDisplayFields(std::move(lines));
}

// The list copies the look-ups pick from, their abbreviations and names labelled as the
// data-entry frame labels them from the language file, so that a look-up opened before it did
// heads its columns alike.
void SetListFields(TDataMod& dataMod) {
  // Each list takes the file's field order and retitles ABREV, and NOMBRE too when named is true;
  // grup passes false, so only its ABREV is retitled.
  const auto labelled = [](std::string_view fileName, bool named) {
    Layout layout = FileOrder(fileName);
    for (FieldDisplay& field : layout) {
      if (field.Name == "ABREV") field.Title = "Abrev";
      if (named && field.Name == "NOMBRE") field.Title = "Nombre";
    }
    return layout;
  };
  dataMod.TablaNomAsgList.SetDisplayFields(labelled("Nomasg", true));
  dataMod.TablaProfList.SetDisplayFields(labelled("prof", true));
  dataMod.TablaGrupList.SetDisplayFields(labelled("grup", false));
  dataMod.TablaAulaList.SetDisplayFields(labelled("aula", true));
}

void SetTemplateFields(TDataMod& dataMod) {
  dataMod.TablaNomAsgPl.SetDisplayFields(FileOrder("NomAsgpl"));
  // Both cursors of the template's courses label the level and course "Nivel/Curso".
  for (dbf::Table* courses : {&dataMod.TablaNivCurPl, &dataMod.TablaNivCurPlList})
    courses->SetDisplayFields({Shown("NIVCUR", "Nivel/Curso"), Shown("NIVEL"), Shown("CURSO")});

  // The subject's name, shown from the template's subject names by abbreviation.
  dataMod.TablaAsigCurPl.AddLookupField(
      {"NOMBRE", 40, "ABREV", &dataMod.TablaNomAsgPlList, "ABREV", "NOMBRE"});
  // NOMBRE here is the look-up column added just above, so it must be added before the layout that
  // shows it.
  Layout subjects = {Shown("N"), Shown("NOMBRE", "Nombre"), Shown("ABREV", "Abrev")};
  AppendHidden(subjects, {"NIVCUR", "BLOQUE", "NHORAS", "SESIONES"});
  dataMod.TablaAsigCurPl.SetDisplayFields(std::move(subjects));
  // FindDisplayField is used without a null test, which holds because both fields are in the
  // layout just set.
  dataMod.TablaAsigCurPl.FindDisplayField("SESIONES")->EditMask = "*14[#,½,.]";
  dataMod.TablaAsigCurPl.FindDisplayField("NHORAS")->EditMask = "*3[#,½]";

  Layout list = {Shown("ABREV"), Shown("NOMBRE")};
  // Only ABREV and NOMBRE are visible in the template list; the other subject-name fields stay
  // hidden.
  AppendHidden(list, {"N", "ABREV8", "POND", "COLORFUENT", "COLORFONDO", "ESTILOFOND"});
  dataMod.TablaNomAsgPlList.SetDisplayFields(std::move(list));
}

}  // namespace

// Layouts come first and masks last, because SetAssignmentMasks only finds columns in layouts
// already set.
void SetPersistentFields(TDataMod& dataMod) {
  SetDataEntryFields(dataMod);
  SetReportFields(dataMod);
  SetScratchFields(dataMod);
  SetListFields(dataMod);
  SetTemplateFields(dataMod);
  for (dbf::Table* table : {&dataMod.TablaAsig, &dataMod.TablaAsigEstruct,
                            &dataMod.TablaAsigEditSes, &dataMod.TablaAsigTemp}) {
    SetAssignmentMasks(*table);
  }
}

}  // namespace zuriplan
