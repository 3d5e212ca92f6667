// What the saved states and the backup need of the data file's writer and reader. The program
// wires it to the real data-file functions; tests use a fake.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "model/timetable_model.h"
#include "platform/text/done.h"

namespace zuriplan {

class DataFileAccess {
 public:
  virtual ~DataFileAccess() = default;

  // Writes the data set and its solution to file; false, already reported to the user, when it
  // could not.
  virtual Done Write(const std::filesystem::path& file) = 0;
  // The user's save of the data set to file: what is still being edited goes in first. False,
  // already reported, when an edit was refused or the write failed.
  virtual Done Save(const std::filesystem::path& file) = 0;
  // Checks file as the reader does before it changes anything; false, already reported, when the
  // file would be refused.
  virtual bool Check(const std::filesystem::path& file) = 0;
  // Reads file into the model as the data file dataPath: dataPath becomes the current data file,
  // so that its settings, the recent files, the caption and the next save name it. False, already
  // reported, when the read failed.
  virtual Done Read(const std::filesystem::path& file, const std::string& dataPath) = 0;
};

// Writes a copy of the data set to a file other than the current data file: the modified flags
// stay as they were, since the data file itself still lacks the changes.
[[nodiscard]] inline bool WriteDataCopy(DataFileAccess& files, const std::filesystem::path& file,
                                        TimetableModel& model) {
  const uint8_t dataModified = model.Flags.DataModified;
  const uint8_t solutionModified = model.Flags.SolutionModified;
  const bool written = static_cast<bool>(files.Write(file));
  model.Flags.DataModified = dataModified;
  model.Flags.SolutionModified = solutionModified;
  return written;
}

// True when a and b name one existing file, whatever their spelling: a copy must never replace
// the current data file.
inline bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

}  // namespace zuriplan
