// Whole runs with the engine's own ring search on a small organised school: every mode must leave
// a timetable without clashes, and a school that cannot be solved must end with its unplaced rings
// reported and the grids still matching the sessions.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "generation/run_generation.h"
#include "model/effective_resources.h"
#include "model/placement.h"
#include "model/regeneration.h"
#include "model/ring_walk.h"
#include "platform/text/fixed_field.h"
#include "tests/generation/run_fakes.h"
#include "tests/model/organising_fixture.h"
#include "tests/support/grid_consistency.h"

namespace zuriplan::testing {
namespace {

class RealSearchRunTest : public OrganisingFixture {
 protected:
  void SetUp() override {
    OrganisingFixture::SetUp();
    UseWeek(5, 5);
    for (int t = 0; t < model.Teachers.Count; ++t) model.Teachers[t].MaxHours = 4;
    PutSubjectName(model, 3, "FIS");
    // Two groups of 18 hours in a week of 25, sharing teachers T1 and T3 and rooms R1 and R2;
    // two-hour sessions in three subjects of each.
    for (const char* group : {"1A", "1B"}) {
      const bool a = group[1] == 'A';
      const TimedLineSpec lines[] = {
          {"4", {.Subject = "MAT", .Teacher = "T1", .Room = "R1", .Sessions = "22"}},
          {"4", {.Subject = "LEN", .Teacher = a ? "T2" : "T4", .Sessions = "211"}},
          {"5", {.Subject = "ING", .Teacher = "T3", .Room = "R2", .Sessions = "2111"}},
          {"5",
           {.Subject = "FIS",
            .Teacher = a ? "T5" : "T6",
            .Room = a ? "R3" : "R1",
            .Sessions = "11111"}},
      };
      AddLinesOfGroup(group, lines);
    }
    // Optional subjects taught to both groups at once: an ordinary connection of two one-hour
    // sessions, and a flexible one of two levels whose second hour is a block of two. Every
    // member of a connection column holds its ring's first place.
    PutSubjectName(model, 5, "REL");
    PutSubjectName(model, 6, "OPT");
    PutResource(model.Teachers, 6, "T7");
    PutResource(model.Teachers, 7, "T8");
    model.Teachers[6].MaxHours = model.Teachers[7].MaxHours = 4;
    const struct {
      const char* Hours;
      LineSpec Spec;
      int Subject;
    } connected[] = {
        {"2",
         {.Subject = "REL",
          .Group = "1A",
          .Teacher = "T7",
          .Sessions = "11",
          .Connected = "11",
          .Number = 5},
         5},
        {"2",
         {.Subject = "REL",
          .Group = "1B",
          .Teacher = "T8",
          .Room = "R3",
          .Sessions = "11",
          .Connected = "11",
          .Number = 5},
         5},
        {"3",
         {.Subject = "OPT",
          .Group = "1A",
          .Teacher = "T8",
          .Sessions = "12",
          .Connected = "12",
          .Flex = 9,
          .Level = 1},
         6},
        {"3",
         {.Subject = "OPT",
          .Group = "1B",
          .Teacher = "T7",
          .Sessions = "12",
          .Connected = "12",
          .Flex = 9,
          .Level = 2},
         6},
    };
    for (const auto& line : connected)
      model.Assignments[AddTimedLine(line.Hours, line.Spec)].Subject = line.Subject;
  }

  RunSummary Run(GenerationMode mode) {
    model.Flags.SolutionModified = 0;
    shell.Reset();
    shell.Presses = 1000;  // every pause is continued, as the dialog's timer would
    return RunGeneration(mode, model, tables, parameters, shell, host, messages, 11);
  }

  std::vector<int> Unplaced() const {
    std::vector<int> unplaced;
    for (int s = 0; s < SessionsInUse(model); ++s)
      if (model.Sessions[s].Assignment < kAssignmentCapacity && model.Sessions[s].StartCell < 0)
        unplaced.push_back(s);
    return unplaced;
  }

  void ExpectNoClashAndGridsMatchSessions() const {
    testing::ExpectGridsMatchSessions(model, /*checkClashes=*/true);
  }

  GenerationParameters parameters;
  SearchingShell shell{checks};
};

TEST_F(RealSearchRunTest, AnUnsolvableSchoolEndsWithItsUnplacedRingsShownAndNothingCorrupted) {
  // Ten more hours for 1A in a subject of its own: 28 hours in a week of 25.
  PutSubjectName(model, 4, "HIS");
  model
      .Assignments[AddTimedLine(
          "10", {.Subject = "HIS", .Group = "1A", .Teacher = "T2", .Sessions = "1111111111"})]
      .Subject = 4;
  const RunSummary summary = Run(GenerationMode::PonerTodas);
  EXPECT_TRUE(summary.Finished);
  EXPECT_EQ(shell.Backups, 1);
  const std::vector<int> unplaced = Unplaced();
  EXPECT_GE(unplaced.size(), 3u);
  EXPECT_EQ(shell.Dialog.Counters.Unplaced, static_cast<int>(unplaced.size()));
  // Each failure shows its session; the rings alike to a failed one are not tried again.
  std::vector<std::string> failures;
  for (const std::string& banner : shell.Dialog.Banners)
    if (banner.find("NO PUEDO COLOCAR") != std::string::npos) failures.push_back(banner);
  EXPECT_EQ(static_cast<int>(failures.size()), summary.RingsFailed);
  for (int s : unplaced) {
    EXPECT_EQ(model.Sessions[s].Group, 0) << "only 1A is over full";
    const std::string_view subject =
        FieldText(model.SubjectNames[model.Sessions[s].Subject].Abbrev);
    EXPECT_TRUE(std::any_of(
        failures.begin(), failures.end(),
        [&](const std::string& banner) { return banner.find(subject) != std::string::npos; }))
        << "session " << s << " of no failure shown";
  }
  ExpectNoClashAndGridsMatchSessions();
}

// The shell of the program: the regeneration before a run organises the data for real.
class RegeneratingShell : public SearchingShell {
 public:
  RegeneratingShell(OrganisingChecks& checks, std::function<int()> regenerate)
      : SearchingShell(checks), regenerate_(std::move(regenerate)) {}
  int RegenerateSolution() override { return regenerate_(); }

 private:
  std::function<int()> regenerate_;
};

// The session the user picked, held (placing) or shown in the panel (moving), then a line added
// to the data: the run's regeneration numbers the sessions afresh, and the run still acts on the
// session picked, found again by its line and its place.
class EditedSessionTest : public RealSearchRunTest,
                          public ::testing::WithParamInterface<GenerationMode> {};

TEST_P(EditedSessionTest, IsFollowedThroughTheRegeneration) {
  const GenerationMode mode = GetParam();
  DataFileState state{"VEMORA-VI", 1};
  {
    ASSERT_TRUE(Run(GenerationMode::PonerTodas).Finished);
    // The last single session of 1B's FIS line, in the middle of the table.
    int picked = -1;
    for (int s = 0; s < SessionsInUse(model); ++s)
      if (model.Sessions[s].Subject == 3 && model.Sessions[s].Group == 1) picked = s;
    ASSERT_GE(picked, 0);
    const int line = model.Sessions[picked].Assignment;
    const int cell = model.Sessions[picked].StartCell;
    if (mode == GenerationMode::MoverEditada) {
      model.Info.Session = picked;
    } else {
      RemoveRing(model, picked);
      model.Held.HeldSession = picked;
    }
    // A line more, which the organiser puts below the others as the least bound.
    const int added =
        AddTimedLine("2", {.Subject = "LEN", .Group = "1A", .Teacher = "T7", .Sessions = "11"});
    checks.UsableCells[added] = 1000;

    RegeneratingShell regenerating(
        checks, [&] { return RegenerateSolution(model, tables, checks, state, host, messages); });
    model.Flags.SolutionModified = 0;
    regenerating.Presses = 1;
    host.Messages.clear();
    const RunSummary summary =
        RunGeneration(mode, model, tables, parameters, regenerating, host, messages, 11);
    EXPECT_NE(model.Sessions[picked].Assignment, line) << "the regeneration kept the numbers";
    EXPECT_TRUE(summary.Finished);
    // The added line's sessions are new and unplaced: the regeneration says sessions were lost.
    for (const auto& message : host.Messages)
      EXPECT_EQ(message.Text.find("sesión editada"), std::string::npos) << message.Text;
    int atCell = 0, unplaced = 0;
    for (int s = 0; s < SessionsInUse(model); ++s) {
      if (model.Sessions[s].Assignment != line) continue;
      atCell += model.Sessions[s].StartCell == cell;
      unplaced += model.Sessions[s].StartCell < 0;
    }
    EXPECT_EQ(unplaced, 0);
    if (mode == GenerationMode::MoverEditada) {
      EXPECT_EQ(atCell, 0) << "moved";
    }
    ExpectNoClashAndGridsMatchSessions();
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, EditedSessionTest,
                         ::testing::Values(GenerationMode::MoverEditada,
                                           GenerationMode::PonerEditada),
                         [](const ::testing::TestParamInfo<GenerationMode>& info) {
                           return std::string(GenerationModeName(info.param));
                         });

// What each mode is given to do on the placed school.
struct ModeCase {
  const char* Name;
  GenerationMode Mode;
  std::function<void(TimetableModel&)> Prepare;
};

void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.Name; }

class EveryModeTest : public RealSearchRunTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(EveryModeTest, EndsWithoutClash) {
  ASSERT_TRUE(Run(GenerationMode::PonerTodas).Finished);
  ASSERT_TRUE(Unplaced().empty());
  GetParam().Prepare(model);
  const RunSummary summary = Run(GetParam().Mode);
  EXPECT_TRUE(summary.Finished);
  EXPECT_EQ(summary.RingsFailed, 0);
  EXPECT_GT(summary.Evaluations, 0) << "the search placed the rings";
  ExpectNoClashAndGridsMatchSessions();
  EXPECT_TRUE(Unplaced().empty()) << "the school has room for every ring";
}

// Takes the rings of sessions 0, 5 and 9 out, as an edit would.
void Unplace(TimetableModel& model) {
  for (int s : {0, 5, 9}) RemoveRing(model, s);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, EveryModeTest,
    ::testing::Values(ModeCase{"PonerTodas", GenerationMode::PonerTodas, [](TimetableModel&) {}},
                      ModeCase{"PonerNoColocadas", GenerationMode::PonerNoColocadas, Unplace},
                      ModeCase{"PonerEditada", GenerationMode::PonerEditada,
                               [](TimetableModel& m) {
                                 RemoveRing(m, 5);
                                 m.Held.HeldSession = 5;
                               }},
                      ModeCase{"PonerDesplazadas", GenerationMode::PonerDesplazadas,
                               [](TimetableModel& m) {
                                 Unplace(m);
                                 m.Displaced.Lines[0] = m.Sessions[0].Assignment;
                                 m.Displaced.Lines[1] = m.Sessions[5].Assignment;
                                 m.Displaced.Lines[2] = m.Sessions[9].Assignment;
                               }},
                      ModeCase{"MoverNoCondic", GenerationMode::MoverNoCondic,
                               [](TimetableModel&) {}},
                      ModeCase{"MoverMarcadas", GenerationMode::MoverMarcadas,
                               [](TimetableModel& m) {
                                 for (int s = 0; s < SessionsInUse(m); s += 3)
                                   m.Sessions[s].Flags |= kMarkedFlag;
                               }},
                      ModeCase{"MoverEditada", GenerationMode::MoverEditada,
                               [](TimetableModel& m) { m.Info.Session = 4; }}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace zuriplan::testing
