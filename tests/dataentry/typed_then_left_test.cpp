// What is typed and left open in the running program, then the program is closed or saved: every
// close ends the edit and asks as "Salir" does, and a save posts the rows in edit, so that the
// screen, the work tables and the file agree afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dataentry/data_entry_frame.h"
#include "dataentry/entity_pages.h"
#include "model/lookups.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/field_widgets.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pressing_program.h"
#include "tests/support/screenshot.h"

namespace zuriplan::testing {
namespace {

class TypedThenLeftTest : public PressingProgramTest {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(std::filesystem::path(ZURIPLAN_SOURCE_DIR) / "data" / "EJEMPLO.DAT",
                               sample);
    host.FileChoices.push_back(sample.string());
    form.FileOpen();
    frame = form.findChild<TMarcoDatos*>("MarcoDatos");
    ASSERT_NE(frame, nullptr);
    form.resize(1280, 860);
    ShowAsOpened(form);
    form.activateWindow();
  }

  // The edit of a teacher's field on "Profes.", with the focus, after a click into it.
  FieldEdit* TeacherEdit(const std::string& field) {
    frame->ChangePage(DataEntryPage::TabProfes);
    QApplication::processEvents();
    for (FieldEdit* edit : frame->findChild<QWidget*>("TabProfes")->findChildren<FieldEdit*>())
      if (edit->Binding().Field() == field) {
        QTest::mouseClick(edit, Qt::LeftButton);
        return edit;
      }
    ADD_FAILURE() << "no edit of " << field;
    return nullptr;
  }
  // Types text over what the edit shows, with no Enter or Tab after it.
  static void TypeOver(FieldEdit* edit, const char* text) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QString::fromUtf8(text));
  }
  void Press(const char* button) {
    QTest::mouseClick(form.findChild<QToolButton*>(button), Qt::LeftButton);
    QApplication::processEvents();
  }
  void PressNavigator(NavigatorButton button) {
    QTest::mouseClick(frame->findChild<DataNavigator*>("wwDBNavigator1")->Button(button),
                      Qt::LeftButton);
    QApplication::processEvents();
  }
  bool FileHolds(const std::string& text) const {
    return FileBytes(sample).find(Utf8ToCp1252(text)) != std::string::npos;
  }

  std::filesystem::path sample = folder.Path() / "EJEMPLO.DAT";
  TMarcoDatos* frame = nullptr;
};

// The window manager's close (its close button, Alt+F4) with a value typed and left open: the
// value is ended as Enter ends it, the save question comes, and its "Sí" writes the value.
struct ClosedCase {
  const char* Name;
  const char* Typed;
  char Where;  // 'S' LEN's "Nombre" cell on "Nombres de asig", 'A' a teacher's ABREV, 'C' "Coment."
};

class WindowClosedTest : public TypedThenLeftTest,
                         public ::testing::WithParamInterface<ClosedCase> {};

TEST_P(WindowClosedTest, TheValueTypedIsEndedAndTheSaveAsked) {
  const ClosedCase& c = GetParam();
  ASSERT_FALSE(FileHolds(c.Typed));
  if (c.Where == 'S') {
    frame->ChangePage(DataEntryPage::TabNomAsg);
    auto* grid = frame->findChild<DataGrid*>("DBGridNomAsg");
    ASSERT_TRUE(dataMod.TablaNomAsg.Locate("ABREV", dbf::Value(std::string("LEN"))));
    grid->setFocus();
    grid->SetCurrentField("NOMBRE");
    // The first key opens the cell's editor, which takes the others.
    for (const QChar key : QString::fromUtf8(c.Typed))
      QTest::keyClicks(QApplication::focusWidget(), QString(key));
    ASSERT_TRUE(grid->IsEditing());
  } else if (c.Where == 'A') {
    TypeOver(TeacherEdit("ABREV"), c.Typed);
  } else {
    frame->ChangePage(DataEntryPage::TabComent);
    auto* memo = frame->findChild<QPlainTextEdit*>("MemoComent");
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    QTest::keyClicks(memo, QString::fromUtf8(c.Typed));
  }
  host.Answers.push_back(MessageResult::Yes);

  QCloseEvent close;  // as the window manager sends it to the window
  QApplication::sendEvent(form.windowHandle(), &close);

  EXPECT_TRUE(close.isAccepted());
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Archivo actual (EJEMPLO) ha sido modificado. ¿Salvar?");
  EXPECT_TRUE(FileHolds(c.Typed));
}

INSTANTIATE_TEST_SUITE_P(Edits, WindowClosedTest,
                         ::testing::Values(ClosedCase{"SubjectNameCell", "Zzprueba", 'S'},
                                           ClosedCase{"TeacherAbbreviation", "ZQX", 'A'},
                                           ClosedCase{"Comment", "Zz comentario", 'C'}),
                         [](const ::testing::TestParamInfo<ClosedCase>& info) {
                           return std::string(info.param.Name);
                         });

// A teacher's name typed without Tab, the tool bar's "Salvar datos", then the navigator's cancel:
// the save posted the row, so the cancel takes nothing back, and nothing is left to save.
TEST_F(TypedThenLeftTest, WhatASaveWroteACancelDoesNotTakeBack) {
  FieldEdit* name = TeacherEdit("NOMBRE");
  const int teacher = static_cast<int>(dataMod.TablaProf.FieldByName("ID").AsInteger());
  TypeOver(name, "Zz Nuevo Nombre");

  Press("SpeedButton3");
  PressNavigator(NavigatorButton::Cancel);

  EXPECT_EQ(name->text().toStdString(), "Zz Nuevo Nombre");
  EXPECT_EQ(dataMod.TablaProf.State(), dbf::TableState::Browse);
  EXPECT_EQ(dataMod.TablaProf.FieldByName("NOMBRE").AsString(), "Zz Nuevo Nombre");
  EXPECT_EQ(FieldText(form.Model().Teachers[teacher].Name), "Zz Nuevo Nombre");
  EXPECT_EQ(form.Model().Flags.DataModified, 0);
  EXPECT_TRUE(FileHolds("Zz Nuevo Nombre"));
}

// A new subject-name row started by Down on the last row, nothing typed into it, then "Salvar
// datos": the row is dropped, not saved as a blank line.
TEST_F(TypedThenLeftTest, ASaveDropsANewRowLeftBlank) {
  frame->ChangePage(DataEntryPage::TabNomAsg);
  auto* grid = frame->findChild<DataGrid*>("DBGridNomAsg");
  dbf::Table& names = dataMod.TablaNomAsg;
  const int rows = names.RecordCount();
  const auto subjects = [this] {
    const std::vector<SubjectName>& records = form.Model().SubjectNames;
    return std::count_if(records.begin(), records.end(),
                         [](const SubjectName& n) { return n.Id != kNone; });
  };
  const auto subjectsBefore = subjects();
  ASSERT_TRUE(names.Last());
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_Down);
  ASSERT_EQ(names.State(), dbf::TableState::Insert);

  Press("SpeedButton3");

  EXPECT_EQ(names.State(), dbf::TableState::Browse);
  EXPECT_EQ(names.RecordCount(), rows);
  EXPECT_EQ(subjects(), subjectsBefore);
}

// A row the table refuses to post (another cursor deleted it meanwhile): the save stops with
// the reason, writes nothing, and the data set stays modified.
TEST_F(TypedThenLeftTest, ARefusedPostStopsTheSave) {
  TypeOver(TeacherEdit("NOMBRE"), "Zz Nuevo Nombre");
  const std::string abbrev = dataMod.TablaProf.FieldByName("ABREV").AsString();
  dbf::Table other(dataMod.Session());
  other.SetDatabaseName(dataMod.TablaProf.DatabaseName());
  other.SetTableName(dataMod.TablaProf.TableName());
  other.Open();
  ASSERT_TRUE(other.Locate("ABREV", dbf::Value(abbrev)));
  ASSERT_TRUE(other.Delete());
  const std::string before = FileBytes(sample);

  Press("SpeedButton3");

  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text,
            "No se pudo escribir EJEMPLO: la tabla prof.dbf no admitió el cambio");
  EXPECT_EQ(FileBytes(sample), before);
  EXPECT_EQ(form.Model().Flags.DataModified, 1);
}

}  // namespace
}  // namespace zuriplan::testing
