// The assignment lines' work table (asig.dbf) as the manual changes that rewrite a line's teacher
// see it.
#pragma once

#include "database/assignment_rows.h"

namespace zuriplan {

class TDataMod;

class WorkTableAssignmentRows : public AssignmentRows {
 public:
  explicit WorkTableAssignmentRows(TDataMod& dataMod) : dataMod_(dataMod) {}
  // Nothing while the table is closed or has no such row; the row hooks wait meanwhile.
  void WriteTeacher(int32_t lineId, std::string_view teacherAbbrev) override;

 private:
  TDataMod& dataMod_;
};

}  // namespace zuriplan
