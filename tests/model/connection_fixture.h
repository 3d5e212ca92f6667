// A small school for the connection tests: subjects MAT, LEN, ING; groups 1A (ESO 1) and 1B
// (ESO 2); teachers T1..T6 (slots 0..5); rooms R1..R3. Lines are added with their abbreviations,
// as the organiser resolves them again, and ConnectionsPending is set. A line's texts are given
// in UTF-8 ("1½") and stored in Windows-1252, as the data-entry tables hold them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/connection_grid_cells.h"
#include "model/connections.h"
#include "model/messages.h"
#include "platform/host/scripted_host.h"
#include "platform/text/fixed_field.h"
#include "tests/model/allocated_model_fixture.h"
#include "tests/model/model_builders.h"

namespace zuriplan::testing {

struct LineSpec {
  std::string_view Subject = "MAT";
  std::string_view Group = "1A";
  std::string_view Teacher = "";
  std::string_view Room = "";
  std::string_view Hours = "";
  std::string_view Sessions = "";
  std::string_view Connected = "";
  char Kind = '\0';
  int16_t Number = kNone;
  int16_t Flex = kNone;
  int16_t Level = kNone;
};

class ConnectionFixture : public AllocatedModel {
 protected:
  void SetUp() override {
    AllocatedModel::SetUp();
    model.Flags.ConnectionsPending = 1;
    PutSubjectName(model, 0, "MAT");
    PutSubjectName(model, 1, "LEN");
    PutSubjectName(model, 2, "ING");
    PutGroup(0, "1A", "ESO", "1");
    PutGroup(1, "1B", "ESO", "2");
    for (int t = 0; t < 6; ++t) PutResource(model.Teachers, t, "T" + std::to_string(t + 1));
    for (int r = 0; r < 3; ++r) PutResource(model.Rooms, r, "R" + std::to_string(r + 1));
  }

  void PutGroup(int slot, std::string_view abbrev, std::string_view level,
                std::string_view course) {
    PutResource(model.Groups, slot, abbrev);
    SetFieldText(model.Groups[slot].Level(), Resource::kLevelSize, level);
    SetFieldText(model.Groups[slot].Course(), Resource::kCourseSize, course);
  }

  // Adds a line in the next slot and returns the slot.
  int AddLine(const LineSpec& spec) { return AppendLine(model, spec); }

  // Flexible connection 9 over three levels, lines A..E: A and B on level 1, C on level 2, and
  // D (level 2) and E (level 3), both of 1B, also form the ordinary connection 4.
  void AddOrdinaryConnectionInFlexibleOne() {
    AddLine({.Teacher = "T1", .Connected = "1", .Flex = 9, .Level = 1});
    AddLine({.Subject = "LEN", .Teacher = "T2", .Connected = "1", .Flex = 9, .Level = 1});
    AddLine({.Subject = "ING", .Teacher = "T5", .Connected = "1", .Flex = 9, .Level = 2});
    AddLine({.Group = "1B", .Teacher = "T3", .Connected = "1", .Number = 4, .Flex = 9, .Level = 2});
    AddLine({.Subject = "LEN",
             .Group = "1B",
             .Teacher = "T4",
             .Connected = "1",
             .Number = 4,
             .Flex = 9,
             .Level = 3});
  }

  // A week of `days` days of `hours` hours in whole-hour mode: days x hours grid columns.
  void UseWeek(int days, int hours) {
    model.Parameters.DaysPerWeek = days;
    model.Parameters.HoursPerDay = hours;
  }

  int Assign() { return AssignConnections(model, host, messages); }

  const ConnectionGridCell& Cell(int k, int row, int column) {
    const ConnectionGridCell* cell = model.ConnectionCellAt(k, row, column);
    if (cell == nullptr) throw std::out_of_range("no grid cell");
    return *cell;
  }

  // The first `width` columns of a member row: "." for an empty cell, else the line's letter
  // (A for slot 0) and the cell's UnitIndex.
  std::string RowText(int k, int row, int width) {
    return Columns(width, [&](int column) -> std::string {
      const ConnectionGridCell& cell = Cell(k, row, column);
      if (!HoldsLine(cell)) return ".";
      return std::string(1, static_cast<char>('A' + cell.Assignment)) +
             std::to_string(cell.UnitIndex);
    });
  }

  // The UnitShift of each cell that holds a line, "." elsewhere.
  std::string ShiftText(int k, int row, int width) {
    return Columns(width, [&](int column) -> std::string {
      const ConnectionGridCell& cell = Cell(k, row, column);
      return HoldsLine(cell) ? std::to_string(cell.UnitShift) : ".";
    });
  }

  // The column marks, "-" for an unmarked column.
  std::string MarkText(int k, int width) {
    const int marks = model.Connections[k].Rows;
    return Columns(width, [&](int column) -> std::string {
      const uint8_t mark = Cell(k, marks, column).Length;
      return mark == kUnsetLength ? "-" : std::to_string(mark);
    });
  }

  ScriptedHost host;
  Messages messages;

 private:
  template <class Text>
  static std::string Columns(int width, Text&& text) {
    std::string result;
    for (int column = 0; column < width; ++column) {
      if (column > 0) result += ' ';
      result += text(column);
    }
    return result;
  }
};

}  // namespace zuriplan::testing
