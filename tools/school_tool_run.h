// What the programs that make schools share around the making: a scratch folder for the school's
// work tables, and the report of a school that the data checks refuse.
#pragma once

#include <unistd.h>

#include <filesystem>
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

}  // namespace zuriplan
