// The group organiser's import: lines from group types, weekly hours and connections, the
// numbering of its connection table, and what it says about what it could not do.
#include <unistd.h>

#include <cstdio>
#include <map>
#include <sstream>

#include "platform/dbf/production_index.h"
#include "platform/text/atomic_file.h"
#include "tests/exchange/exchange_fixture.h"

namespace zuriplan::testing {
namespace {

using Texts = std::vector<std::string>;

class GroupOrganiserTest : public ExchangeTest {
 protected:
  void WriteGroups() {
    WritePartner(Exchange(), "GRUPOST.DBF",
                 "ABREV C(4); TURNO C(1); NIVEL C(5); CURSO C(3); GRUPO C(1)",
                 R"([["1A", "M", "ESO", "1", "A"], ["1B", "M", "ESO", "1", "B"],
                     ["1A2", "M", "ESO", "1", "A"], ["2A", "M", "ESO", "2", "A"]])");
  }
  void WriteGroupTypes(const std::string& rows) {
    WritePartner(
        Exchange(), "TIPGRUP.DBF",
        "TNCG C(12); TNC C(2); ASIG1 C(4); CON1 C(4); DIV1 C(1); ASIG2 C(4); CON2 C(4); DIV2 C(1)",
        rows);
  }
  void Import() {
    Answer({MessageResult::Ok});
    exchange.MImportarDatosGrupos0Click();
  }
  std::string Bytes(const std::filesystem::path& path) { return ReadWholeFile(path).value_or(""); }
};

TEST_F(GroupOrganiserTest, GroupTypesGiveOneLinePerSubjectAndDivisionWithHoursAndConnections) {
  WriteGroups();
  WriteGroupTypes(R"([["MESO1A", "T1", "MAT", "A", "", "MAT", "", ""],
                      ["MESO1A", "T1", "LEN", "Z", "X", "MAT", "", ""],
                      ["MESO1A", "T1", "LEN", "", "Y", "", "", ""],
                      ["MESO  1  B", "T1", "MAT", "B2", "", "", "", ""],
                      ["MESO3C", "T1", "FIS", "", "", "", "", ""]])");
  WritePartner(Exchange(), "ASIGCURT.DBF", "NIVEL C(5); CURSO C(3); ASIG C(4); HORAS N(4,1)",
               R"([["ESO", "1", "MAT", 3], ["ESO", "1", "LEN", 7.5]])");
  WritePartner(Exchange(), "CONEX.DBF", "TNCCON C(6); NCON N(4,0); OTRO C(2)",
               R"([["T1B2", 0, "a"], ["T1A", 7, "b"], ["T1A", 9, "c"]])");
  dbf::WriteProductionIndex(Exchange() / "CONEX.DBF", {{"TNCCON", "TNCCON", 'C'}});
  const std::string index = Bytes(Exchange() / "CONEX.mdx");
  Import();

  EXPECT_EQ(Column("asig", "GRUP"), (Texts{"1A", "1A", "1A", "1B"}));
  EXPECT_EQ(Column("asig", "ASIG"), (Texts{"MAT", "LEN", "LEN", "MAT"}));
  EXPECT_EQ(Column("asig", "NHORAS"), (Texts{"3", "7\xBD", "7\xBD", "3"}));
  EXPECT_EQ(Column("asig", "SESI"), (Texts{"111", "2221", "2221", "111"}));
  // Numbers as the data-entry frame writes them back after reading the lines.
  EXPECT_EQ(Column("asig", "NCON"), (Texts{"001", "", "", "002"}));
  EXPECT_EQ(Column("asig", "SESICON"), (Texts{"111", "", "", "111"}));
  EXPECT_EQ(Column("asig", "N"), (Texts{"1", "2", "3", "4"}));
  EXPECT_EQ(Column("asig", "PROF"), (Texts{"", "", "", ""}));

  // The connection table numbered in key order, its index untouched: no tag on NCON.
  dbf::Table connections(dataMod.Session());
  connections.SetDatabaseName(Exchange().string());
  connections.SetTableName("CONEX");
  connections.Open();
  Texts numbers;
  for (connections.First(); !connections.Eof(); connections.Next())
    numbers.push_back(connections.FieldByName("NCON").AsString());
  EXPECT_EQ(numbers, (Texts{"2", "1", "1"}));
  EXPECT_TRUE(Bytes(Exchange() / "CONEX.mdx") == index);
  EXPECT_EQ(host.Messages.size(), 1u);  // the confirmation only
  EXPECT_EQ(model.AssignmentCount, 4);
}

// A DOS program's connection table (code page 437) with keys beyond ASCII, its tag walked by
// DBD::XBase's index reader: the numbers follow the tag, and the texts Windows-1252 lacks stay
// as the partner wrote them.
TEST_F(GroupOrganiserTest, ADosConnectionTableIsNumberedInItsTagsOrderAndKeepsItsOtherBytes) {
  if (!dbf::testing::HasPerlModule("XBase::Index")) GTEST_SKIP() << "libdbd-xbase-perl is missing";
  WriteGroups();
  WriteGroupTypes(R"([["MESO1A", "E1", "MAT", "\u00fc", "", "LEN", "\u00ba", ""]])");
  WritePartner(Exchange(), "ASIGCURT.DBF", "NIVEL C(5); CURSO C(3); ASIG C(4); HORAS N(4,1)",
               R"([["ESO", "1", "MAT", 3], ["ESO", "1", "LEN", 2]])");
  WritePartner(Exchange(), "CONEX.DBF", "TNCCON C(6); NCON N(4,0); DESCRIP C(20)",
               R"([["E1\u00fc", 0, "Religi\u00f3n \u2554\u2550\u2557"],
                   ["E1\u00ba", 0, "\u256c\u2550 caja"], ["A1", 0, "\u00e1gil"]])",
               "cp437");
  dbf::WriteProductionIndex(Exchange() / "CONEX.DBF", {{"TNCCON", "TNCCON", 'C'}});
  Import();

  // The records in the order of the tag: "A1", then "E1" with u umlaut (0x81), then with the
  // ordinal sign (0xA7).
  std::istringstream walk(dbf::testing::RunScriptWith(
      dbf::testing::kPerl, "walk_mdx.pl",
      {dbf::ProductionIndexPath(Exchange() / "CONEX.DBF").string(), "TNCCON"}));
  std::map<std::string, int> numberOfRecord;
  dbf::Table connections(dataMod.Session());
  connections.SetDatabaseName(Exchange().string());
  connections.SetTableName("CONEX");
  connections.Open();
  for (connections.First(); !connections.Eof(); connections.Next())
    numberOfRecord[std::to_string(connections.RecNo())] =
        connections.FieldByName("NCON").AsInteger();
  Texts numbersInTagOrder;
  for (std::string line; std::getline(walk, line);)
    numbersInTagOrder.push_back(std::to_string(numberOfRecord[line.substr(line.rfind('|') + 1)]));
  EXPECT_EQ(numbersInTagOrder, (Texts{"1", "2", "3"}));
  EXPECT_EQ(Column("asig", "NCON"), (Texts{"002", "003"}));

  const std::string file = Bytes(Exchange() / "CONEX.DBF");
  EXPECT_NE(file.find("Religi\xA2n \xC9\xCD\xBB"), std::string::npos);
  EXPECT_NE(file.find("\xCE\xCD caja"), std::string::npos);
  EXPECT_NE(file.find("\xA0gil"), std::string::npos);
  EXPECT_NE(file.find("E1\x81"), std::string::npos);
}

// Keys that differ only in characters Windows-1252 lacks ("\u2591" and "\u2592", light and
// medium shade, both "?" there) stay distinct connections and distinct lines, in a DOS
// partner's tables of either code page.
TEST_F(GroupOrganiserTest, DosKeysThatWindowsWouldTurnIntoTheSameTextStayDistinct) {
  for (const char* codepage : {"cp437", "cp850"}) {
    SCOPED_TRACE(codepage);
    WriteGroups();
    WritePartner(Exchange(), "TIPGRUP.DBF",
                 "TNCG C(12); TNC C(2); ASIG1 C(4); CON1 C(4); ASIG2 C(4); CON2 C(4); ASIG3 C(4); "
                 "CON3 C(4); ASIG4 C(4); ASIG5 C(4)",
                 R"([["MESO1A", "E1", "MAT", "?", "LEN", "\u2591", "FIS", "\u2592", "M\u2591",
                      "M\u2592"]])",
                 codepage);
    WritePartner(Exchange(), "ASIGCURT.DBF", "NIVEL C(5); CURSO C(3); ASIG C(4); HORAS N(4,1)",
                 R"([["ESO", "1", "MAT", 2], ["ESO", "1", "LEN", 2], ["ESO", "1", "FIS", 2]])",
                 codepage);
    WritePartner(Exchange(), "CONEX.DBF", "TNCCON C(6); NCON N(4,0)",
                 R"([["E1\u2592", 0], ["E1?", 0], ["E1\u2591", 0], ["E1\u2591", 0]])", codepage);
    dbf::WriteProductionIndex(Exchange() / "CONEX.DBF", {{"TNCCON", "TNCCON", 'C'}});
    host.Messages.clear();
    Import();

    // In byte order "?" (0x3F), light shade (0xB0), medium shade (0xB1).
    EXPECT_EQ(Column("asig", "ASIG"), (Texts{"MAT", "LEN", "FIS", "M?", "M?"}));
    EXPECT_EQ(Column("asig", "NCON"), (Texts{"001", "002", "003", "", ""}));
    // The partner's keys as it wrote them and the numbers, read back by dbfread.
    EXPECT_EQ(ColumnByDbfread(Exchange() / "CONEX.DBF", "TNCCON"),
              (Texts{"E1\u2592", "E1?", "E1\u2591", "E1\u2591"}));
    EXPECT_EQ(ColumnByDbfread(Exchange() / "CONEX.DBF", "NCON"), (Texts{"3", "1", "2", "2"}));
  }
}

TEST_F(GroupOrganiserTest, AConnectionTableTheUserMayNotWriteIsRefusedInSpanishAndKept) {
  if (RanAsNobody()) return;
  WriteGroups();
  WriteGroupTypes(R"([["MESO1A", "T1", "MAT", "A", "", "", "", ""]])");
  WritePartner(Exchange(), "CONEX.DBF", "TNCCON C(6); NCON N(4,0)", R"([["T1A", 7]])");
  std::filesystem::permissions(Exchange() / "CONEX.DBF", std::filesystem::perms(0444));
  const std::string before = Bytes(Exchange() / "CONEX.DBF");
  Import();
  ASSERT_GE(host.Messages.size(), 2u);  // and the weekly hours named as missing
  EXPECT_EQ(host.Messages[1].Text,
            "Error en la tabla CONEX.DBF: no tiene permiso para modificar CONEX.DBF");
  EXPECT_EQ(Bytes(Exchange() / "CONEX.DBF"), before);
  EXPECT_EQ(Column("grup", "ABREV").size(), 4u);  // what came before it stays
}

TEST_F(GroupOrganiserTest, KeysPastTheNineHundredNinetyNinthGetNoConnection) {
  WriteGroups();
  WriteGroupTypes(R"([["MESO1A", "K", "MAT", "1000", "", "LEN", "0005", ""]])");
  WritePartner(Exchange(), "ASIGCURT.DBF", "NIVEL C(5); CURSO C(3); ASIG C(4); HORAS C(4)",
               R"([["ESO", "1", "MAT", "2"], ["ESO", "1", "LEN", "2"]])");
  std::string rows = "[";
  for (int i = 1; i <= 1001; ++i) {
    char row[32];
    std::snprintf(row, sizeof row, "%s[\"K%04d\", 0]", i == 1 ? "" : ",", i);
    rows += row;
  }
  WritePartner(Exchange(), "CONEX.DBF", "TNCCON C(6); NCON N(4,0)", rows + "]");
  Import();
  EXPECT_EQ(Column("asig", "NCON"), (Texts{"", "005"}));  // "K1000" has no number, "K0005" its own
  ASSERT_EQ(host.Messages.size(), 2u);
  EXPECT_EQ(host.Messages[1].Text, "1 líneas sin conexión: CONEX tiene más de 999");
}

TEST_F(GroupOrganiserTest, MissingTablesCountAsEmptyAndAreNamed) {
  WriteGroups();
  WriteGroupTypes(R"([["MESO1A", "T1", "MAT", "A", "", "", "", ""]])");
  Import();
  EXPECT_EQ(Column("asig", "ASIG"), (Texts{"MAT"}));
  EXPECT_EQ(Column("asig", "NHORAS"), (Texts{""}));
  ASSERT_EQ(host.Messages.size(), 2u);
  EXPECT_EQ(host.Messages[1].Text, "No se encontraron las tablas: ASIGCURT, CONEX");
}

TEST_F(GroupOrganiserTest, WithoutGroupTypesOnlyTheBaseTablesComeIn) {
  WriteGroups();
  Import();
  EXPECT_EQ(Column("grup", "ABREV"), (Texts{"1A", "1B", "1A2", "2A"}));
  EXPECT_TRUE(Column("asig", "ASIG").empty());
  EXPECT_EQ(host.Messages.size(), 1u);
}

}  // namespace
}  // namespace zuriplan::testing
