// The work table of the assignment lines, for a change that rewrites a line's teacher so that the
// next reading of the tables keeps it. The work tables implement it; the manual editing calls it,
// and its tests answer from a recording fake.
#pragma once

#include <cstdint>
#include <string_view>

namespace zuriplan {

class AssignmentRows {
 public:
  virtual ~AssignmentRows() = default;
  // Writes the teacher abbreviation (Windows-1252 bytes) into "PROF" of the row whose "ID" is
  // lineId.
  virtual void WriteTeacher(int32_t lineId, std::string_view teacherAbbrev) = 0;
};

}  // namespace zuriplan
