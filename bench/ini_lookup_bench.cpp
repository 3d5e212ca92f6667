// Language look-ups: every key of the shipped language file read once, as translating every form
// and message does, and the keys and look-ups of one section of many keys. The file is parsed
// once per load, so a look-up costs the same however long the file is.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/text/atomic_file.h"
#include "platform/text/ini_file.h"

namespace fs = std::filesystem;
using namespace zuriplan;

namespace {

void BM_EveryKeyOfTheShippedLanguageFile(benchmark::State& state) {
  const IniFile file = IniFile::Load(fs::path(ZURIPLAN_DATA_DIR) / "Castellano.IDI");
  std::vector<std::pair<std::string, std::string>> keys;
  for (const std::string& section : file.Sections())
    for (const std::string& key : file.Keys(section)) keys.emplace_back(section, key);
  if (keys.empty()) state.SkipWithError("the shipped language file has no keys");
  for (auto _ : state)
    for (const auto& [section, key] : keys) benchmark::DoNotOptimize(file.Read(section, key));
  state.counters["lookups"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_EveryKeyOfTheShippedLanguageFile)->Unit(benchmark::kMillisecond);

// A section of range(0) keys: its key list, and a thousand look-ups spread over it.
void BM_OneLargeSection(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  std::string bytes = "[Otros]\r\n";
  for (int k = 0; k < count; ++k)
    bytes += "SClave" + std::to_string(k) + "=Texto " + std::to_string(k) + "\r\n";
  std::random_device random;
  const fs::path path =
      fs::temp_directory_path() / ("zuriplan-ini-" + std::to_string(random()) + ".IDI");
  if (!WriteFileAtomically(path, bytes)) state.SkipWithError("cannot write the language file");
  const IniFile file = IniFile::Load(path);
  fs::remove(path);
  for (auto _ : state) {
    benchmark::DoNotOptimize(file.Keys("Otros"));
    for (int k = 0; k < 1000; ++k)
      benchmark::DoNotOptimize(file.Read("Otros", "SClave" + std::to_string(k * (count / 1000))));
  }
}
BENCHMARK(BM_OneLargeSection)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
