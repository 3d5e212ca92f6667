// What the programs that make schools share around the making: a scratch folder for the school's
// work tables, the report of a school that the data checks refuse, and the run that makes a school
// and writes it.
#pragma once

#include <unistd.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>

#include "generation/headless_school.h"

namespace zuriplan {

// A folder of this run's own, empty, so that runs side by side do not clear each other's tables.
inline std::filesystem::path RunScratchFolder(const std::string& prefix) {
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
  std::filesystem::remove_all(scratch);
  std::filesystem::create_directories(scratch);
  return scratch;
}

// On standard error: the data checks refuse the school, and what they found.
inline void ReportRefusedSchool(std::string_view tool, HeadlessSchool& school) {
  std::cerr << tool << ": the data checks refuse the school\n";
  for (const std::string& text : school.ErrorTexts()) std::cerr << "  " << text << '\n';
}

// Makes a school and writes it to out, its work tables in a scratch folder of this run's own:
// build fills the empty model, the data checks and organising must accept it, then solve makes its
// timetable. The program's exit status: 0 when written, 1 when refused or not written.
inline int WriteMadeSchool(std::string_view tool, const std::string& out,
                           const std::function<void(TimetableModel&)>& build,
                           const std::function<void(HeadlessSchool&)>& solve) {
  try {
    const std::filesystem::path scratch = RunScratchFolder("zuriplan-" + std::string(tool) + "-");
    bool written = false;
    {
      HeadlessSchool school(scratch);
      build(school.Model);
      school.Model.Flags.ConnectionsPending = 1;
      if (school.Organises()) {
        solve(school);
        written = school.Write(out);
      } else {
        ReportRefusedSchool(tool, school);
      }
    }
    std::filesystem::remove_all(scratch);
    return written ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << tool << ": " << error.what() << '\n';
    return 1;
  }
}

}  // namespace zuriplan
