// Production index files against independent code: python-dbf writes a partner's table, we
// write its index, and DBD::XBase's index reader walks and searches every tag. A script checks
// the header fields a walk does not need; the key bytes of numbers and dates are checked
// against a table worked out by hand.
#include "platform/dbf/production_index.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/partner_table.h"
#include "platform/text/atomic_file.h"
#include "platform/text/cp1252.h"
#include "tests/dbf/dbf_test_support.h"
#include "tests/dbf/script_runner.h"

namespace zuriplan::dbf::testing {
namespace {

namespace fs = std::filesystem;

// An unreadable file yields an empty string, so a comparison with earlier bytes fails unless both
// reads failed.
std::string Bytes(const fs::path& path) { return ReadWholeFile(path).value_or(""); }

// Two upper-case hexadecimal digits per byte, with single spaces between bytes. For example, the
// bytes 0x35 and 0x04 give "35 04".
std::string Hex(std::string_view bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  // Iterating as unsigned char keeps bytes of 0x80 and above from producing a negative shift or
  // index.
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// The record numbers of a walk, in the order the walk gave them.
std::vector<int> WalkedRecords(const std::string& walk) {
  std::vector<int> records;
  std::istringstream lines(walk);
  for (std::string line; std::getline(lines, line);) {
    // Lines that start with "found" report a search hit, not a walked key. rfind with position 0
    // tests only the prefix.
    if (line.rfind("found", 0) == 0) continue;
    // The record number follows the last '|', so a line such as "C037|2" yields 2 even if the key
    // held a '|'.
    records.push_back(std::stoi(line.substr(line.rfind('|') + 1)));
  }
  return records;
}

// The rows python-dbf writes (row i is record i + 1): their code, hours and day offset.
std::string Code(int i) {
  char code[8];
  // (i * 37) % 150 spans 0 to 149, so 300 rows give each code twice. For example, i = 1 and i =
  // 151 both give "C037", because 151 * 37 = 5587 and 5587 % 150 = 37.
  std::snprintf(code, sizeof code, "C%03d", (i * 37) % 150);
  return code;
}
// For example, i = 0 gives -3 and i = 7 gives 0 - 3 + 0.5 = -2.5. The values repeat every 14 rows,
// so many keys tie.
double Hours(int i) { return (i % 7) - 3 + 0.5 * (i % 2); }
// Offsets run from 0 to 49, so each one recurs six times among the 300 rows.
int DayOffset(int i) { return (i * 11) % 50; }

template <typename Key>
std::vector<int> RecordsSortedBy(Key key) {
  std::vector<int> rows(300);
  for (int i = 0; i < 300; ++i) rows[i] = i;
  // A stable sort leaves equal keys in row order. The walk must therefore give tied keys in
  // record-number order for the vectors to match.
  std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return key(a) < key(b); });
  // Turns row indexes into one-based record numbers, as the walk prints them.
  for (int& row : rows) ++row;
  return rows;
}

class ProductionIndexTest : public DbfTest {
 protected:
  void SetUp() override {
    // Checked before the script runs, so a machine without these modules skips the test instead of
    // failing in the writer.
    if (!HasPythonModule("dbf") || !HasPerlModule("XBase::Index")) {
      GTEST_SKIP() << "python3-dbf or libdbd-xbase-perl is not installed";
    }
    RunScriptWith(kPython, "write_indexed_partner.py", {table.string()});
  }

  std::string Walk(const std::string& tag, const std::string& search = {}) {
    std::vector<std::string> arguments{mdx.string(), tag};
    // Without a search string, the script only walks the tag. With one, it also prints a "found"
    // line for the hit.
    if (!search.empty()) arguments.push_back(search);
    return RunScriptWith(kPerl, "walk_mdx.pl", arguments);
  }

  fs::path table = dir / "partner.dbf";
  fs::path mdx = dir / "partner.mdx";
  // Each tag is given as a name, a key expression and a key type. The two compound expressions
  // exercise keys built from several fields.
  std::vector<IndexTag> tags{
      {"CODIGO", "CODIGO", 'C'},
      {"HORAS", "HORAS", 'N'},
      {"DESDE", "DESDE", 'D'},
      {"CODNOM", "CODIGO+NOMBRE", 'C'},
      {"NOMCOD", "NOMBRE+CODIGO+NOMBRE", 'C'}};  // 14 keys a block: three levels
};

TEST_F(ProductionIndexTest, EveryTagWalksEachRecordOnceInKeyOrderAndItsSearchFindsAKey) {
  WriteProductionIndex(table, tags);

  // The search for C037 must land on record 2, which is row 1: the earlier of the two rows, 1 and
  // 151, that carry that code.
  const std::string byCode = Walk("CODIGO", "C037");
  EXPECT_EQ(WalkedRecords(byCode), RecordsSortedBy([](int i) { return Code(i); }));
  EXPECT_NE(byCode.find("found C037|2\n"), std::string::npos) << byCode;  // row 1, the first of two
  // The names "Niño <i> camión" order by i's digits, a blank ending a shorter number first.
  EXPECT_EQ(WalkedRecords(Walk("CODNOM")),
            RecordsSortedBy([](int i) { return Code(i) + std::to_string(i) + " "; }));

  // The search key is given as raw stored bytes, because the script compares bytes and not text.
  const std::string byName = Walk("NOMCOD", "Ni\xA4o 150");  // code page 850 bytes
  EXPECT_EQ(WalkedRecords(byName), RecordsSortedBy([](int i) { return std::to_string(i) + " "; }));
  // The hit is the last "found" line. Its final field is record 151, which is row 150, whose name
  // carries "150".
  const std::string found = byName.substr(byName.rfind("found"));  // its key printed in hexadecimal
  EXPECT_EQ(found.substr(found.rfind('|')), "|151\n");

  const std::string byHours = Walk("HORAS");
  EXPECT_EQ(WalkedRecords(byHours), RecordsSortedBy(Hours));
  // Row 0 has the smallest hours, -3, so record 1 must come first in the walk.
  EXPECT_EQ(byHours.substr(0, byHours.find('\n')), "358430000000000000000000|1");  // -3
  EXPECT_EQ(WalkedRecords(Walk("DESDE")), RecordsSortedBy(DayOffset));
}

TEST_F(ProductionIndexTest, CursorsTakeTheTagsAsTheirIndexes) {
  WriteProductionIndex(table, tags);
  auto cursor = NewTable("partner");
  cursor->Open();
  EXPECT_TRUE(cursor->ReadOnly());
  // CODNOM's key is CODIGO followed by NOMBRE. A FindKey with only the code must then land on the
  // first record with that code, row 1, whose name is "Niño 1 camión".
  cursor->SetIndexName("CODNOM");
  ASSERT_TRUE(cursor->FindKey({std::string("C037")}));
  EXPECT_EQ(Cp1252ToUtf8(cursor->FieldByName("NOMBRE").AsString()), "Niño 1 camión");
  // The cursor opened read-only, so Edit throws instead of returning false.
  EXPECT_THROW(cursor->Edit(), DbfError);
}

TEST_F(ProductionIndexTest, EditsRebuildTheTagsOnlyWhenAKeyChanged) {
  WriteProductionIndex(table, tags);
  const std::string indexBefore = Bytes(mdx);

  // OTRO is in no tag's expression, so this edit must leave the index file byte-for-byte
  // unchanged.
  EditPartnerTable(session, "Vemora", "partner", [](Table& cursor) {
    ASSERT_TRUE(cursor.Locate("OTRO", 7.0));
    cursor.Edit();
    cursor.FieldByName("OTRO").SetFloat(700);
    ASSERT_TRUE(cursor.Post());
  });
  EXPECT_TRUE(Bytes(mdx) == indexBefore);

  // A000 sorts before every "C" code, so after the append the CODIGO walk must begin with the new
  // record 301 and cover all 301 records.
  EditPartnerTable(session, "Vemora", "partner", [](Table& cursor) {
    ASSERT_TRUE(cursor.Append());
    cursor.FieldByName("CODIGO").SetString("A000");
    cursor.FieldByName("NOMBRE").SetString(Utf8ToCp1252("Añadida"));
    ASSERT_TRUE(cursor.Post());
  });
  EXPECT_FALSE(Bytes(mdx) == indexBefore);
  const std::string walk = Walk("CODIGO", "A000");
  EXPECT_EQ(walk.substr(0, walk.find('\n')), "A000|301");
  EXPECT_NE(walk.find("found A000|301"), std::string::npos);
  EXPECT_EQ(WalkedRecords(walk).size(), 301u);
  // Only files with the stem "partner" may remain, so any temporary file from the replacement
  // shows up as a failure.
  for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path())) {
    EXPECT_TRUE(entry.path().stem() == "partner") << "scratch file left: " << entry.path();
  }

  // The code page 850 bytes hold the accents, both ways.
  if (!HasPythonModule("dbfread")) return;
  const std::string rows = RunScriptWith(kPython, "read_with_dbfread.py", {table.string()});
  // Row 7 has code C109, since 7 * 37 - 150 = 109, and hours 0 - 3 + 0.5 = -2.5. Its OTRO was 7
  // before the first edit set it to 700.
  EXPECT_NE(rows.find("C109|Niño 7 camión|-2.5|2024-01-28|700"), std::string::npos) << rows;
  EXPECT_NE(rows.find("A000|Añadida|"), std::string::npos) << rows;
}

TEST_F(ProductionIndexTest, TablesWeCannotKeepIndexedAreRefusedUnchanged) {
  WriteProductionIndex(table, tags);
  const std::string index = Bytes(mdx);
  // The first tag's header starts four 512-byte blocks into the file. The offsets below are taken
  // from that point.
  const std::size_t codeHeader = 4 * 512;  // the first tag's header block
  struct Case {
    const char* name;
    std::string indexBytes;
  };
  std::string forClause = index;
  forClause[codeHeader + 245] = 1;
  std::string upper = index;
  // Swaps the first tag's plain expression for one that wraps it, keeping the same 14 bytes with a
  // trailing zero.
  upper.replace(codeHeader + 24, 14, std::string("UPPER(CODIGO)\0", 14));
  const Case cases[] = {
      {"FOR clause", forClause}, {"UPPER()", upper}, {"truncated", index.substr(0, 1000)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The altered index replaces the good one before the table's bytes are captured, so each case
    // starts from the same table.
    ASSERT_TRUE(std::ofstream(mdx, std::ios::binary)
                    .write(c.indexBytes.data(), static_cast<std::streamsize>(c.indexBytes.size())));
    const std::string tableBefore = Bytes(table);
    bool changed = false;
    // The refusal must come before the callback runs, and it must leave both files as they were.
    EXPECT_THROW(EditPartnerTable(session, "Vemora", "partner", [&](Table&) { changed = true; }),
                 DbfError);
    EXPECT_FALSE(changed);
    EXPECT_TRUE(Bytes(table) == tableBefore);
    EXPECT_TRUE(Bytes(mdx) == c.indexBytes);
    // Read in file order all the same; only the tag's use fails.
    auto cursor = OpenTable("partner");
    // Reading in file order ignores the index, so the rows stay readable. Only selecting the
    // damaged tag must throw.
    EXPECT_EQ(cursor->RecordCount(), 299);
    EXPECT_THROW(cursor->SetIndexName("CODIGO"), DbfError);
  }
}

TEST_F(ProductionIndexTest, ALinkedTableIsRefusedUnchanged) {
  WriteProductionIndex(table, tags);
  // The table's path becomes a link to the real file. The edit must refuse it, leaving the target
  // untouched and the link still a link rather than a regular file.
  fs::rename(table, dir / "real.dbf");
  fs::create_symlink(dir / "real.dbf", table);
  const std::string before = Bytes(dir / "real.dbf");
  EXPECT_THROW(EditPartnerTable(session, "Vemora", "partner",
                                [](Table& cursor) { EXPECT_TRUE(cursor.Append()); }),
               DbfError);
  EXPECT_TRUE(Bytes(dir / "real.dbf") == before);
  EXPECT_TRUE(fs::is_symlink(table));
}

using IndexHeaderTest = DbfTest;

TEST_F(IndexHeaderTest, TheFieldsAWalkSkipsAgree) {
  MakeTable("grup",
            {FieldDef::SmallInt("N"), FieldDef::Character("ABREV", 4),
             FieldDef::Character("TURNO", 1), FieldDef::Character("NIVEL", 5),
             FieldDef::Character("CURSO", 3), FieldDef::Character("GRUPO", 1)},
            {{1.0, std::string("1A"), std::string("M"), std::string("ESO"), std::string("1"),
              std::string("A")}});
  // The fourth and fifth IndexTag members are flags. The header lines expected below show ABREV's
  // true fifth flag as unique=64 and TNCG's true fourth flag as format=0x8.
  WriteProductionIndex(dir / "grup.dbf", {{"N", "N", 'N'},
                                          {"ABREV", "ABREV", 'C', false, true},
                                          {"TNCG", "TURNO+NIVEL+CURSO+GRUPO", 'C', true}});
  // Writing the index must also set byte 28 of the table's header.
  EXPECT_EQ(Bytes(dir / "grup.dbf")[28], 1);
  EXPECT_EQ(RunScriptWith(kPython, "check_mdx_header.py", {(dir / "grup.mdx").string()}),
            "version=2 pages-per-block=2 block=1024 production=1 entries=48 entry-size=32 tags=3\n"
            "N format=0x10 left=2 right=3 parent=0 type=N | format=0x10 keylen=12 keys=63 item=16 "
            "unique=0 for=0 expr=N levels=1\n"
            "ABREV format=0x10 left=0 right=0 parent=1 type=C | format=0x50 keylen=4 keys=126 "
            "item=8 unique=64 for=0 expr=ABREV levels=1\n"
            "TNCG format=0x0 left=0 right=0 parent=1 type=C | format=0x8 keylen=10 keys=63 item=16 "
            "unique=0 for=0 "
            "expr=TURNO+NIVEL+CURSO+GRUPO levels=1\n");
}

TEST(IndexKeys, NumbersAndDatesTakeTheBytesTheFormatDescribes) {
  struct Case {
    double number;
    const char* bytes;
  };
  const Case cases[] = {
      {0, "34 00 00 00 00 00 00 00 00 00 00 00"},    {1, "35 04 10 00 00 00 00 00 00 00 00 00"},
      {10, "36 04 10 00 00 00 00 00 00 00 00 00"},   {123, "37 0C 12 30 00 00 00 00 00 00 00 00"},
      {2.5, "35 08 25 00 00 00 00 00 00 00 00 00"},  {-3, "35 84 30 00 00 00 00 00 00 00 00 00"},
      {0.05, "33 04 50 00 00 00 00 00 00 00 00 00"},
  };
  // NumericKey always yields 12 bytes here, so each Hex string holds 12 groups.
  for (const Case& c : cases) EXPECT_EQ(Hex(NumericKey(c.number)), c.bytes) << c.number;
  // 16 September 2024 is Julian day 2460570.
  EXPECT_EQ(Hex(DateKey(2024, 9, 16)), "00 00 00 00 CD C5 42 41");
  // substr(12) drops the first four groups of "00 " (4 × 3 characters), so only the last four
  // bytes are compared.
  EXPECT_EQ(Hex(DateKey(1970, 1, 1)).substr(12), "C6 9E 42 41");  // 2440588
}

}  // namespace
}  // namespace zuriplan::dbf::testing
