// The resource family of the data checks: groups, teachers and rooms need an abbreviation of
// their own, groups a level, a course and a letter, and every availability grid known codes.
#pragma once

#include "database/check_context.h"

namespace zuriplan {

// Checks one record (slot) or, with slot -1, every record of the kind: numbers the rows of the
// kind's table, appends the heading ("EN GRUPOS: ", "EN PROFESORES: ", "EN AULAS: ") and a row per
// finding, with ITEM -1. Trailing blanks are removed from the abbreviations and every unknown
// grid code becomes ".". Returns 1 when this call found an error; 0 otherwise, and when checks
// are disabled or the kind's table has no rows (then nothing is appended).
int CheckResources(CheckContext& context, ResourceKind kind, int slot);

}  // namespace zuriplan
