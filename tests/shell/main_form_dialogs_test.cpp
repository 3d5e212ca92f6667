/*
 * Tests the main form's dialogs for saved states, general parameters, backup and font. The
 * fixture's services execute each dialog through OnDialog, where the test drives the controls by
 * object name and returns the dialog's result. The host answers message boxes from its queued
 * Answers and records each message. SetUp turns on RealWrites, and with it the states and backups
 * these tests check appear as files in the temporary folder.
 */
#include <QComboBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <filesystem>

#include "platform/text/fixed_field.h"
#include "shell/backup_form.h"
#include "shell/para_gen_form.h"
#include "tests/model/model_builders.h"
#include "tests/shell/main_form_fixture.h"
#include "tests/support/screenshot.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

class DialogsTest : public MainFormTest {
 protected:
  void SetUp() override {
    Open();
    form->SetCurrentDataPath((folder / "Escuela.dat").string());
    services.RealWrites = true;
  }

  template <class T>
  static T* Part(QDialog& dialog, const char* name) {
    // A missing name is reported with EXPECT_NE, which does not stop the test.
    T* component = dialog.findChild<T*>(name);
    EXPECT_NE(component, nullptr) << name;
    return component;
  }
  static void Click(QDialog& dialog, const char* button) {
    Part<QPushButton>(dialog, button)->click();
  }

  // Reads one line per state from the states list, in the order the dialog shows them.
  static std::vector<std::string> Lines(QDialog& dialog) {
    std::vector<std::string> lines;
    auto* list = Part<QListWidget>(dialog, "ListBoxEstados");
    for (int i = 0; i < list->count(); ++i) lines.push_back(list->item(i)->text().toStdString());
    return lines;
  }
  static void Select(QDialog& dialog, int row) {
    Part<QListWidget>(dialog, "ListBoxEstados")->setCurrentRow(row);
  }
};

TEST_F(DialogsTest, StatesAreSavedListedRecoveredAsTheDataFileAndDeleted) {
  // Escuela.V04 is written by hand so that the third save has to fill the gap at V03.
  folder.Write("Escuela.dat", "");
  PutSubjectName(Model(), 0, "UNO");
  Model().Flags.DataModified = 1;
  form->MSalvarestadoactualClick();
  PutSubjectName(Model(), 0, "DOS");
  form->MSalvarestadoactualClick();
  folder.Write("Escuela.V04", "");
  // A state leaves the data set as unsaved as it was.
  EXPECT_EQ(Model().Flags.DataModified, 1);
  EXPECT_TRUE(fs::exists(folder / "Escuela.V01"));
  EXPECT_TRUE(fs::exists(folder / "Escuela.V02"));
  form->MSalvarestadoactualClick();
  EXPECT_TRUE(fs::exists(folder / "Escuela.V03"));  // the lowest free number

  PutSubjectName(Model(), 0, "TRES");
  form->OpenSolutionFrame();
  services.Calls.clear();
  // It starts at -1, so a dialog that was never shown cannot pass for Rejected or Accepted.
  int result = -1;
  services.OnDialog = [&](QDialog& dialog) {
    EXPECT_EQ(dialog.objectName(), "FormEstados");
    const std::vector<std::string> lines = Lines(dialog);
    EXPECT_EQ(lines.size(), 4u);
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(lines[i].substr(0, 5), "0" + std::to_string(i + 1) + "   ");

    Click(dialog, "BRecuperar");  // nothing selected: nothing happens
    // Row 1 is the second state, Escuela.V02, and deleting it drops the list from four lines to
    // three.
    Select(dialog, 1);
    Click(dialog, "BBorrar");
    EXPECT_FALSE(fs::exists(folder / "Escuela.V02"));
    EXPECT_EQ(Lines(dialog).size(), 3u);

    // Row 0 is now Escuela.V01, saved while the subject was "UNO"; the unsaved "TRES" is dropped
    // by the No answer.
    Select(dialog, 0);
    host.Answers.push_back(MessageResult::No);  // the changes to the data set are dropped
    Click(dialog, "BRecuperar");
    result = dialog.result();
    return result;
  };

  form->MRecuperarEstadosAnterioresClick();

  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_EQ(host.Messages.back().Buttons, MessageButtons::YesNoCancel);
  EXPECT_EQ(Subject(), "UNO");
  // Read as the data file, so that the next save never overwrites the state.
  EXPECT_EQ(form->CurrentDataPath(), (folder / "Escuela.dat").string());
  EXPECT_EQ(form->ProgramSettings().RecentFiles.front(), (folder / "Escuela.dat").string());
  // Recovering a state brings back its solution, so the solution frame is made again.
  EXPECT_EQ(Model().Flags.SolutionPresent, 1);
  EXPECT_EQ(services.Calls.back(), "CreateSolutionFrame 0");

  services.OnDialog = [&](QDialog& dialog) {
    // Deleting all states removes every Escuela.V file but leaves the data file itself.
    Click(dialog, "BBorrartodos");
    EXPECT_TRUE(Lines(dialog).empty());
    return QDialog::Rejected;
  };
  form->MRecuperarEstadosAnterioresClick();
  for (const char* state : {"Escuela.V01", "Escuela.V03", "Escuela.V04"})
    EXPECT_FALSE(fs::exists(folder / state)) << state;
  EXPECT_TRUE(fs::exists(folder / "Escuela.dat"));
}

TEST_F(DialogsTest, RecoveringAStateThatCannotBeReadLeavesEverythingAsItWas) {
  folder.Write("Escuela.V01", "no es un archivo de datos");
  PutSubjectName(Model(), 0, "UNO");
  Model().Flags.DataModified = 1;
  form->OpenSolutionFrame();
  services.Calls.clear();
  services.OnDialog = [&](QDialog& dialog) {
    Select(dialog, 0);
    // The state's contents are checked before the save question, so the only message is the
    // refusal. The frames, the model and the modified flag stay as they were.
    Click(dialog, "BRecuperar");  // refused before the save question
    return dialog.result();
  };

  form->MRecuperarEstadosAnterioresClick();

  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Archivo incompatible.");
  EXPECT_EQ(services.Calls, Calls{"ExecDialog FormEstados"});
  EXPECT_EQ(Subject(), "UNO");
  EXPECT_EQ(Model().Flags.DataModified, 1);
  EXPECT_TRUE(form->SlotInUse(0));
}

TEST_F(DialogsTest, TheParametersDialogKeepsRefusedEntriesAndAppliesOnlyCheckedOnes) {
  form->OpenSolutionFrame();
  services.Calls.clear();
  int afterRefusal = -1;
  services.OnDialog = [&](QDialog& dialog) {
    // The model starts with 5 days and 6 hours. With cuts at 3 and 5 and none in the second box,
    // the cuts are not packed to the left, so the first BOK is refused.
    EXPECT_EQ(Part<QSpinBox>(dialog, "EdDias")->value(), 5);
    Part<QSpinBox>(dialog, "EdHoras")->setValue(8);
    Part<QSpinBox>(dialog, "EdCorte1")->setValue(3);
    Part<QSpinBox>(dialog, "EdCorte3")->setValue(5);
    Click(dialog, "BOK");
    // Refused: still open, the entries kept, the model untouched.
    afterRefusal = dialog.result();
    EXPECT_EQ(Part<QSpinBox>(dialog, "EdCorte3")->value(), 5);
    EXPECT_EQ(Model().Parameters.HoursPerDay, 6);
    EXPECT_EQ(Model().Parameters.Cuts[0], 0);

    // With the second cut filled, the cuts 3, 4 and 5 sit next to each other and are accepted.
    // Three cuts split the day into the four bands checked below.
    Part<QSpinBox>(dialog, "EdCorte2")->setValue(4);
    Click(dialog, "BOK");
    return dialog.result();
  };

  form->MParametrosGeneralesClick();

  EXPECT_EQ(afterRefusal, 0);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Los cortes deben estar acumulados a la izquierda");
  EXPECT_EQ(Model().Parameters.HoursPerDay, 8);
  EXPECT_EQ(Model().Parameters.Cuts, (std::array<int32_t, 6>{3, 4, 5, 0, 0, 0}));
  EXPECT_EQ(Model().Bands.Count, 4);
  EXPECT_EQ(Model().Flags.DataModified, 1);
  // The frames are made again for the new week.
  EXPECT_EQ(services.Calls, (Calls{"ExecDialog FormParaGen", "AssignConnections",
                                   "CreateDataFrame 0", "CreateSolutionFrame 0"}));
}

TEST_F(DialogsTest, TheParametersStatesAndBackupDialogsShowEveryControlWhole) {
  // The parameters dialog is built directly, while the states and backup dialogs are reached
  // through their menu commands. The backup dialog is rejected, and so changes nothing.
  TFormParaGen parameters(Model(), form->ProgramSettings(), host, form->Texts());
  ExpectShownWhole(parameters, "FormParaGen");
  folder.Write("Escuela.dat", "");
  folder.Write("Escuela.V01", "");
  folder.Write("Escuela.V02", "");
  std::vector<std::string> shown;
  services.OnDialog = [&shown](QDialog& dialog) {
    shown.push_back(dialog.objectName().toStdString());
    ExpectShownWhole(dialog, shown.back());
    return static_cast<int>(QDialog::Rejected);
  };
  form->MRecuperarEstadosAnterioresClick();
  form->MCopiaSeguridadClick();
  EXPECT_EQ(shown, (std::vector<std::string>{"FormEstados", "FormRespaldo"}));
}

TEST_F(DialogsTest, TheParametersDialogCancelledByAQuestionChangesNothing) {
  Model().LastSession = 0;
  Model().Sessions[0].StartCell = 11;  // the sixth hour of the first day
  TFormParaGen dialog(Model(), form->ProgramSettings(), host, form->Texts());
  // Cutting the day to 5 hours would drop session 0, which starts in the sixth hour, so the dialog
  // asks first. Cancel then leaves both the hours and the teachers' maximum untouched.
  Part<QSpinBox>(dialog, "EdHoras")->setValue(5);
  Part<QSpinBox>(dialog, "EdMaxHoras")->setValue(4);
  host.Answers.push_back(MessageResult::Cancel);

  dialog.BOKClick();

  EXPECT_EQ(dialog.result(), static_cast<int>(GeneralParametersResult::Cancelled));
  EXPECT_EQ(host.Messages.back().Text, "Se han quitarán algunas sesiones.");
  EXPECT_EQ(Model().Parameters.HoursPerDay, 6);
  EXPECT_EQ(Model().Parameters.TeacherMaxHours, 5);
  EXPECT_EQ(Model().Sessions[0].StartCell, 11);
  EXPECT_EQ(Model().Flags.DataModified, 0);
}

TEST_F(DialogsTest, TheBackupDialogTakesOnlyAValidNameAndInterval) {
  Settings& settings = form->ProgramSettings();
  services.OnDialog = [&](QDialog& dialog) {
    auto* name = Part<QLineEdit>(dialog, "EdArchivo");
    EXPECT_EQ(name->text(), "RESPALDO");
    EXPECT_EQ(Part<QSpinBox>(dialog, "SpinIntervalo")->value(), 10);
    // A name with a path in it is refused with a message, and the dialog stays open with the
    // setting unchanged. The interval of 25 is applied only with the valid name that follows.
    name->setText("../COPIA");
    Part<QSpinBox>(dialog, "SpinIntervalo")->setValue(25);
    Click(dialog, "BOK");
    EXPECT_EQ(dialog.result(), 0);  // refused: still open
    EXPECT_EQ(settings.BackupName, "RESPALDO");
    name->setText("COPIA");
    Click(dialog, "BOK");
    return dialog.result();
  };

  form->MCopiaSeguridadClick();

  EXPECT_EQ(settings.BackupName, "COPIA");
  EXPECT_EQ(settings.BackupInterval, 25);
  ASSERT_EQ(host.Messages.size(), 1u);
}

TEST_F(DialogsTest, TheFontDialogSetsTheGridFontAndTheToolBarBoxes) {
  services.OnDialog = [](QDialog& dialog) {
    // The services hand MFuenteClick's dialog over as a QFontDialog, so the cast holds here.
    auto& fonts = static_cast<QFontDialog&>(dialog);
    QFont font = fonts.currentFont();
    font.setPointSize(13);
    fonts.setCurrentFont(font);
    return static_cast<int>(QDialog::Accepted);
  };
  form->MFuenteClick();
  EXPECT_EQ(form->ProgramSettings().GridFont.Size, 13);
  EXPECT_EQ(Component<QComboBox>("OvcComboSizeFontBox")->currentText(), "13");

  services.OnDialog = [](QDialog& dialog) {
    // A rejected dialog keeps the earlier size, 13, whatever font it was showing.
    static_cast<QFontDialog&>(dialog).setCurrentFont(QFont("Serif", 30));
    return static_cast<int>(QDialog::Rejected);
  };
  form->MFuenteClick();
  EXPECT_EQ(form->ProgramSettings().GridFont.Size, 13);
}

}  // namespace
}  // namespace zuriplan::testing
