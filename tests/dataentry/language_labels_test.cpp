// The data-entry frame's labels from the language file: the grids' column titles, the shared
// widgets' dialog texts, and what the general parameters show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "platform/text/ini_file.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/lookup_combo.h"
#include "shell/translation.h"
#include "tests/dataentry/data_entry_frame_fixture.h"

namespace zuriplan::testing {
namespace {

// Builds on DataEntryFrameTest with two helpers: one rebuilds the frame after the parameters
// change, and one swaps in a language file, which has to be done before MakeFrame so the new frame
// reads its texts.
class LanguageLabelsTest : public DataEntryFrameTest {
 protected:
  // Frees the frame held in frame_ before MakeFrame(0) builds another, so each loop case gets a
  // new frame built under the parameters it has just set, not one left from the case before.
  TMarcoDatos& MakeFrameAgain() {
    frame_.reset();
    return MakeFrame(0);
  }

  // Writes Castellano.IDI into dir with the given lines under an [otros] section, separated by
  // CRLF. The loaded file is kept in the member `file` because only its address goes to
  // SetLanguageFile, so it has to outlive this call.
  void UseLanguageFile(const std::string& otrosLines) {
    const auto path = dir.Write("Castellano.IDI", "[otros]\r\n" + otrosLines);
    file = IniFile::Load(path);
    messages.SetLanguageFile(&file);
  }

  // A field missing from the table fails the expectation, and a default-constructed static
  // FieldDisplay is returned instead of dereferencing null. The test then goes on and reports its
  // checks against empty settings.
  static const dbf::FieldDisplay& Display(dbf::Table& table, const char* field) {
    const dbf::FieldDisplay* display = table.FindDisplayField(field);
    EXPECT_NE(display, nullptr) << field;
    static const dbf::FieldDisplay none;
    return display != nullptr ? *display : none;
  }

  // This is what `file` holds until UseLanguageFile loads a written file over it; the fixture
  // never writes none.IDI.
  IniFile file = IniFile::Load(dir / "none.IDI");
};

TEST_F(LanguageLabelsTest, WithoutALanguageFileTheTitlesAreTheBuiltInOnes) {
  // Set before MakeFrame so the flexible-connection columns NIVELCON and NCONFLEX are there to be
  // looked up.
  model.Parameters.FlexibleConnections = 1;
  MakeFrame(0);
  struct Case {
    dbf::Table* Table;
    const char* Field;
    const char* Title;
  };
  const Case cases[] = {
      {&dataMod.TablaAsig, "NIVELCON", "Nivel~CFlex"},
      {&dataMod.TablaAsigEstruct, "NIVELCON", "Nivel~CFlex"},
      {&dataMod.TablaAsig, "NCONFLEX", "Conex~Flex"},
      {&dataMod.TablaAsigEstruct, "SESICON", "Sesiones~Conexión"},
      {&dataMod.TablaAsig, "ASIG", "Asig."},
      {&dataMod.TablaAsigEstruct, "PROF", "Prof."},
      {&dataMod.TablaAsig, "TIPO", "Tipo"},
      {&dataMod.TablaAsigProf, "N", "Nº"},
      {&dataMod.TablaAsigProf, "CURSO", "Curso"},
      {&dataMod.TablaNomAsg, "ABREV8", "Abrev.larga"},
      {&dataMod.TablaNomAsg, "POND", "Pond."},
      {&dataMod.TablaProfList, "NOMBRE", "Nombre"},
      {&dataMod.TablaGrupList, "ABREV", "Abrev"},
  };
  // Each title keeps its built-in text; a "~" in a title marks where its header breaks onto a
  // second line.
  for (const Case& c : cases)
    EXPECT_EQ(Display(*c.Table, c.Field).Title, c.Title) << c.Table->TableName() << " " << c.Field;
  // TitleLines splits at "~": "Nivel~CFlex" becomes the two lines "Nivel" and "CFlex".
  EXPECT_EQ(dbf::TitleLines(Display(dataMod.TablaAsig, "NIVELCON")),
            (std::vector<std::string>{"Nivel", "CFlex"}));
  EXPECT_FALSE(Display(dataMod.TablaAsig, "ID").Visible);
  EXPECT_TRUE(Display(dataMod.TablaAsigEstruct, "N").Visible);
  // The grids show them: a title of two lines is a header of two lines.
  const DataGridModel& grid = frame_->Grid(DataEntryGrid::DBGridAsigGrup)->Model();
  // The grid header joins a title's lines with "\n", so "Conex~Flex" shows as "Conex" above
  // "Flex".
  EXPECT_EQ(grid.headerData(grid.ColumnOf("NCONFLEX"), Qt::Horizontal, Qt::DisplayRole).toString(),
            QStringLiteral("Conex\nFlex"));
  EXPECT_EQ(texts.BtnClearMax, "Vaciar");
}

TEST_F(LanguageLabelsTest, ALanguageFileTextChangesItsPartOfAComposedTitle) {
  // SCon replaces only the "C" piece of the composed title, so "Nivel~CFlex" becomes
  // "Nivel~ConFlex". "Conex~Flex" has no such piece and stays as it is. SwwVaciar sets both the
  // max and the min clear buttons.
  UseLanguageFile("SCon=Con\r\nSwwVaciar=Borrar\r\nSwwVerResumen=Resumen\r\n");
  MakeFrame(0);
  EXPECT_EQ(Display(dataMod.TablaAsig, "NIVELCON").Title, "Nivel~ConFlex");
  EXPECT_EQ(Display(dataMod.TablaAsigEstruct, "NIVELCON").Title, "Nivel~ConFlex");
  EXPECT_EQ(Display(dataMod.TablaAsig, "NCONFLEX").Title, "Conex~Flex");
  EXPECT_EQ(texts.BtnClearMax, "Borrar");
  EXPECT_EQ(texts.BtnClearMin, "Borrar");
  EXPECT_EQ(texts.BtnViewSummaryHint, "Resumen");
}

// The look-ups read the list copies' labels: a cell's look-up on "Asignaturas" and the teachers'
// search head their columns with the language file's texts.
TEST_F(LanguageLabelsTest, TheSearchDialogsHeadTheirColumnsWithTheLanguageFilesLabels) {
  UseLanguageFile("SAbrev=Clave\r\nSNombre=Nombre completo\r\n");
  std::vector<std::string> headings;  // of each dialog, its columns' joined by "|"
  // Replaces the running of dialogs: each search dialog's column headings are recorded, and
  // returning 0 ends it without waiting for the user.
  execDialog = [&headings](QDialog& dialog) {
    const QTableWidget& rows = *dynamic_cast<LookupSearchDialog&>(dialog).Rows();
    QStringList shown;
    for (int column = 0; column < rows.columnCount(); ++column)
      shown << rows.horizontalHeaderItem(column)->text();
    headings.push_back(shown.join('|').toStdString());
    return 0;
  };
  TMarcoDatos& frame = MakeFrame(0);
  frame.resize(900, 600);
  frame.show();
  frame.ChangePage(DataEntryPage::TabAsig);
  DataGrid& grid = *frame.Grid(DataEntryGrid::DBGridAsig);
  grid.setFocus();
  grid.SetCurrentField("ASIG");
  // F2 opens the cell editor, a LookupCombo placed inside the grid's viewport. Its search button
  // opens the first dialog, and the Escape then closes the editor before the tab is changed.
  QTest::keyClick(&grid, Qt::Key_F2);
  auto* lookup = grid.viewport()->findChild<LookupCombo*>();
  ASSERT_NE(lookup, nullptr);
  QTest::mouseClick(lookup->SearchButton(), Qt::LeftButton);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  frame.ChangePage(DataEntryPage::TabProfes);
  // The navigator's Search button on the teachers' tab opens the second dialog that is recorded.
  QTest::mouseClick(
      frame.findChild<DataNavigator*>("wwDBNavigator1")->Button(NavigatorButton::Search),
      Qt::LeftButton);

  // Both dialogs take the headings from the language file: SAbrev and SNombre, not the built-in
  // names.
  EXPECT_EQ(headings, (std::vector<std::string>{"Clave|Nombre completo", "Clave|Nombre completo"}));
}

TEST_F(LanguageLabelsTest, TheGeneralParametersShowTheTabsTheListAndTheFlexibleColumns) {
  struct Case {
    bool CrossTable;
    bool UndeterminedTeachers;
    bool Flexible;
  };
  // Four cases, so each flag is checked both on and off and in different combinations.
  const Case cases[] = {
      {false, false, false}, {true, true, true}, {true, false, false}, {false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.CrossTable << c.UndeterminedTeachers << c.Flexible);
    model.Parameters.CrossTableView = c.CrossTable;
    model.Parameters.UndeterminedTeachers = c.UndeterminedTeachers;
    model.Parameters.FlexibleConnections = c.Flexible;
    TMarcoDatos& frame = MakeFrameAgain();
    auto* pages = frame.findChild<QTabWidget*>("PageControl");
    EXPECT_EQ(pages->isTabVisible(static_cast<int>(DataEntryPage::TabPGA)), c.CrossTable);
    EXPECT_EQ(pages->isTabVisible(static_cast<int>(DataEntryPage::TabAsigProf)),
              c.UndeterminedTeachers);
    // The teacher-assignment list follows the same flag as its tab.
    EXPECT_EQ(frame.findChild<QListWidget*>("LBAsigProf")->isHidden(), !c.UndeterminedTeachers);
    for (const char* field : {"NCONFLEX", "NIVELCON"}) {
      EXPECT_EQ(Display(dataMod.TablaAsig, field).Visible, c.Flexible) << field;
      EXPECT_EQ(Display(dataMod.TablaAsigEstruct, field).Visible, c.Flexible) << field;
      // A grid has the column (ColumnOf returns a value of 0 or more) exactly when flexible
      // connections are on.
      for (DataEntryGrid grid :
           {DataEntryGrid::DBGridAsig, DataEntryGrid::DBGridAsigProf, DataEntryGrid::DBGridAsigGrup,
            DataEntryGrid::DBGridAsigAula, DataEntryGrid::DBGridConex})
        EXPECT_EQ(frame.Grid(grid)->Model().ColumnOf(field) >= 0, c.Flexible) << field;
    }
  }
}

TEST_F(LanguageLabelsTest, NoChangeHandlerReactsWhileTheLabelsChange) {
  TMarcoDatos& frame = MakeFrame(0);
  std::vector<bool> bulkWriting;
  // Each TableChanged that fires while the labels are applied records whether the data module was
  // in bulk writing at that moment.
  QObject::connect(&frame.Grid(DataEntryGrid::DBGridAsig)->Model(), &DataGridModel::TableChanged,
                   [&] { bulkWriting.push_back(dataMod.BulkWriting); });
  frame.ApplyLanguageLabels();
  // Requires at least one signal; otherwise an empty vector would pass the all-true check.
  ASSERT_FALSE(bulkWriting.empty());
  EXPECT_EQ(bulkWriting, std::vector<bool>(bulkWriting.size(), true));
  // Bulk writing is switched off again once the labels have been applied.
  EXPECT_FALSE(dataMod.BulkWriting);
}

// The shipped language file holds the frame's designed captions: translating a frame that shows
// a school, on each tab, changes none of what the frame shows, texts it sets as it runs included.
TEST_F(LanguageLabelsTest, TranslatingFromTheShippedFileKeepsWhatTheFrameShows) {
  TMarcoDatos& frame = MakeFrame(0);
  const std::filesystem::path shipped =
      std::filesystem::path(ZURIPLAN_SOURCE_DIR) / "data" / "Castellano.IDI";
  for (const DataEntryPage page : {DataEntryPage::TabProfes, DataEntryPage::TabAsig,
                                   DataEntryPage::TabResPref, DataEntryPage::TabPGA}) {
    frame.ChangePage(page);
    const std::vector<SectionLine> before = TranslatableTexts(frame);
    TranslateForm(frame, shipped);
    const std::vector<SectionLine> after = TranslatableTexts(frame);
    // The size is asserted first so that the loop below indexes both vectors within range; the
    // texts are matched by position.
    ASSERT_EQ(after.size(), before.size()) << static_cast<int>(page);
    for (std::size_t i = 0; i < before.size(); ++i)
      EXPECT_EQ(after[i].Value, before[i].Value)
          << before[i].Key << " on tab " << static_cast<int>(page);
  }
}

}  // namespace
}  // namespace zuriplan::testing
