// Runs the independent dBase readers and writers of the tests: Python scripts (dbfread,
// python-dbf) and Perl scripts (DBD::XBase's index reader), which stand beside the dBase tests.
#pragma once

#include <string>
#include <vector>

#include "tests/support/command_output.h"

namespace zuriplan::dbf::testing {

inline constexpr const char* kPython = "/usr/bin/python3";
inline constexpr const char* kPerl = "/usr/bin/perl";

inline std::string TestScript(const char* name) {
  return std::string(ZURIPLAN_TESTS) + "/dbf/" + name;
}

inline bool HasPythonModule(const char* module) {
  return zuriplan::testing::CommandSucceeds(std::string(kPython) + " -c 'import " + module + "'");
}

inline bool HasPerlModule(const char* module) {
  return zuriplan::testing::CommandSucceeds(std::string(kPerl) + " -M" + module + " -e 1");
}

// What the interpreter printed running the script with the arguments; the test fails when the
// run does not end well.
inline std::string RunScriptWith(const char* interpreter, const char* script,
                                 const std::vector<std::string>& arguments) {
  using zuriplan::testing::ShellQuoted;
  std::string command = std::string(interpreter) + " " + ShellQuoted(TestScript(script));
  for (const std::string& argument : arguments) command += " " + ShellQuoted(argument);
  return zuriplan::testing::CommandOutput(command);
}

}  // namespace zuriplan::dbf::testing
