#include "generation/weight_sets_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <filesystem>

#include "generation/weight_sets.h"
#include "model/messages.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/session.h"
#include "platform/dbf/table.h"
#include "platform/host/scripted_host.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/dialog_texts.h"
#include "tests/support/file_bytes.h"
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
    form = std::make_unique<TFormConfGenAv2>(table, host, messages, widgetTexts);
  }

  template <class T>
  T* Part(const char* name) {
    T* component = form->findChild<T*>(name);
    EXPECT_NE(component, nullptr) << name;
    return component;
  }
  QSpinBox* Spin(const char* name) { return Part<QSpinBox>(name); }
  void Show() {
    if (form->isVisible()) return;
    form->show();
    form->activateWindow();
    QApplication::processEvents();
  }
  // A click on a navigator button of the shown form.
  void Navigate(NavigatorButton button) {
    Show();
    QTest::mouseClick(Part<DataNavigator>("wwDBNavigator1")->Button(button), Qt::LeftButton);
  }
  // Clicks into a box of the shown form and types over what it shows.
  void TypeOver(QWidget* box, const QString& text) {
    Show();
    QTest::mouseClick(box, Qt::LeftButton);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused == box || box->isAncestorOf(focused)) << "the box has the focus";
    QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focused, text);
  }
  fs::path TableFile() const { return dir / kWeightSetTable; }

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
  DialogTexts widgetTexts;
  std::unique_ptr<TFormConfGenAv2> form;
};

TEST_F(WeightSetsFormTest, ShowsTheCurrentRowAndFollowsTheNavigator) {
  EXPECT_EQ(Part<QLineEdit>("EdDescrip")->text(), "Primera");
  EXPECT_EQ(Spin("SpinHuecos")->value(), 50);
  EXPECT_EQ(Spin("SpinPonder")->value(), 5);
  EXPECT_EQ(Spin("SpinAlter")->maximum(), 100);
  Navigate(NavigatorButton::Next);
  EXPECT_EQ(Part<QLineEdit>("EdDescrip")->text(), "Segunda");
  EXPECT_EQ(Spin("SpinProhib")->value(), 2);
  EXPECT_EQ(Spin("SpinAlter")->value(), 5);
}

TEST_F(WeightSetsFormTest, EditedSetIsSavedByOk) {
  Part<QLineEdit>("EdDescrip")->setText("Cambiada");
  emit Part<QLineEdit>("EdDescrip")->textEdited("Cambiada");
  Spin("SpinHuecos")->setValue(100);
  Spin("SpinPrefer")->setValue(250);  // the spin box keeps it within 0..100
  Part<QPushButton>("BOK")->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(StoredRow(0), (WeightSet{"Cambiada", {100, 20, 100, 5, 50}}));
  ScoreWeights inUse;
  ASSERT_TRUE(TakeWeightsInUse(table, inUse));
  EXPECT_EQ(inUse.Gaps, 100);
}

// Nothing refuses a weight set's row (its table has no row hook, weights are brought into
// range, the description box holds its width), so what can stop "OK" is the table's write,
// which throws. The program's application object catches what escapes a command and shows it;
// a test cannot let it pass through Qt's own frames (built without exceptions, they leak as it
// unwinds them), so that one "OK" is the handler called. The dialog stays on the typed set,
// and "OK" writes it once the file can be written again.
TEST_F(WeightSetsFormTest, AnOkThatCannotWriteTheSetKeepsTheDialogOnItUntilOneCan) {
  TypeOver(Part<QLineEdit>("EdDescrip"), "Cambiada");
  TypeOver(Spin("SpinHuecos"), "77");
  const std::string shipped = testing::FileBytes(TableFile());
  fs::remove(TableFile());
  fs::create_directory(TableFile());  // a folder where the table's file should be

  EXPECT_THROW(form->BOKClick(), dbf::DbfError);
  EXPECT_TRUE(form->isVisible());
  EXPECT_NE(form->result(), QDialog::Accepted);
  EXPECT_EQ(Part<QLineEdit>("EdDescrip")->text(), "Cambiada");
  EXPECT_EQ(Spin("SpinHuecos")->value(), 77);

  fs::remove(TableFile());
  dir.Write(kWeightSetTable, shipped);
  QTest::mouseClick(Part<QPushButton>("BOK"), Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(StoredRow(0), (WeightSet{"Cambiada", {77, 20, 10, 5, 50}}));
  EXPECT_EQ(StoredRow(1), (WeightSet{"Segunda", {1, 2, 3, 4, 5}}));
}

TEST_F(WeightSetsFormTest, InsertedSetIsPostedWhenTheCursorMoves) {
  Navigate(NavigatorButton::Insert);
  EXPECT_EQ(Part<QLineEdit>("EdDescrip")->text(), "");
  // Typed into a box that keeps the focus while the navigator is clicked.
  QSpinBox* gaps = Spin("SpinHuecos");
  QTest::mouseClick(gaps, Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), gaps);
  QTest::keyClick(gaps, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(gaps, "7");
  Navigate(NavigatorButton::First);
  EXPECT_EQ(table.RecordCount(), 3);
  std::vector<int> gapsStored;
  for (int position = 0; position < 3; ++position)
    gapsStored.push_back(StoredRow(position).Weights.Gaps);
  EXPECT_NE(std::find(gapsStored.begin(), gapsStored.end(), 7), gapsStored.end())
      << "the typed 7 is posted";
}

TEST_F(WeightSetsFormTest, TheLastSetIsNotDeleted) {
  host.Answers = {MessageResult::No, MessageResult::Yes};
  Navigate(NavigatorButton::Delete);  // asked, answered No
  EXPECT_EQ(table.RecordCount(), 2);
  Navigate(NavigatorButton::Delete);
  EXPECT_EQ(table.RecordCount(), 1);
  EXPECT_EQ(Part<QLineEdit>("EdDescrip")->text(), "Segunda");
  Navigate(NavigatorButton::Delete);  // the last one: a warning instead of the question
  EXPECT_EQ(table.RecordCount(), 1);
  ASSERT_EQ(host.Messages.size(), 3u);
  EXPECT_EQ(host.Messages[0].Buttons, MessageButtons::YesNo);
  EXPECT_EQ(host.Messages[2].Text, "No se puede borrar la última configuración.");
}

TEST_F(WeightSetsFormTest, ShowsEveryControlWhole) {
  testing::ExpectShownWhole(*form, "FormConfGenAv2");
}

}  // namespace
}  // namespace zuriplan
