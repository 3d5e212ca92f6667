// "3 - Crear grupo" of the add-group wizard: the group row, one assignment line per subject of
// the group's list and the subject names the data set lacks, written into the work tables on
// model slots that are free and that this wizard has not handed out yet (the model is read back
// only when the wizard closes).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "database/data_module.h"
#include "model/records.h"
#include "model/timetable_model.h"

namespace zuriplan {

// The model slots one wizard has given to rows it wrote, one taken vector per kind.
struct HandedOutSlots {
  std::vector<bool> Groups = std::vector<bool>(kResourceCapacity);
  std::vector<bool> Lines = std::vector<bool>(kAssignmentCapacity);
  std::vector<bool> SubjectNames = std::vector<bool>(kSubjectNameCapacity);
};

// The first byte of each of shift, level, course and group letter that is not empty.
std::string GroupAbbrevFromInitials(std::string_view shift, std::string_view level,
                                    std::string_view course, std::string_view letter);

// The group as the wizard's boxes give it; Windows-1252.
struct WizardGroup {
  std::string Abbrev;
  std::string Shift;
  std::string Level;
  std::string Course;
  std::string Letter;
};

enum class GroupWritten { Written, TooFewSlots, LineKept };

// Writes the group under BulkWriting through the data module's components: a group that exists
// loses its lines and keeps its row, a new one gets a row; then a line per row of the group's
// list and each missing subject name the template has, and the subject names renumbered in
// abbreviation order. TooFewSlots, writing nothing, when some kind has too few free slots;
// LineKept, writing nothing more, when a line's delete hook refused to let it go.
[[nodiscard]] GroupWritten CreateGroup(TimetableModel& model, TDataMod& dataMod,
                                       HandedOutSlots& handedOut, const WizardGroup& group);

// Before a row of the created groups is deleted: its lines go, its slot leaves the handed-out
// list and, while it still holds the group, is freed in the model (whose reload would otherwise
// bring the group back). False, keeping the slot handed out, when a line's delete hook refused it.
[[nodiscard]] bool DeleteGroupLines(TimetableModel& model, TDataMod& dataMod,
                                    HandedOutSlots& handedOut, dbf::Table& groupRow);

}  // namespace zuriplan
