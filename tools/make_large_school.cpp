// Writes the large school that measures the generation engine (see tools/large_school.h):
//   make_large_school OUT.DAT [--half-hours] [--groups-per-course N] [--teacher-hours N]
//                     [--unknown-teacher]
// With --unknown-teacher one line names a teacher the school lacks: the next run is refused.
// Everything follows from a fixed seed, so the same arguments always write the same file.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "generation/headless_school.h"
#include "tools/large_school.h"
#include "tools/school_tool_run.h"

namespace fs = std::filesystem;
using namespace zuriplan;

int main(int argc, char** argv) {
  LargeSchoolShape shape;
  std::string out;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--half-hours") {
      shape.Week = LargeSchoolWeek::HalfHours;
    } else if (arg == "--groups-per-course" && i + 1 < argc) {
      shape.GroupsPerCourse = std::atoi(argv[++i]);
    } else if (arg == "--unknown-teacher") {
      shape.UnknownTeacher = true;
    } else if (arg == "--teacher-hours" && i + 1 < argc) {
      shape.WeeklyTeacherHours = std::atoi(argv[++i]);
    } else if (out.empty() && !arg.starts_with("--")) {
      out = fs::absolute(arg).string();
    } else {
      out.clear();
      break;
    }
  }
  if (out.empty() || shape.GroupsPerCourse < 5 || shape.GroupsPerCourse % 5 != 0 ||
      shape.GroupsPerCourse > 20 || shape.WeeklyTeacherHours < 15 ||
      shape.WeeklyTeacherHours > 60) {
    std::cerr << "usage: make_large_school OUT.DAT [--half-hours] [--groups-per-course 5..20, "
                 "a multiple of 5] [--teacher-hours 15..60] [--unknown-teacher]\n";
    return 2;
  }
  try {
    const fs::path scratch = RunScratchFolder("zuriplan-large-school-");
    bool written = false;
    {
      HeadlessSchool school(scratch);
      if (!BuildLargeSchool(school, shape)) {
        ReportRefusedSchool("make_large_school", school);
        fs::remove_all(scratch);
        return 1;
      }
      written = school.Write(out);
    }
    fs::remove_all(scratch);
    return written ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "make_large_school: " << error.what() << '\n';
    return 1;
  }
}
