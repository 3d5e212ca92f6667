// A program folder with rebuilt work tables, an allocated model with the checks enabled and an
// empty errors table: the ground every data-check test stands on. The data-entry tables stay
// closed unless a test opens them, so line numbers follow the used slots in slot order.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "database/check_context.h"
#include "database/data_module.h"
#include "database/error_table.h"
#include "database/recreate_work_tables.h"
#include "model/lookups.h"
#include "model/messages.h"
#include "model/timetable_model.h"
#include "platform/host/scripted_host.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "tests/model/model_builders.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {

struct ErrorRow {
  std::string Texto;  // UTF-8
  std::string Tabla;
  int Linea = -1;
  int Item = -1;

  bool operator==(const ErrorRow&) const = default;
};

inline void PrintTo(const ErrorRow& row, std::ostream* out) {
  *out << "{\"" << row.Texto << "\", \"" << row.Tabla << "\", " << row.Linea << ", " << row.Item
       << "}";
}

struct LineSpec {
  std::string_view Subject = "MAT";
  std::string_view Group = "1A";
  std::string_view Teacher = "T1";
  std::string_view Room = "R1";
  std::string_view Hours = "4";
  std::string_view Sessions = "22";
  std::string_view Connected = "";
  char Kind = '\0';
  int16_t Number = kNone;
  int16_t Flex = kNone;
  int16_t Level = kNone;
};

class DataCheckFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dataMod = std::make_unique<TDataMod>(dir.Path());
    ASSERT_TRUE(RecreateWorkTables(*dataMod, host, Messages{}));
    ASSERT_EQ(AllocateModel(model), 1);
    model.Flags.ChecksEnabled = 1;
    ResetErrorTable(*dataMod, model);
  }

  CheckContext Context() { return {model, *dataMod, messages}; }

  // Every row of the errors table, in the order appended; the blank row the reset leaves being
  // inserted is not one.
  std::vector<ErrorRow> Rows() {
    dbf::Table& errors = dataMod->TablaErrores;
    EXPECT_TRUE(errors.CheckBrowseMode());
    std::vector<ErrorRow> rows;
    for (errors.First(); !errors.Eof(); errors.Next())
      rows.push_back({Cp1252ToUtf8(errors.FieldByName("TEXTO").AsString()),
                      errors.FieldByName("TABLA").AsString(),
                      static_cast<int>(errors.FieldByName("LINEA").AsInteger()),
                      static_cast<int>(errors.FieldByName("ITEM").AsInteger())});
    return rows;
  }

  // The rows that name a row of a table.
  std::vector<ErrorRow> Findings() {
    std::vector<ErrorRow> findings;
    for (ErrorRow& row : Rows())
      if (row.Linea >= 0) findings.push_back(std::move(row));
    return findings;
  }

  // Runs one check of the data and returns its findings.
  std::vector<ErrorRow> FindingsOf(void (*check)(CheckContext&)) {
    CheckContext context = Context();
    check(context);
    return Findings();
  }

  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const ErrorRow& row : Rows()) texts.push_back(row.Texto);
    return texts;
  }

  void PutSubject(int slot, std::string_view abbrev, int8_t weight = 3) {
    SubjectName& name = model.SubjectNames[slot];
    name.Id = slot;
    SetFieldText(name.Abbrev, Utf8ToCp1252(abbrev));
    name.Weight = weight;
    model.SubjectNameCount = std::max(model.SubjectNameCount, slot + 1);
  }

  Resource& PutResource(ResourceTable& table, int slot, std::string_view abbrev) {
    table[slot].Id = slot;
    SetFieldText(table[slot].Abbrev, abbrev);
    table.Count = std::max(table.Count, slot + 1);
    return table[slot];
  }

  Resource& PutGroup(int slot, std::string_view abbrev, std::string_view level,
                     std::string_view course, std::string_view letter = "A") {
    Resource& group = PutResource(model.Groups, slot, abbrev);
    SetFieldText(group.Level(), Resource::kLevelSize, level);
    SetFieldText(group.Course(), Resource::kCourseSize, course);
    SetFieldText(group.GroupLetter(), Resource::kGroupLetterSize, letter);
    return group;
  }

  // Adds the line in the next slot, its references resolved as the organiser would.
  int AddLine(const LineSpec& spec) { return AppendLine(model, spec); }

  // A teacher-assignment row with teachers and group counts by column, from PR1 on.
  TeacherAssignment& PutTeacherAssignment(int slot, std::string_view subject,
                                          std::string_view level, std::string_view course,
                                          std::vector<std::pair<std::string_view, int>> columns) {
    TeacherAssignment& record = model.TeacherAssignments[slot];
    record.Id = slot;
    record.Subject = FindSubjectName(model, subject, -1);
    SetFieldText(record.SubjectAbbrev, subject);
    SetFieldText(record.Level, level);
    SetFieldText(record.Course, course);
    for (std::size_t i = 0; i < columns.size(); ++i) {
      SetFieldText(record.TeacherAbbrevs[i], columns[i].first);
      record.GroupCounts[i] = static_cast<int8_t>(columns[i].second);
    }
    model.TeacherAssignmentCount = std::max(model.TeacherAssignmentCount, slot + 1);
    return record;
  }

  // Subjects MAT and LEN, groups 1A (ESO 1) and 1B (ESO 2), teachers T1 and T2, room R1, and the
  // teacher assignment of MAT in ESO 1.
  void PutSmallSchool() {
    PutSubject(0, "MAT");
    PutSubject(1, "LEN");
    PutGroup(0, "1A", "ESO", "1");
    PutGroup(1, "1B", "ESO", "2", "B");
    PutResource(model.Teachers, 0, "T1");
    PutResource(model.Teachers, 1, "T2");
    PutResource(model.Rooms, 0, "R1");
    PutTeacherAssignment(0, "MAT", "ESO", "1", {{"T1", 1}});
  }

  ::zuriplan::testing::TempDir dir;
  ScriptedHost host;
  std::unique_ptr<TDataMod> dataMod;
  TimetableModel model;
  Messages messages;
};

}  // namespace zuriplan::testing
