/*
 * Describes every table as plain data. Each builder returns a WorkTableDef whose fields and tags
 * are listed in creation order, and small helpers make single-field tags, append tag lists, rename
 * a copy and add the shared grid fields. BuildWorkTables and BuildTemplateTables assemble the two
 * catalogues, and BuildImportAssignmentLayout builds the import layout. Each public accessor
 * builds its data once, into a function-local static on its first call, and hands out references
 * to it. FindTableDef searches the work catalogue and then the template catalogue by a case-folded
 * name without ".dbf", and FieldWidth reads through it.
 */
#include "database/work_table_schema.h"

#include <array>
#include <initializer_list>

#include "platform/text/ascii_case.h"

namespace zuriplan {

namespace {

using dbf::FieldDef;
using dbf::IndexDef;

// Makes one tag per listed field, all in the same direction and in the order given, which becomes
// their creation order: Tags({"N", "ABREV"}) gives N, then ABREV.
std::vector<IndexDef> Tags(std::initializer_list<const char*> fields, bool descending = false) {
  std::vector<IndexDef> tags;
  for (const char* field : fields) tags.push_back(IndexDef::OnField(field, descending));
  return tags;
}

// Copies more behind the existing tags and keeps both orders; TeacherFigures uses it to place its
// descending tags after the ascending ones.
void Append(std::vector<IndexDef>& tags, std::vector<IndexDef> more) {
  tags.insert(tags.end(), more.begin(), more.end());
}

// Takes the definition by value, so the copy gets the new name while its fields and tags stay
// those of the builder it came from; the four scratch twins are made this way.
WorkTableDef Renamed(WorkTableDef table, std::string name) {
  table.Name = std::move(name);
  return table;
}

// The name keeps its ".dbf" ending; FileKey strips it from both sides of a comparison, so a lookup
// of "nomasg" still finds this table.
WorkTableDef SubjectNames() {
  return {"NomAsg.dbf",
          {FieldDef::SmallInt("N"), FieldDef::SmallInt("ID"), FieldDef::Character("ABREV", 4),
           FieldDef::Character("ABREV8", 8), FieldDef::Character("NOMBRE", 40),
           FieldDef::SmallInt("POND"), FieldDef::Character("COLORFUENT", 10),
           FieldDef::Character("COLORFONDO", 10), FieldDef::SmallInt("ESTILOFOND")},
          Tags({"N", "ABREV", "ABREV8", "NOMBRE"})};
}

// Has nine tags, ID among them; the import layout further down has seven and lacks ID and
// NCONFLEX.
WorkTableDef Assignments() {
  return {"Asig",
          {FieldDef::SmallInt("N"), FieldDef::SmallInt("ID"), FieldDef::Character("ASIG", 4),
           FieldDef::Character("GRUP", 4), FieldDef::Character("PROF", 4),
           FieldDef::Character("AULA", 4), FieldDef::Character("NALUM", 4),
           FieldDef::Character("NHORAS", 3), FieldDef::Character("SESI", 28),
           FieldDef::Character("TIPO", 1), FieldDef::Character("NCON", 3),
           FieldDef::Character("SESICON", 28), FieldDef::Character("NCONFLEX", 3),
           FieldDef::Character("NIVELCON", 2), FieldDef::Character("EDIFICIO", 1),
           FieldDef::Character("PREF", 80)},
          Tags({"N", "ID", "ASIG", "GRUP", "PROF", "AULA", "NCON", "NCONFLEX", "EDIFICIO"})};
}

// Preference text and the two halves of the 280-cell availability grid end every resource row.
std::vector<FieldDef> WithGrid(std::vector<FieldDef> fields) {
  // These are pushed after the type's own fields, so Rooms ends up with nine fields, Teachers with
  // ten and Groups with eleven.
  fields.push_back(FieldDef::Character("PREF", 80));
  fields.push_back(FieldDef::Character("CUAD1", 200));
  fields.push_back(FieldDef::Character("CUAD2", 200));
  return fields;
}

WorkTableDef Teachers() {
  return {"Prof",
          WithGrid({FieldDef::SmallInt("N"), FieldDef::SmallInt("ID"),
                    FieldDef::Character("NOMBRE", 40), FieldDef::Character("ABREV", 4),
                    FieldDef::SmallInt("MAXHDIA"), FieldDef::SmallInt("MINHDIA"),
                    FieldDef::Character("DEPART", 40)}),
          Tags({"N", "NOMBRE", "ABREV", "DEPART"})};
}

WorkTableDef Groups() {
  WorkTableDef table{"Grup",
                     WithGrid({FieldDef::SmallInt("N"), FieldDef::SmallInt("ID"),
                               FieldDef::Character("ABREV", 4), FieldDef::Character("TURNO", 1),
                               FieldDef::Character("NIVEL", 5), FieldDef::Character("CURSO", 3),
                               FieldDef::Character("GRUPO", 1), FieldDef::SmallInt("MAXALUM")}),
                     Tags({"N", "ABREV"})};
  // Adds an expression tag named TNCG over TURNO+NIVEL+CURSO+GRUPO, created after the N and ABREV
  // tags.
  table.Indexes.push_back({"TNCG", "TURNO+NIVEL+CURSO+GRUPO", false});
  return table;
}

WorkTableDef Rooms() {
  return {"Aula",
          WithGrid({FieldDef::SmallInt("N"), FieldDef::SmallInt("ID"),
                    FieldDef::Character("ABREV", 4), FieldDef::Character("NOMBRE", 40),
                    FieldDef::SmallInt("MAXALUM"), FieldDef::Character("EDIFICIO", 1)}),
          Tags({"N", "ABREV", "NOMBRE", "EDIFICIO"})};
}

// Has no N or ID field; rows carry ABREV, and the only tag is on it.
WorkTableDef Connections() {
  return {"Conex",
          {FieldDef::Character("ABREV", 4), FieldDef::Character("COLORFUENT", 10),
           FieldDef::Character("COLORFONDO", 10), FieldDef::SmallInt("ESTILOFOND")},
          Tags({"ABREV"})};
}

// The empty tag list means no index is created for this table.
WorkTableDef Errors() {
  return {"Errores",
          {FieldDef::Character("TEXTO", 100), FieldDef::Character("TABLA", 20),
           FieldDef::SmallInt("LINEA"), FieldDef::SmallInt("ITEM")},
          {}};
}

WorkTableDef TeacherAssignments() {
  WorkTableDef table{
      "Asigprof",
      {FieldDef::SmallInt("N"), FieldDef::SmallInt("ID"), FieldDef::Character("ASIG", 4),
       FieldDef::Character("NIVEL", 5), FieldDef::Character("CURSO", 3)},
      Tags({"N", "ASIG", "NIVEL", "CURSO"})};
  // Interleaves the pairs as PR1, NGR1, PR2, NGR2 ... PR10, NGR10, so the table has 25 fields;
  // none of the twenty gets a tag.
  for (int pair = 1; pair <= 10; ++pair) {
    table.Fields.push_back(FieldDef::Character("PR" + std::to_string(pair), 4));
    table.Fields.push_back(FieldDef::Character("NGR" + std::to_string(pair), 2));
  }
  return table;
}

WorkTableDef TimetableExport() {
  return {"Soluc",
          {FieldDef::Character("ASIG", 4), FieldDef::Character("PROF", 4),
           FieldDef::Character("CODGRUPO", 4), FieldDef::Character("TURNO", 1),
           FieldDef::Character("NIVEL", 5), FieldDef::Character("CURSO", 3),
           FieldDef::Character("GRUPO", 1), FieldDef::Character("AULA", 4),
           FieldDef::SmallInt("DIA"), FieldDef::Float("HORA"), FieldDef::Float("SESIONES")},
          Tags({"ASIG", "PROF"})};
}

// The layout shared by the eight session lists of the solution reports.
WorkTableDef SessionList(std::string name) {
  // Every list gets fifteen fields and fifteen tags, one tag per field, and differs from the
  // others only in name.
  return {
      std::move(name),
      {FieldDef::SmallInt("POSICION"), FieldDef::SmallInt("NUM"), FieldDef::Character("ASIG", 4),
       FieldDef::Character("PROF", 4), FieldDef::Character("PROFR", 4),
       FieldDef::Character("GRUP", 4), FieldDef::Character("GRUPR", 4),
       FieldDef::Character("AULA", 4), FieldDef::Character("AULAR", 4),
       FieldDef::Character("SESION", 3), FieldDef::Character("TIPO", 1),
       FieldDef::Character("CON", 3), FieldDef::Character("CONFLEX", 3),
       FieldDef::Character("NIVELCON", 2), FieldDef::Character("DIAHORA", 15)},
      // NIVELCON's tag comes before CONFLEX's, unlike the fields.
      Tags({"POSICION", "NUM", "ASIG", "PROF", "PROFR", "GRUP", "GRUPR", "AULA", "AULAR", "SESION",
            "TIPO", "CON", "NIVELCON", "CONFLEX", "DIAHORA"})};
}

WorkTableDef TeacherFigures() {
  WorkTableDef table{
      "infoprof",
      {FieldDef::SmallInt("NUM"), FieldDef::Character("PROF", 4),
       FieldDef::Character("NOMPROF", 40), FieldDef::Float("PUESTAS"), FieldDef::Float("SINPONER"),
       FieldDef::Float("HUECOS"), FieldDef::Float("PERMANEN"), FieldDef::Float("HDISPEXT"),
       FieldDef::Character("MAXMIN", 10)},
      Tags({"NUM", "PROF", "NOMPROF"})};
  // The true flag makes these six tags descending; they become tags 4 to 9, after NUM, PROF and
  // NOMPROF.
  Append(table.Indexes,
         Tags({"PUESTAS", "SINPONER", "HUECOS", "PERMANEN", "HDISPEXT", "MAXMIN"}, true));
  return table;
}

// The order of these letters fixes both the order of the fields and which five letters get tags.
constexpr std::array<const char*, 7> kDayLetters = {"L", "M", "X", "J", "V", "S", "D"};

WorkTableDef TeacherFreeCells() {
  WorkTableDef table{"profdisp",
                     {FieldDef::SmallInt("NUM"), FieldDef::Character("PROF", 4),
                      FieldDef::Character("NOMPROF", 40)},
                     Tags({"NUM", "PROF", "NOMPROF"})};
  for (const char* day : kDayLetters) {
    for (int hour = 1; hour <= 20; ++hour) {
      // Fields are day-major: L1 ... L20, then M1 ... M20, up to D20. That gives 140 one-character
      // fields after the three fixed ones, 143 in all.
      table.Fields.push_back(FieldDef::Character(day + std::to_string(hour), 1));
    }
  }
  // Sorting by free cells is offered for the first five days and eight hours only.
  for (std::size_t day = 0; day < 5; ++day) {
    for (int hour = 1; hour <= 8; ++hour) {
      // Letters 0 to 4 and hours 1 to 8 make 40 descending tags, from L1 to V8, behind the three
      // ascending ones.
      table.Indexes.push_back(IndexDef::OnField(kDayLetters[day] + std::to_string(hour), true));
    }
  }
  return table;
}

// The push order is the creation order. Each scratch twin follows its original, and the total
// comes to 26: nine for subjects, assignments and resources with their twins, four more up to
// Soluc, eight session lists, infoprof, profdisp and the last three.
std::vector<WorkTableDef> BuildWorkTables() {
  std::vector<WorkTableDef> tables;
  tables.push_back(SubjectNames());
  tables.push_back(Assignments());
  tables.push_back(Renamed(Assignments(), "AsigTemp"));
  tables.push_back(Teachers());
  tables.push_back(Renamed(Teachers(), "profTemp"));
  tables.push_back(Groups());
  tables.push_back(Renamed(Groups(), "grupTemp"));
  tables.push_back(Rooms());
  tables.push_back(Renamed(Rooms(), "aulaTemp"));
  tables.push_back(Connections());
  tables.push_back(Errors());
  tables.push_back(TeacherAssignments());
  tables.push_back(TimetableExport());
  for (const char* list :
       {"SinColoc", "Coloc", "Fijas", "Marcadas", "Reasig", "noprohib", "noprefer", "noalter"}) {
    tables.push_back(SessionList(list));
  }
  tables.push_back(TeacherFigures());
  tables.push_back(TeacherFreeCells());
  tables.push_back({"Textocel", {FieldDef::Character("TEXTO", 25)}, Tags({"TEXTO"})});
  tables.push_back({"Depart", {FieldDef::Character("DEP", 40)}, Tags({"DEP"})});
  // NASIG is an Integer field, unlike the SmallInt N and ID fields of the work tables above.
  tables.push_back({"inciden.dbf",
                    {FieldDef::Integer("NASIG"), FieldDef::Character("TEXTO", 200)},
                    Tags({"NASIG"})});
  return tables;
}

// The stored endings differ in case, ".dbf" and ".DBF"; FileKey makes both compare alike.
std::vector<WorkTableDef> BuildTemplateTables() {
  return {
      {"NomAsgpl.dbf",
       {FieldDef::SmallInt("N"), FieldDef::Character("ABREV", 4), FieldDef::Character("ABREV8", 8),
        FieldDef::Character("NOMBRE", 40), FieldDef::SmallInt("POND"),
        FieldDef::Character("COLORFUENT", 10), FieldDef::Character("COLORFONDO", 10),
        FieldDef::SmallInt("ESTILOFOND")},
       Tags({"NOMBRE", "ABREV8", "ABREV", "N"})},
      {"NivCurPl.dbf",
       {FieldDef::Character("NIVCUR", 8), FieldDef::Character("NIVEL", 5),
        FieldDef::Character("CURSO", 3)},
       Tags({"NIVCUR"})},
      {"AsigCurPl.DBF",
       {FieldDef::Integer("N"), FieldDef::Character("NIVCUR", 8), FieldDef::Character("ABREV", 4),
        FieldDef::Character("BLOQUE", 1), FieldDef::Character("NHORAS", 3),
        FieldDef::Character("SESIONES", 28)},
       Tags({"NIVCUR", "ABREV"})},
  };
}

WorkTableDef BuildImportAssignmentLayout() {
  return {"Asig",
          {FieldDef::SmallInt("N"), FieldDef::Character("ASIG", 4), FieldDef::Character("GRUP", 4),
           FieldDef::Character("PROF", 4), FieldDef::Character("AULA", 4),
           FieldDef::Character("NALUM", 4), FieldDef::Character("NHORAS", 3),
           FieldDef::Character("SESI", 28), FieldDef::Character("TIPO", 1),
           FieldDef::Character("NCON", 3), FieldDef::Character("SESICON", 28),
           FieldDef::Character("TIPOCON", 1), FieldDef::Character("NIVELCON", 2),
           FieldDef::Character("EDIFICIO", 1), FieldDef::Character("PREF", 80)},
          Tags({"N", "ASIG", "GRUP", "PROF", "AULA", "NCON", "EDIFICIO"})};
}

// The table name as a file stores it, for comparing: upper case, without ".DBF".
std::string FileKey(std::string_view name) {
  // Only a name longer than four characters loses the ending: "AsigCurPl.DBF" becomes "ASIGCURPL",
  // "asig" becomes "ASIG", and a bare ".dbf" stays ".DBF".
  std::string key = AsciiUpper(name);
  if (key.size() > 4 && key.ends_with(".DBF")) key.resize(key.size() - 4);
  return key;
}

}  // namespace

const std::vector<WorkTableDef>& WorkTableCatalogue() {
  // A function-local static is initialised once, even when first calls run concurrently. The
  // vector is never changed afterwards, so the references and the pointers from FindTableDef stay
  // valid for the whole run.
  static const std::vector<WorkTableDef> tables = BuildWorkTables();
  return tables;
}

const std::vector<WorkTableDef>& TemplateTableCatalogue() {
  static const std::vector<WorkTableDef> tables = BuildTemplateTables();
  return tables;
}

const WorkTableDef& ImportAssignmentLayout() {
  static const WorkTableDef table = BuildImportAssignmentLayout();
  return table;
}

// Work tables are searched before template tables and the first match wins. The import layout is
// not searched, so "Asig" always yields the work table with ID and NCONFLEX. Each candidate's key
// is recomputed on every call.
const WorkTableDef* FindTableDef(std::string_view fileName) {
  const std::string key = FileKey(fileName);
  for (const auto* catalogue : {&WorkTableCatalogue(), &TemplateTableCatalogue()}) {
    for (const WorkTableDef& table : *catalogue) {
      if (FileKey(table.Name) == key) return &table;
    }
  }
  return nullptr;
}

// The table name is matched without regard to case, the field name exactly. FieldWidth("asig.DBF",
// "PREF") is 80, but "pref" gives 0, as does TIPOCON, which only the import layout has.
int FieldWidth(std::string_view fileName, std::string_view field) {
  if (const WorkTableDef* table = FindTableDef(fileName))
    for (const dbf::FieldDef& def : table->Fields)
      if (def.Name == field) return def.Width;
  return 0;
}

}  // namespace zuriplan
