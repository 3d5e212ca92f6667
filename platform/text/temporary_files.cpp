#include "platform/text/temporary_files.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <string_view>

namespace zuriplan {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSuffix = ".tmp";
// "." pid "." counter ".tmp", each number of at most ten digits.
constexpr std::size_t kLongestTail = 1 + 10 + 1 + 10 + kSuffix.size();

// The target's file name, cut so that every temporary name of it is a legal file name.
std::string TemporaryStem(const fs::path& path) {
  std::string stem = path.filename().string();
  if (stem.size() > NAME_MAX - kLongestTail) stem.resize(NAME_MAX - kLongestTail);
  return stem;
}

// Digits up to the separator, as a number; text is advanced past them.
bool TakeNumber(std::string_view& text, unsigned long long& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end == text.data()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

// The writing process of a temporary name of stem, or 0 when name is none.
pid_t WriterOf(std::string_view name, const std::string& stem) {
  if (name.substr(0, stem.size()) != stem || name.size() < stem.size() + 1) return 0;
  name.remove_prefix(stem.size());
  unsigned long long pid = 0;
  unsigned long long counter = 0;
  if (name.front() != '.') return 0;
  name.remove_prefix(1);
  if (!TakeNumber(name, pid) || name.empty() || name.front() != '.') return 0;
  name.remove_prefix(1);
  if (!TakeNumber(name, counter) || name != kSuffix) return 0;
  return pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

fs::path TemporaryName(const fs::path& path, pid_t pid, unsigned counter) {
  return path.parent_path() / (TemporaryStem(path) + "." + std::to_string(pid) + "." +
                               std::to_string(counter) + std::string(kSuffix));
}

void RemoveStaleTemporaries(const fs::path& path) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const std::string stem = TemporaryStem(path);
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const pid_t writer = WriterOf(entry->path().filename().string(), stem);
    if (writer != 0 && writer != ::getpid() && !IsRunning(writer)) {
      std::error_code ignored;
      fs::remove(entry->path(), ignored);
    }
  }
}

}  // namespace zuriplan
