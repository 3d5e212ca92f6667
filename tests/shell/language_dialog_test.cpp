/*
 * Tests the language-editing dialog over a temporary folder that holds a Castellano language file,
 * its shipped copy and an English file, with a recording owner that logs calls and holds the
 * program's values. The fixture builds the dialog only after the files are written and applies its
 * language once. Tests then pick a section or a language through the combo boxes and edit the
 * value column, either directly or by simulated typing. They check the file bytes, the owner's log
 * and values, and what the dialog shows. A parameterised suite crosses three leaving commands with
 * three write faults; other tests cover the cell editor's limits, Ctrl+Tab and the maximised
 * layout.
 */
#include "shell/language_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <algorithm>

#include "platform/text/fixed_field.h"
#include "shell/language_dialog_text_editor.h"
#include "shell/language_file_lines.h"
#include "tests/shell/language_test_owner.h"
#include "tests/shell/language_test_printing.h"
#include "tests/support/file_bytes.h"
#include "tests/support/keyboard_reach.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"
#include "tests/support/user_input.h"

namespace zuriplan {
namespace {

namespace fs = std::filesystem;

// Written both as the editable file and as its shipped copy, so recovering a line gives back these
// texts; the save-failure test also expects these exact bytes with one line replaced.
constexpr std::string_view kCastellano =
    "[CambioIdioma2]\r\n"
    "FormCambioIdioma2=Cambio de idioma\r\n"
    "BSalir=&Salir\r\n"
    "[Menu]\r\n"
    "MArchivo=&Archivo\r\n"
    "MSalir=Sal&ir\r\n"
    "[Otros]\r\n"
    "SElemento=Elemento\r\n"
    "SLunes=Lunes\r\n";

// Has no Menu section and other keys in Otros, so switching to it leaves two sections in the list;
// it is never edited, and a test checks its bytes are unchanged after the switch.
constexpr std::string_view kEnglish =
    "[CambioIdioma2]\r\n"
    "FormCambioIdioma2=Change of language\r\n"
    "[Otros]\r\n"
    "STexto=Text\r\n"
    "SLunes=Monday\r\n"
    "SAula=Room\r\n";

using testing::FileBytes;

class LanguageDialogTest : public ::testing::Test {
 protected:
  // Applying the language here means every test starts with the translated title, labels and
  // column headers.
  LanguageDialogTest() { dialog_.ApplyLanguage(); }

  template <class T>
  T* Component(const char* name) {
    // A missing child records a failure naming it and returns null to the caller.
    T* component = dialog_.findChild<T*>(name);
    EXPECT_NE(component, nullptr) << name;
    return component;
  }

  QComboBox* Sections() { return Component<QComboBox>("ComboBoxSecciones"); }
  QComboBox* Languages() { return Component<QComboBox>("ComboBoxIdiomas"); }
  QTableWidget* Editor() { return Component<QTableWidget>("ValueListEditor1"); }

  // Every entry of the combo box in list order, used to compare the language and section lists
  // whole.
  QStringList Items(QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
  }

  // The lines shown in the editor as "key=value".
  QStringList EditorLines() {
    QStringList lines;
    for (int row = 0; row < Editor()->rowCount(); ++row)
      lines << Editor()->item(row, 0)->text() + "=" + Editor()->item(row, 1)->text();
    return lines;
  }

  // Sets the text in the model without opening the cell editor, then makes that value cell the
  // current one.
  void EditValue(int row, const QString& text) {
    Editor()->item(row, 1)->setText(text);
    Editor()->setCurrentCell(row, 1);
  }

  // What the user does: double-clicks the value, types over it and presses Enter.
  void TypeValue(int row, const QString& text) {
    // The dialog must be shown and active for the double-click and the key presses to reach a
    // focused cell editor.
    dialog_.show();
    dialog_.activateWindow();
    QApplication::processEvents();
    QTableWidget& editor = *Editor();
    testing::DoubleClickAt(testing::CellSpot(editor, row, 1));
    QWidget* typed = QApplication::focusWidget();
    ASSERT_TRUE(editor.viewport()->isAncestorOf(typed)) << "the cell's editor has the focus";
    // Ctrl+A selects the old text so that the typed text replaces it instead of being added to it.
    QTest::keyClick(typed, Qt::Key_A, Qt::ControlModifier);
    testing::TypeInto(typed, text);
    QTest::keyClick(typed, Qt::Key_Return);
    QApplication::processEvents();  // the view takes an editor's text queued
  }

  fs::path Castellano() const { return dir_ / "Castellano.IDI"; }

  // The files come first: the dialog reads them as it is made.
  static const testing::TempDir& WithFiles(const testing::TempDir& dir) {
    // The shipped copy starts byte for byte the same as the editable file; being static, this also
    // lets MendTheFile write the files again.
    dir.Write("Castellano.IDI", kCastellano);
    dir.Write("Castellano.INI", kCastellano);
    dir.Write("English.IDI", kEnglish);
    return dir;
  }

  // Declaration order matters: the owner receives the folder's path only after WithFiles has
  // written the files, and the dialog is made from that owner.
  testing::TempDir dir_;
  testing::LanguageTestOwner owner_{WithFiles(dir_).Path()};
  TFormCambioIdioma2 dialog_{owner_};
};

// The language list shows the file names in lower case with the current one selected. No section
// is chosen yet, so the table starts with no rows.
TEST_F(LanguageDialogTest, ShowsTheLanguagesSectionsAndColumnTitlesOfTheCurrentLanguage) {
  EXPECT_EQ(Items(Languages()), (QStringList{"castellano", "english"}));
  EXPECT_EQ(Languages()->currentText(), "castellano");
  EXPECT_EQ(Component<QLabel>("labIdioma")->text(), "Castellano");
  EXPECT_EQ(Items(Sections()), (QStringList{"CambioIdioma2", "Menu", "Otros"}));
  EXPECT_EQ(Editor()->horizontalHeaderItem(0)->text(), "Elemento");
  EXPECT_EQ(Editor()->horizontalHeaderItem(1)->text(), "Texto");
  EXPECT_EQ(Editor()->rowCount(), 0);
  EXPECT_TRUE(dialog_.CurrentSection().isEmpty());
}

TEST_F(LanguageDialogTest, ChoosingASectionSavesTheEditsOfThePreviousOne) {
  Sections()->setCurrentText("Menu");
  EXPECT_EQ(dialog_.CurrentSection(), "Menu");
  EXPECT_EQ(EditorLines(), (QStringList{"MArchivo=&Archivo", "MSalir=Sal&ir"}));
  // The key column is read-only; only the values can be edited.
  EXPECT_FALSE(Editor()->item(0, 0)->flags() & Qt::ItemIsEditable);

  TypeValue(1, QString::fromUtf8("Salir del programa ñ"));
  EXPECT_EQ(Editor()->item(1, 1)->text().toStdString(), "Salir del programa ñ");
  // Clearing the log leaves only the calls caused by the section change, which must be a reopen of
  // the file followed by a retranslation of the open screens.
  owner_.Calls.clear();
  Sections()->setCurrentText("CambioIdioma2");

  EXPECT_EQ(ReadLineValue(Castellano(), "Menu", "MSalir"), "Salir del programa ñ");
  EXPECT_EQ(owner_.Calls,
            (std::vector<std::string>{"ReopenLanguageFile Castellano", "TranslateOpenScreens"}));
  EXPECT_EQ(EditorLines(), (QStringList{"FormCambioIdioma2=Cambio de idioma", "BSalir=&Salir"}));
}

TEST_F(LanguageDialogTest, SavingTheDialogsOwnSectionTranslatesTheDialogAndReloadsTheWords) {
  Sections()->setCurrentText("CambioIdioma2");
  EditValue(0, "Idiomas");
  EditValue(1, "&Fuera");
  // CambioIdioma2 is the dialog's own section, so saving it retitles the dialog and its exit
  // button. The reloaded words give Lunes from the file and Aula, a heading the file lacks.
  ASSERT_TRUE(dialog_.SaveAndApply());
  EXPECT_EQ(dialog_.windowTitle(), "Idiomas");
  EXPECT_EQ(Component<QPushButton>("BSalir")->text(), "&Fuera");
  EXPECT_EQ(Component<QLabel>("labIdioma")->text(), "Castellano");
  EXPECT_EQ(FieldText(owner_.Values.DayNames[0]), "Lunes");
  EXPECT_EQ(FieldText(owner_.Values.TimetableHeadings[3]), "Aula");
}

TEST_F(LanguageDialogTest, RecoveringALineTakesTheShippedTextAndTheNextSaveWritesIt) {
  Sections()->setCurrentText("Menu");
  EditValue(0, "Cambiado");
  ASSERT_TRUE(dialog_.SaveAndApply());
  ASSERT_EQ(ReadLineValue(Castellano(), "Menu", "MArchivo"), "Cambiado");

  // Recovering works on the current row, and the shipped copy still holds &Archivo after the
  // editable file was saved with Cambiado.
  Editor()->setCurrentCell(0, 1);
  // Recovering changes only the table; the file keeps Cambiado until the next save writes the
  // recovered text.
  dialog_.BRecuperarClick();
  EXPECT_EQ(Editor()->item(0, 1)->text(), "&Archivo");
  ASSERT_TRUE(dialog_.SaveAndApply());
  EXPECT_EQ(ReadLineValue(Castellano(), "Menu", "MArchivo"), "&Archivo");
}

TEST_F(LanguageDialogTest, RecoveringALineTheShippedCopyLacksEmptiesIt) {
  // Without a shipped copy there is no text to recover, so row 1 is emptied and row 0 keeps its
  // value.
  fs::remove(dir_ / "Castellano.INI");
  Sections()->setCurrentText("Menu");
  Editor()->setCurrentCell(1, 1);
  dialog_.BRecuperarClick();
  EXPECT_EQ(Editor()->item(1, 1)->text(), "");
  EXPECT_EQ(Editor()->item(0, 1)->text(), "&Archivo");
}

TEST_F(LanguageDialogTest, TypingASectionThatDoesNotExistShowsNothingAndWritesNothing) {
  // Men is only the start of Menu, so it names no section and the table stays empty. Saving under
  // another unknown section leaves the file's bytes untouched.
  Sections()->setCurrentText("Men");
  EXPECT_EQ(dialog_.CurrentSection(), "Men");
  EXPECT_EQ(Editor()->rowCount(), 0);
  Sections()->setCurrentText("Otra");
  ASSERT_TRUE(dialog_.SaveAndApply());
  EXPECT_EQ(FileBytes(Castellano()), kCastellano);
}

TEST_F(LanguageDialogTest, ChangingTheLanguageSavesTheOldFileAndShowsTheNewLanguage) {
  Sections()->setCurrentText("Menu");
  EditValue(0, "&Fichero");
  owner_.Calls.clear();
  // Switching first saves Castellano's pending edit and reapplies it, then opens English; the log
  // shows both pairs of reopen and retranslate calls, in that order.
  Languages()->setCurrentText("english");

  EXPECT_EQ(ReadLineValue(Castellano(), "Menu", "MArchivo"), "&Fichero");
  EXPECT_EQ(owner_.Values.CurrentLanguage, "english");
  EXPECT_EQ(owner_.Calls,
            (std::vector<std::string>{"ReopenLanguageFile Castellano", "TranslateOpenScreens",
                                      "ReopenLanguageFile english", "TranslateOpenScreens"}));
  EXPECT_EQ(Component<QLabel>("labIdioma")->text(), "english");
  EXPECT_EQ(dialog_.windowTitle(), "Change of language");
  EXPECT_EQ(Editor()->horizontalHeaderItem(1)->text(), "Text");
  EXPECT_EQ(Items(Sections()), (QStringList{"CambioIdioma2", "Otros"}));
  EXPECT_EQ(Editor()->rowCount(), 0);
  EXPECT_EQ(FieldText(owner_.Values.DayNames[0]), "Monday");
  EXPECT_EQ(FieldText(owner_.Values.TimetableHeadings[3]), "Room");
  EXPECT_EQ(FileBytes(dir_ / "English.IDI"), kEnglish);

  Languages()->setCurrentText("castellano");
  EXPECT_EQ(owner_.Values.CurrentLanguage, "castellano");  // as listed, even for the default
  EXPECT_EQ(dialog_.windowTitle(), "Cambio de idioma");
}

TEST_F(LanguageDialogTest, LeavingSavesTheSectionAndTheSettingsUnderTheHourglass) {
  Sections()->setCurrentText("Menu");
  EditValue(1, "Terminar");
  owner_.Calls.clear();
  // The result is preset to Accepted so the test can see that leaving sets it to Rejected.
  dialog_.setResult(QDialog::Accepted);
  dialog_.BSalirClick();

  EXPECT_EQ(ReadLineValue(Castellano(), "Menu", "MSalir"), "Terminar");
  // The settings are saved last. The hourglass depth is back at zero, so each busy cursor taken
  // during the save is also put away.
  EXPECT_EQ(owner_.Calls.back(), "SaveLanguageSettings Castellano");
  EXPECT_EQ(owner_.UserHost.HourglassDepth, 0);
  EXPECT_EQ(dialog_.result(), QDialog::Rejected);
}

TEST_F(LanguageDialogTest, AFailedWriteIsShownAndTheEditsStay) {
  Sections()->setCurrentText("Menu");
  EditValue(0, "Cambiado");
  // Replacing the file with a folder makes the save fail. The test then checks that one message
  // gives the path and its reason, and that the typed value is still in the table.
  fs::remove(Castellano());
  fs::create_directory(Castellano());  // a folder where the file should be

  EXPECT_FALSE(dialog_.SaveAndApply());
  ASSERT_EQ(owner_.UserHost.Messages.size(), 1u);
  EXPECT_EQ(owner_.UserHost.Messages[0].Text, "No se pudo guardar el archivo de idioma: " +
                                                  Castellano().string() + ": es una carpeta");
  EXPECT_EQ(Editor()->item(0, 1)->text(), "Cambiado");
}

// A command that leaves the section shown saves it first; when that write fails, the user is
// told once which file and why, in Spanish, and the command stops, the typed text still in the
// editor; once the fault is gone, the same command writes it. Each case: the command, then the
// fault the file meets (a file marked read-only is kept byte for byte, whoever runs the program).
enum class LeavingCommand { OtherSection, OtherLanguage, Exit };
// kFaults in CaseName and kReasons in the parameterised test are indexed by these values, so their
// entries must follow this order.
enum class WriteFault { FileIsAFolder, FolderGone, MarkedReadOnly };

struct SaveFailureCase {
  LeavingCommand Command;
  WriteFault Fault;
};

// Builds names such as OtherLanguage_FolderGone by indexing both name arrays with the enum values.
std::string CaseName(const SaveFailureCase& c) {
  constexpr const char* kCommands[] = {"OtherSection", "OtherLanguage", "Exit"};
  constexpr const char* kFaults[] = {"FileIsAFolder", "FolderGone", "MarkedReadOnly"};
  return std::string(kCommands[static_cast<int>(c.Command)]) + "_" +
         kFaults[static_cast<int>(c.Fault)];
}
// gtest prints a failing parameter with this function instead of dumping its raw bytes.
void PrintTo(const SaveFailureCase& c, std::ostream* out) { *out << CaseName(c); }
// Given to the suite as its name generator, so each instance is named after its case instead of an
// index.
std::string SaveFailureCaseName(const ::testing::TestParamInfo<SaveFailureCase>& info) {
  return CaseName(info.param);
}

class LanguageDialogSaveFailureTest : public LanguageDialogTest,
                                      public ::testing::WithParamInterface<SaveFailureCase> {
 protected:
  // A key the user presses in a box that has the focus.
  void PressIn(QComboBox* box, Qt::Key key) {
    box->setFocus();
    QWidget* focused = QApplication::focusWidget();
    // An editable combo box can pass the focus to its own line edit, so a child of the box holding
    // the focus is accepted too.
    ASSERT_TRUE(focused == box || box->isAncestorOf(focused)) << "the box has the focus";
    QTest::keyClick(focused, key);
    QApplication::processEvents();
  }

  // Down moves the section box from Menu to Otros and the language box from castellano to english;
  // Exit clicks the button the way a user would.
  void Leave() {
    switch (GetParam().Command) {
      case LeavingCommand::OtherSection:
        PressIn(Sections(), Qt::Key_Down);
        break;
      case LeavingCommand::OtherLanguage:
        PressIn(Languages(), Qt::Key_Down);
        break;
      case LeavingCommand::Exit:
        QTest::mouseClick(Component<QPushButton>("BSalir"), Qt::LeftButton);
        break;
    }
  }

  // FolderGone deletes the whole temporary folder, so the write cannot even create a file there;
  // MarkedReadOnly changes only the file's mode, to 0444.
  void BreakTheFile() {
    switch (GetParam().Fault) {
      case WriteFault::FileIsAFolder:
        fs::remove(Castellano());
        fs::create_directory(Castellano());
        break;
      case WriteFault::FolderGone:
        fs::remove_all(dir_.Path());
        break;
      case WriteFault::MarkedReadOnly:
        fs::permissions(Castellano(), fs::perms(0444));
        break;
    }
  }

  // Rebuilds the folder with fresh copies of all three files, so the mended Castellano file holds
  // kCastellano again and the retried command must write the typed value into it once more.
  void MendTheFile() {
    fs::remove_all(dir_.Path());
    fs::create_directory(dir_.Path());
    WithFiles(dir_);
  }
};

TEST_P(LanguageDialogSaveFailureTest, AFailedSaveKeepsTheDialogOnItsEditsUntilASaveWritesThem) {
  dialog_.show();
  dialog_.activateWindow();
  QApplication::processEvents();
  // Starting from no section, two Down presses reach Menu, the second of the three sections.
  PressIn(Sections(), Qt::Key_Down);
  PressIn(Sections(), Qt::Key_Down);
  ASSERT_EQ(dialog_.CurrentSection(), "Menu");
  TypeValue(1, "Terminar");
  owner_.Calls.clear();

  BreakTheFile();
  // Only the read-only fault leaves a file whose bytes can be kept and compared.
  const bool marked = GetParam().Fault == WriteFault::MarkedReadOnly;
  const std::string kept = marked ? FileBytes(Castellano()) : std::string();
  Leave();
  ASSERT_EQ(owner_.UserHost.Messages.size(), 1u);
  const ShownMessage& told = owner_.UserHost.Messages[0];
  constexpr const char* kReasons[] = {"es una carpeta", "no existe", "permiso denegado"};
  const char* reason = kReasons[static_cast<int>(GetParam().Fault)];
  if (marked) EXPECT_EQ(FileBytes(Castellano()), kept);
  EXPECT_EQ(told.Text,
            "No se pudo guardar el archivo de idioma: " + Castellano().string() + ": " + reason);
  EXPECT_EQ(told.Icon, MessageIcon::Stop);
  EXPECT_TRUE(dialog_.isVisible());
  EXPECT_EQ(dialog_.CurrentSection(), "Menu");
  EXPECT_EQ(Sections()->currentText(), "Menu");
  EXPECT_EQ(EditorLines(), (QStringList{"MArchivo=&Archivo", "MSalir=Terminar"}));
  EXPECT_EQ(Languages()->currentText(), "castellano");
  // The value keeps its capitalised spelling because the refused switch never stored the listed
  // name.
  EXPECT_EQ(owner_.Values.CurrentLanguage, "Castellano");
  // While leaving is refused, the language settings must not be saved.
  EXPECT_EQ(std::count(owner_.Calls.begin(), owner_.Calls.end(), "SaveLanguageSettings Castellano"),
            0);

  MendTheFile();
  Leave();
  // Still one message: the retry after mending succeeds and shows nothing new.
  EXPECT_EQ(owner_.UserHost.Messages.size(), 1u);
  constexpr std::string_view kShipped = "MSalir=Sal&ir";
  std::string written(kCastellano);
  // The expected file is kCastellano with only the MSalir line changed, so every other byte must
  // come through the write unchanged.
  written.replace(written.find(kShipped), kShipped.size(), "MSalir=Terminar");
  EXPECT_EQ(FileBytes(Castellano()), written);
  switch (GetParam().Command) {
    case LeavingCommand::OtherSection:
      EXPECT_EQ(dialog_.CurrentSection(), "Otros");
      break;
    case LeavingCommand::OtherLanguage:
      EXPECT_EQ(owner_.Values.CurrentLanguage, "english");
      break;
    case LeavingCommand::Exit:
      EXPECT_FALSE(dialog_.isVisible());
      EXPECT_EQ(owner_.Calls.back(), "SaveLanguageSettings Castellano");
      break;
  }
}

// All nine pairs of a leaving command and a write fault.
INSTANTIATE_TEST_SUITE_P(
    CommandsAndFaults, LanguageDialogSaveFailureTest,
    ::testing::Values(SaveFailureCase{LeavingCommand::OtherSection, WriteFault::FileIsAFolder},
                      SaveFailureCase{LeavingCommand::OtherSection, WriteFault::FolderGone},
                      SaveFailureCase{LeavingCommand::OtherSection, WriteFault::MarkedReadOnly},
                      SaveFailureCase{LeavingCommand::OtherLanguage, WriteFault::FileIsAFolder},
                      SaveFailureCase{LeavingCommand::OtherLanguage, WriteFault::FolderGone},
                      SaveFailureCase{LeavingCommand::OtherLanguage, WriteFault::MarkedReadOnly},
                      SaveFailureCase{LeavingCommand::Exit, WriteFault::FileIsAFolder},
                      SaveFailureCase{LeavingCommand::Exit, WriteFault::FolderGone},
                      SaveFailureCase{LeavingCommand::Exit, WriteFault::MarkedReadOnly}),
    SaveFailureCaseName);

// The cell editor takes Windows-1252 text without line breaks up to its width; what it refuses,
// typed or pasted, is refused whole.
TEST(LanguageTextDelegateTest, EditsCellsWithinTheLanguageFilesText) {
  // Width is a capacity in Windows-1252 bytes, where ñ, ½ and € take one byte each. Japanese
  // characters have no Windows-1252 byte, and a refused insertion leaves the editor empty.
  const struct {
    int Width;
    const char* Inserted;
    const char* Shown;
  } cases[] = {
      {kLanguageTextWidth, "Añadir ½ €", "Añadir ½ €"},
      {kLanguageTextWidth, "dos\nlineas", ""},
      {kLanguageTextWidth, "retorno\r", ""},
      {kLanguageTextWidth, "tab\t", ""},
      {kLanguageTextWidth, "日本", ""},
      {5, "ñañañ", "ñañañ"},  // five Windows-1252 bytes
      {5, "ñañaña", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Inserted);
    QTableWidget table(1, 1);
    // Each case builds its own table and delegate, so the text one case inserts cannot carry over
    // into the next.
    LanguageTextDelegate delegate({.Capacity = c.Width, .Field = "Texto"});
    std::unique_ptr<QWidget> editor(delegate.createEditor(&table, {}, table.model()->index(0, 0)));
    auto* line = qobject_cast<QLineEdit*>(editor.get());
    ASSERT_NE(line, nullptr);
    line->insert(QString::fromUtf8(c.Inserted));
    EXPECT_EQ(line->text(), QString::fromUtf8(c.Shown));
  }
}

// Ctrl+Tab and Ctrl+Shift+Tab leave the table, which keeps Tab, for the controls either side of
// it; from an open cell too, whose text the table keeps.
TEST_F(LanguageDialogTest, CtrlTabLeavesTheTableEitherWayAndKeepsAnOpenCellsText) {
  Sections()->setCurrentText("Menu");
  dialog_.show();
  dialog_.activateWindow();
  QApplication::processEvents();
  QTableWidget& editor = *Editor();
  // With a value cell current but no editor open, the table is left both ways first.
  editor.setCurrentCell(0, 1);
  testing::ExpectLeftEitherWay(editor);

  const struct {
    const char* How;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
  } ways[] = {{"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier},
              {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.How);
    // Each pass reopens row 1's editor and types the shortcut's own name, so the text kept in the
    // cell shows which pass wrote it.
    testing::DoubleClickAt(testing::CellSpot(editor, 1, 1));
    QWidget* typed = QApplication::focusWidget();
    ASSERT_TRUE(editor.viewport()->isAncestorOf(typed)) << "the cell's editor has the focus";
    QTest::keyClick(typed, Qt::Key_A, Qt::ControlModifier);
    testing::TypeInto(typed, way.How);
    testing::Press(way.Key, way.Modifiers);
    EXPECT_FALSE(testing::Holds(editor)) << testing::Name(QApplication::focusWidget());
    // The text typed before leaving is committed to the cell, not thrown away.
    EXPECT_EQ(Editor()->item(1, 1)->text(), way.How);
  }
}

TEST_F(LanguageDialogTest, OpensMaximisedWithEveryControlWhole) {
  // Where no window manager maximises it, it fills the screen itself.
  EXPECT_EQ(dialog_.geometry(), dialog_.screen()->availableGeometry());
  // A section with rows is shown so that the table's cells are part of the whole-control check.
  Sections()->setCurrentText("Menu");
  testing::ExpectShownWhole(dialog_, "FormCambioIdioma2");
  EXPECT_TRUE(dialog_.isMaximized());
}

}  // namespace
}  // namespace zuriplan
