// A data-file access for tests: writes a small marker file, clears the modified flags on every
// write as a careless writer would, and records what was asked of it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "model/data_file_access.h"
#include "model/timetable_model.h"

namespace zuriplan::testing {

class FakeDataFiles : public DataFileAccess {
 public:
  explicit FakeDataFiles(TimetableModel& model) : model_(model) {}

  Done Write(const std::filesystem::path& file) override {
    Writes.push_back(file);
    if (FailWrites) return false;
    std::ofstream(file) << "VEMORA-VI.00E";
    model_.Flags.DataModified = 0;
    model_.Flags.SolutionModified = 0;
    return true;
  }
  // The user's save writes as Write does; the program's posts what is being edited first.
  Done Save(const std::filesystem::path& file) override {
    Saves.push_back(file);
    return Write(file);
  }
  bool Check(const std::filesystem::path& file) override {
    Checks.push_back(file);
    return !RefuseChecks;
  }
  Done Read(const std::filesystem::path& file, const std::string& dataPath) override {
    Reads.emplace_back(file, dataPath);
    return !FailReads;
  }

  bool FailWrites = false;
  bool RefuseChecks = false;
  bool FailReads = false;
  std::vector<std::filesystem::path> Writes;
  std::vector<std::filesystem::path> Saves;
  std::vector<std::filesystem::path> Checks;
  std::vector<std::pair<std::filesystem::path, std::string>> Reads;

 private:
  TimetableModel& model_;
};

}  // namespace zuriplan::testing
