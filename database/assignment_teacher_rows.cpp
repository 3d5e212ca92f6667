#include "database/assignment_teacher_rows.h"

#include "database/data_module.h"

namespace zuriplan {

void WorkTableAssignmentRows::WriteTeacher(int32_t lineId, std::string_view teacherAbbrev) {
  dbf::Table& table = dataMod_.TablaAsig;
  if (!table.Active()) return;
  const bool bulk = dataMod_.BulkWriting;
  dataMod_.BulkWriting = true;
  try {
    if (table.Locate("ID", static_cast<double>(lineId)) && table.Edit()) {
      table.FieldByName("PROF").SetString(teacherAbbrev);
      // No hook of the lines table judges a post: nothing can refuse this one.
      dbf::RequireAccepted(table.Post(), table);
    }
  } catch (...) {
    dataMod_.BulkWriting = bulk;
    throw;
  }
  dataMod_.BulkWriting = bulk;
}

}  // namespace zuriplan
