/*
 * Checks the list reports on the fixture's small school. Each test fills the work tables, or hands
 * a form prepared cells, runs the form's QR into a page model, and reads it back with the
 * fixture's band, line and title helpers. Several tests also check two things after a run: the
 * table shown on screen keeps its controls enabled, and it still stands on the row it was on.
 * Title widths are turned into characters through kCharWidth. The last test loads a language file
 * into messages and clears it at the end, so other tests see only built-in titles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/report/export_rows.h"
#include "platform/text/cp1252.h"
#include "platform/text/ini_file.h"
#include "printing/connections_report.h"
#include "printing/cross_table_report.h"
#include "printing/preference_summary_report.h"
#include "printing/solution_list_reports.h"
#include "printing/structure_report.h"
#include "printing/table_listing_report.h"
#include "tests/printing/list_reports_fixture.h"

namespace zuriplan::testing {
namespace {

// 8 points at 96 pixels per inch is 8 * 96 / 72 ≈ 10.67 pixels, and half of that is ≈ 5.33 pixels
// per character. A title 64 pixels wide counts as 64 / 5.33 + 0.5 = 12.5, which truncates to 12
// characters.
constexpr double kCharWidth = 8 * 96.0 / 72 / 2;  // "O" of the 8-point grid font, fixed measure

class ListReportsTest : public ListReportsFixture {};

// Keeps only the strings of the titles, in order, so whole title lists can be compared at once.
std::vector<std::string> Texts(const std::vector<PageText>& texts) {
  std::vector<std::string> result;
  for (const PageText& text : texts) result.push_back(text.Text);
  return result;
}

TEST_F(ListReportsTest, TheConnectionsListHeadsEachConnectionOverTheLinesThatNameIt) {
  model.Connections[2].Flexible = 1;
  model.Connections[0].Flexible = 1;  // no connection number: "0" stays a plain one
  AddRow(dataMod.TablaConex, {{"ABREV", "1"}});
  AddRow(dataMod.TablaConex, {{"ABREV", "2"}});
  AddRow(dataMod.TablaConex, {{"ABREV", "0"}});
  AddRow(dataMod.TablaConex, {{"ABREV", "x"}});
  AddLine(1, "S0", "G0", "T0", {{"NCON", "1"}});
  AddLine(2, "S1", "G1", "T1", {{"NCONFLEX", "2"}});
  AddLine(3, "S2", "G2", "T2", {{"NCON", "2"}});  // the flexible number as a plain one
  AddLine(4, "S3", "G3", "T3", {{"NCON", "1"}});
  AddLine(5, "S4", "G4", "T4", {{"NCON", "0"}, {"NCONFLEX", "0"}});
  TFormConexPrint form(model, messages, measure, "IES Prueba", {}, 1, dataMod);
  form.OpenTables();
  const PageModel pages = RunReport(form.QR);
  std::vector<std::string> printed;
  // An indented sub-detail line is cut to its first text, the line number. A heading is cut right
  // after "nº:", so the connection number and the rest of the row are left out of the comparison.
  for (const std::string& line : Printed(pages)) {
    if (line.starts_with("  ")) {
      printed.push_back(line.substr(0, line.find('|')));
    } else {
      const std::size_t heading = line.find("nº:");
      // Printed leaves out page headers, so every line that is not indented must be a connection
      // heading. Any other band would stop the test here.
      ASSERT_NE(heading, std::string::npos) << line;
      printed.push_back(line.substr(0, heading + std::string("nº:").size()));
    }
  }
  EXPECT_EQ(printed, (std::vector<std::string>{"Nº|Conexión nº:", "  1", "  4",
                                               "Nº|Conexión flexible nº:", "  2",
                                               "Nº|Conexión nº:", "  5", "Nº|Conexión nº:"}));
  EXPECT_EQ(CountText(pages, "Conexiónes"), 1);
  EXPECT_EQ(CountText(pages, "ConFlex"), 4);
  EXPECT_EQ(CountText(pages, "IES Prueba"), 1);
}

TEST_F(ListReportsTest, TheStructureListPutsUnderEachTeacherItsLinesWithTheirSubjectNames) {
  // The stored name is in code page 1252, while the expected line holds the UTF-8 text. The
  // printed text therefore has to come back as UTF-8.
  AddRow(dataMod.TablaNomAsg, {{"ABREV", "S0"}, {"NOMBRE", Utf8ToCp1252("Matemáticas")}});
  AddRow(dataMod.TablaNomAsg, {{"ABREV", "S1"}, {"NOMBRE", "Lengua"}});
  AddRow(dataMod.TablaNomAsg, {{"ABREV", "S2"}, {"NOMBRE", "Historia"}});
  AddLine(1, "S0", "G0", "T0");
  AddLine(2, "S1", "G1", "T1");
  AddLine(3, "S2", "G2", "T0");
  std::vector<std::string> printed;
  {
    TFormEstructPr form(messages, measure, "IES Prueba", {}, 1, dataMod, ListedTable::Prof);
    // A teacher's band: the number's title, the abbreviation, the subject's title, the name.
    const PageModel pages = RunReport(form.QR);
    const auto details = BandTexts(pages, BandKind::Detail);
    auto detail = details.begin();
    // Printed holds only texts that are not empty. A teacher line is therefore rebuilt from
    // BandTexts, walked in step with it: each line that is not indented takes the next detail
    // band.
    for (const std::string& line : Printed(pages)) {
      if (line.starts_with("  ")) {
        // The cut falls at the second "|", keeping the line number and the subject name, for
        // example "  1|Matemáticas".
        printed.push_back(line.substr(0, line.find('|', line.find('|') + 1)));
      } else {
        printed.push_back(detail->at(1) + "|" + detail->at(3));
        ++detail;
      }
    }
  }
  // Only the first six lines are compared. The rest are the bands of the other teachers, who have
  // no lines.
  EXPECT_EQ(std::vector<std::string>(printed.begin(), printed.begin() + 6),
            (std::vector<std::string>{"T0|Teacher 0", "  1|Matemáticas", "  3|Historia",
                                      "T1|Teacher 1", "  2|Lengua", "T2|Teacher 2"}));
  // One line per teacher band (kUsedResources of them) plus the three sub-detail lines.
  EXPECT_EQ(printed.size(), 3u + kUsedResources);

  // The same structure report, listing groups and given an empty school name.
  TFormEstructPr groups(messages, measure, "", {}, 1, dataMod, ListedTable::Grup);
  const PageModel pages = RunReport(groups.QR);
  EXPECT_EQ(CountText(pages, "Lista de grupos"), 1);
  EXPECT_EQ(CountText(pages, "M  ESO  1  A"), 1);
  EXPECT_EQ(CountText(pages, "ConFlex"), kUsedResources);
}

// With ASIG's display width set to 12, the "Asig." column is 12 characters wide. Of the teacher
// fields, ID, CUAD1 and CUAD2 get no column in the expected list. "Depar~ta~mento" prints as two
// lines, while "Max~Horas Día" prints on one.
TEST_F(ListReportsTest, TheTableListingTitlesSizesAndSkipsColumnsPerTable) {
  dataMod.TablaAsig.FindDisplayField("ASIG")->DisplayWidth = 12;
  dataMod.TablaProf.SetDisplayFields({{"N"},
                                      {"ID"},
                                      {"NOMBRE", "Nombre"},
                                      {"DEPART", "Depar~ta~mento"},
                                      {"MAXHDIA", "Max~Horas Día"},
                                      {"PREF", "Preferencias", false},
                                      {"CUAD1", "", false},
                                      {"CUAD2", "", false}});
  AddLine(1, "S0", "G0", "T0");
  AddRow(dataMod.TablaNomAsg, {{"ABREV", "S0"}, {"NOMBRE", "Subject 0"}});
  const struct {
    ListedTable Table;
    const char* Title;
    std::vector<std::string> Columns;
    // In characters: the grid's width, or the title's where that is wider ("Horas" over a
    // field of 2).
    std::vector<int> Widths;
  } cases[] = {
      {ListedTable::Asig,
       "Lista de asignaturas",
       {"Nº", "Asig.", "Grupo", "Prof.", "Aula", "Edif", "Alum", "Horas", "Sesiones", "Tipo",
        "Conex", "SesionesCon", "ConexFlex", "NivelConFlex"},
       {6, 12, 5, 5, 4, 4, 4, 5, 28, 4, 5, 28, 9, 12}},
      {ListedTable::Prof,
       "Lista de profesores",
       {"Nº", "Nombre", "Departa\nmento", "MaxHoras Día", "Preferencias"},
       {6, 40, 40, 12, 30}},
      {ListedTable::NomAsg,
       "Lista de nombres de asignaturas",
       {"Nº", "Abrev", "Abrev.larga", "Nombre", "Pond."},
       {6, 5, 11, 40, 6}},
  };
  for (const auto& c : cases) {
    TFormListas form(Context(), {}, 1, dataMod, c.Table);
    const PageModel pages = RunReport(form.QR);
    // This is the title row's offset inside the page header band. ColumnTitles picks only texts
    // whose top, measured from their band's top, equals it exactly.
    const double top = form.Frame.BandaTitulo.Height - form.Frame.ListTextHeight - 2;
    const std::vector<PageText> titles = ColumnTitles(pages, top);
    EXPECT_EQ(Texts(titles), c.Columns) << c.Title;
    std::vector<int> widths;
    for (const PageText& title : titles)
      widths.push_back(static_cast<int>(title.Bounds.Width / kCharWidth + 0.5));
    EXPECT_EQ(widths, c.Widths) << c.Title;
    // The list's title and the school name each print once, not once per column or row.
    EXPECT_EQ(CountText(pages, c.Title), 1);
    EXPECT_EQ(CountText(pages, "IES Prueba"), 1);
  }
}

TEST_F(ListReportsTest, TheAssignmentListingFollowsTheGridAndGivesItBackAsItWas) {
  AddLine(1, "S2", "G0", "T0");
  AddLine(2, "S0", "G0", "T1");
  AddLine(3, "S3", "G1", "T2");
  AddLine(4, "S1", "G0", "T3");
  dbf::Table& grid = dataMod.TablaAsig;
  grid.SetIndexName("ASIG");
  grid.SetFilter(dbf::RowFilter::Equals("GRUP", dbf::Value(std::string("G0"))));
  grid.SetFiltered(true);
  ASSERT_TRUE(grid.MoveTo(1));
  int changes = 0;
  // Counts the table's data-change notices. A walk that reached the grids would notify once per
  // row.
  grid.AddDataChangeHandler([&](dbf::Table&, const dbf::FieldDef*) { ++changes; });
  std::vector<std::string> subjects;
  {
    // The form stays alive in this scope, so the checks at the end of the scope show that the run
    // itself, not the form's destruction, restores the table.
    TFormListas form(Context(), {}, 1, dataMod, ListedTable::Asig);
    // The list on screen stays shown while the report is previewed: only a run walks the table.
    EXPECT_FALSE(grid.ControlsDisabled());
    bool frozenInTheWalk = false;
    // The detail band's BeforePrint is replaced to record whether the controls are disabled while
    // a row is printed.
    form.QR.FindBand(BandKind::Detail)->BeforePrint = [&](ReportBand&, bool&) {
      frozenInTheWalk = grid.ControlsDisabled();
    };
    for (const auto& row : BandTexts(RunReport(form.QR), BandKind::Detail))
      subjects.push_back(row.at(1));
    EXPECT_TRUE(frozenInTheWalk);
    // At most one notice is allowed for the whole run. A notice for each of the three walked rows
    // would exceed it.
    EXPECT_LE(changes, 1) << "the walk's rows never reach the grids";
    EXPECT_FALSE(grid.ControlsDisabled());
    EXPECT_EQ(grid.Position(), 1);
  }
  EXPECT_EQ(subjects, (std::vector<std::string>{"S0", "S1", "S2"}));
  // After the form is gone, the table still has its controls, its position and its row.
  EXPECT_FALSE(grid.ControlsDisabled());
  EXPECT_EQ(grid.Position(), 1);
  EXPECT_EQ(grid.FieldByName("ASIG").AsString(), "S1");
}

// Each of the eight session lists gets two rows and is put on row 1. Its report must name the list
// and print both rows in all 14 columns.
TEST_F(ListReportsTest, TheSessionListsPrintTheTableOfTheListShownLast) {
  const struct {
    const char* Name;
    const char* Title;
    dbf::Table& Table;
  } lists[] = {{"sincolocar", "Sesiones sin colocar", dataMod.TablaSinColocar},
               {"colocadas", "Sesiones colocadas", dataMod.TablaColocadas},
               {"libres", "Sesiones reasignadas", dataMod.TablaReasig},
               {"marcadas", "Sesiones marcadas", dataMod.TablaMarcadas},
               {"fijas", "Sesiones fijadas", dataMod.TablaFijas},
               {"nopref", "Sesiones que no cumplen preferencias", dataMod.TablaNoPref},
               {"noprohib", "Sesiones que no cumplen prohibiciones", dataMod.TablaNoProhib},
               {"noalter", "Sesiones que no cumplen alternancia", dataMod.TablaNoAlter}};
  for (const auto& list : lists) {
    list.Table.Open();
    AddRow(list.Table, {{"NUM", "1"}, {"ASIG", list.Name}, {"DIAHORA", "Lunes (1)"}});
    AddRow(list.Table, {{"NUM", "2"}, {"ASIG", "otra"}});
    ASSERT_TRUE(list.Table.MoveTo(1));
    TFormListasd form(Context(), {}, 1, dataMod, list.Name);
    // Tag 1 marks a name the form recognised. The names at the end get 0.
    EXPECT_EQ(form.Tag, 1);
    EXPECT_FALSE(list.Table.ControlsDisabled()) << "the list on screen keeps its rows";
    const PageModel pages = RunReport(form.QR);
    EXPECT_EQ(list.Table.Position(), 1) << "and its selected row";
    EXPECT_EQ(CountText(pages, list.Title), 1) << list.Name;
    // The subject column is cut to four characters. "sincolocar" prints as "sinc", while "otra"
    // fits whole.
    EXPECT_EQ(BandTexts(pages, BandKind::Detail),
              (std::vector<std::vector<std::string>>{
                  {"1", std::string(list.Name).substr(0, 4), "", "", "", "", "", "", "", "", "", "",
                   "", "Lunes (1)"},
                  {"2", "otra", "", "", "", "", "", "", "", "", "", "", "", ""}}));
    const std::vector<std::string> titles = Texts(ColumnTitles(pages, 56));
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Nº", "Asig.", "Prof.", "Prof.\nReasig", "Grup.",
                                        "Grup.\nReasig", "Aula", "Aula\nReasig", "Sesiones", "Tipo",
                                        "Conexión", "ConFlex", "Nivel", "Dia (Hora)"}))
        << "a title breaks at its \"~\" as on screen";
  }
  for (const auto& list : lists) EXPECT_FALSE(list.Table.ControlsDisabled()) << list.Name;
  // Names that are not session lists give Tag 0 and a run with no pages. TablaInfoProf is opened
  // so its controls check has a table to look at.
  for (const char* name : {"infoprof", "profdisp", "", "otra"}) {
    dataMod.TablaInfoProf.Open();
    TFormListasd form(Context(), {}, 1, dataMod, name);
    EXPECT_EQ(form.Tag, 0) << name;
    EXPECT_TRUE(RunReport(form.QR).Pages.empty()) << name;
    EXPECT_FALSE(dataMod.TablaInfoProf.ControlsDisabled());
  }
}

// With 5 days of 6 hours, the availability report has 3 + 5 × 6 = 33 columns, ending at "V6". The
// row's "S1" lies past the five days and gets no column.
TEST_F(ListReportsTest, TheAvailabilityKeepsTheWeeksColumnsAndTheTeacherReportCutsNames) {
  model.Parameters.DaysPerWeek = 5;
  model.Parameters.HoursPerDay = 6;
  dataMod.TablaProfDisp.Open();
  AddRow(dataMod.TablaProfDisp, {{"NUM", "1"},
                                 {"PROF", "T0"},
                                 {"NOMPROF", "Teacher 0"},
                                 {"L1", "D"},
                                 {"V6", "D"},
                                 {"S1", "D"}});
  {
    TFormListasE form(Context(), {}, 1, dataMod, model.Parameters, "TabProfDisp");
    const PageModel pages = RunReport(form.QR);
    const std::vector<std::string> titles =
        Texts(ColumnTitles(pages, form.Frame.BandaTitulo.Height - form.Frame.ListTextHeight - 2));
    ASSERT_EQ(titles.size(), 33u);
    EXPECT_EQ(std::vector<std::string>(titles.begin(), titles.begin() + 5),
              (std::vector<std::string>{"NUM", "PROF", "Nombre", "L1", "L2"}));
    EXPECT_EQ(titles.back(), "V6");
    EXPECT_EQ(CountText(pages, "Disponibilidad de horas de profesores"), 1);
    EXPECT_EQ(BandTexts(pages, BandKind::Detail).at(0).size(), 33u);
  }
  dataMod.TablaInfoProf.Open();
  // This name is 37 characters long. The teacher report clips it to a width of about 20
  // characters.
  const std::string name = "Abcdefghijklmnopqrstuvwxyz 0123456789";
  AddRow(dataMod.TablaInfoProf,
         {{"NUM", "1"}, {"PROF", "T0"}, {"NOMPROF", name}, {"PUESTAS", "12.5"}});
  AddRow(dataMod.TablaInfoProf, {{"NUM", "2"}, {"PROF", "T1"}});
  AddRow(dataMod.TablaInfoProf, {{"NUM", "3"}, {"PROF", "T2"}});
  // Row 1 is T1's row, which the check after both runs finds again.
  ASSERT_TRUE(dataMod.TablaInfoProf.MoveTo(1));
  {
    TFormListasE form(Context(), {}, 1, dataMod, model.Parameters, "TabInfHorProf");
    EXPECT_FALSE(dataMod.TablaInfoProf.ControlsDisabled());
    const PageModel pages = RunReport(form.QR);
    const std::optional<PageText> printed = FindText(pages, name);
    ASSERT_TRUE(printed);
    EXPECT_NEAR(printed->Clip.Width, 20 * kCharWidth, 1);
    EXPECT_EQ(CountText(pages, "12.5"), 1);
    EXPECT_EQ(CountText(pages, "Informe de horarios de profesores"), 1);
  }
  // The runs gave back the table's controls and the row it stood on.
  EXPECT_FALSE(dataMod.TablaInfoProf.ControlsDisabled());
  EXPECT_EQ(dataMod.TablaInfoProf.FieldByName("PROF").AsString(), "T1");
  // "TabFijas" is not a name this form prints, so its Tag stays 0.
  TFormListasE none(Context(), {}, 1, dataMod, model.Parameters, "TabFijas");
  EXPECT_EQ(none.Tag, 0);
}

// Row 0 gives the titles. Rows 1 to 7 have a first cell. Row 8 has an empty first cell and row 9
// is empty, so neither is printed: only the seven rows up to the last one with a first cell.
TEST_F(ListReportsTest, ThePreferenceSummaryPrintsTheRowsUpToTheLastWithAFirstCell) {
  PreferenceSummaryCells cells;
  cells.ColumnWidths = {60, 1, 40};
  cells.Rows.push_back({"Prof", "Des", "Pro"});
  for (int row = 1; row <= 7; ++row)
    cells.Rows.push_back({"T" + std::to_string(row), "", std::to_string(row)});
  cells.Rows.push_back({"", "x", "y"});
  cells.Rows.push_back({});
  TFormListasb form(Context(), {}, 1, std::move(cells));
  const PageModel pages = RunReport(form.QR);
  const auto rows = BandTexts(pages, BandKind::Detail);
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"T1", "", "1"}));
  EXPECT_EQ(rows[6], (std::vector<std::string>{"T7", "", "7"}));
  const auto titles =
      ColumnTitles(pages, form.Frame.BandaTitulo.Height - form.Frame.ListTextHeight - 2);
  EXPECT_EQ(Texts(titles), (std::vector<std::string>{"Prof", "Des", "Pro"}));
  // The title is wider than its one-character column: the column grows to it.
  EXPECT_EQ(titles[1].Bounds.Width, measure.TextWidth(titles[1].Font, "Des") + 2);
  // The columns sit side by side, so the wider second column pushes the third one right.
  EXPECT_EQ(titles[2].Bounds.Left, titles[1].Bounds.Right());
  EXPECT_EQ(CountText(pages, "Recuento de preferencias"), 1);
}

// Each pair of kinds titles the table after the third kind, and the cells show that kind's
// abbreviation from assignment 0. The row count is the entries of the row kind's list before its
// 29999. For example, {0, 1, 29999, 5} gives 2 rows, and the 5 after it is not counted.
TEST_F(ListReportsTest, TheCrossTableTitlesItsPairAndShowsTheThirdKindOfEachLine) {
  const struct {
    char Rows, Columns;
    const char* Title;
    const char* Cell;
    std::size_t RowCount;
  } pairs[] = {{'P', 'G', "Cuadro de asignaturas por profesor y grupo", "S0", 2},
               {'P', 'A', "Cuadro de grupos por profesor y asignatura", "G0", 2},
               {'G', 'P', "Cuadro de asignaturas por grupo y profesor", "S0", 3},
               {'G', 'A', "Cuadro de profesores por grupo y asignatura", "T0", 3},
               {'A', 'P', "Cuadro de grupos por asignatura y profesor", "G0", 1},
               {'A', 'G', "Cuadro de profesores por asignatura y grupo", "T0", 1}};
  SetFieldText(model.Assignments[0].SubjectAbbrev, "S0");
  SetFieldText(model.Assignments[0].GroupAbbrev, "G0");
  SetFieldText(model.Assignments[0].TeacherAbbrev, "T0");
  for (const auto& pair : pairs) {
    CrossTableInput input{pair.Rows, pair.Columns, {0, 1, 29999, 5}, {0, 1, 2, 29999}, {0, 29999}};
    // Only cells on the diagonal name an assignment, number row - 1. The first row's first cell
    // therefore shows assignment 0, whose abbreviations are set above.
    input.CellAssignment = [](int row, int column) { return row == column ? row - 1 : 29999; };
    TFormListasc form(Context(), {}, 1, model, std::move(input));
    const PageModel pages = RunReport(form.QR);
    EXPECT_EQ(CountText(pages, pair.Title), 1) << pair.Title;
    const auto rows = BandTexts(pages, BandKind::Detail);
    ASSERT_EQ(rows.size(), pair.RowCount) << pair.Title;
    EXPECT_EQ(rows[0][1], pair.Cell) << pair.Title;
  }
}

// Columns wider than the sheet continue on further pages under their own titles, the row
// headings repeated; the table of the exports holds every column in its place.
TEST_F(ListReportsTest, TheCrossTableContinuesTheColumnsThatDoNotFitOnFurtherPages) {
  // A single subject row is crossed with 300 group columns. Every even column holds assignment 0,
  // with teacher T0.
  SetFieldText(model.Assignments[0].TeacherAbbrev, "T0");
  CrossTableInput input{'A', 'G', {}, {}, {0, 29999}};
  for (int g = 0; g < 300; ++g) input.Groups.push_back(g % kUsedResources);
  input.CellAssignment = [](int, int column) { return column % 2 == 0 ? 0 : 29999; };
  TFormListasc form(Context(), {}, 1, model, std::move(input));
  const PageModel pages = RunReport(form.QR);
  // No text may run past the right edge of the sheet.
  for (const PageText& text : TextsOf(pages)) EXPECT_LE(text.Bounds.Right(), pages.Pages[0].Width);
  EXPECT_EQ(form.ColumnCount, 300);
  ASSERT_GT(form.StripCount, 1);
  // The strips are 300 columns divided by StripColumns, rounded up. With one row, each strip gets
  // one page, and each page repeats the row heading S0.
  EXPECT_EQ(form.StripCount, (300 + form.StripColumns - 1) / form.StripColumns);
  ASSERT_EQ(pages.Pages.size(), static_cast<std::size_t>(form.StripCount))
      << "a page for each strip of the one row";
  for (int page = 0; page < form.StripCount; ++page)
    EXPECT_EQ(CountText(pages, "S0", page), 1) << "page " << page;
  // The exported table puts the strips back side by side. The title row has an empty corner cell
  // and then G0 onward, cycling through kUsedResources groups. The S0 row has T0 in each even
  // column.
  const std::vector<ExportRow> rows = TableRows(pages, TableCells::AsPrinted);
  const auto titles = std::find_if(rows.begin(), rows.end(), [](const ExportRow& row) {
    return row.Cells.size() > 1 && row.Cells[0].Text.empty() && row.Cells[1].Text == "G0";
  });
  const auto line = std::find_if(rows.begin(), rows.end(), [](const ExportRow& row) {
    return !row.Cells.empty() && row.Cells[0].Text == "S0";
  });
  ASSERT_NE(titles, rows.end());
  ASSERT_NE(line, rows.end());
  ASSERT_EQ(titles->Cells.size(), 301u);
  ASSERT_EQ(line->Cells.size(), 301u);
  for (int c = 1; c <= 300; ++c) {
    EXPECT_EQ(titles->Cells[c].Text, "G" + std::to_string((c - 1) % kUsedResources))
        << "column " << c;
    EXPECT_EQ(line->Cells[c].Text, c % 2 == 0 ? "T0" : "") << "column " << c;
  }
}

// SListaProf replaces the teacher list's title. SNombre is present but empty, so the built-in
// "Nombre" prints. The classroom list has no entry in the file and keeps its built-in title.
TEST_F(ListReportsTest, TitlesComeFromTheLanguageFileOrElseAreTheBuiltInOnes) {
  const std::filesystem::path path = dir / "Idioma.INI";
  {
    std::ofstream file(path, std::ios::binary);
    // Written in binary mode, so the file's CRLF line ends are kept on every platform.
    file << "[Otros]\r\nSListaProf=Profesorado\r\nSNombre=\r\n";
  }
  const IniFile language = IniFile::Load(path);
  messages.SetLanguageFile(&language);
  TFormListas teachers(Context(), {}, 1, dataMod, ListedTable::Prof);
  PageModel pages = RunReport(teachers.QR);
  EXPECT_EQ(CountText(pages, "Profesorado"), 1);
  EXPECT_EQ(CountText(pages, "Nombre"), 1);
  TFormListas lines(Context(), {}, 1, dataMod, ListedTable::Aula);
  pages = RunReport(lines.QR);
  EXPECT_EQ(CountText(pages, "Lista de aulas"), 1);
  // Clears the language file so later tests print built-in titles again.
  messages.SetLanguageFile(nullptr);
}

}  // namespace
}  // namespace zuriplan::testing
