// The subjects of the group the add-group wizard prepares: the group's list in the scratch table
// asigtemp.dbf and the optional list beside it, filled from the current course template (or,
// for a group that exists, from its lines) and moved between the two.
#pragma once

#include <string>
#include <vector>

#include "database/data_module.h"

namespace zuriplan {

// A row of the optional list; texts in Windows-1252.
struct OptionalSubject {
  std::string Abbrev;
  std::string Name;
};

// Both lists emptied.
void ClearSubjects(TDataMod& dataMod, std::vector<OptionalSubject>& optional);

// Fills both lists for the group abbrev (nothing while it is empty) of the template's level and
// course (NIVEL followed by CURSO). A new group gets the common ("C") subjects of the level and
// course, the others going to the optional list; a group that exists gets copies of its lines
// and, as optional, the level and course's subjects it does not have.
void LoadGroupSubjects(TDataMod& dataMod, const std::string& abbrev, const std::string& levelCourse,
                       std::vector<OptionalSubject>& optional);

// Moves the optional subject at index into the group with the template's hours and sessions
// for the level and course; false, moving nothing, when that level and course has no such
// subject or the row has none.
bool MoveToGroup(TDataMod& dataMod, const std::string& levelCourse,
                 std::vector<OptionalSubject>& optional, std::size_t index);
// Every optional subject that can move, the others staying.
void MoveAllToGroup(TDataMod& dataMod, const std::string& levelCourse,
                    std::vector<OptionalSubject>& optional);

// Moves the group list's current row back to the optional list, named from the template or else
// from the data set; false for a row without a subject.
bool MoveBack(TDataMod& dataMod, std::vector<OptionalSubject>& optional);
// Every row with a subject, in one walk.
void MoveAllBack(TDataMod& dataMod, std::vector<OptionalSubject>& optional);

}  // namespace zuriplan
