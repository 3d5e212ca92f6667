// The generation dialog driving a whole run of the engine on a small school: its buttons, the
// stop that reaches a search through the pumped events, the conditions it shows and reads back,
// and its look in Spanish.
#include "generation/generation_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "database/data_module.h"
#include "generation/condition_tree.h"
#include "generation/generation_run.h"
#include "generation/weight_sets.h"
#include "model/effective_resources.h"
#include "model/ring_walk.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/dialog_texts.h"
#include "tests/generation/run_fakes.h"
#include "tests/model/organising_fixture.h"
#include "tests/support/grid_consistency.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {
namespace {

class GenerationFormTest : public OrganisingFixture {
 protected:
  void SetUp() override {
    OrganisingFixture::SetUp();
    UseWeek(5, 5);
    for (int t = 0; t < model.Teachers.Count; ++t) model.Teachers[t].MaxHours = 4;
    for (const char* group : {"1A", "1B"}) {
      const bool a = group[1] == 'A';
      const TimedLineSpec lines[] = {
          {"4", {.Subject = "MAT", .Teacher = "T1", .Room = "R1", .Sessions = "22"}},
          {"3", {.Subject = "LEN", .Teacher = a ? "T2" : "T4", .Sessions = "111"}},
          {"2", {.Subject = "ING", .Teacher = "T3", .Room = "R2", .Sessions = "11"}},
      };
      AddLinesOfGroup(group, lines);
    }
    for (const char* file : {kStandardConditionTreeFile, kAdvancedConditionTreeFile})
      ASSERT_TRUE(WriteConditionTree(folder.Path() / file, DefaultConditionTree()));
  }

  // The dialog attached to a fresh "PonerTodas" run.
  void Open(GenerationMode mode = GenerationMode::PonerTodas, dbf::Table* weightSets = nullptr) {
    run = std::make_unique<GenerationContext>(model, tables);
    driver = std::make_unique<GenerationRun>(mode, *run, shell, host, messages);
    dialog = std::make_unique<TFormGenerar>(GenerationDialogContext{mode,
                                                                    model,
                                                                    parameters,
                                                                    weights,
                                                                    folder.Path(),
                                                                    host,
                                                                    messages,
                                                                    {},
                                                                    weightSets,
                                                                    {},
                                                                    widgetTexts,
                                                                    clock});
    dialog->Attach(*driver);
  }

  QPushButton* Button(const char* name) const { return dialog->findChild<QPushButton*>(name); }
  DataNavigator* Navigator() const {
    return dialog->findChild<DataNavigator*>("wwDBNavigatorConfGen");
  }

  // The names of the buttons the dialog shows, in the order of the form.
  std::vector<std::string> VisibleButtons() const {
    std::vector<std::string> shown;
    for (const char* name : {"BGenerar", "BParar", "BSigSes", "BSalir"})
      if (!Button(name)->isHidden()) shown.push_back(name);
    return shown;
  }

  int UnplacedSessions() const {
    int unplaced = 0;
    for (int s = 0; s <= model.LastSession; ++s)
      if (model.Sessions[s].Assignment < kAssignmentCapacity && model.Sessions[s].StartCell < 0)
        ++unplaced;
    return unplaced;
  }

  // Every group, teacher and room cell holds exactly the placed session that books it.
  void ExpectGridsMatchSessions() const {
    testing::ExpectGridsMatchSessions(model, /*checkClashes=*/false);
  }

  TempDir folder;
  std::function<int64_t()> clock;  // the run's clocks; empty: the steady clock
  GenerationParameters parameters;
  ScoreWeights weights;
  DialogTexts widgetTexts;
  SearchingShell shell{checks};
  std::unique_ptr<GenerationContext> run;
  std::unique_ptr<GenerationRun> driver;
  std::unique_ptr<TFormGenerar> dialog;
};

TEST_F(GenerationFormTest, ARunFromGenerarPlacesEverySessionAndLeavesOnlySalir) {
  Open();
  EXPECT_EQ(VisibleButtons(), (std::vector<std::string>{"BGenerar", "BSalir"}));
  // A pause continues with "&Generar", as the timer would after its wait.
  for (int presses = 0; presses < 50 && !driver->Finished(); ++presses) dialog->BGenerarClick();
  ASSERT_TRUE(driver->Finished());
  EXPECT_GT(model.LastSession, 0);
  EXPECT_EQ(UnplacedSessions(), 0);
  EXPECT_EQ(VisibleButtons(), (std::vector<std::string>{"BSalir"}));
  EXPECT_EQ(shell.Backups, 1);
  // The counters as the run's end leaves them: the last search's memory figure is replaced.
  const auto label = [&](const char* name) { return dialog->findChild<QLabel*>(name)->text(); };
  EXPECT_EQ(label("labTotSes"), QString::number(model.LastSession));
  EXPECT_EQ(label("labActSes"), "0");
  EXPECT_EQ(label("labSinColSes"), "0");
  EXPECT_EQ(label("labMemDisp"), "1048576");
}

TEST_F(GenerationFormTest, PararPressedDuringASearchPausesTheRun) {
  Open();
  // Delivered by the events the search pumps while it evaluates the first ring.
  QMetaObject::invokeMethod(
      dialog.get(), [this] { dialog->BPararClick(); }, Qt::QueuedConnection);
  dialog->BGenerarClick();
  EXPECT_FALSE(driver->Finished());
  EXPECT_TRUE(driver->StopPressed());
  EXPECT_GT(UnplacedSessions(), 0);
  EXPECT_EQ(VisibleButtons(), (std::vector<std::string>{"BGenerar", "BSalir"}));
  // "&Generar" goes on from where the run stood.
  for (int presses = 0; presses < 50 && !driver->Finished(); ++presses) dialog->BGenerarClick();
  EXPECT_TRUE(driver->Finished());
  EXPECT_EQ(UnplacedSessions(), 0);
}

TEST_F(GenerationFormTest, SaltarSesionDuringASearchGoesOnWithTheNextRing) {
  // Seventeen more hours for 1A: 26 in a week of 25, so some ring of 1A cannot be placed.
  PutSubjectName(model, 3, "HIS");
  model
      .Assignments[AddTimedLine(
          "17",
          {.Subject = "HIS", .Group = "1A", .Teacher = "T2", .Sessions = "11111111111111111"})]
      .Subject = 3;
  Open();
  run->PumpInterval = {};
  // "S&altar Sesión" is pressed from every pump of the search, whichever ring it evaluates.
  bool pressing = true;
  int presses = 0;
  std::function<void()> press = [&] {
    if (!pressing) return;
    ++presses;
    dialog->BSigSesClick();
    QMetaObject::invokeMethod(dialog.get(), press, Qt::QueuedConnection);
  };
  QMetaObject::invokeMethod(dialog.get(), press, Qt::QueuedConnection);
  dialog->BGenerarClick();
  pressing = false;
  QCoreApplication::sendPostedEvents();
  ASSERT_GT(presses, 0);
  // No pause at the ring that could not be placed: the walk went on to the end of the run.
  EXPECT_FALSE(driver->StopPressed());
  EXPECT_TRUE(driver->Finished());
  EXPECT_GE(driver->RingsFailed(), 1);
  EXPECT_GT(UnplacedSessions(), 0);
  ExpectGridsMatchSessions();
}

// With "Tiempo máximo por sesión" at one minute, a search that lasts longer is left as "S&altar
// Sesión" leaves it: the ring stays unplaced, the run goes on without a pause to its end. Without
// a limit the same run places every ring.
TEST_F(GenerationFormTest, ASearchPastTheTimeLimitPerSessionIsLeftAndTheRunGoesOn) {
  // Every reading of the clocks is a minute and a second after the last: every search that
  // pumps outlasts the limit by the next tick of the dialog's timer.
  int64_t now = 0;
  clock = [&now] { return now += 61000; };
  for (const char* minutes : {"0", "1"}) {
    SCOPED_TRACE(minutes);
    const bool limited = std::string(minutes) != "0";
    if (limited) host.Answers.push_back(MessageResult::No);  // not saving the first run's timetable
    Open();
    run->PumpInterval = {};
    dialog->show();
    dialog->findChild<QTimer*>("Timer1")->setInterval(0);  // ticks at every pump of the search
    auto* limit = dialog->findChild<QSpinBox*>("EdTiempoMaxSesion");
    limit->setFocus();
    QTest::keyClick(limit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(limit, minutes);
    ASSERT_EQ(limit->text(), minutes);

    QTest::mouseClick(Button("BGenerar"), Qt::LeftButton);

    ASSERT_TRUE(driver->Finished()) << "no pause at a ring left";
    EXPECT_FALSE(driver->StopPressed());
    if (!limited) {
      EXPECT_EQ(driver->RingsFailed(), 0);
      EXPECT_EQ(UnplacedSessions(), 0);
    } else {
      EXPECT_GE(driver->RingsFailed(), 1);
      EXPECT_GT(UnplacedSessions(), 0);
      EXPECT_LT(UnplacedSessions(), model.LastSession + 1) << "the run went on past the first";
    }
    ExpectGridsMatchSessions();
    dialog->BSalirClick();
  }
}

TEST_F(GenerationFormTest, SalirDuringASearchClosesOnlyOnceTheWalkHasReturned) {
  Open();
  QMetaObject::invokeMethod(
      dialog.get(),
      [this] {
        dialog->BPararClick();
        dialog->BSalirClick();
        EXPECT_EQ(dialog->result(), 0);  // still open: the search goes on under it
      },
      Qt::QueuedConnection);
  dialog->BGenerarClick();
  EXPECT_EQ(dialog->result(), 2);
  EXPECT_FALSE(driver->Finished());
  dialog->BGenerarClick();  // a closed dialog drives no run any more
  EXPECT_FALSE(driver->Finished());
}

TEST_F(GenerationFormTest, TheConditionsShownAreTheConditionsReadBack) {
  parameters.AlternationDesired = parameters.AlternationMandatory = 2;
  parameters.ContiguityDesired = 2;
  parameters.HeavySubjectRule = 'F';
  parameters.Potencia = 4;
  parameters.MinutesPerSession = 75;
  model.Parameters.MidHourStarts = 1;  // refused: the week is not in half-hours
  Open(GenerationMode::MoverNoCondic);
  const QTreeWidgetItem* alternation =
      dialog->findChild<QTreeWidget*>("TreeCondiciones")->topLevelItem(1);
  EXPECT_EQ(alternation->child(2)->checkState(0), Qt::Checked);
  EXPECT_EQ(alternation->child(0)->checkState(0), Qt::Unchecked);

  GenerationContext readInto(model, tables);
  dialog->ReadConditions(readInto);
  const GenerationParameters& read = readInto.Parameters;
  EXPECT_EQ(read.AlternationDesired, 2);
  EXPECT_EQ(read.AlternationMandatory, 2);
  // "Si" of contiguity relaxes to 1 in a moving mode.
  EXPECT_EQ(read.ContiguityDesired, 2);
  EXPECT_EQ(read.ContiguityMandatory, 1);
  EXPECT_EQ(read.HeavySubjectRule, 'F');
  EXPECT_EQ(read.Potencia, 4);
  EXPECT_EQ(read.MinutesPerSession, 75);
  EXPECT_EQ(model.Parameters.MidHourStarts, 0);
  EXPECT_TRUE(host.Messages.empty());
}

// Each choice of a condition picked as the user does (a click on it, then Space); the condition
// then draws its choice's symbol, one of its own for each choice.
TEST_F(GenerationFormTest, ChoosingAChildDrawsItsSymbolBesideTheCondition) {
  Open();
  dialog->show();
  auto* tree = dialog->findChild<QTreeWidget*>("TreeCondiciones");
  const auto symbol = [](const QTreeWidgetItem* item) {
    return item->icon(0).pixmap(16).toImage();
  };
  for (const char* key : {"Ponderación", "Asig. con ponderación alta"}) {
    SCOPED_TRACE(key);
    QTreeWidgetItem* condition = nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
      if (tree->topLevelItem(i)->data(0, Qt::UserRole).toString() == QString::fromUtf8(key))
        condition = tree->topLevelItem(i);
    ASSERT_NE(condition, nullptr);
    std::vector<QImage> drawn;
    for (int i = 0; i < condition->childCount(); ++i) {
      QTreeWidgetItem* choice = condition->child(i);
      tree->scrollToItem(choice);
      QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                        tree->visualItemRect(choice).center());
      QTest::keyClick(tree, Qt::Key_Space);
      ASSERT_EQ(choice->checkState(0), Qt::Checked) << i;
      EXPECT_FALSE(symbol(condition).isNull()) << i;
      EXPECT_EQ(symbol(condition), symbol(choice)) << i;
      tree->scrollToItem(condition);
      drawn.push_back(tree->viewport()->grab(tree->visualItemRect(condition)).toImage());
      for (int before = 0; before < i; ++before)
        EXPECT_NE(drawn[i], drawn[before]) << "choices " << before << " and " << i << " look alike";
    }
  }
}

TEST_F(GenerationFormTest, MostrarCambiosTurnsOnAdvancedGeneration) {
  Open();
  QTreeWidgetItem* changes = dialog->findChild<QTreeWidget*>("TreeCondiciones")->topLevelItem(5);
  changes->child(1)->setCheckState(0, Qt::Checked);
  EXPECT_EQ(changes->child(0)->checkState(0), Qt::Unchecked);  // radio items
  GenerationContext readInto(model, tables);
  dialog->ReadConditions(readInto);
  EXPECT_EQ(readInto.Parameters.ShowChanges, 1);
  EXPECT_EQ(readInto.Parameters.AdvancedMode, 1);
  EXPECT_TRUE(dialog->findChild<QCheckBox*>("CBGenAvanzada")->isChecked());
}

TEST_F(GenerationFormTest, AMissingTreeFileIsReportedAndTheBuiltInTreeShows) {
  std::filesystem::remove(folder.Path() / kStandardConditionTreeFile);
  Open();
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(dialog->findChild<QTreeWidget*>("TreeCondiciones")->topLevelItemCount(), 10);
}

TEST_F(GenerationFormTest, TheWeightsInUseFollowTheWeightSetShown) {
  const std::vector<WeightSet> sets{{"Configuración por defecto", {50, 20, 10, 5, 50}},
                                    {"Pocos huecos ñ", {100, 10, 10, 0, 10}}};
  WriteWeightSetFile(folder.Path(), sets);
  TDataMod dataMod{folder.Path()};
  {
    // A set an older build wrote, in UTF-8.
    dbf::Table& table = dataMod.TablaConfGen;
    table.Open();
    ASSERT_TRUE(table.Append());
    table.FieldByName(kDescriptionField).SetString("Alternancia más");
    ASSERT_TRUE(table.Post());
    table.Close();
  }
  parameters.AdvancedMode = 1;
  Open(GenerationMode::PonerTodas, &dataMod.TablaConfGen);
  EXPECT_EQ(weights, sets[0].Weights);
  const auto description = [&] {
    return dialog->findChild<QLineEdit*>("wwDBEditConfGen")->text().toStdString();
  };
  EXPECT_EQ(description(), "Configuración por defecto");
  EXPECT_FALSE(dialog->findChild<QPushButton*>("BConfGenAv")->isHidden());

  Navigator()->Button(NavigatorButton::Next)->click();
  EXPECT_EQ(description(), "Pocos huecos ñ");
  GenerationContext readInto(model, tables);
  dialog->ReadConditions(readInto);
  EXPECT_EQ(readInto.WeightsInUse, sets[1].Weights);
  Navigator()->Button(NavigatorButton::Next)->click();
  EXPECT_EQ(description(), "Alternancia más");

  dialog.reset();  // closing the dialog closes the table it opened
  EXPECT_FALSE(dataMod.TablaConfGen.Active());
}

TEST_F(GenerationFormTest, AnEditedWeightSetIsTheOneTheNextRunUses) {
  const std::vector<WeightSet> sets{{"Equilibrada", {50, 20, 10, 5, 50}},
                                    {"Sin huecos", {100, 10, 10, 0, 10}}};
  WriteWeightSetFile(folder.Path(), sets);
  TDataMod dataMod{folder.Path()};
  parameters.AdvancedMode = 1;
  Open(GenerationMode::PonerTodas, &dataMod.TablaConfGen);
  DataNavigator* navigator = Navigator();
  navigator->Click(NavigatorButton::Next);
  ASSERT_EQ(weights, sets[1].Weights);

  const WeightSet edited{"Sin huecos", {30, 40, 60, 70, 90}};
  dbf::Table& table = dataMod.TablaConfGen;
  ASSERT_TRUE(table.Edit());
  SetWeightSetFields(table, edited);
  ASSERT_TRUE(PostWeightSet(table));
  EXPECT_EQ(CurrentWeightSet(table), edited);
  // Back to the first set and on again: the set shown is read afresh from the table.
  navigator->Click(NavigatorButton::First);
  navigator->Click(NavigatorButton::Next);
  EXPECT_EQ(weights, edited.Weights);

  for (int presses = 0; presses < 50 && !driver->Finished(); ++presses) dialog->BGenerarClick();
  EXPECT_TRUE(driver->Finished());
  EXPECT_EQ(run->WeightsInUse, edited.Weights);
  dialog.reset();  // its navigator and description box watch the table: they go first
}

TEST_F(GenerationFormTest, TheDialogShowsEveryControlWholeAtItsFixedSize) {
  Open();
  EXPECT_EQ(Button("BGenerar")->text(), "&Generar");
  EXPECT_EQ(Button("BSalir")->text(), "&Salir");
  EXPECT_EQ(Button("BSigSes")->text(), QString::fromUtf8("S&altar Sesión"));
  // As a search shows itself while it places a ring.
  dialog->ShowSearchLabels(SearchLabels{3, '1', '2', '2', '1', '1'});
  dialog->ShowCounters(RunCounters{920, 415, 505});
  dialog->ShowCombinationsFound(12);
  dialog->ShowBanner(
      "*\n * *     G E N E R A N D O     * *\n* MAT 1ESO-A  Lu 3 (2) GARCIA LOPEZ  *\n*");
  dialog->ShowButtons(RunButtons::Running);
  for (const bool advanced : {false, true}) {
    dialog->findChild<QCheckBox*>("CBGenAvanzada")->setChecked(advanced);
    ExpectShownWhole(*dialog, advanced ? "generar_avanzada" : "generar");
    EXPECT_EQ(dialog->size(), QSize(621, 535));
    // The first five conditions show with every choice, beside their labels.
    auto* tree = dialog->findChild<QTreeWidget*>("TreeCondiciones");
    const QTreeWidgetItem* fifth = tree->topLevelItem(4);
    ASSERT_NE(fifth, nullptr);
    const QRect lastChoice = tree->visualItemRect(fifth->child(fifth->childCount() - 1));
    EXPECT_TRUE(tree->viewport()->rect().contains(lastChoice)) << "advanced " << advanced;
    for (int condition = 0; condition < 5; ++condition) {
      const char* labels[] = {"labPond", "labAlter", "labContig", "labPrefer", "labProhib"};
      const QWidget* label = dialog->findChild<QLabel*>(labels[condition]);
      const QRect row = tree->visualItemRect(tree->topLevelItem(condition));
      const int rowCentre = tree->viewport()->mapTo(dialog.get(), row.center()).y();
      EXPECT_NEAR(label->mapTo(dialog.get(), label->rect().center()).y(), rowCentre, row.height())
          << labels[condition];
    }
  }
}

}  // namespace
}  // namespace zuriplan::testing
