// The course-template window over templates the test builds in a temporary program folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QtTest/QTest>
#include <fstream>
#include <set>

#include "dataentry/colour_choices.h"
#include "dataentry/colour_dialog.h"
#include "dataentry/colour_sample.h"
#include "dataentry/template_folders.h"
#include "dataentry/template_frame.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/splitter_panes.h"
#include "tests/dataentry/dbf_rows.h"
#include "tests/dataentry/template_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

// Each test starts with the "general" template already written and filled by TemplateTest, and
// builds the window only when it calls OpenWindow, so a test can first change folders, settings,
// answer or exec before the window reads them.
class TemplateWindowTest : public TemplateTest {
 protected:
  fs::path Templates() const { return dir.Path() / "Plantillas"; }

  // Builds the window over the fixture's shared model, data module, host and settings, and
  // replaces any window opened before. The dialog runner and the name prompt read exec and answer
  // only when called, so a test may reassign them after opening, as the colour test does.
  TMarcoPlanti& OpenWindow() {
    window_ = std::make_unique<TMarcoPlanti>(
        TemplateWindowContext{model,
                              dataMod,
                              host,
                              messages,
                              texts,
                              [this](QDialog& dialog) { return exec(dialog); },
                              settings,
                              [this](const std::string&) { return answer; },
                              {}});
    return *window_;
  }

  // The entries of "cbPlantillas" in list order; like Shown and Enabled, it needs OpenWindow first
  // because window_ is dereferenced.
  std::vector<std::string> Items() const {
    std::vector<std::string> items;
    auto* list = window_->findChild<QComboBox*>("cbPlantillas");
    for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i).toStdString());
    return items;
  }
  std::string Shown() const {
    return window_->findChild<QComboBox*>("cbPlantillas")->currentText().toStdString();
  }
  bool Enabled(const char* name) const { return window_->findChild<QWidget*>(name)->isEnabled(); }

  // What the name prompt returns each time BCrearPlantillaClick asks for a new template name.
  std::optional<std::string> answer;
  // Returns 0 without showing the dialog; the colour test relies on this 0 leaving the row
  // unchanged.
  std::function<int(QDialog&)> exec = [](QDialog&) { return 0; };
  std::unique_ptr<TMarcoPlanti> window_;
};

// Of the six entries made here plus "general", only "ESO" and "general" are listed, in name order:
// the dot folder, the folder without owner write permission, the symbolic link and the plain file
// are all left out.
TEST_F(TemplateWindowTest, ListsRealWritableVisibleFoldersByName) {
  fs::create_directory(Templates() / "ESO");
  fs::create_directory(Templates() / ".oculta");
  fs::create_directory(Templates() / "solo");
  fs::permissions(Templates() / "solo", fs::perms::owner_write, fs::perm_options::remove);
  fs::create_directory_symlink(Templates() / "ESO", Templates() / "enlace");
  std::ofstream(Templates() / "archivo") << "x";
  EXPECT_EQ(ListTemplates(dir.Path()), (std::vector<std::string>{"ESO", "general"}));
  // Gives write permission back, so that removing the temporary folder afterwards is not blocked
  // by "solo".
  fs::permissions(Templates() / "solo", fs::perms::owner_write, fs::perm_options::add);
}

// "borrada" names no folder, so the first listed template is shown and its four subject names are
// loaded, while the stored setting keeps the missing name.
TEST_F(TemplateWindowTest, AMissingCurrentTemplateOpensTheFirstListed) {
  settings.CurrentTemplate = "borrada";
  OpenWindow();
  EXPECT_EQ(Shown(), "general");
  EXPECT_EQ(dataMod.TablaNomAsgPl.RecordCount(), 4);
  EXPECT_EQ(settings.CurrentTemplate, "borrada");  // opening changes nothing
  ExpectShownWhole(*window_, "template_names");
}

// With the only template removed, the list is empty and disabled and so are the tabs, yet no
// message is shown for it.
TEST_F(TemplateWindowTest, WithoutTemplatesOnlyCreateAndExitAreUsable) {
  fs::remove_all(Templates() / "general");
  OpenWindow();
  EXPECT_TRUE(Items().empty());
  EXPECT_FALSE(Enabled("cbPlantillas"));
  EXPECT_FALSE(Enabled("PageControl"));
  EXPECT_TRUE(Enabled("BCrearPlantilla"));
  EXPECT_TRUE(Enabled("BSalir"));
  EXPECT_TRUE(host.Messages.empty());
}

// A NomAsgpl.dbf that is not dBase gives one message, and the list and the create button stay
// enabled, so another template can still be chosen or made while the tabs stay off.
TEST_F(TemplateWindowTest, ADamagedTemplateIsSaidAndLeavesTheListUsable) {
  std::ofstream(Templates() / "general" / "NomAsgpl.dbf", std::ios::trunc) << "no es dBase";
  OpenWindow();
  ASSERT_EQ(host.Messages.size(), 1u);
  // In Spanish throughout: the reason too.
  EXPECT_EQ(host.Messages[0].Text,
            "No se pueden abrir las tablas de la plantilla general (el archivo NomAsgpl.dbf está "
            "dañado o no es un archivo dBase).");
  EXPECT_TRUE(Enabled("cbPlantillas"));
  EXPECT_FALSE(Enabled("PageControl"));
  EXPECT_TRUE(Enabled("BCrearPlantilla"));
}

TEST_F(TemplateWindowTest, NamesAreCheckedAndANewTemplateCopiesTheBaseTablesItLacks) {
  OpenWindow();
  // A path separator, "..", a leading dot, a colon, 41 characters and text with no Windows-1252
  // form: each gives exactly one "invalid name" message, and the list checked after the loop shows
  // that no folder was made.
  for (const std::string& bad : {std::string("a/b"), std::string(".."), std::string(".x"),
                                 std::string("x:y"), std::string(41, 'n'), std::string("日本")}) {
    SCOPED_TRACE(bad);
    host.Messages.clear();
    answer = bad;
    window_->BCrearPlantillaClick();
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_EQ(host.Messages[0].Text, "Nombre de plantilla no válido.");
  }
  EXPECT_EQ(ListTemplates(dir.Path()), std::vector<std::string>{"general"});

  // A file the folder has already, in another letter case, is kept.
  fs::create_directory(Templates() / "ESO 2");
  // The copy's name differs from NomAsgpl.dbf only in letter case. The expected files then show
  // that creation found it, kept it and added only the two missing base tables.
  fs::copy_file(Templates() / "general" / "NomAsgpl.dbf", Templates() / "ESO 2" / "nomasgpl.DBF");
  host.Messages.clear();
  answer = "ESO 2";
  window_->BCrearPlantillaClick();
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(Shown(), "ESO 2");
  EXPECT_EQ(settings.CurrentTemplate, "ESO 2");
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(Templates() / "ESO 2"))
    files.insert(entry.path().filename().string());
  EXPECT_EQ(files, (std::set<std::string>{"AsigCurPl.DBF", "NivCurPl.dbf", "nomasgpl.DBF"}));
  // Four rows means the kept file was opened, not the empty base; NivCurPl holds none because it
  // comes from that base.
  EXPECT_EQ(dataMod.TablaNomAsgPl.RecordCount(), 4);  // the kept file
  EXPECT_EQ(dataMod.TablaNivCurPl.RecordCount(), 0);  // a copy of the empty base

  answer = std::string();
  // Forty "ñ" are accepted and shown even though the name takes 80 bytes in UTF-8, so the
  // 41-character limit above is not reached.
  for (int i = 0; i < 40; ++i) *answer += "ñ";  // 40 bytes in Windows-1252, 80 in UTF-8
  window_->BCrearPlantillaClick();
  EXPECT_EQ(Shown(), *answer);

  // A base table that cannot be copied (a folder stands in its place): said, nothing switched.
  fs::create_directories(Templates() / "ESO 3" / "NivCurPl.dbf");
  // "ESO 3" holds a folder named NivCurPl.dbf, so copying that base table fails. The message nests
  // its reason in parentheses, and neither the shown template nor the setting moves to "ESO 3".
  host.Messages.clear();
  answer = "ESO 3";
  window_->BCrearPlantillaClick();
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text,
            "No se pudo crear la plantilla ESO 3 (no se puede escribir el archivo NivCurPl.dbf (es "
            "una carpeta)).");
  EXPECT_NE(Shown(), "ESO 3");
  EXPECT_NE(settings.CurrentTemplate, "ESO 3");
}

// A click on the NOMBRE title sorts by name (Francés, Lengua, Matemáticas, Música, so FRA, LEN,
// MAT, MUS), renumbers N as 1 to 4 in that order and turns the title red. A later click on N
// changes neither the order nor the red title.
TEST_F(TemplateWindowTest, ATitleClickRenumbersInThatOrderAndNDoesNothing) {
  OpenWindow();
  // The window is shown and made active so that the simulated clicks reach its header sections.
  ShowAsOpened(*window_);
  window_->activateWindow();
  auto* grid = window_->findChild<DataGrid*>("DBGridNomAsgPl");
  // Clicks the header section of the column bound to the field.
  const auto clickTitle = [](DataGrid* on, const char* field) {
    ClickAt(SectionSpot(*on->horizontalHeader(), on->Model().ColumnOf(field)));
  };
  dbf::Table& names = dataMod.TablaNomAsgPl;
  clickTitle(grid, "NOMBRE");
  EXPECT_EQ(Column(names, "ABREV"), (std::vector<std::string>{"FRA", "LEN", "MAT", "MUS"}));
  EXPECT_EQ(Column(names, "N"), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(grid->Model().TitleAttributes("NOMBRE"), QColor(Qt::red));
  EXPECT_EQ(grid->Model().TitleAttributes("ABREV"), QColor(Qt::black));
  clickTitle(grid, "N");
  EXPECT_EQ(Column(names, "ABREV"), (std::vector<std::string>{"FRA", "LEN", "MAT", "MUS"}));
  EXPECT_EQ(grid->Model().TitleAttributes("NOMBRE"), QColor(Qt::red));

  // The course grid's looked-up name orders nothing.
  window_->ShowTab(1);
  // ESO1 is made current so that the course grid holds its four subjects. Clicking their NOMBRE
  // title leaves them in stored order: MAT, LEN, FRA, MUS.
  ASSERT_TRUE(dataMod.TablaNivCurPl.Locate("NIVCUR", dbf::Value(std::string("ESO1"))));
  auto* courses = window_->findChild<DataGrid*>("DBGridAsigCurPl");
  clickTitle(courses, "NOMBRE");
  EXPECT_EQ(Column(dataMod.TablaAsigCurPl, "ABREV"),
            (std::vector<std::string>{"MAT", "LEN", "FRA", "MUS"}));
}

TEST_F(TemplateWindowTest, TheCourseGridSendsTheFocusToAnEmptyBoxPostsTheLevelAndTakesAHalfSign) {
  OpenWindow();
  window_->ShowTab(1);
  ShowAsOpened(*window_);
  window_->activateWindow();
  auto* grid = window_->findChild<DataGrid*>("DBGridAsigCurPl");
  auto* level = window_->findChild<QLineEdit*>("EditNivel");
  auto* course = window_->findChild<QLineEdit*>("EditCurso");
  const auto enterGrid = [grid] {
    grid->setFocus();
    QApplication::processEvents();
    return QApplication::focusWidget();
  };
  dbf::Table& levels = dataMod.TablaNivCurPl;
  // Inserting into the level table, as the navigator's insert does, leaves NIVEL and CURSO empty.
  // Entering the grid then sends the focus to the first empty box, first the level, then the
  // course.
  ASSERT_TRUE(levels.Insert());  // the navigator's "Insertar nuevo"
  EXPECT_EQ(enterGrid(), level);
  QTest::keyClicks(level, "FP");
  EXPECT_EQ(enterGrid(), course);
  EXPECT_EQ(levels.State(), dbf::TableState::Insert);
  QTest::keyClicks(course, "2");
  // Once level and course are both filled, entering the grid posts the row with NIVCUR made as
  // "FP" plus "2", giving "FP2". The count goes from 2 to 3 and the grid keeps the focus.
  EXPECT_EQ(enterGrid(), grid);  // it keeps the focus through the renumbering
  EXPECT_EQ(levels.State(), dbf::TableState::Browse);
  EXPECT_EQ(levels.FieldByName("NIVCUR").AsString(), "FP2");
  EXPECT_EQ(levels.RecordCount(), 3);

  // A course that exists is refused as the grid is entered: the focus goes back to the level,
  // the row stays as typed, and no subject can be typed under it.
  ASSERT_TRUE(levels.Insert());
  enterGrid();
  QTest::keyClicks(level, "FP");
  enterGrid();
  QTest::keyClicks(course, "2");
  host.Messages.clear();
  // A second FP 2 is refused with one message as the grid is entered. The focus goes back to the
  // level, the row stays in insert with CURSO "2", and Cancel leaves three rows.
  EXPECT_EQ(enterGrid(), level);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Este curso ya existe.");
  EXPECT_EQ(levels.State(), dbf::TableState::Insert);
  EXPECT_EQ(levels.FieldByName("CURSO").AsString(), "2");
  levels.Cancel();
  EXPECT_EQ(levels.RecordCount(), 3);

  // A double quote typed in the grid is the half sign.
  ASSERT_TRUE(levels.Locate("NIVCUR", dbf::Value(std::string("ESO1"))));
  // On ESO1's first subject, MAT, F2 opens the NHORAS editor. The typed double quote shows as "½",
  // and after Return and Post the field holds "1" followed by byte 0xBD, the Windows-1252 form of
  // "½".
  enterGrid();
  grid->SetCurrentField("NHORAS");
  QTest::keyClick(grid, Qt::Key_F2);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "1\"");
  EXPECT_EQ(editor->text(), QString::fromUtf8("1½"));
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  dbf::Table& subjects = dataMod.TablaAsigCurPl;
  ASSERT_TRUE(subjects.Post());
  EXPECT_EQ(subjects.FieldByName("ABREV").AsString(), "MAT");
  EXPECT_EQ(subjects.FieldByName("NHORAS").AsString(), "1\xBD");
}

TEST_F(TemplateWindowTest, TheColourButtonWritesTheChosenColoursIntoTheSubjectNameRow) {
  OpenWindow();
  dbf::Table& names = dataMod.TablaNomAsgPl;
  ASSERT_TRUE(names.Locate("ABREV", dbf::Value(std::string("MAT"))));
  // Must be one of kColourListColours, because its index in that list picks the row that is
  // double-clicked.
  constexpr int32_t kRed = 0x2020FF;
  std::string caption;
  // For the colour dialog only, this records the caption, shows the form, double-clicks kRed's row
  // in fcColorListFondo and reports Accepted. Any other dialog gets 0.
  exec = [&](QDialog& dialog) {
    auto* form = qobject_cast<TFormColor*>(&dialog);
    if (form == nullptr) return 0;
    caption = form->windowTitle().toStdString();
    form->show();
    QApplication::processEvents();
    const auto at = std::find(kColourListColours.begin(), kColourListColours.end(), kRed);
    DoubleClickAt(
        CellSpot(*form->fcColorListFondo, static_cast<int>(at - kColourListColours.begin()), 0));
    return static_cast<int>(QDialog::Accepted);
  };
  // The chosen colour is written as decimal text into COLORFONDO of the current row (still MAT),
  // and Shape1 shows it.
  window_->findChild<QPushButton*>("BColorAsig")->click();
  EXPECT_EQ(caption, "Color de la asignatura en el horario");
  EXPECT_EQ(names.FieldByName("ABREV").AsString(), "MAT");
  EXPECT_EQ(names.FieldByName("COLORFONDO").AsString(), std::to_string(kRed));
  EXPECT_EQ(window_->findChild<ColourShape*>("Shape1")->BrushColour(), kRed);

  // Cancel changes nothing.
  exec = [](QDialog&) { return 0; };
  // With exec back to returning 0, the first row's COLORFONDO is left unchanged.
  names.First();
  const std::string before = names.FieldByName("COLORFONDO").AsString();
  window_->findChild<QPushButton*>("BColorAsig")->click();
  EXPECT_EQ(names.FieldByName("COLORFONDO").AsString(), before);
}

TEST_F(TemplateWindowTest, AnInsertHoldsTheCurrentNUntilTheNextRenumbering) {
  OpenWindow();
  dbf::Table& names = dataMod.TablaNomAsgPl;
  // MoveTo is zero-based, so index 2 is the row with N 3. DBGridPlCellChanged records that row, so
  // the inserted GEO row takes N 3 beside it (1, 2, 3, 3, 4) until the next renumbering.
  ASSERT_TRUE(names.MoveTo(2));  // N 3
  window_->DBGridPlCellChanged(names);
  window_->MInsertarClick();
  names.FieldByName("ABREV").SetString("GEO");
  names.FieldByName("NOMBRE").SetString(Utf8ToCp1252("Geografía"));
  ASSERT_TRUE(names.Post());
  EXPECT_EQ(names.FieldByName("N").AsString(), "3");
  EXPECT_EQ(Column(names, "N"), (std::vector<std::string>{"1", "2", "3", "3", "4"}));
  // Back to the subject names from the courses: renumbered.
  ShowAsOpened(*window_);
  window_->activateWindow();
  auto* tabs = window_->findChild<QTabWidget*>("PageControl");
  // Going to the courses tab and back to the names renumbers all five rows from 1 to 5.
  ClickAt(TabSpot(*tabs, 1));
  ClickAt(TabSpot(*tabs, 0));
  EXPECT_EQ(Column(names, "N"), (std::vector<std::string>{"1", "2", "3", "4", "5"}));

  // Duplicates: the data module's hooks refuse them through the host.
  window_->MInsertarClick();
  names.FieldByName("ABREV").SetString("MAT");
  EXPECT_FALSE(names.Post());
  ASSERT_FALSE(host.Messages.empty());
  EXPECT_EQ(host.Messages.back().Text, "Esta asignatura ya existe.");
  names.Cancel();
  dbf::Table& levels = dataMod.TablaNivCurPl;
  ASSERT_TRUE(levels.Insert());
  levels.FieldByName("NIVEL").SetString("ESO");
  levels.FieldByName("CURSO").SetString("1");
  EXPECT_FALSE(levels.Post());
  EXPECT_EQ(host.Messages.back().Text, "Este curso ya existe.");
  levels.Cancel();

  // Destroying the window closes the tables. The file, read back by an outside dBase reader, holds
  // GEO with its name decoded to UTF-8 and the values POND 1, ESTILOFOND 4 and COLORFUENT 0, which
  // were never typed.
  window_.reset();
  bool found = false;
  for (const DbfRow& row : ReadWithDbfread((Templates() / "general" / "NomAsgpl.dbf").string())) {
    if (row.at("ABREV") != "GEO") continue;
    found = true;
    EXPECT_EQ(row.at("NOMBRE"), "Geografía");
    EXPECT_EQ(row.at("POND"), "1");
    EXPECT_EQ(row.at("ESTILOFOND"), "4");
    EXPECT_EQ(row.at("COLORFUENT"), "0");
  }
  EXPECT_TRUE(found);
}

// The stored first pane of 150 opens at 450 instead, and closing the window writes 450 back and
// leaves the template tables closed.
TEST_F(TemplateWindowTest, ASmallStoredSplitOpensAtItsDefaultAndClosingKeepsThem) {
  settings.TemplateSplitPositions = {150, 600};
  OpenWindow();
  ShowAsOpened(*window_);
  EXPECT_EQ(FirstPaneSize(window_->findChild<QSplitter*>("Splitter1")), 450);
  window_.reset();
  EXPECT_EQ(settings.TemplateSplitPositions[0], 450);
  EXPECT_FALSE(dataMod.TablaNomAsgPl.Active());
}

TEST_F(TemplateWindowTest, AnotherTemplateThenCoursesShowsItsOwnSubjectNames) {
  std::string error;
  // BACH gets the base tables, is filled like "general", and is the only template whose names
  // include FIS, named Física.
  ASSERT_TRUE(CreateTemplate(dir.Path(), "BACH", Messages{}, error)) << error;
  FillTemplate("BACH", {{{"N", "5"}, {"ABREV", "FIS"}, {"NOMBRE", "Física"}}});
  settings.CurrentTemplate = "general";
  OpenWindow();
  ASSERT_EQ(Shown(), "general");
  // Choosing BACH in the list stores it as the current template at once.
  window_->findChild<QComboBox*>("cbPlantillas")->setCurrentText("BACH");
  EXPECT_EQ(settings.CurrentTemplate, "BACH");
  window_->findChild<QTabWidget*>("PageControl")->setCurrentIndex(1);  // "Cursos"
  // BAC2 comes first although ESO1 was added first. Its only subject, FIS, takes its looked-up
  // name from BACH's own names.
  EXPECT_EQ(dataMod.TablaNivCurPl.FieldByName("NIVCUR").AsString(), "BAC2");
  EXPECT_EQ(Column(dataMod.TablaAsigCurPl, "NOMBRE"),
            std::vector<std::string>{Utf8ToCp1252("Física")});
  // Another level and course: its subjects, numbered from 1.
  ASSERT_TRUE(dataMod.TablaNivCurPl.Next());
  // Moving on to ESO1 shows its four subjects numbered from 1.
  EXPECT_EQ(Column(dataMod.TablaAsigCurPl, "ABREV"),
            (std::vector<std::string>{"MAT", "LEN", "FRA", "MUS"}));
  EXPECT_EQ(Column(dataMod.TablaAsigCurPl, "N"), (std::vector<std::string>{"1", "2", "3", "4"}));
  ExpectShownWhole(*window_, "template_courses");
}

}  // namespace
}  // namespace zuriplan::testing
