// A bounded, repeatable run of the data-file fuzzing: mutations of the school's file image, each
// read as a data file (data_file_fuzz_input.h says what must hold).
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "tests/model/data_file_fixture.h"
#include "tests/model/data_file_fuzz_input.h"

namespace zuriplan::testing {
namespace {

constexpr int kMutations = 1500;
constexpr int32_t kInterestingValues[] = {
    INT32_MIN, -30000, -2,    -1,    0,     1,     2,     59,    60,    279,   280,
    399,       400,    11999, 12000, 29997, 29998, 29999, 30000, 32767, 65535, INT32_MAX};

class Mutator {
 public:
  explicit Mutator(std::string_view seed) : seed_(seed), sections_(SectionsStart(seed)) {}

  std::string Next() {
    std::string image(seed_);
    const int rounds = 1 + Below(3);
    for (int r = 0; r < rounds; ++r) Mutate(image);
    return image;
  }

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  int32_t Interesting() { return kInterestingValues[Below(std::size(kInterestingValues))]; }

  void Mutate(std::string& image) {
    if (image.size() <= sections_) return;
    switch (Below(6)) {
      case 0:  // a flipped bit anywhere
        image[Below(image.size())] ^= static_cast<char>(1 << Below(8));
        break;
      case 1:  // a header value replaced
        if (ScanCurrentHeader(image))
          image = WithHeaderValue(image, static_cast<HeaderField>(Below(kDataFileHeaderIntegers)),
                                  Interesting());
        break;
      case 2:  // a cut anywhere
        image.resize(Below(image.size()));
        break;
      case 3:  // a byte of the header text changed or dropped
        if (Below(2) == 0)
          image[Below(sections_)] = "0123456789 -+xV\n"[Below(16)];
        else
          image.erase(Below(sections_), 1);
        break;
      default: {  // a 32-bit field of a record given a value at an edge
        const std::size_t at = sections_ + 4 * Below((image.size() - sections_) / 4);
        if (at + 4 <= image.size()) PutInt(image, at, Interesting(), 4);
      }
    }
  }

  std::string_view seed_;
  std::size_t sections_;
  std::mt19937 random_{20240611};
};

TEST(DataFileFuzz, MutatedFilesAreRefusedOrReadSoundly) {
  const std::string seed = SchoolImage();
  Workspace workspace("/nonexistent-zuriplan-fuzz");
  ASSERT_TRUE(workspace.allocated);
  ASSERT_EQ(ReadFuzzedDataFile(workspace, seed), "");

  Mutator mutator(seed);
  int accepted = 0;
  for (int i = 0; i < kMutations; ++i) {
    const std::string image = mutator.Next();
    const std::string broken = ReadFuzzedDataFile(workspace, image);
    ASSERT_EQ(broken, "") << "mutation " << i;
    accepted += workspace.host.Messages.empty();
  }
  // Both roads are taken often enough to mean something.
  EXPECT_GT(accepted, kMutations / 5);
  EXPECT_LT(accepted, kMutations * 4 / 5);
}

}  // namespace
}  // namespace zuriplan::testing
