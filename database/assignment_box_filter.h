// The filter of the assignments tab's five boxes: every box whose text is more than blanks asks
// for its field to equal that text as typed, all of them together.
#pragma once

#include <optional>

#include "database/table_event_frame.h"
#include "model/timetable_model.h"
#include "platform/dbf/row_filter.h"

namespace zuriplan {

// Subject, teacher, group and room compare ASIG, PROF, GRUP and AULA. The connection box holds a
// connection number: 1..999 compares NCONFLEX when that connection is flexible, else NCON; any
// other number adds nothing. Nothing at all when the connection text is no whole number.
std::optional<dbf::RowFilter> AssignmentBoxFilter(const AssignmentFilterTexts& texts,
                                                  const TimetableModel& model);

}  // namespace zuriplan
