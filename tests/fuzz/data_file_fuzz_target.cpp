// libFuzzer target for the data-file readers: every input is read as a data file, by the current
// reader or, for the letters "2" to "G", by the legacy one (tests/model/data_file_fuzz_input.h
// says what must hold); a broken promise aborts. Run as
//   fuzz_data_file CORPUS_FOLDER [libFuzzer options]
// An empty or missing corpus folder is seeded with the file image of a small school and with a
// school of every legacy letter, so that the run starts from real data files of every layout
// instead of guessing the magic.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "model/legacy_data_reader.h"
#include "tests/model/data_file_fuzz_input.h"
#include "tests/model/legacy_file_builders.h"

namespace {

constexpr std::string_view kLegacyLetters = "23456789ABCDEFG";

void WriteSeed(const std::filesystem::path& path, const std::string& seed) {
  std::ofstream(path, std::ios::binary)
      .write(seed.data(), static_cast<std::streamsize>(seed.size()));
}

void SeedCorpus(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_empty(folder, error) && !error) return;
  std::filesystem::create_directories(folder, error);
  WriteSeed(folder / "school.dat", zuriplan::testing::SchoolImage());
  for (const char letter : kLegacyLetters)
    WriteSeed(folder / (std::string("legacy_") + letter + ".dat"),
              zuriplan::testing::LegacySchool(letter).Image());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i)
    if ((*argv)[i][0] != '-') SeedCorpus((*argv)[i]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static zuriplan::LegacyDataReader legacy;
  static zuriplan::testing::Workspace workspace("/nonexistent-zuriplan-fuzz");
  workspace.context.Legacy = &legacy;
  const std::string broken = zuriplan::testing::ReadFuzzedDataFile(
      workspace, std::string_view(reinterpret_cast<const char*>(data), size));
  if (!broken.empty()) {
    std::fprintf(stderr, "data file fuzzing: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
