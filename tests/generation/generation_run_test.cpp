// The run drivers on a small school organised for real, with a scripted ring search and fake
// windows: every mode, the pauses and their continuation, the review pass and the run's end.
#include <gtest/gtest.h>

#include <algorithm>

#include "generation/prepare_regeneration.h"
#include "generation/ring_steps.h"
#include "generation/run_generation.h"
#include "model/data_file_writer.h"
#include "tests/generation/run_fakes.h"
#include "tests/model/organising_fixture.h"
#include "tests/support/grid_consistency.h"

namespace zuriplan::testing {
namespace {

class GenerationRunTest : public OrganisingFixture {
 protected:
  void SetUp() override {
    OrganisingFixture::SetUp();
    // Two groups of twelve single sessions each, then two lines of one session each that the
    // tests may make fail: 26 sessions, so that two unplaced ones still earn a review pass.
    const char* subjects[] = {"MAT", "LEN", "ING"};
    for (int g = 0; g < 2; ++g)
      for (int k = 0; k < 3; ++k)
        AddTimedLine("4", {.Subject = subjects[k],
                           .Group = g == 0 ? "1A" : "1B",
                           .Teacher = teachers[g * 3 + k],
                           .Sessions = "1111"});
    lineA = AddTimedLine("1", {.Subject = "MAT", .Group = "1A", .Teacher = "T1", .Sessions = "1"});
    lineB = AddTimedLine("1", {.Subject = "LEN", .Group = "1B", .Teacher = "T4", .Sessions = "1"});
    model.Flags.SolutionModified = 0;
  }

  RunSummary Run(GenerationMode mode) {
    return RunGeneration(mode, model, tables, parameters, shell, host, messages, 7);
  }

  // A fresh shell for the next run over the same model.
  void NextRun() { shell.Reset(); }

  std::vector<int> Unplaced() const {
    std::vector<int> unplaced;
    for (int s = 0; s <= model.LastSession; ++s)
      if (model.Sessions[s].Assignment < kAssignmentCapacity && model.Sessions[s].StartCell == -1)
        unplaced.push_back(s);
    return unplaced;
  }

  int SessionOf(int line) const {
    for (int s = 0; s <= model.LastSession; ++s)
      if (model.Sessions[s].Assignment == line) return s;
    return -1;
  }

  bool BannerSays(std::string_view words) const {
    return std::any_of(shell.Dialog.Banners.begin(), shell.Dialog.Banners.end(),
                       [&](const std::string& b) { return b.find(words) != std::string::npos; });
  }

  void ExpectGridsMatchSessions() const {
    testing::ExpectGridsMatchSessions(model, /*checkClashes=*/true);
  }

  const char* teachers[6] = {"T1", "T2", "T3", "T4", "T5", "T6"};
  int lineA = -1;
  int lineB = -1;
  GenerationParameters parameters;
  RecordingShell shell{checks};
};

TEST_F(GenerationRunTest, PonerTodasPlacesEverythingThatFitsAndWritesTheBackup) {
  const RunSummary summary = Run(GenerationMode::PonerTodas);

  EXPECT_TRUE(summary.Finished);
  EXPECT_EQ(model.LastSession, 25);
  EXPECT_TRUE(Unplaced().empty());
  ExpectGridsMatchSessions();
  EXPECT_EQ(shell.Backups, 1);
  EXPECT_EQ(shell.Dialog.Buttons, RunButtons::ExitOnly);
  EXPECT_TRUE(BannerSays("F I N"));
  EXPECT_FALSE(BannerSays("R E P A S A N D O")) << "nothing was left for a review pass";
  EXPECT_EQ(model.Flags.SolutionPresent, 1);
  EXPECT_EQ(model.Flags.SolutionModified, 1);
  EXPECT_EQ(model.Flags.OfferDataWarnings, 1);
  // Every ring is searched once, from the highest index down, reading the conditions first.
  ASSERT_EQ(shell.Script.Tried.size(), 26u);
  EXPECT_TRUE(std::is_sorted(shell.Script.Tried.rbegin(), shell.Script.Tried.rend()));
  EXPECT_EQ(shell.Dialog.ConditionReads, 26 + 1);  // and once more as the dialog closes
  EXPECT_EQ(shell.Calls,
            (std::vector<std::string>{"LoadAllTables", "StoreAssignments", "EmptyIncidents",
                                      "ShowGenerationDialog", "SessionsOrganisedAfresh",
                                      "OpenSolutionFrame", "ShowIncidents"}));
}

TEST_F(GenerationRunTest, AFailedRingPausesAndGenerarContinuesBelowItThenTheReviewPassRetries) {
  shell.Script.FailingLines = {lineA, lineB};
  shell.Presses = 1;
  Run(GenerationMode::PonerTodas);
  // The first failure paused the run with its banner; the timer had not yet continued it.
  EXPECT_EQ(shell.Backups, 0);
  EXPECT_TRUE(BannerSays("NO PUEDO COLOCAR"));
  EXPECT_EQ(shell.Dialog.Buttons, RunButtons::Idle);

  NextRun();
  host.Answers = {MessageResult::No};
  shell.Script.FailingLines = {lineA, lineB};
  shell.Presses = 3;
  const RunSummary summary = Run(GenerationMode::PonerTodas);
  EXPECT_TRUE(summary.Finished);
  const int a = SessionOf(lineA);
  const int b = SessionOf(lineB);
  // Each press went on below the ring that failed: no ring was searched twice in the walk, and
  // the review pass tried both failed rings again at power 1 without pausing.
  std::vector<int> walk(shell.Script.Tried.begin(), shell.Script.Tried.end() - 2);
  std::vector<int> sorted = walk;
  std::sort(sorted.rbegin(), sorted.rend());
  EXPECT_EQ(walk, sorted);
  EXPECT_EQ(std::vector<int>(shell.Script.Tried.end() - 2, shell.Script.Tried.end()),
            (std::vector<int>{std::max(a, b), std::min(a, b)}));
  EXPECT_TRUE(BannerSays("R E P A S A N D O"));
  EXPECT_EQ(Unplaced(), (std::vector<int>{std::min(a, b), std::max(a, b)}));
  EXPECT_EQ(shell.Dialog.Counters.Unplaced, 2);
  EXPECT_EQ(shell.Backups, 1);
  ExpectGridsMatchSessions();
}

TEST_F(GenerationRunTest, ARingAlikeToTheOneThatFailedIsNotTried) {
  // A line of two single sessions gives two alike rings.
  const int pair =
      AddTimedLine("2", {.Subject = "ING", .Group = "1B", .Teacher = "T6", .Sessions = "11"});
  shell.Script.FailingLines = {pair};
  shell.Presses = 2;
  Run(GenerationMode::PonerTodas);
  // The pair's upper ring failed; its lower ring, alike to it, is passed over by the walk and
  // by the review pass, which tries the failed ring once more.
  std::vector<int> pairTried;
  for (int t : shell.Script.Tried)
    if (model.Sessions[t].Assignment == pair) pairTried.push_back(t);
  ASSERT_EQ(pairTried.size(), 2u);
  EXPECT_EQ(pairTried[0], pairTried[1]);
  EXPECT_EQ(Unplaced().size(), 2u);
  EXPECT_TRUE(BannerSays("R E P A S A N D O"));
}

TEST_F(GenerationRunTest, AStopRequestPausesAndTheTimerDoesNotContinueIt) {
  shell.Script.StopAtLine = lineB;
  shell.AfterPresses = [this](GenerationRun& run) {
    run.Tick(shell.Dialog.Clock + 1.0, 0);  // a day later
    EXPECT_FALSE(run.Finished());
  };
  const RunSummary summary = Run(GenerationMode::PonerTodas);
  EXPECT_FALSE(summary.Finished);
  EXPECT_EQ(shell.Backups, 0);
  EXPECT_EQ(shell.Dialog.Buttons, RunButtons::Idle);
  EXPECT_FALSE(Unplaced().empty());
}

TEST_F(GenerationRunTest, AFailurePauseContinuesByItselfAfterTenSeconds) {
  shell.Script.FailingLines = {lineB};
  shell.AfterPresses = [this](GenerationRun& run) {
    const double second = 1.0 / 86400;
    run.Tick(shell.Dialog.Clock + 9 * second, 0);
    EXPECT_FALSE(run.Finished());
    run.Tick(shell.Dialog.Clock + 11 * second, 0);
    EXPECT_TRUE(run.Finished());
  };
  Run(GenerationMode::PonerTodas);
  EXPECT_EQ(shell.Backups, 1);
  EXPECT_EQ(Unplaced(), std::vector<int>{SessionOf(lineB)});
}

TEST_F(GenerationRunTest, FailedConnectionsReturnToIdleWithoutBackup) {
  // One connection number named by more than 100 lines cannot be built.
  for (int i = 0; i < 101; ++i)
    AddTimedLine("1", {.Group = "1A", .Sessions = "1", .Connected = "1", .Number = 3});
  const RunSummary summary = Run(GenerationMode::PonerTodas);
  EXPECT_FALSE(summary.Finished);
  EXPECT_FALSE(shell.Dialog.Closed);
  EXPECT_EQ(shell.Dialog.Buttons, RunButtons::Idle);
  EXPECT_EQ(shell.Backups, 0);
  EXPECT_TRUE(shell.Script.Tried.empty());
  EXPECT_EQ(model.Flags.SolutionPresent, 0);
}

TEST_F(GenerationRunTest, EveryModeEndsShowingTheLastSessionAndTheFinishedMemoryFigure) {
  const auto expectEnd = [&](GenerationMode mode) {
    SCOPED_TRACE(static_cast<int>(mode));
    EXPECT_TRUE(Run(mode).Finished);
    EXPECT_EQ(shell.Dialog.Counters.Total, model.LastSession);
    EXPECT_EQ(shell.Dialog.Counters.Current, 0);
    EXPECT_EQ(shell.Dialog.Memory, 1048576);
    NextRun();
  };
  expectEnd(GenerationMode::PonerTodas);
  RemoveRing(model, SessionOf(lineA));
  expectEnd(GenerationMode::PonerNoColocadas);
  model.Sessions[3].Flags |= kMarkedFlag;
  expectEnd(GenerationMode::MoverMarcadas);
  model.Info.Session = 5;
  expectEnd(GenerationMode::MoverEditada);
}

class RefusedRunTest;

// A step of a run that refuses it, and what makes it refuse on the solved school.
struct RefusingStep {
  const char* Name;
  GenerationMode Mode;
  void (RefusedRunTest::*MakeItRefuse)();
  bool ClosesTheDialog;  // else the dialog stands idle for another "&Generar"
  bool ShowsTheData;     // the data-entry frame is shown with the errors
};

void PrintTo(const RefusingStep& step, std::ostream* out) { *out << step.Name; }

class RefusedRunTest : public GenerationRunTest,
                       public ::testing::WithParamInterface<RefusingStep> {
 public:
  void RefuseByChecks() { checks.Result = 0; }
  // One connection number named by more than 100 lines.
  void RefuseByConnections() {
    for (int i = 0; i < 101; ++i)
      AddTimedLine("1", {.Group = "1A", .Sessions = "1", .Connected = "1", .Number = 3});
    ResolveLines();
  }
  // More sessions than the session table holds.
  void RefuseByStacking() {
    for (int i = 0; i < kSessionCapacity / 14 + 1; ++i)
      AddTimedLine("14", {.Group = "1B", .Sessions = "11111111111111"});
    ResolveLines();
  }
  void RefuseByRegeneration() { shell.RegenerateResult = 0; }

 private:
  // Every run first resolves the lines' references, as loading them from the tables does: the
  // lines added are resolved before the run, so that the file differs only where the solution
  // would.
  void ResolveLines() {
    Assign();
    host.Messages.clear();
  }
};

// Solved, with a free cell text placed, then refused by the step: the data file the model would
// write is the one it wrote before, byte for byte, and the flags are as they were.
TEST_P(RefusedRunTest, KeepsTheSolutionAsItWas) {
  const RefusingStep& step = GetParam();
  Run(GenerationMode::PonerTodas);
  model.CellTexts[4].CellPosition = 7;
  (this->*step.MakeItRefuse)();
  for (const uint8_t modified : {1, 0}) {
    SCOPED_TRACE(static_cast<int>(modified));
    model.Flags.SolutionModified = modified;
    const std::string image = EncodeDataFile(model);
    const OccupancyGrid groupGrid = model.Groups.Grids[0];
    const int lastSession = model.LastSession;
    const int regenerateResult = shell.RegenerateResult;
    NextRun();
    shell.RegenerateResult = regenerateResult;
    // Not saved first; the cell texts not kept where the mode asks about them.
    host.Answers.clear();
    if (step.Mode != GenerationMode::PonerTodas || modified != 0)
      host.Answers.push_back(MessageResult::No);

    EXPECT_FALSE(Run(step.Mode).Finished);
    EXPECT_TRUE(host.Answers.empty()) << "every question was asked";
    EXPECT_TRUE(shell.Script.Tried.empty());
    EXPECT_EQ(shell.Backups, 0);
    EXPECT_EQ(shell.Dialog.Closed, step.ClosesTheDialog);
    if (!step.ClosesTheDialog) {
      EXPECT_EQ(shell.Dialog.Buttons, RunButtons::Idle);
    }
    EXPECT_EQ(std::count(shell.Calls.begin(), shell.Calls.end(), "ShowDataFrame"),
              step.ShowsTheData ? 1 : 0);
    const std::string after = EncodeDataFile(model);
    const auto differs = std::mismatch(image.begin(), image.end(), after.begin(), after.end());
    EXPECT_EQ(after.size(), image.size());
    EXPECT_EQ(differs.first, image.end())
        << "the data file differs from byte " << differs.first - image.begin();
    EXPECT_EQ(model.LastSession, lastSession);
    EXPECT_EQ(model.Groups.Grids[0], groupGrid);
    EXPECT_EQ(model.CellTexts[4].CellPosition, 7);
    EXPECT_EQ(model.Flags.SolutionPresent, 1);
    EXPECT_EQ(model.Flags.SolutionModified, modified);
    ExpectGridsMatchSessions();
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryStep, RefusedRunTest,
    ::testing::Values(RefusingStep{"Checks", GenerationMode::PonerTodas,
                                   &RefusedRunTest::RefuseByChecks, true, true},
                      RefusingStep{"Connections", GenerationMode::PonerTodas,
                                   &RefusedRunTest::RefuseByConnections, false, false},
                      RefusingStep{"Stacking", GenerationMode::PonerTodas,
                                   &RefusedRunTest::RefuseByStacking, true, false},
                      RefusingStep{"Regeneration", GenerationMode::PonerNoColocadas,
                                   &RefusedRunTest::RefuseByRegeneration, true, false}),
    [](const ::testing::TestParamInfo<RefusingStep>& info) {
      return std::string(info.param.Name);
    });

TEST_F(GenerationRunTest, PonerNoColocadasPlacesOnlyTheUnplacedRings) {
  Run(GenerationMode::PonerTodas);
  const int a = SessionOf(lineA);
  const int b = SessionOf(lineB);
  RemoveRing(model, a);
  RemoveRing(model, b);
  NextRun();

  const RunSummary summary = Run(GenerationMode::PonerNoColocadas);
  EXPECT_TRUE(summary.Finished);
  EXPECT_EQ(shell.Script.Tried, (std::vector<int>{std::max(a, b), std::min(a, b)}));
  EXPECT_TRUE(Unplaced().empty());
  EXPECT_EQ(shell.Backups, 1);
  EXPECT_EQ(model.Flags.OfferDataWarnings, 0);
  EXPECT_NE(std::find(shell.Calls.begin(), shell.Calls.end(), "RegenerateSolution"),
            shell.Calls.end());
  EXPECT_TRUE(BannerSays("R E G E N E R A N D O"));
}

TEST_F(GenerationRunTest, MoverMarcadasMovesOnlyPlacedUnfixedMarkedRings) {
  Run(GenerationMode::PonerTodas);
  const int moved1 = 3, moved2 = 17, fixed = 9, unplaced = SessionOf(lineA);
  RemoveRing(model, unplaced);
  for (int s : {moved1, moved2, fixed, unplaced}) model.Sessions[s].Flags |= kMarkedFlag;
  model.Sessions[fixed].Flags |= kFixedFlag;
  const int old1 = model.Sessions[moved1].StartCell;
  const int old2 = model.Sessions[moved2].StartCell;
  const int oldFixed = model.Sessions[fixed].StartCell;
  NextRun();

  EXPECT_TRUE(Run(GenerationMode::MoverMarcadas).Finished);
  EXPECT_EQ(shell.Script.Tried, (std::vector<int>{moved2, moved1}));
  EXPECT_EQ(shell.Script.OldCells, (std::vector<int>{old2, old1}));
  EXPECT_NE(model.Sessions[moved1].StartCell, old1);
  EXPECT_NE(model.Sessions[moved2].StartCell, old2);
  EXPECT_NE(model.Sessions[moved1].StartCell, -1);
  EXPECT_EQ(model.Sessions[fixed].StartCell, oldFixed);
  EXPECT_EQ(model.Sessions[unplaced].StartCell, -1);
  ExpectGridsMatchSessions();
}

TEST_F(GenerationRunTest, ARingThatCannotMoveGoesBackWithItsChoices) {
  Run(GenerationMode::PonerTodas);
  const int s = SessionOf(lineB);
  model.Sessions[s].Flags |= kMarkedFlag;
  model.Sessions[s].ChosenRoom = 2;
  const int old = model.Sessions[s].StartCell;
  NextRun();
  shell.Script.FailingLines = {lineB};
  shell.Presses = 2;

  EXPECT_TRUE(Run(GenerationMode::MoverMarcadas).Finished);
  EXPECT_TRUE(BannerSays("NO PUEDO MOVER"));
  EXPECT_EQ(model.Sessions[s].StartCell, old);
  EXPECT_EQ(model.Sessions[s].ChosenRoom, 2);
  EXPECT_EQ(shell.Script.Tried, std::vector<int>{s}) << "the second press continues below it";
  ExpectGridsMatchSessions();
}

TEST_F(GenerationRunTest, PonerDesplazadasWithAnEmptyListEndsAtOnce) {
  Run(GenerationMode::PonerTodas);
  RemoveRing(model, SessionOf(lineA));
  NextRun();
  // One press ends the run: nothing is searched and "&Salir" is all that is left.
  EXPECT_TRUE(Run(GenerationMode::PonerDesplazadas).Finished);
  EXPECT_TRUE(shell.Script.Tried.empty());
  EXPECT_EQ(shell.Dialog.Buttons, RunButtons::ExitOnly);
  EXPECT_EQ(Unplaced(), std::vector<int>{SessionOf(lineA)});

  model.Displaced.Lines[0] = lineA;
  NextRun();
  EXPECT_TRUE(Run(GenerationMode::PonerDesplazadas).Finished);
  EXPECT_EQ(shell.Script.Tried, std::vector<int>{SessionOf(lineA)});
  EXPECT_TRUE(Unplaced().empty());
}

TEST_F(GenerationRunTest, PonerEditadaWithAPlacedHeldSessionPlacesAnUnplacedOneOfItsLine) {
  Run(GenerationMode::PonerTodas);
  RemoveRing(model, 2);
  model.Held.HeldSession = model.Sessions[2].Assignment == model.Sessions[1].Assignment ? 1 : 3;
  ASSERT_EQ(model.Sessions[model.Held.HeldSession].Assignment, model.Sessions[2].Assignment);
  NextRun();
  EXPECT_TRUE(Run(GenerationMode::PonerEditada).Finished);
  EXPECT_EQ(shell.Script.Tried, std::vector<int>{2});

  // Nothing of its line left unplaced: the run stands still with the message.
  NextRun();
  host.Messages.clear();
  EXPECT_FALSE(Run(GenerationMode::PonerEditada).Finished);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "La sesión editada ya está colocada");
  EXPECT_TRUE(shell.Script.Tried.empty());
}

TEST_F(GenerationRunTest, ModesOtherThanPonerTodasNeedASolution) {
  NextRun();
  EXPECT_FALSE(Run(GenerationMode::MoverNoCondic).Finished);
  EXPECT_TRUE(shell.Dialog.Closed);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "No hay solución en memoria.");
}

TEST_F(GenerationRunTest, PrepareRegenerationAsksAboutPlacedCellTexts) {
  model.Flags.SolutionPresent = 1;
  model.Flags.AutoReorganize = 1;
  model.CellTexts[4].CellPosition = 7;
  int regenerations = 0;
  const auto regenerate = [&] {
    ++regenerations;
    EXPECT_EQ(model.Flags.AutoReorganize, 0);
    return 1;
  };
  host.Answers = {MessageResult::Cancel, MessageResult::Yes, MessageResult::No};
  EXPECT_EQ(
      PrepareRegeneration(model, GenerationMode::PonerNoColocadas, host, messages, regenerate), 0);
  EXPECT_EQ(regenerations, 0);
  EXPECT_EQ(PrepareRegeneration(model, GenerationMode::PonerTodas, host, messages, regenerate), 1);
  EXPECT_EQ(model.CellTexts[4].CellPosition, 7);
  EXPECT_EQ(PrepareRegeneration(model, GenerationMode::PonerTodas, host, messages, regenerate), 1);
  EXPECT_EQ(model.CellTexts[4].CellPosition, -1);
  // Moving modes and "Reorganizar sistema" keep the texts without asking.
  model.CellTexts[4].CellPosition = 7;
  EXPECT_EQ(PrepareRegeneration(model, std::nullopt, host, messages, regenerate), 1);
  EXPECT_EQ(model.CellTexts[4].CellPosition, 7);
  EXPECT_EQ(regenerations, 3);
  EXPECT_EQ(model.Flags.AutoReorganize, 1);
}

TEST_F(GenerationRunTest, PrevAndNextRingStepOverWholeRings) {
  // Rings 0..2 (first member linked to the last), 3 alone, 4..5.
  model.LastSession = 5;
  const int links[] = {2, 0, 1, 3, 5, 4};
  for (int s = 0; s <= 5; ++s) model.Sessions[s].NextMember = links[s];
  EXPECT_EQ(PrevRing(model, 5), 3);
  EXPECT_EQ(PrevRing(model, 4), 3);
  EXPECT_EQ(PrevRing(model, 3), 2);
  EXPECT_EQ(PrevRing(model, 1), -1);
  EXPECT_EQ(PrevRing(model, -111), -111);
  EXPECT_EQ(NextRing(model, 0), 3);
  EXPECT_EQ(NextRing(model, 2), 3);
  EXPECT_EQ(NextRing(model, 3), 4);
}

}  // namespace
}  // namespace zuriplan::testing
