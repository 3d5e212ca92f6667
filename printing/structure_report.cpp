/*
 * Lays out the structure list for teachers, groups or rooms. EntityTableOf supplies the entity's
 * file, the asig.dbf field that names it, the name expression and the title. The constructor opens
 * the entity table, the assignments indexed by that field and the subject names indexed by ABREV,
 * then chains master links so each entity record selects its assignment lines and each line
 * selects its subject name. The detail band shows the abbreviation, the name and the column
 * titles; the sub-detail shows each line's fields. The destructor clears the links before closing
 * all three tables.
 */
#include "printing/structure_report.h"

#include "printing/designed_report.h"

namespace zuriplan {
namespace {

struct EntityTable {
  const char* File;
  const char* LineField;  // the field of "asig.dbf" naming the entity, and its index
  const char* NameExpression;
  const char* TitleKey;
  const char* Title;
};

// Every value other than Grup and Aula lists teachers.
EntityTable EntityTableOf(ListedTable entities) {
  switch (entities) {
    case ListedTable::Grup:
      // A group's name joins four fields with two spaces between each.
      return {"Grup.dbf", "GRUP", "TURNO+'  '+NIVEL+'  '+CURSO+'  '+GRUPO", "SListaGrup",
              "Lista de grupos"};
    case ListedTable::Aula:
      return {"Aula.dbf", "AULA", "NOMBRE", "SListaAulas", "Lista de aulas"};
    default:
      return {"Prof.dbf", "PROF", "NOMBRE", "SListaProf", "Lista de profesores"};
  }
}

}  // namespace

TFormEstructPr::TFormEstructPr(const Messages& texts, const TextMeasure& measure,
                               std::string centreName, const PageSetup& page, int tag,
                               TDataMod& dataMod, ListedTable entities)
    : Tag(tag),
      TitleBand1(QR.PageHeader()),
      QRBand1(QR.Detail()),
      SubDetail(QR.SubDetail()),
      Table1(dataMod.Session()),
      Table2(dataMod.Session()),
      Table3(dataMod.Session()) {
  const EntityTable entity = EntityTableOf(entities);
  SetUpDesignedReport(QR, page, measure, Table1, Table2, {59, 63, 25});

  const std::string database = dataMod.Database.DatabaseName();
  OpenWorkTable(Table1, database, entity.File, "");
  OpenWorkTable(Table2, database, "asig.dbf", entity.LineField);
  OpenWorkTable(Table3, database, "NomAsg.dbf", "ABREV");
  // Table2 shows the assignment rows whose entity field equals the entity's ABREV, and Table3 the
  // subject-name row whose ABREV equals the line's ASIG; Table3 hangs on Table2, so both follow
  // the entity record.
  Table2.SetMasterLink(Table1, "ABREV", entity.LineField);
  Table3.SetMasterLink(Table2, "ASIG", "ABREV");

  PlaceDesignedHeader(TitleBand1, texts.LoadMessage(entity.TitleKey, entity.Title), "Zuriplan 5",
                      std::move(centreName));
  PlacedField(QRBand1, Table1, "ABREV", 8, 8, 130).SetFont(DesignedFont(true));
  ReportExpression& name = QRBand1.AddExpression();
  name.SetFont(DesignedFont(true));
  name.SetExpression(Table1, entity.NameExpression);
  // The name is one line high in its bold font, level with the abbreviation.
  name.SetBounds(144, 8, 450, QR.TextHeight(name.Font()));
  ReportDataText& line = PlacedField(SubDetail, Table2, "N", 1, 4, 29);
  // The line number is right-aligned so its digits line up.
  line.Alignment = TextAlignment::Right;
  ReportDataText& subject = PlacedField(SubDetail, Table3, "NOMBRE", 34, 4, 191);
  subject.OwnFont().Size = 7;
  // values holds the sub-detail texts in the same order as the titles placed below.
  std::vector<ReportTextElement*> values = {&line, &subject};
  for (ReportTextElement* value : PlaceFields(SubDetail, Table2, 4,
                                              {{"GRUP", 229, 35},
                                               {"PROF", 265, 35},
                                               {"AULA", 301, 32},
                                               {"NALUM", 334, 22},
                                               {"NHORAS", 357, 21},
                                               {"SESI", 379, 97},
                                               {"TIPO", 480, 14},
                                               {"NCON", 495, 32},
                                               {"NCONFLEX", 528, 44},
                                               {"NIVELCON", 573, 44},
                                               {"SESICON", 618, 97}}))
    values.push_back(value);
  // The first element PlaceTitleRow returns is right-aligned, like the number column under it.
  PlaceTitleRow(
      QRBand1, 46,
      {{texts.LoadMessage("SNum", "Nº"), 3},
       {texts.LoadMessage("SAsig", "Asig."), 35},
       {texts.LoadMessage("SGrupo", "Grupo"), 229},
       {texts.LoadMessage("SProf", "Prof."), 265},
       {texts.LoadMessage("SAula", "Aula"), 301},
       {"NALUM", 335},
       {"NºH", 357},
       {texts.LoadMessage("SSesiones", "Sesiones"), 382},
       {"TIPO", 482},
       {"NCon", 495},
       // Titled as the connections list titles the same field.
       {texts.LoadMessage("SCon", "Con") + texts.LoadMessage("SFlex", "Flex"), 527},
       {"NivCon", 572},
       {texts.LoadMessage("SSesiones", "Sesiones") + texts.LoadMessage("SCon", "Con"), 617}},
      values)
      .front()
      ->Alignment = TextAlignment::Right;
}

TFormEstructPr::~TFormEstructPr() {
  // Both links are cleared before any table closes, the subject link first, so no table is closed
  // while another still follows it.
  Table3.ClearMasterLink();
  Table2.ClearMasterLink();
  for (dbf::Table* table : {&Table3, &Table2, &Table1}) table->Close();
}

}  // namespace zuriplan
