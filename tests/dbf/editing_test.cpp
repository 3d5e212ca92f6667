// Editing rows: edit states, the modified flag, the row events and what they may do, data-change
// notifications, refused and failed writes.
#include <fstream>
#include <iterator>

#include "platform/dbf/dbf_error.h"
#include "tests/dbf/dbf_test_support.h"

namespace zuriplan::dbf::testing {
namespace {

// Reads the whole file in binary, so cases can check that a refused or read-only operation left it
// unchanged byte for byte.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Three teachers, ANA, BEA and CAR, in both file and ABREV order. Only CAR's MAXHDIA is blank.
class EditingTest : public DbfTest {
 protected:
  void SetUp() override {
    MakeTable("prof",
              {FieldDef::SmallInt("N"), FieldDef::SmallInt("ID"), FieldDef::Character("ABREV", 4),
               FieldDef::Character("NOMBRE", 10), FieldDef::SmallInt("MAXHDIA")},
              {{10.0, 0.0, std::string("ANA"), std::string("Ana"), 5.0},
               {20.0, 1.0, std::string("BEA"), std::string("Beatriz"), 5.0},
               {30.0, 2.0, std::string("CAR"), std::string("Carlos"), Value{}}});
    teachers = NewTable("prof");
    teachers->SetIndexName("ABREV");
    teachers->Open();
  }

  std::string Field(const char* name) { return teachers->FieldByName(name).AsString(); }

  // What a fresh session reads from the file.
  Texts OnDisk(const std::string& field) {
    // A separate session does not share this fixture's open store, so it reads only what has been
    // written to the file, in file order.
    Session fresh;
    fresh.SetDatabase("Vemora", dir.Path());
    Table table(fresh);
    table.SetDatabaseName("Vemora");
    table.SetTableName("prof");
    table.Open();
    return Column(table, field);
  }

  std::unique_ptr<Table> teachers;
};

TEST_F(EditingTest, EditStatesAndTheModifiedFlag) {
  EXPECT_EQ(teachers->State(), TableState::Browse);
  // In browse state, setting a field throws, while Post has nothing to write and answers true.
  EXPECT_THROW(teachers->FieldByName("NOMBRE").SetString("x"), DbfError);
  EXPECT_TRUE(teachers->Post());  // nothing to post

  ASSERT_TRUE(teachers->Edit());
  EXPECT_EQ(teachers->State(), TableState::Edit);
  EXPECT_FALSE(teachers->Modified());
  teachers->FieldByName("NOMBRE").SetString("Anabel");
  EXPECT_TRUE(teachers->Modified());
  teachers->Cancel();
  EXPECT_EQ(teachers->State(), TableState::Browse);
  EXPECT_EQ(Field("NOMBRE"), "Ana");

  ASSERT_TRUE(teachers->Edit());
  teachers->FieldByName("NOMBRE").SetString("Anabel");
  teachers->FieldByName("ABREV").SetString("ZOE");  // moves to the end of the index
  ASSERT_TRUE(teachers->Post());
  EXPECT_FALSE(teachers->Modified());
  EXPECT_EQ(Field("NOMBRE"), "Anabel");
  // After the post, ABREV order is BEA, CAR, ZOE, so the edited row sits at position 2. The file
  // still holds it first.
  EXPECT_EQ(teachers->Position(), 2);
  EXPECT_EQ(OnDisk("NOMBRE"), (Texts{"Anabel", "Beatriz", "Carlos"}));
}

TEST_F(EditingTest, FieldsConvertBetweenTextsAndNumbers) {
  ASSERT_TRUE(teachers->Edit());
  // A leading blank does not stop the text from reading as the number 12.
  teachers->FieldByName("NOMBRE").SetString(" 12");
  EXPECT_DOUBLE_EQ(teachers->FieldByName("NOMBRE").AsFloat(), 12);
  teachers->FieldByName("NOMBRE").SetFloat(3);
  EXPECT_EQ(Field("NOMBRE"), "3");
  teachers->FieldByName("NOMBRE").SetString("Una mucho mas larga");
  EXPECT_EQ(Field("NOMBRE"), "Una mucho");  // cut to ten, read without the trailing blank
  EXPECT_THROW(teachers->FieldByName("NOMBRE").AsFloat(), DbfError);
  teachers->FieldByName("MAXHDIA").SetString("2.5");
  // A small integer field rounds "2.5" to 3. Text that is not a number throws and leaves the 3 in
  // place.
  EXPECT_EQ(teachers->FieldByName("MAXHDIA").AsInteger(), 3);
  EXPECT_THROW(teachers->FieldByName("MAXHDIA").SetString("abc"), DbfError);
  EXPECT_EQ(teachers->FieldByName("MAXHDIA").AsInteger(), 3);
  teachers->FieldByName("MAXHDIA").Clear();
  EXPECT_TRUE(teachers->FieldByName("MAXHDIA").IsNull());
  // A cleared number field is null, yet reads as 0.
  EXPECT_DOUBLE_EQ(teachers->FieldByName("MAXHDIA").AsFloat(), 0);
  teachers->Cancel();
}

TEST_F(EditingTest, AnUntouchedNewRowIsDroppedWhenTheCursorMoves) {
  teachers->Events().OnNewRecord = [](Table& table) {
    table.FieldByName("N").SetInteger(40);
    table.FieldByName("ABREV").SetString("40");
    return true;
  };
  ASSERT_TRUE(teachers->Append());
  EXPECT_EQ(teachers->State(), TableState::Insert);
  EXPECT_FALSE(teachers->Modified());  // the event's values do not count
  EXPECT_EQ(Field("ABREV"), "40");
  // The unposted new row is not counted, and moving away from it unchanged drops it without
  // writing.
  EXPECT_EQ(teachers->RecordCount(), 3);
  ASSERT_TRUE(teachers->First());
  EXPECT_EQ(teachers->State(), TableState::Browse);
  EXPECT_EQ(teachers->RecordCount(), 3);

  ASSERT_TRUE(teachers->Insert());
  teachers->FieldByName("NOMBRE").SetString("Dora");
  ASSERT_TRUE(teachers->Next());  // a touched row is posted by the move
  EXPECT_EQ(teachers->RecordCount(), 4);
  // In file order the posted row comes last, with the event's "40" as its ABREV.
  EXPECT_EQ(OnDisk("ABREV"), (Texts{"ANA", "BEA", "CAR", "40"}));
}

TEST_F(EditingTest, RefusedPostsAndDeletesChangeNothing) {
  const std::string before = FileBytes(dir / "prof.dbf");
  teachers->Events().BeforePost = [](Table&) { return false; };
  teachers->Events().BeforeDelete = [](Table&) { return false; };

  ASSERT_TRUE(teachers->Append());
  teachers->FieldByName("ABREV").SetString("DAN");
  EXPECT_FALSE(teachers->Post());
  EXPECT_EQ(teachers->State(), TableState::Insert);  // kept for correction
  // A move out of a row it cannot post fails as well, so the insert stays open.
  EXPECT_FALSE(teachers->Next());
  EXPECT_EQ(teachers->State(), TableState::Insert);
  teachers->Cancel();

  ASSERT_TRUE(teachers->Last());
  EXPECT_FALSE(teachers->Delete());
  EXPECT_EQ(Field("ABREV"), "CAR");
  EXPECT_EQ(teachers->RecordCount(), 3);
  // Neither refused operation wrote anything to the file.
  EXPECT_EQ(FileBytes(dir / "prof.dbf"), before);

  teachers->Events().BeforeDelete = nullptr;
  ASSERT_TRUE(teachers->First());
  ASSERT_TRUE(teachers->Delete());
  EXPECT_EQ(Field("ABREV"), "BEA");  // the next row becomes current
  EXPECT_EQ(OnDisk("ABREV"), (Texts{"BEA", "CAR"}));
}

TEST_F(EditingTest, ARefusalOfTheProgramsOwnRowIsThrownAndNamesTheTable) {
  // Post answers true in browse state, so RequireAccepted has nothing to throw.
  EXPECT_NO_THROW(RequireAccepted(teachers->Post(), *teachers));  // browse: nothing to refuse
  teachers->Events().BeforePost = [](Table&) { return false; };
  ASSERT_TRUE(teachers->Append());
  teachers->FieldByName("ABREV").SetString("DAN");
  try {
    RequireAccepted(teachers->Post(), *teachers);
    ADD_FAILURE() << "the refusal was let go";
  } catch (const DbfError& error) {
    // The message names the table in quotes, and the error's reason holds the file's path.
    EXPECT_NE(std::string(error.what()).find("\"prof\""), std::string::npos) << error.what();
    EXPECT_EQ(std::filesystem::path(error.Reason().File).filename(), "prof.dbf");
  }
  EXPECT_EQ(teachers->State(), TableState::Insert);  // the row stays as the hook left it
}

TEST_F(EditingTest, TheNewRecordEventMayPostOrAbandonTheRow) {
  bool slotFree = true;
  teachers->Events().OnNewRecord = [&](Table& table) {
    // Returning the answer of First leaves the new row, which drops it because it was never
    // touched.
    if (!slotFree) return table.First();  // no free slot: the row is dropped
    table.FieldByName("N").SetInteger(40);
    table.FieldByName("ABREV").SetString("40");
    return table.Post();  // posted at once
  };
  ASSERT_TRUE(teachers->Append());
  EXPECT_EQ(teachers->State(), TableState::Browse);
  // The posted row is current, and its ABREV "40" also sorts first.
  EXPECT_EQ(Field("ABREV"), "40");
  EXPECT_EQ(teachers->RecordCount(), 4);

  slotFree = false;
  teachers->Last();
  ASSERT_TRUE(teachers->Append());
  EXPECT_EQ(teachers->State(), TableState::Browse);
  // The dropped row left the cursor on the first row, which is the "40" posted earlier.
  EXPECT_EQ(Field("ABREV"), "40");  // the first row
  EXPECT_EQ(teachers->RecordCount(), 4);

  teachers->Events().OnNewRecord = [](Table&) { return false; };
  EXPECT_FALSE(teachers->Append());
  EXPECT_EQ(teachers->State(), TableState::Browse);
  // Only the one posted "40" row reached the file.
  EXPECT_EQ(OnDisk("ABREV"), (Texts{"ANA", "BEA", "CAR", "40"}));
}

TEST_F(EditingTest, TheNewRecordEventMayChangeTheIndex) {
  teachers->Events().OnNewRecord = [](Table& table) {
    table.FieldByName("N").SetInteger(15);
    // Changing the index inside the event keeps the insert open.
    table.SetIndexName("N");
    return true;
  };
  ASSERT_TRUE(teachers->Append());
  EXPECT_EQ(teachers->State(), TableState::Insert);
  EXPECT_EQ(teachers->IndexName(), "N");
  teachers->FieldByName("ABREV").SetString("ZZZ");
  ASSERT_TRUE(teachers->Post());
  // N 15 falls between 10 and 20, so under the N order the new row sits at position 1.
  EXPECT_EQ(teachers->Position(), 1);
  EXPECT_EQ(Column(*teachers, "ABREV"), (Texts{"ANA", "ZZZ", "BEA", "CAR"}));
}

TEST_F(EditingTest, ABeforePostEventMaySearchASecondCursorOnTheSameFile) {
  MakeTable("NivCurPl",
            {FieldDef::Character("NIVCUR", 8), FieldDef::Character("NIVEL", 5),
             FieldDef::Character("CURSO", 3)},
            {{std::string("ESO1"), std::string("ESO"), std::string("1")}});
  auto courses = OpenTable("NivCurPl");
  int seenByTheSecond = -1;
  courses->Events().BeforePost = [&](Table& table) {
    if (table.State() != TableState::Insert) return true;
    // NIVEL "ESO" and CURSO "1" read without trailing blanks, which gives the key "ESO1".
    const std::string key =
        table.FieldByName("NIVEL").AsString() + table.FieldByName("CURSO").AsString();
    // A second cursor opened inside the event sees only the posted rows.
    Table existing(session);
    existing.SetDatabaseName("Vemora");
    existing.SetTableName("NivCurPl");
    existing.SetIndexName("NIVCUR");
    existing.Open();
    seenByTheSecond = existing.RecordCount();
    if (existing.FindKey({key})) return false;  // this course exists
    table.FieldByName("NIVCUR").SetString(key);
    return true;
  };
  ASSERT_TRUE(courses->Append());
  courses->FieldByName("NIVEL").SetString("ESO");
  courses->FieldByName("CURSO").SetString("1");
  EXPECT_FALSE(courses->Post());
  EXPECT_EQ(seenByTheSecond, 1);  // the row being inserted is not seen
  EXPECT_EQ(courses->State(), TableState::Insert);
  courses->FieldByName("CURSO").SetString("3");
  // "ESO3" is not found, so the event fills NIVCUR with it and lets the post go on.
  ASSERT_TRUE(courses->Post());
  EXPECT_EQ(courses->FieldByName("NIVCUR").AsString(), "ESO3");
  EXPECT_EQ(courses->RecordCount(), 2);
}

TEST_F(EditingTest, AnEventMayEmptyAndRefillATableOthersHaveOpen) {
  MakeTable("asig", {FieldDef::SmallInt("ID"), FieldDef::Character("PROF", 4)},
            {{0.0, std::string("ANA")}, {1.0, std::string("BEA")}, {2.0, std::string("ANA")}});
  auto lines = OpenTable("asig");
  lines->SetFilter(RowFilter::Equals("PROF", std::string("ANA")));
  lines->SetFiltered(true);
  auto editing = OpenTable("asig");
  ASSERT_TRUE(editing->Edit());
  editing->FieldByName("PROF").SetString("CAR");

  teachers->Events().BeforeDelete = [&](Table& table) {
    const std::string gone = table.FieldByName("ABREV").AsString();
    // The event empties the lines while other cursors have them open. It then refills four lines,
    // writing blank for each line of the teacher being deleted.
    EmptyTable(session, "Vemora", "asig");
    Table store(session);
    store.SetDatabaseName("Vemora");
    store.SetTableName("asig");
    store.Open();
    for (const char* teacher : {"BEA", "ANA", "CAR", "ANA"}) {
      EXPECT_TRUE(store.Append());
      store.FieldByName("PROF").SetString(teacher == gone ? "" : teacher);
      EXPECT_TRUE(store.Post());
    }
    return true;
  };
  ASSERT_TRUE(teachers->Locate("ABREV", std::string("ANA")));
  ASSERT_TRUE(teachers->Delete());
  // Both filtered cursors see the refilled rows at once: no line of ANA is left, and two are
  // blank.
  EXPECT_EQ(lines->RecordCount(), 0);
  lines->SetFilter(RowFilter::IsBlank("PROF"));
  EXPECT_EQ(lines->RecordCount(), 2);
  EXPECT_THROW(MustThrow(editing->Post()), DbfError);  // its row was emptied away
  editing->Cancel();
  EXPECT_EQ(editing->RecordCount(), 4);
}

TEST_F(EditingTest, DataChangesAreReportedAndHeldWhileControlsAreOff) {
  Texts changes;
  const int id = teachers->AddDataChangeHandler(
      [&](Table&, const FieldDef* field) { changes.push_back(field ? field->Name : "row"); });
  teachers->Next();
  teachers->Edit();
  teachers->FieldByName("NOMBRE").SetString("B");
  ASSERT_TRUE(teachers->Post());
  // Four calls give three reports: the whole-row ones come before and after the report naming
  // NOMBRE.
  EXPECT_EQ(changes, (Texts{"row", "NOMBRE", "row"}));

  changes.clear();
  teachers->DisableControls();
  // Switching controls off is counted: after the first EnableControls they stay off. The second
  // one reports the held moves once, as a single row change.
  teachers->DisableControls();
  teachers->First();
  teachers->Next();
  teachers->EnableControls();
  EXPECT_TRUE(changes.empty());
  teachers->EnableControls();
  EXPECT_EQ(changes, (Texts{"row"}));

  teachers->RemoveDataChangeHandler(id);
  teachers->Next();
  // Once the handler is removed, a move no longer adds to the list.
  EXPECT_EQ(changes.size(), 1u);
}

// A control's typed value is asked for before every post and move, never before a cancel; it may
// start the row's edit itself, and the post then writes it. An edit begun tells the controls.
TEST_F(EditingTest, ControlsSetWhatWasTypedBeforeThePostOrMove) {
  std::string typed;  // what the control holds and has not set
  int asked = 0, states = 0;
  // StateChanged counts edit-state changes. UpdateRecord writes any pending typed text, starting
  // an edit first if the table is only browsing.
  const int link = teachers->AddControlLink({.StateChanged = [&] { ++states; },
                                             .UpdateRecord =
                                                 [&] {
                                                   ++asked;
                                                   if (typed.empty()) return;
                                                   if (teachers->State() == TableState::Browse)
                                                     teachers->Edit();
                                                   teachers->FieldByName("NOMBRE").SetString(typed);
                                                   typed.clear();
                                                 }});
  typed = "Anita";
  // Before the move, the control starts the edit and sets "Anita", and the move then posts it.
  ASSERT_TRUE(teachers->Next());
  EXPECT_EQ(OnDisk("NOMBRE"), (Texts{"Anita", "Beatriz", "Carlos"}));
  EXPECT_EQ(Field("ABREV"), "BEA");

  ASSERT_TRUE(teachers->Edit());
  EXPECT_EQ(states, 2);  // the edit the control began, and this one
  typed = "Bea";
  ASSERT_TRUE(teachers->Post());
  EXPECT_EQ(Field("NOMBRE"), "Bea");

  ASSERT_TRUE(teachers->Edit());
  teachers->FieldByName("MAXHDIA").SetInteger(3);
  typed = "Kept";
  const int before = asked;
  teachers->Cancel();
  // Cancel does not ask the control, so "Kept" is never written and the MAXHDIA change is dropped.
  EXPECT_EQ(asked, before);
  EXPECT_EQ(Field("NOMBRE"), "Bea");
  teachers->RemoveControlLink(link);
  // Once the link is removed, a move no longer asks the control.
  ASSERT_TRUE(teachers->Next());
  EXPECT_EQ(asked, before);
}

TEST_F(EditingTest, AFailedWriteIsReportedAndTheRowKept) {
  ASSERT_TRUE(teachers->Append());
  teachers->FieldByName("ABREV").SetString("DAN");
  // Without its file, the post cannot be written.
  std::filesystem::remove(dir / "prof.dbf");
  EXPECT_THROW(MustThrow(teachers->Post()), DbfError);
  EXPECT_EQ(teachers->State(), TableState::Insert);
  EXPECT_EQ(Field("ABREV"), "DAN");
  // The new row remains in the insert and is not counted among the rows.
  EXPECT_EQ(teachers->RecordCount(), 3);
}

TEST_F(EditingTest, APartnersTableWithAProductionIndexIsReadOnly) {
  teachers->Close();
  std::string bytes = FileBytes(dir / "prof.dbf");
  bytes[28] = 1;  // the header says a production index file goes with it
  dir.Write("prof.dbf", bytes);

  // Only file order is asked for, with no index name, so the table can still be opened and read.
  teachers->SetIndexName("");  // the index file is missing: only file order can be read
  teachers->Open();
  EXPECT_TRUE(teachers->ReadOnly());
  EXPECT_EQ(Field("NOMBRE"), "Ana");
  // Every kind of write throws, including emptying the table through the session. The cursor stays
  // browsing and the file keeps its bytes.
  EXPECT_THROW(teachers->Edit(), DbfError);
  EXPECT_THROW(MustThrow(teachers->Append()), DbfError);
  EXPECT_THROW(MustThrow(teachers->Delete()), DbfError);
  EXPECT_THROW(EmptyTable(session, "Vemora", "prof"), DbfError);
  EXPECT_EQ(teachers->State(), TableState::Browse);
  EXPECT_EQ(FileBytes(dir / "prof.dbf"), bytes);
}

}  // namespace
}  // namespace zuriplan::dbf::testing
