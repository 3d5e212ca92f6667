// A small solved school for the cell texts, the held item, the figures and the paint plans: a
// week of 5 days of 6 hours, teachers, groups and rooms 0..7 ("T0" "Teacher 0", "G0" letter
// "A".., "R0" "Room 0" in building "North"), subject names and assignment lines 0..7 (subject i,
// "S0" "SUBJ0" "Subject 0"), the default hour table, and sessions added and placed one by one.
#pragma once

#include <string>

#include "model/placement.h"
#include "model/settings.h"
#include "platform/text/fixed_field.h"
#include "tests/model/placement_fixture.h"

namespace zuriplan::testing {

class TimetableFixture : public PlacementFixture {
 protected:
  void SetUp() override {
    PlacementFixture::SetUp();
    for (int i = 0; i < kUsedResources; ++i) {
      const std::string n = std::to_string(i);
      Resource& teacher = model.Teachers[i];
      SetFieldText(teacher.Abbrev, "T" + n);
      SetFieldText(teacher.Name, "Teacher " + n);
      SetFieldText(teacher.Department, "Dept " + n);
      Resource& group = model.Groups[i];
      SetFieldText(group.Abbrev, "G" + n);
      SetFieldText(group.Shift(), Resource::kShiftSize, "M");
      SetFieldText(group.Level(), Resource::kLevelSize, "ESO");
      SetFieldText(group.Course(), Resource::kCourseSize, "1");
      SetFieldText(group.GroupLetter(), Resource::kGroupLetterSize, std::string(1, char('A' + i)));
      Resource& room = model.Rooms[i];
      SetFieldText(room.Abbrev, "R" + n);
      SetFieldText(room.Name, "Room " + n);
      SetFieldText(room.Department, "North");
      SubjectName& subject = model.SubjectNames[i];
      subject.Id = i;
      SetFieldText(subject.Abbrev, "S" + n);
      SetFieldText(subject.Abbrev8, "SUBJ" + n);
      SetFieldText(subject.Name, "Subject " + n);
      subject.BackgroundColour = 0x00FF00 + i;
      subject.FontColour = 0x0000FF;
      Assignment& line = model.Assignments[i];
      line.Id = i;
      line.Subject = line.Group = line.Teacher = line.Room = i;
      line.ConnectionNumber = line.FlexConnectionNumber = line.ConnectionLevel = kNone;
      line.Pupils = static_cast<int16_t>(20 + i);
    }
    for (ResourceTable* table : {&model.Groups, &model.Teachers, &model.Rooms})
      table->Count = kUsedResources;
    model.SubjectNameCount = model.AssignmentCount = kUsedResources;
    for (int r = 0; r < kHourRows; ++r) options.HourTable[r] = DefaultHourRow(r);
    for (int d = 0; d < kDayNameCount; ++d)
      SetFieldText(options.DayNames[d], "Day" + std::to_string(d + 1));
  }

  // Cell of day d, hour h (1-based) and half 0 or 1.
  int Cell(int d, int h, int half = 0) const {
    return d * model.Parameters.CellsPerDay() + 2 * (h - 1) + half;
  }
  // A session of line `line` with the line's own resources, placed at the cell.
  int Placed(int line, int cell, int units = 1) {
    const int s = AddBlock(line, line, line, line, units);
    EXPECT_EQ(PlaceRing(model, s, cell), 0);
    EXPECT_EQ(model.Sessions[s].StartCell, cell);
    return s;
  }
  void SetCode(CellLayout& layout, int slot, const char* code) {
    SetFieldText(layout.ItemCodes[slot], code);
  }

  Settings options;
};

}  // namespace zuriplan::testing
