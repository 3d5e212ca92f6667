// The subject-name family of the data checks: every used subject name needs an abbreviation of
// its own and a ponderation from 1 to 5.
#pragma once

#include "database/check_context.h"

namespace zuriplan {

// Numbers the rows of TablaNomAsg, then appends the heading "EN NOMBRES DE ASIGNATURAS" and a row
// per finding. Trailing blanks are removed from each abbreviation and name. Nothing while
// ChecksEnabled is 0.
void CheckSubjectNames(CheckContext& context);

}  // namespace zuriplan
