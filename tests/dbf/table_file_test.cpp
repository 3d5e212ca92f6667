// The file format and the field codec: values in and out of their bytes, and files that cannot
// be dBase tables refused with a clear error and left as they were.
#include "platform/dbf/table_file.h"

#include <fstream>
#include <sstream>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/field_codec.h"
#include "tests/dbf/dbf_test_support.h"

namespace zuriplan::dbf::testing {
namespace {

// Written is encoded and must give Bytes, and Bytes decoded must give Read. Read can differ from
// Written: text is cut, a number turns into its text, and an empty string becomes null.
struct CodecCase {
  FieldDef Field;
  Value Written;
  std::string Bytes;
  Value Read;
};

TEST(FieldCodecTest, ValuesBecomeTheirBytesAndComeBack) {
  const FieldDef c4 = FieldDef::Character("ABREV", 4);
  const FieldDef n6 = FieldDef::SmallInt("N");
  // SmallInt has width 6 with no decimals, so numbers are right-aligned in six bytes. An empty
  // string becomes a null in both the character and the numeric field.
  const std::vector<CodecCase> cases = {
      {c4, std::string("AB"), "AB  ", std::string("AB")},
      {c4, std::string("ABCDEF"), "ABCD", std::string("ABCD")},  // cut to the width
      {c4, 3.0, "3   ", std::string("3")},                       // a number becomes its text
      {FieldDef::Character("SESI", 6), 2.5, "2.5   ", std::string("2.5")},
      {c4, std::string(""), "    ", Value{}},
      {n6, 3.0, "     3", 3.0},
      {n6, std::string(" 12 "), "    12", 12.0},
      {n6, -0.2, "     0", 0.0},  // zero, not null, and no "-0"
      {n6, 2.5, "     3", 3.0},   // rounded to the field's decimals
      {n6, Value{}, "      ", Value{}},
      {n6, std::string(""), "      ", Value{}},
      {FieldDef::Float("HORA"), 2.5, "           2.500000", 2.5},
      {FieldDef::Logical("FIJA"), true, "T", true},
      {FieldDef::Logical("FIJA"), std::string("n"), "F", false},
      {FieldDef::Logical("FIJA"), Value{}, " ", Value{}},
      {FieldDef::Date("DESDE"), Date{2024, 9, 16}, "20240916", Date{2024, 9, 16}},
  };
  for (const CodecCase& c : cases) {
    // Labels each case by field and written value, so a failure names the row of the table that
    // broke.
    SCOPED_TRACE(c.Field.Name + " <- \"" + ValueToText(c.Written) + "\"");
    EXPECT_EQ(EncodeField(c.Field, c.Written), c.Bytes);
    // Decoding takes the encoded bytes from the case and not a fresh encoding, so each direction
    // is checked on its own.
    EXPECT_EQ(DecodeField(c.Field, c.Bytes, nullptr), c.Read);
  }
}

TEST(FieldCodecTest, ForeignBytesReadSensibly) {
  // Bytes written by other programs may be left-aligned or filled with overflow stars. Unknown
  // logical marks and impossible dates decode to null instead of throwing.
  EXPECT_EQ(DecodeField(FieldDef::Number("X", 8, 2), "2.5     ", nullptr),
            Value(2.5));                                                          // left-aligned
  EXPECT_EQ(DecodeField(FieldDef::Number("X", 4, 0), "****", nullptr), Value{});  // overflow marks
  EXPECT_EQ(DecodeField(FieldDef::Logical("X"), "?", nullptr), Value{});
  EXPECT_EQ(DecodeField(FieldDef::Logical("X"), "y", nullptr), Value(true));
  EXPECT_EQ(DecodeField(FieldDef::Date("X"), "20241340", nullptr), Value{});
}

TEST(FieldCodecTest, ValuesAFieldCannotHoldAreRefused) {
  // 1234567 needs seven digits and does not fit the six-byte field. A string that is no number, a
  // boolean, an unknown logical word, a date given as text, or a memo field are all refused.
  EXPECT_THROW(EncodeField(FieldDef::SmallInt("N"), 1234567.0), DbfError);
  EXPECT_THROW(EncodeField(FieldDef::SmallInt("N"), std::string("abc")), DbfError);
  EXPECT_THROW(EncodeField(FieldDef::SmallInt("N"), true), DbfError);
  EXPECT_THROW(EncodeField(FieldDef::Logical("L"), std::string("maybe")), DbfError);
  EXPECT_THROW(EncodeField(FieldDef::Date("D"), std::string("2024-09-16")), DbfError);
  EXPECT_THROW(EncodeField(FieldDef{"NOTA", FieldType::Memo, 10, 0}, std::string("x")), DbfError);
}

TEST(FieldCodecTest, NumbersOrderByValueWithBlankFirst) {
  const FieldDef n = FieldDef::SmallInt("N");
  // Blank compares lowest, even below a negative number.
  EXPECT_LT(CompareFieldBytes(n, "     9", "    10"), 0);
  EXPECT_LT(CompareFieldBytes(n, "      ", "    -5"), 0);
  // Character bytes compare unsigned: 0xC1 sorts after 'Z' only when the byte is not taken as a
  // negative char.
  EXPECT_GT(CompareFieldBytes(FieldDef::Character("A", 2), "\xC1 ", "Z "), 0);  // bytes, unsigned
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A valid table of two fields and two rows, as we write it.
std::string GoodTable() {
  const RecordLayout layout({FieldDef::Character("ABREV", 4), FieldDef::SmallInt("N")});
  // Each record takes 11 bytes: the deletion flag, four for ABREV and six for N. That makes 22
  // bytes for the two rows. The header is 32 bytes, plus two 32-byte descriptors, plus a
  // terminator, so it ends at byte 97.
  return BuildTableFile(layout, " MAT      1 LEN      2", 2);
}

void SetByte(std::string& bytes, std::size_t at, unsigned value) {
  bytes[at] = static_cast<char>(value);
}

struct BrokenCase {
  std::string Name;
  std::function<void(std::string&)> Break;
  std::string Message;
};

class BrokenFileTest : public DbfTest {};

TEST_F(BrokenFileTest, IsRefusedWithAClearErrorAndLeftAsItWas) {
  // The offsets follow the dBase header. Bytes 4 to 7 hold the record count, 8 and 9 the header
  // length, and 10 and 11 the record length. Descriptors start at 32, with the type at +11 and the
  // width at +16. Byte 96 holds the terminator.
  const std::vector<BrokenCase> cases = {
      {"shorter than a header", [](std::string& b) { b.resize(20); }, "shorter than a header"},
      {"unknown version", [](std::string& b) { SetByte(b, 0, 0x30); }, "unsupported version"},
      {"header past the file",
       [](std::string& b) {
         SetByte(b, 8, 0xFF);
         SetByte(b, 9, 0xFF);
       },
       "header runs past the end"},
      {"descriptors past the header", [](std::string& b) { SetByte(b, 8, 65); },
       "descriptors run past the header"},
      {"no terminator", [](std::string& b) { SetByte(b, 96, 'X'); },
       "descriptors run past the header"},
      {"record length", [](std::string& b) { SetByte(b, 10, 12); }, "record length 12"},
      {"truncated records", [](std::string& b) { b.resize(b.size() - 4); }, "truncated"},
      {"records counted past the file", [](std::string& b) { SetByte(b, 5, 1); }, "truncated"},
      {"binary integer field", [](std::string& b) { SetByte(b, 64 + 11, 'I'); },
       "unsupported type 'I'"},
      {"zero width", [](std::string& b) { SetByte(b, 32 + 16, 0); }, "width"},
      {"duplicate field", [](std::string& b) { b.replace(64, 5, "ABREV"); }, "appears twice"},
  };
  // Each case starts from a fresh good table, so exactly one fault is present. The error must name
  // both the fault and the file.
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string bytes = GoodTable();
    c.Break(bytes);
    const auto path = dir.Write("broken.dbf", bytes);
    auto table = NewTable("broken");
    try {
      table->Open();
      ADD_FAILURE() << "opened";
    } catch (const DbfError& error) {
      EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("broken.dbf"), std::string::npos) << error.what();
    }
    // The failed Open leaves the cursor inactive. The other entry points that read the file must
    // refuse it too, and none of them may rewrite a byte.
    EXPECT_FALSE(table->Active());
    EXPECT_THROW(ReadFieldDefs(session, "Vemora", "broken"), DbfError);
    EXPECT_THROW(EmptyTable(session, "Vemora", "broken"), DbfError);
    EXPECT_EQ(ReadBytes(path), bytes);
  }
}

// A partner's dBase IV table with a memo field, and its memo file.
void WriteMemoTable(const zuriplan::testing::TempDir& dir, std::string_view secondBlock) {
  const RecordLayout layout(
      {FieldDef::Character("ABREV", 4), FieldDef{"NOTA", FieldType::Memo, 10, 0}});
  // The first record points NOTA at memo block 1 with a right-aligned "1" in ten bytes. The second
  // record's ten pointer bytes come from secondBlock.
  std::string table =
      BuildTableFile(layout, std::string(" MAT          1 LEN ") + std::string(secondBlock), 2);
  SetByte(table, 0, 0x8B);
  dir.Write("memos.dbf", table);

  // Block 0 is the memo file's 512-byte header, and its bytes 20 and 21 carry the block size. Text
  // blocks start at offset 512.
  std::string memo(512, '\0');
  SetByte(memo, 20, 0x00);  // block size 512, little-endian
  SetByte(memo, 21, 0x02);
  const std::string text = "Hola \xBD";
  // Block 1 holds a four-byte marker, then a length that counts its 8-byte block header plus the 6
  // text bytes, giving 14, then the text itself.
  memo += std::string("\xFF\xFF\x08\x00", 4) + static_cast<char>(8 + text.size()) +
          std::string(3, '\0') + text;
  dir.Write("MEMOS.DBT", memo);
}

TEST_F(BrokenFileTest, MemoTextsAreReadAndBadMemoPointersRefused) {
  // A blank pointer in the second row means that row has no memo, so NOTA reads as null.
  WriteMemoTable(dir, "          ");
  auto table = OpenTable("memos");
  EXPECT_EQ(table->FieldByName("NOTA").AsString(), "Hola \xBD");
  ASSERT_TRUE(table->Edit());
  EXPECT_THROW(table->FieldByName("NOTA").SetString("x"), DbfError);  // memo fields are read only
  table->Cancel();
  table->Next();
  EXPECT_TRUE(table->FieldByName("NOTA").IsNull());
  table->Close();

  // Each bad pointer is refused at Open: block 9 lies beyond the single text block, and 1e100 and
  // 0.5 are not whole block numbers.
  for (const char* pointer : {"         9", "     1e100", "       0.5"}) {
    WriteMemoTable(dir, pointer);
    EXPECT_THROW(table->Open(), DbfError) << pointer;
  }

  // Deleting the memo file leaves the table's memo pointers unresolved, so Open must refuse and
  // name the missing memo file.
  std::filesystem::remove(dir / "MEMOS.DBT");
  try {
    table->Open();
    ADD_FAILURE() << "opened without its memo file";
  } catch (const DbfError& error) {
    EXPECT_NE(std::string(error.what()).find("no memo file"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace zuriplan::dbf::testing
