// What the dBase layer's tests share: a session on a fresh folder (the database "Vemora"),
// tables made from rows of values, and a table's column read in its current order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dbf/session.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_operations.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::dbf::testing {

using Row = std::vector<Value>;

class DbfTest : public ::testing::Test {
 protected:
  DbfTest() { session.SetDatabase("Vemora", dir.Path()); }

  // Creates the table and appends the rows, each value to the field of its position.
  void MakeTable(const std::string& name, const std::vector<FieldDef>& fields,
                 const std::vector<Row>& rows) {
    CreateTable(session, "Vemora", name, fields);
    Table table(session);
    table.SetDatabaseName("Vemora");
    table.SetTableName(name);
    table.Open();
    for (const Row& row : rows) {
      ASSERT_TRUE(table.Append());
      for (std::size_t i = 0; i < row.size(); ++i)
        table.FieldAt(static_cast<int>(i)).SetValue(row[i]);
      ASSERT_TRUE(table.Post());
    }
  }

  // A closed table component on a table of "Vemora".
  std::unique_ptr<Table> NewTable(const std::string& name) {
    auto table = std::make_unique<Table>(session);
    table->SetDatabaseName("Vemora");
    table->SetTableName(name);
    return table;
  }

  std::unique_ptr<Table> OpenTable(const std::string& name) {
    auto table = NewTable(name);
    table->Open();
    return table;
  }

  zuriplan::testing::TempDir dir;
  Session session;
};

// Wraps a row operation a test expects to throw (EXPECT_THROW(MustThrow(t.Post()), DbfError)):
// an answer instead is a failure of its own.
inline void MustThrow(bool answer) {
  ADD_FAILURE() << "answered " << answer << " instead of throwing";
}

// The field's texts from the first row to the last, leaving the table on its last row.
inline std::vector<std::string> Column(Table& table, const std::string& field) {
  std::vector<std::string> values;
  for (table.First(); !table.Eof(); table.Next())
    values.push_back(table.FieldByName(field).AsString());
  return values;
}

using Texts = std::vector<std::string>;

}  // namespace zuriplan::dbf::testing
