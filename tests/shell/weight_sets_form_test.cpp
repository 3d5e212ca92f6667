/*
 * Drives the weight-set dialog over a table opened on a file of two stored sets, "Primera" then
 * "Segunda", pressing the navigator, edit and OK buttons and checking what the controls show, what
 * the form's table holds and what a second session reads back from disk. The form is built on the
 * already open table, so each test starts on the first row.
 */
#include "shell/weight_sets_form.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <filesystem>

#include "generation/weight_sets.h"
#include "model/messages.h"
#include "platform/dbf/session.h"
#include "platform/dbf/table.h"
#include "platform/ui/scripted_host.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

namespace fs = std::filesystem;

class WeightSetsFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteWeightSetFile(dir.Path(),
                       {{"Primera", {50, 20, 10, 5, 50}}, {"Segunda", {1, 2, 3, 4, 5}}});
    table.SetDatabaseName(fs::absolute(dir.Path()).string());
    table.SetTableName(kWeightSetTable);
    table.Open();
    form = std::make_unique<TFormConfGenAv2>(table, host, messages);
  }

  template <class T>
  T* Part(const char* name) {
    T* component = form->findChild<T*>(name);
    EXPECT_NE(component, nullptr) << name;
    return component;
  }
  QSpinBox* Spin(const char* name) { return Part<QSpinBox>(name); }

  // Opens the same file through a separate session and table, so the row returned is what reached
  // disk rather than what the form's table holds.
  WeightSet StoredRow(int position) {
    dbf::Session other;
    dbf::Table reread(other);
    reread.SetDatabaseName(fs::absolute(dir.Path()).string());
    reread.SetTableName(kWeightSetTable);
    reread.Open();
    reread.MoveTo(position);
    return CurrentWeightSet(reread);
  }

  testing::TempDir dir;
  dbf::Session session;
  dbf::Table table{session};
  ScriptedHost host;
  Messages messages;
  std::unique_ptr<TFormConfGenAv2> form;
};

TEST_F(WeightSetsFormTest, ShowsTheCurrentRowAndFollowsTheNavigator) {
  EXPECT_EQ(Part<QLineEdit>("EdDescrip")->text(), "Primera");
  EXPECT_EQ(Spin("SpinHuecos")->value(), 50);
  EXPECT_EQ(Spin("SpinPonder")->value(), 5);
  EXPECT_EQ(Spin("SpinAlter")->maximum(), 100);
  Part<QToolButton>("BSiguiente")->click();
  EXPECT_EQ(Part<QLineEdit>("EdDescrip")->text(), "Segunda");
  EXPECT_EQ(Spin("SpinProhib")->value(), 2);
  EXPECT_EQ(Spin("SpinAlter")->value(), 5);
}

TEST_F(WeightSetsFormTest, EditedSetIsSavedByOk) {
  Part<QLineEdit>("EdDescrip")->setText("Cambiada");
  // setText does not send textEdited, which only typing sends, so the edit is announced to the
  // form by hand.
  emit Part<QLineEdit>("EdDescrip")->textEdited("Cambiada");
  Spin("SpinHuecos")->setValue(100);
  Spin("SpinPrefer")->setValue(250);  // the spin box keeps it within 0..100
  Part<QPushButton>("BOK")->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  // The spin box held 250 at 100, so the third weight is stored as 100; the untouched weights keep
  // the first row's 20, 5 and 50.
  EXPECT_EQ(StoredRow(0), (WeightSet{"Cambiada", {100, 20, 100, 5, 50}}));
  ScoreWeights inUse;
  ASSERT_TRUE(TakeWeightsInUse(table, inUse));
  EXPECT_EQ(inUse.Gaps, 100);
}

TEST_F(WeightSetsFormTest, InsertedSetIsPostedWhenTheCursorMoves) {
  Part<QToolButton>("BInsertar")->click();
  EXPECT_EQ(Part<QLineEdit>("EdDescrip")->text(), "");
  Spin("SpinHuecos")->setValue(7);
  // Moving to the first row posts the inserted set, so the count goes from two to three without
  // OK.
  Part<QToolButton>("BPrimero")->click();
  EXPECT_EQ(table.RecordCount(), 3);
}

TEST_F(WeightSetsFormTest, TheLastSetIsNotDeleted) {
  // The first delete drops one of two rows silently; the second would leave none, so it is refused
  // with one message and "Segunda" stays shown.
  Part<QToolButton>("BBorrar")->click();
  EXPECT_EQ(table.RecordCount(), 1);
  EXPECT_TRUE(host.Messages.empty());
  Part<QToolButton>("BBorrar")->click();
  EXPECT_EQ(table.RecordCount(), 1);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(Part<QLineEdit>("EdDescrip")->text(), "Segunda");
}

TEST_F(WeightSetsFormTest, ShowsEveryControlWhole) {
  testing::ExpectShownWhole(*form, "FormConfGenAv2");
}

}  // namespace
}  // namespace zuriplan
