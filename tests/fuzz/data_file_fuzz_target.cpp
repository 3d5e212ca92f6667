// libFuzzer target for the data-file reader: every input is read as a data file
// (tests/model/data_file_fuzz_input.h says what must hold); a broken promise aborts. Run as
//   fuzz_data_file CORPUS_FOLDER [libFuzzer options]
// An empty or missing corpus folder is seeded with the file image of a small school, so that
// the run starts from a real data file instead of guessing the magic.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "tests/model/data_file_fuzz_input.h"

namespace {

void SeedCorpus(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_empty(folder, error) && !error) return;
  std::filesystem::create_directories(folder, error);
  const std::string seed = zuriplan::testing::SchoolImage();
  std::ofstream(folder / "school.dat", std::ios::binary).write(seed.data(), seed.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i)
    if ((*argv)[i][0] != '-') SeedCorpus((*argv)[i]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static zuriplan::testing::Workspace workspace("/nonexistent-zuriplan-fuzz");
  const std::string broken = zuriplan::testing::ReadFuzzedDataFile(
      workspace, std::string_view(reinterpret_cast<const char*>(data), size));
  if (!broken.empty()) {
    std::fprintf(stderr, "data file fuzzing: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
