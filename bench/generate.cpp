// Measures a generation run on a data file:
//   generate FILE.DAT [--mode NAME] [--power 1..6] [--seed N] [--advanced] [--out OUT.DAT]
// The file is copied into a temporary folder, which also takes the run's work tables and backup,
// so that nothing is written beside it; the folders that killed runs left there are removed. A run
// that does not finish prints, on standard error, what the data checks found. The last line printed
// holds name=value pairs.
//
// allocations_in_search counts the heap allocations made inside the ring searches, which must
// make none: the global operator new is replaced by a counter, and the run's ring search is this
// program's own wrapper of RingPlacement, which counts only while a ring is being placed; the rest
// of the run is wired exactly as the program wires it.
//
// checksum is that of the data file the run leaves (written to OUT.DAT, or into the temporary
// folder): two runs that made the same choices write the same bytes.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "bench/allocation_counter.h"
#include "generation/generation_mode.h"
#include "generation/headless_school.h"
#include "generation/ring_placement.h"
#include "generation/run_seams.h"
#include "model/grid_recount.h"
#include "tests/support/file_checksum.h"

namespace fs = std::filesystem;
using namespace zuriplan;

namespace zuriplan {
namespace {

// The engine's ring placement, with the allocation counter on while a ring is placed. Building
// it (the search's pools) is left out: that happens once per run, before the first ring.
class CountingRingSearch : public RingSearch {
 public:
  CountingRingSearch(GenerationContext& run, RingPlacementDriver& driver)
      : placement_(run, driver) {}
  int PlaceRingBySearch(int session, int oldCell) override {
    const bench::CountingScope counting;
    return placement_.PlaceRingBySearch(session, oldCell);
  }

 private:
  RingPlacement placement_;
};

}  // namespace

std::unique_ptr<RingSearch> MakeCountingRingSearch(GenerationContext& run,
                                                   RingPlacementDriver& driver) {
  return std::make_unique<CountingRingSearch>(run, driver);
}

}  // namespace zuriplan

namespace {

struct Options {
  std::string Input;
  GenerationMode Mode = GenerationMode::PonerTodas;
  int Power = 2;
  uint32_t Seed = 1;
  bool Advanced = false;
  std::optional<std::string> Output;
};

std::optional<GenerationMode> ModeNamed(std::string_view name) {
  for (GenerationMode mode :
       {GenerationMode::PonerTodas, GenerationMode::PonerNoColocadas, GenerationMode::PonerEditada,
        GenerationMode::PonerDesplazadas, GenerationMode::MoverNoCondic,
        GenerationMode::MoverMarcadas, GenerationMode::MoverEditada})
    if (GenerationModeName(mode) == name) return mode;
  return std::nullopt;
}

std::optional<Options> ParseArguments(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--advanced") {
      options.Advanced = true;
    } else if (arg == "--mode" && hasValue) {
      const auto mode = ModeNamed(argv[++i]);
      if (!mode) return std::nullopt;
      options.Mode = *mode;
    } else if (arg == "--power" && hasValue) {
      options.Power = std::atoi(argv[++i]);
      if (options.Power < 1 || options.Power > 6) return std::nullopt;
    } else if (arg == "--seed" && hasValue) {
      options.Seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--out" && hasValue) {
      options.Output = fs::absolute(argv[++i]).string();
    } else if (!arg.starts_with("--") && options.Input.empty()) {
      options.Input = std::string(arg);
    } else {
      return std::nullopt;
    }
  }
  if (options.Input.empty()) return std::nullopt;
  return options;
}

constexpr std::string_view kScratchPrefix = "zuriplan-generate-";
constexpr long long kLargestProcessId = 4194304;  // Linux never numbers a process higher

// The process that made a scratch folder, from its name; 0 when the name holds none. Earlier
// versions of this program drew the number at random: such a folder cannot be told from a live
// run's, and stays.
pid_t OwnerOf(std::string_view name) {
  if (!name.starts_with(kScratchPrefix)) return 0;
  name.remove_prefix(kScratchPrefix.size());
  long long pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (error != std::errc() || end != name.data() + name.size()) return 0;
  return pid > 0 && pid <= kLargestProcessId ? static_cast<pid_t>(pid) : 0;
}

bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

// Removes the scratch folders that runs which have ended left behind (a run that was killed
// cannot remove its own); a live run's folder, and anyone else's file, stays.
void RemoveEndedScratchFolders(const fs::path& temporary) {
  std::error_code error;
  for (fs::directory_iterator entry(temporary, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (!name.starts_with(kScratchPrefix) || !entry->is_directory()) continue;
    const pid_t owner = OwnerOf(name);
    if (owner == 0 || owner == ::getpid() || IsRunning(owner)) continue;
    std::error_code ignored;
    fs::remove_all(entry->path(), ignored);
  }
}

// A fresh folder under the system's temporary folder, named after this process and removed when
// the program ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    const fs::path temporary = fs::temp_directory_path();
    RemoveEndedScratchFolders(temporary);
    path_ = temporary / (std::string(kScratchPrefix) + std::to_string(::getpid()));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

int main(int argc, char** argv) {
  const auto options = ParseArguments(argc, argv);
  if (!options) {
    std::cerr << "usage: generate FILE.DAT [--mode NAME] [--power 1..6] [--seed N] [--advanced] "
                 "[--out OUT.DAT]\n";
    return 2;
  }
  try {
    ScratchFolder scratch;
    const fs::path copy = scratch.Path() / fs::path(options->Input).filename();
    fs::copy_file(options->Input, copy);
    HeadlessSchool school(scratch.Path());
    if (!school.Load(copy.string())) {
      std::cerr << "generate: cannot read " << options->Input << '\n';
      return 1;
    }
    GenerationParameters parameters;
    parameters.Potencia = options->Power;
    parameters.AdvancedMode = options->Advanced ? 1 : 0;

    const auto start = std::chrono::steady_clock::now();
    const RunSummary summary =
        school.Generate(options->Mode, parameters, options->Seed, MakeCountingRingSearch);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A run that did not finish was mostly refused by the data checks: say what they found.
    if (!summary.Finished)
      for (const std::string& finding : school.ErrorTexts())
        std::cerr << "generate: " << finding << '\n';

    // The timetable is always written, so that its checksum pins every choice of the run.
    const fs::path written =
        options->Output ? fs::path(*options->Output) : scratch.Path() / "RESULT.DAT";
    const std::optional<std::string> checksum =
        school.Write(written.string()) ? FileChecksum(written) : std::nullopt;
    if (!checksum) {
      std::cerr << "generate: cannot write " << written.string() << '\n';
      return 1;
    }
    int sessions = 0;
    int placed = 0;
    for (int i = 0; i <= school.Model.LastSession; ++i) {
      const Session& s = school.Model.Sessions[i];
      if (s.Assignment >= kAssignmentCapacity) continue;
      ++sessions;
      if (s.StartCell != -1) ++placed;
    }
    const Combination figures = school.Figures();
    // The grids rebuilt from the sessions: a run must leave no cell that disagrees.
    const GridRecount recount = RecountGrids(school.Model);
    std::printf(
        "mode=%s finished=%d sessions=%d placed=%d unplaced=%d rings_failed=%d evaluations=%lld "
        "seconds=%.3f clashes=%zu gaps=%g prohibited=%g not_desired=%g below_minimum=%g "
        "score=%g allocations_in_search=%lld grid_mismatches=%zu checksum=%s\n",
        std::string(GenerationModeName(options->Mode)).c_str(), summary.Finished ? 1 : 0, sessions,
        placed, sessions - placed, summary.RingsFailed, static_cast<long long>(summary.Evaluations),
        seconds, recount.Clashes.size(), figures.Gaps, figures.Prohibited, figures.NotDesired,
        figures.TeachersBelowMinimum, figures.Score, bench::allocations.load(),
        recount.Mismatches.size(), checksum->c_str());
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "generate: " << error.what() << '\n';
    return 1;
  }
}
