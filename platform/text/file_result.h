// The outcome of a save of a file: done, or the file and the system's reason that stopped it.
// The reason travels unworded, as an errno value, up to the one place that tells the user, which
// words it in the language file's words (system_reason.h); so no writer hands back words of its
// own, and a failure is told once, where it is shown.
#pragma once

#include <filesystem>
#include <optional>
#include <utility>

namespace zuriplan {

struct FileFailure {
  std::filesystem::path File;  // as the caller named it
  int ErrorNumber = 0;         // an errno value; EILSEQ for a text the file's format cannot hold
};

class [[nodiscard]] FileResult {
 public:
  FileResult() = default;  // done
  FileResult(FileFailure failure) : failure_(std::move(failure)) {}

  explicit operator bool() const { return !failure_.has_value(); }
  // Only on a failure.
  const FileFailure& Failure() const { return *failure_; }

 private:
  std::optional<FileFailure> failure_;
};

}  // namespace zuriplan
