// Our tables against independent dBase code: Debian's dbfread reads what we write, and we read
// what python-dbf writes, Windows-1252 texts included.
#include <clocale>
#include <cstdio>
#include <string>

#include "platform/text/cp1252.h"
#include "tests/dbf/dbf_test_support.h"
#include "tests/dbf/python_dbf_scripts.h"
#include "tests/support/spanish_locale.h"

namespace zuriplan::dbf::testing {
namespace {

using zuriplan::testing::SpanishLocale;

using InteropTest = DbfTest;

// The BOR row is deleted through our cursor after MakeTable writes it, so dbfread must skip it and
// print three rows. The HIS name is cut to NOMBRE's 20 bytes, and the expected text stops before
// the blank that fills the twentieth. HORA holds 1.0 / 3 with six decimals, so it reads back as
// 0.333333. Value{} in DIA, FIJA and DESDE must come out as null, while 0.0 and false stay as
// values.
TEST_F(InteropTest, DbfreadReadsTheRowsWeWrite) {
  if (!HasModule("dbfread")) GTEST_SKIP() << "python3-dbfread is not installed";
  MakeTable(
      "Soluc",
      {FieldDef::Character("ASIG", 4), FieldDef::Character("NOMBRE", 20), FieldDef::SmallInt("DIA"),
       FieldDef::Float("HORA"), FieldDef::Logical("FIJA"), FieldDef::Date("DESDE")},
      {{std::string("MAT"), Utf8ToCp1252("Matemáticas ½"), 3.0, 2.5, true, Date{2024, 9, 16}},
       {std::string("LEN"), std::string("Lengua"), Value{}, 0.0, false, Value{}},
       {std::string("BOR"), std::string("borrada"), 1.0, 1.0, true, Value{}},
       {std::string("HIS"), Utf8ToCp1252("Historia, más larga de veinte"), -12.0, 1.0 / 3, Value{},
        Value{}}});
  // Reopened through our own cursor so that the deletion goes through the same code as any other
  // change.
  auto table = OpenTable("Soluc");
  ASSERT_TRUE(table->Locate("ASIG", std::string("BOR")));
  ASSERT_TRUE(table->Delete());
  // Closed before the script opens the file, so that no cursor of ours still has the table open
  // while the other reader reads it.
  table->Close();

  // The first line lists each field as name, type, width and decimals. SmallInt becomes N 6 0 and
  // Float becomes N 19 6. This shows the widths we write, as another reader sees them.
  EXPECT_EQ(RunScript("read_with_dbfread.py", dir / "Soluc.dbf"),
            "ASIG C 4 0|NOMBRE C 20 0|DIA N 6 0|HORA N 19 6|FIJA L 1 0|DESDE D 8 0\n"
            "MAT|Matemáticas ½|3|2.5|true|2024-09-16\n"
            "LEN|Lengua|null|0.0|false|null\n"
            "HIS|Historia, más larga|-12|0.333333|null|null\n");
}

// A locale with a decimal comma must not leak into the file. The probe first proves that the C
// library really formats 2.5 as "2,5" here, so a pass means something.
TEST_F(InteropTest, NumbersKeepTheirDecimalPointUnderASpanishLocale) {
  const SpanishLocale spanish;
  ASSERT_TRUE(spanish.Set()) << "the locale es_ES.UTF-8 is not generated: run scripts/setup";
  // Eight bytes hold "2,5" and its terminator with room to spare.
  char probe[8];
  std::snprintf(probe, sizeof probe, "%.1f", 2.5);
  ASSERT_STREQ(probe, "2,5") << "the locale writes a decimal comma";

  // A number set into a character field is stored as its text.
  MakeTable(
      "Pesos",
      {FieldDef::Character("TEXTO", 10), FieldDef::Float("HORA"), FieldDef::Number("PESO", 6, 2)},
      {{1.25, 2.5, 1.25}, {std::string("0.5"), -2.5, std::string("1.25")}});
  // TEXTO got the number 1.25 in the first row and the string "0.5" in the second, and both must
  // come back as dotted text. PESO got the string "1.25" in the second row, and it must read as
  // the number 1.25.
  auto table = OpenTable("Pesos");
  EXPECT_EQ(Column(*table, "TEXTO"), (Texts{"1.25", "0.5"}));
  table->First();
  EXPECT_EQ(table->FieldByName("HORA").AsFloat(), 2.5);
  EXPECT_EQ(table->FieldByName("PESO").AsFloat(), 1.25);
  table->Next();
  EXPECT_EQ(table->FieldByName("HORA").AsFloat(), -2.5);
  EXPECT_EQ(table->FieldByName("PESO").AsFloat(), 1.25);
  table->Close();

  // The skip comes after our own read-back, so the locale checks still run where dbfread is
  // missing.
  if (!HasModule("dbfread")) GTEST_SKIP() << "python3-dbfread is not installed";
  EXPECT_EQ(RunScript("read_with_dbfread.py", dir / "Pesos.dbf"),
            "TEXTO C 10 0|HORA N 19 6|PESO N 6 2\n"
            "1.25|2.5|1.25\n"
            "0.5|-2.5|1.25\n");
}

// The direction is reversed: python-dbf writes the table, including one deleted row and
// Windows-1252 texts, and our cursor must read it.
TEST_F(InteropTest, WeReadTheRowsPythonDbfWrites) {
  if (!HasModule("dbf")) GTEST_SKIP() << "python3-dbf is not installed";
  RunScript("write_with_dbf.py", dir / "partner.dbf");

  auto table = OpenTable("PARTNER");
  EXPECT_EQ(table->RecordCount(), 2);  // the deleted row is not shown
  // AsString gives the stored single-byte text, so it is converted to UTF-8 before it is compared
  // with the literal.
  EXPECT_EQ(Cp1252ToUtf8(table->FieldByName("NOMBRE").AsString()), "Matemáticas ½");
  EXPECT_EQ(table->FieldByName("NOMBRE").AsString().back(), '\xBD');  // the half sign's byte
  EXPECT_DOUBLE_EQ(table->FieldByName("HORAS").AsFloat(), 2.5);
  EXPECT_DOUBLE_EQ(table->FieldByName("PESO").AsFloat(), 1.25);
  // Besides its value, the field's definition must map python-dbf's column to FieldType::Float.
  EXPECT_EQ(table->FieldByName("PESO").Def().Type, FieldType::Float);
  EXPECT_TRUE(table->FieldByName("ACTIVO").AsBoolean());
  EXPECT_EQ(std::get<Date>(table->FieldByName("DESDE").GetValue()), (Date{2024, 9, 16}));
  EXPECT_EQ(Cp1252ToUtf8(table->FieldByName("NOTA").AsString()), "Señal ½ larga");

  ASSERT_TRUE(table->Next());
  EXPECT_EQ(table->FieldByName("NOMBRE").AsString(), "Lengua");
  EXPECT_TRUE(table->FieldByName("HORAS").IsNull());
  // A stored zero must stay distinct from a blank: PESO reads 0 and is not null, while HORAS,
  // DESDE and NOTA are null.
  EXPECT_DOUBLE_EQ(table->FieldByName("PESO").AsFloat(), 0);
  EXPECT_FALSE(table->FieldByName("PESO").IsNull());
  EXPECT_TRUE(table->FieldByName("DESDE").IsNull());
  EXPECT_TRUE(table->FieldByName("NOTA").IsNull());
}

}  // namespace
}  // namespace zuriplan::dbf::testing
