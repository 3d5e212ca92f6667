// What the report tests share: a school's groups (master) and their subjects (detail) as dBase
// tables on the database "Vemora", and a page's texts as one line per printed band.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/report/page_model.h"
#include "tests/dbf/dbf_test_support.h"
#include "tests/support/command_output.h"

namespace zuriplan::testing {

using dbf::FieldDef;
using dbf::Value;

class ReportFixture : public dbf::testing::DbfTest {
 public:
  ReportFixture() {
    MakeTable("Grup",
              {FieldDef::SmallInt("N"), FieldDef::Character("ABREV", 4),
               FieldDef::Character("TURNO", 1), FieldDef::Character("NIVEL", 5),
               FieldDef::Character("CURSO", 3), FieldDef::Character("GRUPO", 1)},
              {Group(1, "1A", "1", "A"), Group(2, "1B", "1", "B"), Group(3, "1C", "1", "C"),
               Group(4, "2A", "2", "A"), Group(5, "2B", "2", "B"), Group(6, "3A", "3", "A"),
               Group(7, "3B", "3", "B")});
    MakeTable("Asig", {FieldDef::Character("GRUP", 4), FieldDef::Character("ASIG", 4)},
              {{std::string("1A"), std::string("MAT")},
               {std::string("1A"), std::string("LEN")},
               {std::string("2A"), std::string("MAT")},
               {std::string("3B"), std::string("ING")}});
    groups = OpenTable("Grup");
    subjects = OpenTable("Asig");
  }

  static dbf::testing::Row Group(int n, const char* abbrev, const char* course, const char* group) {
    return {double(n),          std::string(abbrev), std::string("M"),
            std::string("ESO"), std::string(course), std::string(group)};
  }

  std::unique_ptr<dbf::Table> groups;
  std::unique_ptr<dbf::Table> subjects;
};

// A page's texts: the texts of a band joined by blanks, the bands by " | ", a band printed
// away from the left margin (a second page column) marked by ">".
inline std::string PageOutline(const PageModel& model, int page, double marginLeft) {
  std::string outline;
  int band = -1;
  for (const PageItem& item : model.Pages[page].Items) {
    const auto* text = std::get_if<PageText>(&item);
    if (!text) continue;
    if (text->Band != band) {
      if (band >= 0) outline += " | ";
      if (model.Bands[text->Band].Bounds.Left > marginLeft + 1) outline += ">";
      band = text->Band;
    } else {
      outline += ' ';
    }
    outline += text->Text;
  }
  return outline;
}

inline std::vector<std::string> Outline(const PageModel& model, double marginLeft) {
  std::vector<std::string> pages;
  for (int page = 0; page < static_cast<int>(model.Pages.size()); ++page)
    pages.push_back(PageOutline(model, page, marginLeft));
  return pages;
}

}  // namespace zuriplan::testing

namespace zuriplan::testing {

inline bool HasCommand(const std::string& command) {
  return CommandSucceeds("command -v " + command);
}

// The lines of a text.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The rows of exports read back by an independent reader, each row's cells, a cell's lines
// parted by "\n"; a row "<file>" between the files.
inline std::vector<std::vector<std::string>> ReadBack(
    const char* format, const std::vector<std::filesystem::path>& paths) {
  std::string command = "/usr/bin/python3 " +
                        ShellQuoted(std::string(ZURIPLAN_TESTS) + "/report/read_export.py") + " " +
                        format;
  for (const std::filesystem::path& path : paths) command += " " + ShellQuoted(path.string());
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : Lines(CommandOutput(command))) {
    rows.emplace_back();
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      std::string cell = line.substr(start, tab - start);
      for (std::size_t at = 0; (at = cell.find("\\n", at)) != std::string::npos;)
        cell.replace(at, 2, "\n");
      rows.back().push_back(std::move(cell));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
  }
  return rows;
}

inline std::vector<std::vector<std::string>> ReadBack(const char* format,
                                                      const std::filesystem::path& path) {
  return ReadBack(format, std::vector<std::filesystem::path>{path});
}

}  // namespace zuriplan::testing
