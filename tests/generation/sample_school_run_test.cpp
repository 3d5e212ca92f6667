// The sample school that ships with the program, run headless in every mode as the generate
// program runs it: every run ends, leaves grids that its sessions account for, and the gaps and
// unwanted cells of the timetable are those of its data file written and opened again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "generation/headless_school.h"
#include "model/colours.h"
#include "model/placement.h"
#include "model/ring_walk.h"
#include "platform/text/fixed_field.h"
#include "tests/support/grid_consistency.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

// Every few rings a session to take out, to hold, to mark or to select.
constexpr int kEvery = 40;

fs::path Sample() { return fs::path(ZURIPLAN_TESTS) / ".." / "data" / "EJEMPLO.DAT"; }

class SampleSchoolRunTest : public ::testing::TestWithParam<GenerationMode> {
 protected:
  // A school in a folder of its own, opened from path.
  static std::unique_ptr<HeadlessSchool> Open(const fs::path& folder, const fs::path& path) {
    fs::create_directories(folder);
    auto school = std::make_unique<HeadlessSchool>(folder);
    EXPECT_TRUE(school->Load(path.string())) << path;
    return school;
  }

  // What the user did before choosing the mode, on the timetable a full run left.
  static void PrepareFor(GenerationMode mode, TimetableModel& model) {
    const int sessions = SessionsInUse(model);
    for (int s = kEvery; s < sessions; s += kEvery) {
      if (model.Sessions[s].Assignment >= kAssignmentCapacity) continue;
      switch (mode) {
        case GenerationMode::PonerNoColocadas:
          RemoveRing(model, s);
          break;
        case GenerationMode::PonerEditada:
          RemoveRing(model, s);
          model.Held.HeldSession = s;
          break;
        case GenerationMode::MoverMarcadas:
          model.Sessions[s].Flags |= kMarkedFlag;
          break;
        case GenerationMode::MoverEditada:
          model.Info.Session = s;
          break;
        case GenerationMode::PonerTodas:
        case GenerationMode::PonerDesplazadas:  // nothing displaced: the run has nothing to do
        case GenerationMode::MoverNoCondic:
          break;
      }
    }
  }

  TempDir dir;
};

TEST_P(SampleSchoolRunTest, EndsWithGridsTheSessionsAccountFor) {
  const fs::path copy = dir.Path() / "EJEMPLO.DAT";
  fs::copy_file(Sample(), copy);
  const auto school = Open(dir.Path() / "run", copy);
  GenerationParameters parameters;
  parameters.Potencia = 2;
  if (GetParam() != GenerationMode::PonerTodas) {
    ASSERT_TRUE(school->Generate(GenerationMode::PonerTodas, parameters, 1).Finished);
  }
  PrepareFor(GetParam(), school->Model);

  const RunSummary summary = school->Generate(GetParam(), parameters, 1);
  EXPECT_TRUE(summary.Finished);
  ExpectGridsMatchSessions(school->Model, /*checkClashes=*/true);

  const Combination figures = school->Figures();
  const fs::path written = dir.Path() / "SOLUCION.DAT";
  ASSERT_TRUE(school->Write(written.string()));
  const Combination reopened = Open(dir.Path() / "reopened", written)->Figures();
  // The figures the grids give; the score also weighs what organising left beside them.
  EXPECT_EQ(reopened.Gaps, figures.Gaps);
  EXPECT_EQ(reopened.Prohibited, figures.Prohibited);
  EXPECT_EQ(reopened.NotDesired, figures.NotDesired);
}

// "Ver en color" paints the items of a subject in its colours: in the sample every subject has
// a colour of the palette of its own, with black text on it.
TEST(SampleSchool, EverySubjectHasAPaletteColourOfItsOwnUnderBlackText) {
  TempDir dir;
  HeadlessSchool school(dir.Path());
  ASSERT_TRUE(school.Load(Sample().string()));
  const TimetableModel& model = school.Model;
  ASSERT_GT(model.SubjectNameCount, 0);
  std::set<int32_t> backgrounds;
  for (int i = 0; i < model.SubjectNameCount; ++i) {
    const SubjectName& name = model.SubjectNames[i];
    SCOPED_TRACE(FieldText(name.Abbrev));
    EXPECT_NE(
        std::find(model.ColourPalette.begin(), model.ColourPalette.end(), name.BackgroundColour),
        model.ColourPalette.end());
    EXPECT_EQ(name.FontColour, 0);
    EXPECT_EQ(name.BackgroundStyle, kNewSubjectFillStyle);
    backgrounds.insert(name.BackgroundColour);
  }
  EXPECT_EQ(static_cast<int>(backgrounds.size()), model.SubjectNameCount);
}

// The all-teachers view and its prints show names: no two teachers of the sample share one.
TEST(SampleSchool, EveryTeacherHasANameOfHisOwn) {
  TempDir dir;
  HeadlessSchool school(dir.Path());
  ASSERT_TRUE(school.Load(Sample().string()));
  const ResourceTable& teachers = school.Model.Teachers;
  ASSERT_GT(teachers.Count, 50);
  std::set<std::string> names;
  for (int t = 0; t < teachers.Count; ++t) {
    const std::string name(FieldText(teachers[t].Name));
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(names.insert(name).second) << name << " twice";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SampleSchoolRunTest,
    ::testing::Values(GenerationMode::PonerTodas, GenerationMode::PonerNoColocadas,
                      GenerationMode::PonerEditada, GenerationMode::PonerDesplazadas,
                      GenerationMode::MoverNoCondic, GenerationMode::MoverMarcadas,
                      GenerationMode::MoverEditada),
    [](const ::testing::TestParamInfo<GenerationMode>& info) {
      return std::string(GenerationModeName(info.param));
    });

}  // namespace
}  // namespace zuriplan::testing
