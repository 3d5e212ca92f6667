// A fresh "PonerTodas" run over a solution read from a legacy solution file organises the
// sessions in the current layout, so its next regeneration must match them as such.
#include <gtest/gtest.h>

#include <algorithm>

#include "generation/run_generation.h"
#include "model/data_file_reader.h"
#include "model/legacy_data_reader.h"
#include "model/legacy_solution_file.h"
#include "model/regeneration.h"
#include "tests/generation/run_fakes.h"
#include "tests/model/data_file_fixture.h"
#include "tests/model/legacy_file_builders.h"
#include "tests/model/organising_fixture.h"

namespace zuriplan::testing {
namespace {

class LegacySolutionRunTest : public DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    app.context.Legacy = &reader;
    shell.FileState = &app.state;
  }

  // The start cells of the mathematics line (slot 0), sorted.
  std::vector<int> CellsOfMathematics() const {
    std::vector<int> cells;
    for (int s = 0; s <= app.model.LastSession; ++s)
      if (app.model.Sessions[s].Assignment == 0) cells.push_back(app.model.Sessions[s].StartCell);
    std::sort(cells.begin(), cells.end());
    return cells;
  }

  LegacyDataReader reader;
  OrganisingTables tables;
  ScriptedChecks checks{app.model};
  RecordingShell shell{checks};
};

TEST_F(LegacySolutionRunTest, AFreshRunReplacesTheLegacySolutionAndItsRegenerationKeepsIt) {
  ASSERT_EQ(LoadDataFile(app.context, Put("school.dat", LegacySchool('B').Image())), 1);
  LegacySolutionFile solution;
  solution.Letter = 'B';
  LegacySession block{"MAT", "1A", "ANA", "", "A1"};
  block.Start = 30;
  block.Length = 4;
  solution.Sessions = {block};
  ASSERT_EQ(ReadLegacySolutionFile(app.context, Put("school.R01", solution.Image())), 1);

  const GenerationParameters parameters;
  ASSERT_TRUE(RunGeneration(GenerationMode::PonerTodas, app.model, tables, parameters, shell,
                            app.host, app.messages, 7)
                  .Finished);
  EXPECT_EQ(FormatLetter(app.state.LoadedHeader), 'H');
  // The block's two units and the connected hour, all placed by the run.
  const std::vector<int> cells = CellsOfMathematics();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_GE(cells.front(), 0);

  ClearAssignment(app.model.Assignments[1]);
  ASSERT_EQ(RegenerateSolution(app.model, tables, checks, app.state, app.host, app.messages), 1);
  EXPECT_EQ(CellsOfMathematics(), cells);
}

}  // namespace
}  // namespace zuriplan::testing
