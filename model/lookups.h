// Finding records by their abbreviations. Abbreviations are Windows-1252 bytes as stored in the
// records. Not found gives kNone (29999); a "*" pattern that matches some record gives kOpen.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/timetable_model.h"

namespace zuriplan {

// The Id of the record below the table's count, other than skip (-1 skips none), whose Abbrev
// equals abbrev (case-sensitive); failing that kOpen when abbrev as a pattern matches some
// record's Abbrev, the skipped one included; else kNone. Empty abbrev gives kNone.
int32_t FindResourceByAbbrev(const ResourceTable& table, std::string_view abbrev, int skip);

// The Id of the first subject name below the count, other than skip, whose Abbrev equals abbrev;
// else kNone. No wildcard; empty abbrev gives kNone.
int32_t FindSubjectName(const TimetableModel& model, std::string_view abbrev, int skip);

// Resolves the line's subject, group, teacher and room from its abbreviations.
void ResolveLineReferences(const TimetableModel& model, Assignment& line);

// The Id of the first used assignment line whose subject, group and teacher fit the texts:
// a resolved reference must carry the text's abbreviation, an unresolved one (kNone) fits only
// the empty text, and an undetermined teacher (kOpen) fits every teacher text. Else kNone.
int32_t FindAssignment(const TimetableModel& model, std::string_view subject,
                       std::string_view group, std::string_view teacher);

// As FindAssignment, preferring a line with the given ConnectionNumber; when none has it, the
// first line that fits whatever its number.
int32_t FindAssignmentByKey(const TimetableModel& model, std::string_view subject,
                            std::string_view group, std::string_view teacher, int connectionNumber);

}  // namespace zuriplan
