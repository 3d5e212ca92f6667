/*
 * Converts the texts of a data set read from a file below letter "B" from code page 850 to
 * Windows-1252, in place. Only records below each table's count are touched, and each field is
 * converted exactly once, because a second pass would convert bytes that were already converted.
 */
#include "model/legacy_texts.h"

#include "platform/text/cp850.h"

namespace zuriplan {
namespace {

void ConvertResources(ResourceTable& table) {
  // Count bounds the loop, so slots beyond it keep their bytes unconverted.
  for (int r = 0; r < table.Count; ++r) {
    Resource& resource = table[r];
    Cp850ToCp1252InPlace(resource.Name);
    Cp850ToCp1252InPlace(resource.Abbrev);
    Cp850ToCp1252InPlace(resource.Restrictions);
  }
}

}  // namespace

void ConvertLegacyTexts(TimetableModel& model) {
  for (int s = 0; s < model.SubjectNameCount; ++s) {
    Cp850ToCp1252InPlace(model.SubjectNames[s].Name);
    Cp850ToCp1252InPlace(model.SubjectNames[s].Abbrev);
  }
  ConvertResources(model.Groups);
  ConvertResources(model.Teachers);
  ConvertResources(model.Rooms);
  for (int a = 0; a < model.AssignmentCount; ++a) {
    Assignment& line = model.Assignments[a];
    for (char* abbrev : {line.SubjectAbbrev, line.GroupAbbrev, line.TeacherAbbrev, line.RoomAbbrev})
      Cp850ToCp1252InPlace(abbrev, sizeof line.SubjectAbbrev);
    // "½" is 0xAB in code page 850: the half-hour test needs it as 0xBD.
    Cp850ToCp1252InPlace(line.Hours);
    Cp850ToCp1252InPlace(line.SessionPattern);
    Cp850ToCp1252InPlace(line.ConnectedPattern);
    Cp850ToCp1252InPlace(line.Restrictions);
  }
  for (int t = 0; t < model.TeacherAssignmentCount; ++t) {
    TeacherAssignment& row = model.TeacherAssignments[t];
    Cp850ToCp1252InPlace(row.SubjectAbbrev);
    Cp850ToCp1252InPlace(row.Level);
    Cp850ToCp1252InPlace(row.Course);
    for (char(&abbrev)[5] : row.TeacherAbbrevs) Cp850ToCp1252InPlace(abbrev);
  }
  // The whole comment array is converted, including any bytes after its first zero.
  Cp850ToCp1252InPlace(model.DataComment.data(), model.DataComment.size());
}

}  // namespace zuriplan
