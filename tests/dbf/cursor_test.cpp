// Moving over a table's rows: order by index, search by key, ranges, filters, bookmarks,
// master-detail links, look-up fields and several cursors on one file.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/dbf/dbf_error.h"
#include "tests/dbf/dbf_test_support.h"

namespace zuriplan::dbf::testing {
namespace {

const std::string kNone;  // an empty text reads back as null

// Four index definitions: two on single fields, one named TNCG on a joined expression of four
// character fields, and one on MAXALUM whose true flag goes with the descending order the index
// cases expect. Both the fixture and the second cursor in the shared-file case use them, so both
// cursors can pick the same index names.
std::vector<IndexDef> GroupIndexes() {
  return {IndexDef::OnField("N"), IndexDef::OnField("ABREV"),
          IndexDef{"TNCG", "TURNO+NIVEL+CURSO+GRUPO", false}, IndexDef::OnField("MAXALUM", true)};
}

// Five groups whose file order is 1B, 2A, 1A, 0T, 1C, with N values 30, 10, 20, 40, 50. Only 1C
// has a blank MAXALUM. The table opens with no index name, so it starts in file order.
class GroupsTest : public DbfTest {
 protected:
  void SetUp() override {
    // The table is made as "Grup" but opened as "grup.DBF", and later as "GRUP" and "grup". Every
    // case expects these names to reach the same file whatever their case and extension.
    MakeTable(
        "Grup",
        {FieldDef::SmallInt("N"), FieldDef::Character("ABREV", 4), FieldDef::Character("TURNO", 1),
         FieldDef::Character("NIVEL", 5), FieldDef::Character("CURSO", 3),
         FieldDef::Character("GRUPO", 1), FieldDef::SmallInt("MAXALUM")},
        {{30.0, std::string("1B"), std::string("M"), std::string("ESO"), std::string("1"),
          std::string("B"), 25.0},
         {10.0, std::string("2A"), std::string("M"), std::string("ESO"), std::string("2"),
          std::string("A"), 30.0},
         {20.0, std::string("1A"), std::string("M"), std::string("ESO"), std::string("1"),
          std::string("A"), 28.0},
         {40.0, std::string("0T"), std::string("T"), std::string("BACH"), std::string("1"),
          std::string("A"), 25.0},
         {50.0, std::string("1C"), std::string("M"), std::string("ESO"), std::string("1"),
          std::string("C"), Value{}}});
    groups = NewTable("grup.DBF");
    // The index definitions are set before Open so the cases can switch among them by name
    // afterwards.
    groups->SetIndexDefs(GroupIndexes());
    groups->Open();
  }

  std::string Abbrev() { return groups->FieldByName("ABREV").AsString(); }

  std::unique_ptr<Table> groups;
};

// Worked through file order: MoveBy(3) from position 0 lands on position 3, which is record 4
// because RecNo counts from one.
TEST_F(GroupsTest, MovesOverTheRowsAndStopsAtEitherEnd) {
  EXPECT_TRUE(groups->Bof());
  EXPECT_FALSE(groups->Eof());
  EXPECT_EQ(groups->RecordCount(), 5);
  EXPECT_EQ(Abbrev(), "1B");
  EXPECT_EQ(groups->MoveBy(3), 3);
  EXPECT_EQ(groups->RecNo(), 4u);
  // From position 3 only one step is left, so a request for five returns 1. Eof turns true on the
  // last row itself, not past it.
  EXPECT_EQ(groups->MoveBy(5), 1);  // stops on the last row
  EXPECT_TRUE(groups->Eof());
  EXPECT_EQ(Abbrev(), "1C");
  EXPECT_FALSE(groups->Next());
  EXPECT_EQ(Abbrev(), "1C");
  // Prior leaves the end, so Eof clears again and the zero-based Position reads 3.
  EXPECT_TRUE(groups->Prior());
  EXPECT_FALSE(groups->Eof());
  EXPECT_EQ(groups->Position(), 3);
  // MoveBy returns the signed count of steps taken: only three exist back from position 3.
  EXPECT_EQ(groups->MoveBy(-9), -3);
  EXPECT_TRUE(groups->Bof());
  // MoveTo takes a zero-based position, and position 2 in file order holds 1A.
  EXPECT_TRUE(groups->MoveTo(2));
  EXPECT_EQ(Abbrev(), "1A");
  // ValueAt takes a zero-based row and a zero-based field index. Row 1 is 2A and field 1 is ABREV.
  EXPECT_EQ(groups->ValueAt(1, 1), Value(std::string("2A")));
}

// With no rows, both ends hold and RecNo is 0. A number field reads as null while a character
// field reads as empty text. Edit answers false, but Delete throws; MustThrow counts an answer as
// a failure.
TEST_F(GroupsTest, AnEmptyTableIsAtBothEndsWithBlankFields) {
  MakeTable("Vacia", {FieldDef::Character("A", 2), FieldDef::SmallInt("N")}, {});
  auto empty = OpenTable("vacia");
  EXPECT_TRUE(empty->Eof());
  EXPECT_TRUE(empty->Bof());
  EXPECT_TRUE(empty->IsEmpty());
  EXPECT_EQ(empty->RecNo(), 0u);
  EXPECT_TRUE(empty->FieldByName("N").IsNull());
  EXPECT_EQ(empty->FieldByName("A").AsString(), "");
  EXPECT_FALSE(empty->Edit());
  EXPECT_THROW(MustThrow(empty->Delete()), DbfError);
}

TEST_F(GroupsTest, IndexesOrderTheRowsByName) {
  // Each expected order is worked from the five rows. N ascending gives 10, 20, 30, 40, 50. TNCG
  // puts the "M" keys before the "T" one. MAXALUM puts 30 and 28 before the two 25s. NIVEL puts
  // BACH before the four ESO rows, which stay in record order.
  const std::vector<std::pair<std::string, Texts>> cases = {
      {"", {"1B", "2A", "1A", "0T", "1C"}},
      {"N", {"2A", "1A", "1B", "0T", "1C"}},
      {"abrev", {"0T", "1A", "1B", "1C", "2A"}},
      {"TNCG", {"1A", "1B", "1C", "2A", "0T"}},
      {"MAXALUM", {"2A", "1A", "1B", "0T", "1C"}},  // descending, equal keys in record order, blank
                                                    // last
      {"NIVEL", {"0T", "1B", "2A", "1A", "1C"}},    // no such index: the field of that name
  };
  for (const auto& [index, expected] : cases) {
    SCOPED_TRACE(index);
    // "abrev" selects the ABREV index in lower case, yet IndexName gives back the name exactly as
    // it was set.
    groups->SetIndexName(index);
    EXPECT_EQ(groups->IndexName(), index);
    EXPECT_EQ(Column(*groups, "ABREV"), expected);
  }
  // An unknown name that is neither an index nor a field throws, and the previous name "NIVEL"
  // stays selected.
  EXPECT_THROW(groups->SetIndexName("NADA"), DbfError);
  EXPECT_EQ(groups->IndexName(), "NIVEL");
}

TEST_F(GroupsTest, ChangingTheIndexKeepsTheCurrentRow) {
  groups->SetIndexName("N");
  // Under N the order is 2A, 1A, 1B, 0T, 1C, and under ABREV it is 0T, 1A, 1B, 1C, 2A. 1B sits at
  // position 2 in both, so only the ABREV check shows that the row, not the position, was carried
  // over.
  ASSERT_TRUE(groups->Locate("ABREV", std::string("1B")));
  groups->SetIndexName("ABREV");
  EXPECT_EQ(Abbrev(), "1B");
  EXPECT_EQ(groups->Position(), 2);
}

TEST_F(GroupsTest, FindsByKeyOnEveryKindOfIndex) {
  struct Case {
    std::string Index;
    std::vector<Value> Key;
    // The found row's ABREV, or "" when the cursor must stay where it was.
    std::string Found;  // "" when not found
  };
  // Trailing blanks in a key are ignored, and a text key is converted for a number index ("20"
  // finds N 20). A key with fewer values than index fields matches the leading fields, but each
  // value must match whole. MAXALUM 25 finds 1B first because equal keys keep record order, and a
  // null key finds the blank row.
  const std::vector<Case> cases = {
      {"ABREV", {std::string("1C")}, "1C"},
      {"ABREV", {std::string("1C  ")}, "1C"},
      {"ABREV", {std::string("1")}, ""},  // a key is whole, not a prefix
      {"N", {40.0}, "0T"},
      {"N", {std::string("20")}, "1A"},
      {"N", {35.0}, ""},
      {"MAXALUM", {25.0}, "1B"},
      {"MAXALUM", {Value{}}, "1C"},
      {"TNCG", {std::string("M"), std::string("ESO"), std::string("1"), std::string("B")}, "1B"},
      {"TNCG", {std::string("M"), std::string("ESO"), std::string("2")}, "2A"},
      {"TNCG", {std::string("T")}, "0T"},
      {"TNCG", {std::string("M"), std::string("BACH")}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Index + " " + ValueToText(c.Key.front()));
    groups->SetIndexName(c.Index);
    // Each case starts on the last row so a failed search can be seen to leave the cursor unmoved.
    ASSERT_TRUE(groups->Last());
    const std::string before = Abbrev();
    EXPECT_EQ(groups->FindKey(c.Key), !c.Found.empty());
    EXPECT_EQ(Abbrev(), c.Found.empty() ? before : c.Found);
  }
  groups->SetIndexName("ABREV");
  // FindNearest lands on the first key at or after the value: "1" reaches 1A. "Z" is above every
  // key, yet the call answers true and stops on the last row, 2A.
  EXPECT_TRUE(groups->FindNearest({std::string("1")}));
  EXPECT_EQ(Abbrev(), "1A");
  EXPECT_TRUE(groups->FindNearest({std::string("Z")}));
  EXPECT_EQ(Abbrev(), "2A");
  // More key values than the index has fields throws, and so does any key search in file order.
  EXPECT_THROW(groups->FindKey({std::string("1A"), std::string("x")}), DbfError);
  groups->SetIndexName("");
  EXPECT_THROW(groups->FindKey({std::string("1A")}), DbfError);
}

TEST_F(GroupsTest, RangesShowTheRowsBetweenTwoKeys) {
  groups->SetIndexName("TNCG");
  groups->Last();
  // Both bounds are partial keys on the first three TNCG fields, so the range holds all three ESO
  // 1 groups. The cursor moves from the last row, 0T, to the first row of the range.
  groups->SetRange({std::string("M"), std::string("ESO"), std::string("1")},
                   {std::string("M"), std::string("ESO"), std::string("1")});
  EXPECT_EQ(Abbrev(), "1A");  // a range starts on its first row
  EXPECT_EQ(groups->RecordCount(), 3);
  EXPECT_EQ(Column(*groups, "ABREV"), (Texts{"1A", "1B", "1C"}));

  groups->SetIndexName("N");  // a new index drops the range
  EXPECT_EQ(groups->RecordCount(), 5);
  // The bounds are inclusive and compared as numbers: 15 to 35 keeps N 20 (1A) and N 30 (1B).
  groups->SetRange({15.0}, {35.0});
  EXPECT_EQ(Column(*groups, "ABREV"), (Texts{"1A", "1B"}));
  groups->CancelRange();
  EXPECT_EQ(groups->RecordCount(), 5);

  // Deleting every row of a range leaves the others.
  groups->SetIndexName("GRUPO");
  // GRUPO is no index definition, so the field order is used. Its A range holds 2A, 1A and 0T, and
  // RecordCount, like IsEmpty, counts only the range's rows.
  groups->SetRange({std::string("A")}, {std::string("A")});
  while (!groups->IsEmpty()) ASSERT_TRUE(groups->Delete());
  groups->CancelRange();
  // Once the range is cancelled, only the two rows outside it remain, shown in file order.
  EXPECT_EQ(Column(*groups, "ABREV"), (Texts{"1B", "1C"}));
  // A lower bound with two values on an ordering of one field throws.
  EXPECT_THROW(groups->SetRange({std::string("A"), std::string("B")}, {}), DbfError);
}

TEST_F(GroupsTest, BookmarksReturnToARowWhileItIsShown) {
  groups->SetIndexName("N");
  ASSERT_TRUE(groups->Locate("ABREV", std::string("1B")));
  // The bookmark is taken on 1B under the N order, and Column then leaves the cursor on the last
  // row.
  const Bookmark bookmark = groups->GetBookmark();
  const Texts order = Column(*groups, "ABREV");
  // With the order 2A, 1A, 1B, 0T, 1C, the found position is 2.
  const int position =
      static_cast<int>(std::find(order.begin(), order.end(), "1B") - order.begin());
  groups->First();
  EXPECT_EQ(groups->BookmarkAt(position).RecordNumber, bookmark.RecordNumber);  // without moving
  EXPECT_EQ(groups->Position(), 0);
  // One past the last position gives a bookmark that reports itself invalid.
  EXPECT_FALSE(groups->BookmarkAt(groups->RecordCount()).IsValid());
  ASSERT_TRUE(groups->GotoBookmark(bookmark));
  EXPECT_EQ(Abbrev(), "1B");

  // The filter hides 1B, since its GRUPO is B, so the bookmark cannot be reached until the filter
  // is off. After the row is deleted, the bookmark cannot be reached at all, and neither can a
  // default one.
  groups->SetFilter(RowFilter::Equals("GRUPO", std::string("A")));
  groups->SetFiltered(true);
  EXPECT_FALSE(groups->GotoBookmark(bookmark));
  groups->SetFiltered(false);
  ASSERT_TRUE(groups->GotoBookmark(bookmark));
  ASSERT_TRUE(groups->Delete());
  EXPECT_FALSE(groups->GotoBookmark(bookmark));
  EXPECT_FALSE(groups->GotoBookmark(Bookmark{}));
}

// Five lines numbered 1 to 5. PROF is "P1", "P2", lower-case "p1", "*" and blank. NCON is "001",
// blank, "5", blank and "12".
class FilterTest : public DbfTest {
 protected:
  void SetUp() override {
    MakeTable("asig",
              {FieldDef::SmallInt("N"), FieldDef::Character("ASIG", 4),
               FieldDef::Character("PROF", 4), FieldDef::Character("NCON", 3)},
              {{1.0, std::string("MAT"), std::string("P1"), std::string("001")},
               {2.0, std::string("LEN"), std::string("P2"), kNone},
               {3.0, std::string("MAT"), std::string("p1"), std::string("5")},
               {4.0, std::string("MUS"), std::string("*"), kNone},
               {5.0, std::string("HIS"), kNone, std::string("12")}});
    lines = OpenTable("asig");
  }

  // Sets the filter and switches it on, then returns the N texts of the rows it lets through. It
  // also checks that RecordCount agrees with the number of rows walked.
  Texts Filtered(const RowFilter& filter) {
    lines->SetFilter(filter);
    lines->SetFiltered(true);
    Texts numbers = Column(*lines, "N");
    EXPECT_EQ(lines->RecordCount(), static_cast<int>(numbers.size()));
    return numbers;
  }

  std::unique_ptr<Table> lines;
};

TEST_F(FilterTest, TypedCriteriaSelectTheRows) {
  const std::vector<std::pair<RowFilter, Texts>> cases = {
      {RowFilter::Equals("PROF", std::string("P1")), {"1"}},
      {RowFilter::Equals("PROF", std::string("P1  ")), {"1"}},
      {RowFilter::Equals("PROF", std::string("####")), {}},
      {RowFilter::Equals("ASIG", std::string("MAT")) &&
           RowFilter::Equals("NCON", std::string("001")),
       {"1"}},
      {RowFilter::Equals("ASIG", std::string("LEN")) || RowFilter::Equals("N", 5.0), {"2", "5"}},
      {RowFilter::Equals("N", std::string("3")), {"3"}},
      {RowFilter::Equals("NCON", 5.0), {"3"}},
      {RowFilter::IsBlank("PROF"), {"5"}},
      {RowFilter::Like("ASIG", "M", TextMatch::Start, false), {"1", "3", "4"}},
      {RowFilter::Like("ASIG", "a", TextMatch::Anywhere, false), {"1", "3"}},
      {RowFilter::Like("ASIG", "a", TextMatch::Anywhere, true), {}},
      {RowFilter::Like("ASIG", "M%S", TextMatch::Whole, false), {"4"}},
      {RowFilter::Like("ASIG", "M%T", TextMatch::Start, false), {"1", "3"}},
      {RowFilter::Like("N", "1", TextMatch::Whole, false), {"1"}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Filtered(cases[i].first), cases[i].second);
  }
}

TEST_F(FilterTest, TheFilterDialogsTextsBecomeCriteria) {
  const std::vector<std::pair<std::vector<FilterCriterion>, Texts>> cases = {
      {{{"ASIG", "mat or len"}}, {"1", "2", "3"}},
      {{{"ASIG", "M% AND %S"}}, {"4"}},
      {{{"PROF", "null"}}, {"5"}},
      {{{"PROF", "null or P2"}}, {"2", "5"}},
      {{{"ASIG", "M"}, {"PROF", "p"}}, {"1", "3"}},
      {{{"PROF", "p", TextMatch::Start, true}}, {"3"}},
      {{{"NCON", "0", TextMatch::Anywhere}}, {"1"}},
      {{{"ASIG", "  "}}, {"1", "2", "3", "4", "5"}},
      // By range: plain bounds, an empty one open, numbers by value.
      {{{.Field = "ASIG", .ByRange = true, .RangeFrom = "l", .RangeTo = "mat"}}, {"1", "2", "3"}},
      {{{.Field = "ASIG", .CaseSensitive = true, .ByRange = true, .RangeFrom = "l"}}, {}},
      {{{.Field = "ASIG", .ByRange = true, .RangeTo = "LEN"}}, {"2", "5"}},
      {{{.Field = "N", .ByRange = true, .RangeFrom = "2", .RangeTo = "4"}}, {"2", "3", "4"}},
      // A character field compares as text ("12" before "2"); a blank one lies in no range.
      {{{.Field = "NCON", .ByRange = true, .RangeFrom = "2"}}, {"3"}},
      {{{.Field = "PROF", .ByRange = true, .RangeTo = "%"}}, {}},  // "%" is a value, no wildcard
      {{{.Field = "ASIG", .ByRange = true}}, {"1", "2", "3", "4", "5"}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Filtered(CriteriaFilter(cases[i].first)), cases[i].second);
  }
}

TEST_F(FilterTest, AFilterIsSwitchedOffAndOnAndChecksItsFields) {
  lines->SetFilter(RowFilter::Equals("ASIG", std::string("MAT")));
  // A filter that is set but not switched on counts every row.
  EXPECT_EQ(lines->RecordCount(), 5);  // set, not yet on
  lines->SetFiltered(true);
  EXPECT_EQ(lines->RecordCount(), 2);
  lines->SetFiltered(false);
  EXPECT_EQ(lines->RecordCount(), 5);
  lines->SetFiltered(true);
  EXPECT_EQ(lines->RecordCount(), 2);
  // Replacing the filter while it is on applies the new one at once.
  lines->SetFilter(RowFilter::Equals("ASIG", std::string("LEN")));
  EXPECT_EQ(lines->RecordCount(), 1);
  // A filter naming a field the table lacks throws and leaves the previous filter in force.
  EXPECT_THROW(lines->SetFilter(RowFilter::Equals("NADA", std::string("x"))), DbfError);
  EXPECT_EQ(lines->RecordCount(), 1);

  // A filtered cursor also hides rows that stop matching when another cursor changes them.
  auto other = OpenTable("asig");
  ASSERT_TRUE(other->Locate("ASIG", std::string("LEN")));
  ASSERT_TRUE(other->Edit());
  other->FieldByName("ASIG").SetString("FIS");
  ASSERT_TRUE(other->Post());
  EXPECT_EQ(lines->RecordCount(), 0);
}

// Courses, the subjects of each course, and subject names. Courses are ordered by NIVCUR and the
// other two by ABREV. Subjects follow the current course through a master link on NIVCUR. Nothing
// is opened here, so each case chooses the order of opening.
class TemplateTest : public DbfTest {
 protected:
  void SetUp() override {
    MakeTable("NivCurPl", {FieldDef::Character("NIVCUR", 8), FieldDef::Character("NIVEL", 5)},
              {{std::string("ESO1"), std::string("ESO")},
               {std::string("ESO2"), std::string("ESO")},
               {std::string("BACH1"), std::string("BACH")}});
    MakeTable(
        "AsigCurPl",
        {FieldDef::Integer("N"), FieldDef::Character("NIVCUR", 8), FieldDef::Character("ABREV", 4)},
        {{1.0, std::string("ESO1"), std::string("MAT")},
         {2.0, std::string("ESO2"), std::string("LEN")},
         {3.0, std::string("ESO1"), std::string("LEN")},
         {4.0, std::string("BACH1"), std::string("FIL")}});
    MakeTable("NomAsgpl", {FieldDef::Character("ABREV", 4), FieldDef::Character("NOMBRE", 40)},
              {{std::string("MAT"), std::string("Matematicas")},
               {std::string("LEN"), std::string("Lengua")}});
    courses = NewTable("NivCurPl.dbf");
    courses->SetIndexName("NIVCUR");
    subjects = NewTable("AsigCurPl.DBF");
    subjects->SetIndexName("ABREV");
    subjects->SetMasterLink(*courses, "NIVCUR", "NIVCUR");
    names = NewTable("NomAsgpl.dbf");
    names->SetIndexName("ABREV");
  }

  std::unique_ptr<Table> courses;
  std::unique_ptr<Table> subjects;
  std::unique_ptr<Table> names;
};

TEST_F(TemplateTest, TheDetailFollowsItsMastersRow) {
  subjects->Open();
  EXPECT_TRUE(subjects->IsEmpty());  // the master is closed
  courses->Open();
  // Under the NIVCUR order, BACH1 comes before ESO1 and ESO2, so the detail first shows only FIL.
  EXPECT_EQ(courses->FieldByName("NIVCUR").AsString(), "BACH1");
  EXPECT_EQ(Column(*subjects, "ABREV"), (Texts{"FIL"}));
  courses->Next();
  EXPECT_EQ(Column(*subjects, "ABREV"), (Texts{"LEN", "MAT"}));

  // Append takes NIVCUR from the master's current row, ESO1.
  ASSERT_TRUE(subjects->Append());
  EXPECT_EQ(subjects->FieldByName("NIVCUR").AsString(), "ESO1");
  subjects->FieldByName("ABREV").SetString("REL");
  ASSERT_TRUE(subjects->Post());
  EXPECT_EQ(Column(*subjects, "ABREV"), (Texts{"LEN", "MAT", "REL"}));

  // While the master's controls are off its detail keeps its rows.
  courses->DisableControls();
  courses->Next();
  EXPECT_EQ(subjects->RecordCount(), 3);
  courses->EnableControls();
  // Enabling the master's controls again brings the detail up to ESO2, whose only subject is LEN.
  EXPECT_EQ(Column(*subjects, "ABREV"), (Texts{"LEN"}));

  courses->Close();
  // A closed master empties its detail. Without the link, all five rows show: the four made and
  // REL.
  EXPECT_TRUE(subjects->IsEmpty());
  subjects->ClearMasterLink();
  EXPECT_EQ(subjects->RecordCount(), 5);
}

TEST_F(TemplateTest, LookUpFieldsShowTheSourcesValue) {
  subjects->ClearMasterLink();
  // NOMBRE is added before Open. It takes the NOMBRE of the names row whose ABREV matches the
  // subject's ABREV, and it follows the three stored fields in the display list.
  subjects->AddLookupField({"NOMBRE", 40, "ABREV", names.get(), "ABREV", "NOMBRE"});
  subjects->Open();
  names->Open();
  names->Last();  // the source's position does not matter
  const std::vector<FieldDisplay> display = subjects->DisplayFields();
  ASSERT_EQ(display.size(), 4u);
  EXPECT_EQ(display.back().Name, "NOMBRE");

  Texts shown;
  for (subjects->First(); !subjects->Eof(); subjects->Next()) {
    shown.push_back(subjects->FieldByName("ABREV").AsString() + "=" +
                    subjects->FieldByName("NOMBRE").AsString());
  }
  // FIL has no match in the names table, so its looked-up value is empty.
  EXPECT_EQ(shown, (Texts{"FIL=", "LEN=Lengua", "LEN=Lengua", "MAT=Matematicas"}));
  EXPECT_EQ(names->FieldByName("ABREV").AsString(), "MAT");

  ASSERT_TRUE(subjects->Edit());
  // A look-up field cannot be set, even while the row is being edited.
  EXPECT_THROW(subjects->FieldByName("NOMBRE").SetString("x"), DbfError);
  EXPECT_TRUE(subjects->FieldByName("NOMBRE").IsLookup());
  names.reset();  // a source that goes away leaves the field blank
  EXPECT_TRUE(subjects->FieldByName("NOMBRE").IsNull());
}

TEST(FieldDisplayTest, TitlesBreakAtTildes) {
  // Each "~" starts a new title line. An empty title falls back to the field's name.
  EXPECT_EQ(TitleLines({"NALUM", "Nº~Alum"}), (Texts{"Nº", "Alum"}));
  EXPECT_EQ(TitleLines({"NALUM", ""}), (Texts{"NALUM"}));
}

TEST_F(GroupsTest, GridLayoutKeepsOrderTitlesAndMasks) {
  // Each entry gives a field's name and title, then optionally its visibility and edit mask.
  groups->SetDisplayFields({{"N", "Nº"},
                            {"ABREV", "Abrev"},
                            {"MAXALUM", "Max~Alumnos", true, "#[#][#]"},
                            {"GRUPO", "", false}});
  // The search ignores case and returns a pointer into the table's own list, so the changed title
  // shows in DisplayFields. A field of the table left out of the list, such as CURSO, is not
  // found.
  FieldDisplay* title = groups->FindDisplayField("abrev");
  ASSERT_NE(title, nullptr);
  title->Title = "Abreviatura";
  const std::vector<FieldDisplay> display = groups->DisplayFields();
  ASSERT_EQ(display.size(), 4u);
  EXPECT_EQ(display[1].Title, "Abreviatura");
  EXPECT_EQ(display[2].EditMask, "#[#][#]");
  EXPECT_FALSE(display[3].Visible);
  EXPECT_EQ(groups->FindDisplayField("CURSO"), nullptr);
}

TEST_F(GroupsTest, CursorsOnOneFileShareItsPostedRows) {
  // A second cursor on the same file, ordered by ABREV, so 3A sorts last among its keys.
  auto other = NewTable("GRUP");
  other->SetIndexDefs(GroupIndexes());
  other->SetIndexName("ABREV");
  other->Open();

  ASSERT_TRUE(groups->Append());
  groups->FieldByName("ABREV").SetString("3A");
  groups->FieldByName("N").SetInteger(60);
  EXPECT_EQ(other->RecordCount(), 5);  // not yet posted
  EXPECT_FALSE(other->FindKey({std::string("3A")}));
  ASSERT_TRUE(groups->Post());
  EXPECT_EQ(other->RecordCount(), 6);
  EXPECT_TRUE(other->FindKey({std::string("3A")}));

  // The row under another cursor goes away: the next row takes its place.
  ASSERT_TRUE(other->FindKey({std::string("1B")}));
  ASSERT_TRUE(groups->Locate("ABREV", std::string("1B")));
  ASSERT_TRUE(groups->Delete());
  // Under ABREV the order is 0T, 1A, 1B, 1C, 2A, 3A, so the row after 1B is 1C.
  EXPECT_EQ(other->FieldByName("ABREV").AsString(), "1C");
  EXPECT_EQ(other->RecordCount(), 5);
}

TEST_F(GroupsTest, AFileIsReadAgainOnlyOnceAllItsCursorsClosed) {
  // The file's bytes as they were before the delete, so the old contents can be written back.
  const std::string onDisk = [&] {
    std::ifstream in(dir / "Grup.dbf", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  ASSERT_TRUE(groups->Locate("ABREV", std::string("1B")));
  ASSERT_TRUE(groups->Delete());
  dir.Write("Grup.dbf", onDisk);  // another program puts the old file back

  auto other = OpenTable("grup");
  // The other cursor opens while groups is still open, so it shares the store that already lacks
  // 1B and does not see the restored file.
  EXPECT_EQ(other->RecordCount(), 4);  // shares the open store
  other->Close();
  groups->Close();
  // With both cursors closed, opening again reads the file from disk and finds all five rows.
  other->Open();
  EXPECT_EQ(other->RecordCount(), 5);
}

}  // namespace
}  // namespace zuriplan::dbf::testing
