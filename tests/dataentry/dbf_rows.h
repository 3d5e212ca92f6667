// The rows of a dBase file as an independent reader (Debian's dbfread) sees them: one map of
// field name to text per live record, in file order.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/dbf/script_runner.h"

namespace zuriplan::testing {

using DbfRow = std::map<std::string, std::string>;

inline std::vector<DbfRow> ReadWithDbfread(const std::string& path) {
  std::istringstream lines(
      dbf::testing::RunScriptWith(dbf::testing::kPython, "read_with_dbfread.py", {path}));
  std::string line;
  std::getline(lines, line);
  std::vector<std::string> names;
  for (std::istringstream header(line); std::getline(header, line, '|');)
    names.push_back(line.substr(0, line.find(' ')));
  std::vector<DbfRow> rows;
  while (std::getline(lines, line)) {
    DbfRow row;
    std::size_t field = 0;
    for (std::istringstream values(line); std::getline(values, line, '|') && field < names.size();)
      row[names[field++]] = line;
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace zuriplan::testing
