// The records of the programs that make schools: resources and assignment lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/timetable_model.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {

// The next record of the table: its abbreviation and its name (UTF-8).
inline Resource& AddResource(ResourceTable& table, const std::string& abbrev,
                             const std::string& name) {
  const int slot = table.Count++;
  Resource& resource = table[slot];
  resource.Id = slot;
  SetFieldText(resource.Abbrev, abbrev);
  SetFieldText(resource.Name, Utf8ToCp1252(name));
  return resource;
}

// The next line of the model: its subject, the group g, the teacher, the room, the hours and
// the sessions as given; the group's size in pupils, no type and no connection. An empty type is
// the zero character, as the program reads a line's empty type back from its table, so that a
// school opened and saved untouched keeps every byte.
inline Assignment& AppendLine(TimetableModel& model, int g, std::string_view subject, int hours,
                              std::string_view pattern, int teacher, std::string_view room) {
  const int slot = model.AssignmentCount++;
  Assignment& line = model.Assignments[slot];
  line.Id = slot;
  SetFieldText(line.SubjectAbbrev, subject);
  SetFieldText(line.GroupAbbrev, FieldText(model.Groups[g].Abbrev));
  SetFieldText(line.TeacherAbbrev, FieldText(model.Teachers[teacher].Abbrev));
  SetFieldText(line.RoomAbbrev, room);
  SetFieldText(line.Hours, std::to_string(hours));
  SetFieldText(line.SessionPattern, pattern);
  line.Pupils = static_cast<int16_t>(model.Groups[g].MaxHours);
  line.Kind = '\0';
  line.ConnectionNumber = kNone;
  line.FlexConnectionNumber = kNone;
  line.ConnectionLevel = kNone;
  return line;
}

}  // namespace zuriplan
