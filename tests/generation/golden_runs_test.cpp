// The engine's choices pinned: runs of the sample and of the large school (whole-hour and
// half-hour weeks) must write, seed for seed, the very data file they wrote when the figures were
// recorded, after the very same number of evaluations. The search is prescribed; its data
// structures and constant factors may change, its choices may not. bench/generate prints the
// same checksum and evaluation count for the same file, mode, power and seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "generation/generation_mode.h"
#include "generation/headless_school.h"
#include "tests/support/file_checksum.h"
#include "tests/support/temp_dir.h"
#include "tools/large_school.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

enum class School { Sample, LargeWholeHours, LargeHalfHours };

struct GoldenRun {
  School Of;
  GenerationMode Mode;
  int Power;
  uint32_t Seed;
  int64_t Evaluations;
  const char* Checksum;
};

// The sample's recorded with the engine as it stood before its data structures were reworked;
// the large school's recorded again from the reworked engine when the tool's school changed (its
// closed Friday hours into the groups' grids, the subject names' colours), the same evaluations.
// The checksums of both recorded again when the tools wrote a line's empty type as the zero
// character the program writes: the same evaluations, only that byte of each line and session.
const GoldenRun kGoldenRuns[] = {
    {School::Sample, GenerationMode::PonerTodas, 2, 1, 7447, "32d4a5df0cd8211e"},
    {School::Sample, GenerationMode::PonerTodas, 2, 2, 7400, "455c282d4becf866"},
    {School::Sample, GenerationMode::PonerTodas, 3, 1, 7447, "32d4a5df0cd8211e"},
    {School::Sample, GenerationMode::PonerTodas, 3, 2, 7400, "455c282d4becf866"},
    {School::Sample, GenerationMode::PonerTodas, 4, 1, 7447, "32d4a5df0cd8211e"},
    {School::Sample, GenerationMode::PonerTodas, 4, 2, 7400, "455c282d4becf866"},
    {School::LargeWholeHours, GenerationMode::PonerTodas, 1, 1, 33666, "2c1e52f4106e0027"},
    {School::LargeHalfHours, GenerationMode::PonerTodas, 1, 1, 46897, "3b7e7943451ec80d"},
    {School::LargeWholeHours, GenerationMode::PonerNoColocadas, 2, 1, 38806, "a74cddbb6cd35936"},
    {School::LargeHalfHours, GenerationMode::PonerNoColocadas, 2, 2, 119182, "35ec14ace19d5d0a"},
};

// The data files of the schools, each made once for the whole program.
class GoldenRunsTest : public ::testing::TestWithParam<GoldenRun> {
 protected:
  static void TearDownTestSuite() { files_.reset(); }

  static fs::path FileOf(School school) {
    if (!files_) files_ = std::make_unique<TempDir>();
    const fs::path path = files_->Path() / (std::to_string(static_cast<int>(school)) + ".DAT");
    if (fs::exists(path)) return path;
    if (school == School::Sample) {
      fs::copy_file(fs::path(ZURIPLAN_TESTS) / ".." / "data" / "EJEMPLO.DAT", path);
      return path;
    }
    const fs::path folder = files_->Path() / "making";
    fs::create_directories(folder);
    HeadlessSchool made(folder);
    LargeSchoolShape shape;
    shape.Week =
        school == School::LargeHalfHours ? LargeSchoolWeek::HalfHours : LargeSchoolWeek::WholeHours;
    EXPECT_TRUE(BuildLargeSchool(made, shape));
    EXPECT_TRUE(made.Write(path.string()));
    return path;
  }

  TempDir dir;

 private:
  static std::unique_ptr<TempDir> files_;
};

std::unique_ptr<TempDir> GoldenRunsTest::files_;

TEST_P(GoldenRunsTest, WritesTheRecordedFileAfterTheRecordedEvaluations) {
  const GoldenRun& golden = GetParam();
  const fs::path source = FileOf(golden.Of);
  const fs::path copy = dir.Path() / source.filename();
  fs::copy_file(source, copy);
  HeadlessSchool school(dir.Path());
  ASSERT_TRUE(school.Load(copy.string()));
  GenerationParameters parameters;
  parameters.Potencia = golden.Power;

  const RunSummary summary = school.Generate(golden.Mode, parameters, golden.Seed);
  const fs::path written = dir.Path() / "RESULT.DAT";
  ASSERT_TRUE(school.Write(written.string()));
  EXPECT_TRUE(summary.Finished);
  EXPECT_EQ(summary.Evaluations, golden.Evaluations);
  EXPECT_EQ(FileChecksum(written).value_or("unreadable"), golden.Checksum);
}

std::string NameOf(const ::testing::TestParamInfo<GoldenRun>& info) {
  static const std::map<School, std::string> schools{{School::Sample, "Sample"},
                                                     {School::LargeWholeHours, "LargeWhole"},
                                                     {School::LargeHalfHours, "LargeHalf"}};
  const GoldenRun& run = info.param;
  return schools.at(run.Of) + "_" + std::string(GenerationModeName(run.Mode)) + "_Power" +
         std::to_string(run.Power) + "_Seed" + std::to_string(run.Seed);
}

INSTANTIATE_TEST_SUITE_P(Recorded, GoldenRunsTest, ::testing::ValuesIn(kGoldenRuns), NameOf);

}  // namespace
}  // namespace zuriplan::testing
