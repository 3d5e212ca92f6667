// A small school in the model, not yet written into the work tables: two subject names, two
// teachers, a group, a room, three lines, a teacher assignment and a few sessions.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/text/fixed_field.h"
#include "tests/database/table_transfer_fixture.h"

namespace zuriplan::testing {

class SmallSchoolTest : public TableTransferTest {
 protected:
  // Slots of the small school.
  static constexpr int kMat = 0, kLen = 1;
  static constexpr int kAna = 0, kLuis = 1;

  void SetUp() override {
    TableTransferTest::SetUp();
    PutSubject(kMat, "MAT");
    PutSubject(kLen, "LEN");
    PutResource(model.Teachers, kAna, "ANA", 10);
    PutResource(model.Teachers, kLuis, "LUIS", 20);
    PutResource(model.Groups, 0, "1A", 10);
    PutResource(model.Rooms, 0, "AU1", 10);
    PutLine(0, kMat, kAna);
    PutLine(1, kLen, kLuis);
    PutLine(2, kMat, kAna);
    TeacherAssignment& record = model.TeacherAssignments[0];
    record.Id = 0;
    record.Subject = kLen;
    SetFieldText(record.SubjectAbbrev, "LEN");
    for (int k : {0, 1}) {
      record.Teachers[k] = k == 0 ? kLuis : kAna;
      SetFieldText(record.TeacherAbbrevs[k], k == 0 ? "LUIS" : "ANA");
      record.GroupCounts[k] = 1;
    }
    model.TeacherAssignmentCount = 1;
    model.LastSession = 2;
    for (int s = 0; s <= 2; ++s) model.Sessions[s] = EmptySession();
    model.Sessions[0].Teacher = kAna;
    model.Sessions[0].Subject = kMat;
  }

  void PutSubject(int slot, const char* abbrev) {
    model.SubjectNames[slot].Id = slot;
    SetFieldText(model.SubjectNames[slot].Abbrev, abbrev);
    model.SubjectNameCount = std::max(model.SubjectNameCount, slot + 1);
  }

  static void PutResource(ResourceTable& table, int slot, const char* abbrev, int lineNumber) {
    table[slot].Id = slot;
    table[slot].LineNumber = lineNumber;
    SetFieldText(table[slot].Abbrev, abbrev);
    table.Count = std::max(table.Count, slot + 1);
  }

  void PutLine(int slot, int subject, int teacher) {
    Assignment& line = model.Assignments[slot];
    line.Id = slot;
    line.Subject = subject;
    line.Teacher = teacher;
    line.Group = 0;
    line.Room = 0;
    SetFieldText(line.SubjectAbbrev, FieldText(model.SubjectNames[subject].Abbrev));
    SetFieldText(line.TeacherAbbrev, FieldText(model.Teachers[teacher].Abbrev));
    SetFieldText(line.GroupAbbrev, "1A");
    SetFieldText(line.RoomAbbrev, "AU1");
    model.AssignmentCount = std::max(model.AssignmentCount, slot + 1);
  }

  // Appends a row as a bulk writer does, the row hooks standing aside.
  void AddRawRow(dbf::Table& table,
                 const std::vector<std::pair<std::string, std::string>>& fields) {
    dataMod.BulkWriting = true;
    AddRow(table, fields);
    dataMod.BulkWriting = false;
  }

  // Goes to the row of the table whose field holds text.
  static void GoTo(dbf::Table& table, const char* field, const std::string& text) {
    ASSERT_TRUE(table.Locate(field, text)) << field << " " << text;
  }

  // The texts of a field over the rows the table shows, in its order.
  static std::vector<std::string> Column(dbf::Table& table, const char* field) {
    std::vector<std::string> texts;
    for (int i = 0; i < table.RecordCount(); ++i) texts.push_back(TextAt(table, i, field));
    return texts;
  }
};

}  // namespace zuriplan::testing
