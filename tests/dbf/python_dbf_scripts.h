// Runs the Python scripts beside the dBase tests, which read and write tables with
// independent dBase code (Debian's dbfread and python-dbf).
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/command_output.h"

namespace zuriplan::dbf::testing {

inline constexpr const char* kPython = "/usr/bin/python3";

// The scripts stand beside this header.
inline std::string Script(const char* name) { return std::string(ZURIPLAN_TESTS) + "/dbf/" + name; }

inline bool HasModule(const char* module) {
  return zuriplan::testing::CommandSucceeds(std::string(kPython) + " -c 'import " + module + "'");
}

// Runs the Python script with the path and returns what it printed, or fails the test.
inline std::string RunScript(const char* script, const std::filesystem::path& path) {
  using zuriplan::testing::ShellQuoted;
  return zuriplan::testing::CommandOutput(std::string(kPython) + " " + ShellQuoted(Script(script)) +
                                          " " + ShellQuoted(path.string()));
}

}  // namespace zuriplan::dbf::testing
