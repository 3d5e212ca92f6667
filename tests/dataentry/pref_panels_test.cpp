// The side panels of the data-entry frame and the preference summary: one tool window per tab,
// the editor idle while tables are written in bulk, and the summary's layout and figures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include "dataentry/cross_table_page.h"
#include "dataentry/list_report_inputs.h"
#include "dataentry/pref_form.h"
#include "platform/report/report_run.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/filter_dialog.h"
#include "platform/ui/lookup_combo.h"
#include "tests/dataentry/pref_panel_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

TEST_F(PrefPanelTest, EachTabShowsAtMostOneToolWindowAndNeverTheSessionPanelBeside) {
  TMarcoDatos& frame = MakeDockedFrame();
  struct Case {
    DataEntryPage Page;
    std::vector<std::string> Visible;
  };
  const Case cases[] = {
      {DataEntryPage::TabProfes, {"FormPref"}}, {DataEntryPage::TabAsigProf, {}},
      {DataEntryPage::TabGrupos, {"FormPref"}}, {DataEntryPage::TabResPref, {}},
      {DataEntryPage::TabAsig, {"FormPref"}},   {DataEntryPage::TabComent, {}},
      {DataEntryPage::TabPGA, {"FormPref"}},    {DataEntryPage::TabAulas, {"FormPref"}},
  };
  QWidget* first = nullptr;
  for (const Case& c : cases) {
    docking.Info.Visible = true;  // a solution frame showed its session panel meanwhile
    frame.ChangePage(c.Page);
    EXPECT_EQ(VisibleToolWindows(), c.Visible) << static_cast<int>(c.Page);
    if (first == nullptr) first = frame.FormPref();
  }
  EXPECT_EQ(frame.FormPref(), first);  // made once, then shown and hidden
  EXPECT_EQ(frame.FormPref()->parentWidget(), docking.PanelInfo);
}

TEST_F(PrefPanelTest, ActivatingTheFrameOnTheGroupsTabShowsTheGroup) {
  TMarcoDatos& frame = MakeDockedFrame();
  frame.ChangePage(DataEntryPage::TabGrupos);
  frame.FormActivate();
  EXPECT_EQ(frame.FormPref()->Editor().Kind(), PrefKind::Group);
  EXPECT_EQ(frame.FormPref()->Editor().Abbrev(), "1A");
}

TEST_F(PrefPanelTest, TheEditorIsTranslatedAtEachShowing) {
  TMarcoDatos& frame = MakeDockedFrame();
  auto translations = [this] {
    return std::count(docking.Calls.begin(), docking.Calls.end(), "TranslateFrame");
  };
  frame.ChangePage(DataEntryPage::TabProfes);
  const auto afterFirst = translations();
  frame.ShowPrefPanel();
  frame.ShowPrefPanel();
  EXPECT_EQ(translations(), afterFirst + 2);
}

TEST_F(PrefPanelTest, TheEditorWaitsWhileTablesAreWrittenInBulkOrChecked) {
  TMarcoDatos& frame = MakeDockedFrame();
  frame.ChangePage(DataEntryPage::TabProfes);
  TFormPref& form = *frame.FormPref();
  ASSERT_EQ(form.Editor().Abbrev(), "ANA");
  for (bool TDataMod::*flag : {&TDataMod::BulkWriting, &TDataMod::CheckRunning}) {
    dataMod.*flag = true;
    GoTo(dataMod.TablaProf, "ABREV", "LUIS");
    frame.RefreshPrefPanel();
    EXPECT_EQ(form.Editor().Abbrev(), "ANA");
    dataMod.*flag = false;
    frame.RefreshPrefPanel();
    EXPECT_EQ(form.Editor().Abbrev(), "LUIS");
    GoTo(dataMod.TablaProf, "ABREV", "ANA");
  }
}

// However the lines grid moves, by a click, a Ctrl+click that selects or a filter that hides the
// current line, the preference panel shows the line the grid marks current.
TEST_F(PrefPanelTest, ThePanelShowsTheLineTheLinesGridMarksCurrent) {
  TMarcoDatos& frame = MakeDockedFrame();
  docking.Window.show();
  docking.Window.activateWindow();
  frame.ChangePage(DataEntryPage::TabAsig);
  DataGrid& grid = *frame.Grid(DataEntryGrid::DBGridAsig);
  TFormPref& form = *frame.FormPref();
  const int subject = grid.Model().ColumnOf("ASIG");
  auto rowOf = [&](const char* abbrev) {
    for (int row = 0; row < grid.model()->rowCount(); ++row)
      if (grid.Model().CellText(row, subject) == QLatin1String(abbrev)) return row;
    ADD_FAILURE() << "no line of " << abbrev;
    return 0;
  };
  auto expectPanelOnCurrentLine = [&](const char* step) {
    const QString shown = grid.Model().CellText(grid.currentIndex().row(), subject);
    EXPECT_EQ(form.Editor().Line(), dataMod.TablaAsig.FieldByName("ID").AsInteger()) << step;
    EXPECT_TRUE(form.NameLine().startsWith(shown + " >>"))
        << step << ": the grid shows " << shown.toStdString() << ", the panel "
        << form.NameLine().toStdString();
  };
  ClickAt(CellSpot(grid, rowOf("MAT"), subject));
  expectPanelOnCurrentLine("click");
  ClickAt(CellSpot(grid, rowOf("LEN"), subject), Qt::ControlModifier);
  expectPanelOnCurrentLine("Ctrl+click");
  ASSERT_EQ(dataMod.TablaAsig.FieldByName("ASIG").AsString(), "LEN");
  execDialog = [](QDialog& dialog) {
    auto& filter = static_cast<FilterDialog&>(dialog);
    filter.SelectField("ASIG");
    TypeInto(filter.ValueEdit(), "MAT");
    return static_cast<int>(QDialog::Accepted);
  };
  frame.ShowAssignmentFilterDialog();
  ASSERT_EQ(dataMod.TablaAsig.FieldByName("ASIG").AsString(), "MAT");
  expectPanelOnCurrentLine("filter");
}

class PrefSummaryTest : public PrefPanelTest {
 protected:
  void SetUp() override {
    PrefPanelTest::SetUp();
    const char* days[] = {"Lunes", "Martes", "Miércoles", "Jueves", "Viernes"};
    for (int d = 0; d < 5; ++d) SetFieldText(settings.DayNames[d], Utf8ToCp1252(days[d]));
    // Monday's first hour: ANA forbidden then not desired, LUIS forbidden then free; the second
    // hour both free, LUIS wanting it.
    model.Teachers[kAna].Availability[0] = 'x';
    model.Teachers[kAna].Availability[1] = 'p';
    model.Teachers[kLuis].Availability[0] = 'z';
    model.Teachers[kLuis].Availability[2] = 'o';
  }

  QTableWidget& Grid(TMarcoDatos& frame) { return *frame.findChild<QTableWidget*>("SGResPref"); }
};

TEST_F(PrefSummaryTest, EveryTeacherCountsPerHalfHourUnderThreeHeadingRows) {
  model.Parameters.HalfHourMode = 1;
  TMarcoDatos& frame = MakeDockedFrame();
  frame.ChangePage(DataEntryPage::TabResPref);
  auto* teachers = frame.findChild<LookupCombo*>("wwDBLookupComboDlgProfes1");
  ASSERT_NE(teachers, nullptr);
  EXPECT_EQ(teachers->Text(), "*");
  frame.BResPrefClick(3);
  const PrefSummaryGrid& summary = frame.SGResPrefCells();
  ASSERT_EQ(summary.Rows, 6 + 3);
  ASSERT_EQ(summary.Columns, 11);
  struct Case {
    int Row, Column;
    std::string Text;
  };
  const Case cases[] = {
      {0, 1, "Lunes"}, {0, 2, ""},      {0, 9, "Viernes"}, {1, 0, "Hora"}, {1, 1, "1ª/2"},
      {1, 2, "2ª/2"},  {2, 1, ".p/xz"}, {2, 2, ".p/xz"},   {3, 0, " 1"},   {3, 1, "0/2"},
      {3, 2, "2/0"},   {4, 1, "2/0"},   {3, 3, "2/0"},     {8, 0, " 6"},   {8, 10, "2/0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(summary.Cell(c.Row, c.Column), c.Text) << c.Row << "," << c.Column;
    EXPECT_EQ(Grid(frame).item(c.Row, c.Column)->text().toStdString(), c.Text);
  }
  EXPECT_GT(Grid(frame).columnWidth(2), 0);
  EXPECT_EQ(Grid(frame).columnWidth(2), Grid(frame).columnWidth(1));

  // A teacher pattern, cut to four characters and trimmed, counts LUIS alone.
  teachers->SetText(" LU*S");
  frame.BResPrefClick(3);
  EXPECT_EQ(frame.SGResPrefCells().Cell(3, 1), "0/1");
  EXPECT_EQ(frame.SGResPrefCells().Cell(3, 2), "1/0");
}

TEST_F(PrefSummaryTest, TheSummaryReportPrintsTheGridAsShown) {
  model.Parameters.HalfHourMode = 1;
  TMarcoDatos& frame = MakeDockedFrame();
  frame.ChangePage(DataEntryPage::TabResPref);
  frame.BResPrefClick(3);
  const std::optional<PreferenceSummaryCells> cells = PrefSummaryReportCells(&frame);
  ASSERT_TRUE(cells.has_value());
  ASSERT_EQ(cells->ColumnWidths.size(), 11u);
  EXPECT_EQ(cells->ColumnWidths[1], Grid(frame).columnWidth(1));
  Messages texts;
  const FixedTextMeasure measure;
  TFormListasb report({texts, measure, FontSpec{}, ""}, {}, 1, *cells);
  const PageModel pages = RunReport(report.QR);
  const auto details =
      std::count_if(pages.Bands.begin(), pages.Bands.end(),
                    [](const PageBand& band) { return band.Kind == BandKind::Detail; });
  EXPECT_EQ(details, 6 + 2);  // "Hora", ".p/xz" and the six hours
  EXPECT_FALSE(PrefSummaryReportCells(nullptr).has_value());
}

TEST_F(PrefSummaryTest, WithoutHalfHoursTheSecondHalvesHaveNoWidth) {
  model.Parameters.HalfHourMode = 0;
  TMarcoDatos& frame = MakeDockedFrame();
  frame.ChangePage(DataEntryPage::TabResPref);
  frame.BResPrefClick(3);
  const PrefSummaryGrid& summary = frame.SGResPrefCells();
  EXPECT_EQ(summary.Cell(1, 0), "Hora");
  for (int column = 1; column < summary.Columns; ++column) {
    EXPECT_EQ(summary.Cell(1, column), "") << column;
    EXPECT_EQ(Grid(frame).columnWidth(column) == 0, column % 2 == 0) << column;
  }
  docking.Window.resize(1000, 420);
  SaveScreenshot(docking.Window, "pref_summary_whole_hours");
}

TEST_F(PrefPanelTest, ScreenshotOfTheEditorDockedBesideTheFrame) {
  model.Parameters.PreferenceMacros = 1;
  model.Parameters.HalfHourMode = 1;
  SetFieldText(model.Teachers[kAna].Name, Utf8ToCp1252("Ana García"));
  TMarcoDatos& frame = MakeDockedFrame();
  frame.ChangePage(DataEntryPage::TabProfes);
  TFormPref& form = *frame.FormPref();
  const char codes[] = {'x', 'z', 'p', 'a', 'd', 'o'};
  for (int i = 0; i < 6; ++i) form.Editor().EndCellEdit(i + 1, i + 1, codes[i], true);
  form.PrefEdit()->setPlainText("Vx(5,6)");
  form.EditPrefExit();
  docking.Window.resize(1100, 560);
  docking.Window.show();
  QApplication::processEvents();
  EXPECT_FALSE(form.isHidden());
  SaveScreenshot(docking.Window, "pref_editor_docked");
}

TEST_F(PrefPanelTest, ScreenshotOfTheCrossTableWithTheEditorOnTheClickedCellsLine) {
  TMarcoDatos& frame = MakeDockedFrame();
  frame.ChangePage(DataEntryPage::TabPGA);
  TCrossTablePage& page = *frame.CrossTablePage();
  page.OvcTablePGAMouseDown(TableCell{2, 1}, false);  // LUIS and 1A: LEN, slot 1
  page.OvcTablePGAMouseUp(TableCell{2, 1});
  const PreferenceEditor& editor = frame.FormPref()->Editor();
  EXPECT_EQ(editor.Kind(), PrefKind::Line);
  EXPECT_EQ(editor.Line(), page.PGACellAssignment(2, 1));
  EXPECT_EQ(editor.Line(), 1);
  docking.Window.resize(1200, 560);
  docking.Window.show();
  QApplication::processEvents();
  EXPECT_EQ(VisibleToolWindows(), std::vector<std::string>{"FormPref"});
  SaveScreenshot(docking.Window, "cross_table_with_pref_editor");
}

}  // namespace
}  // namespace zuriplan::testing
