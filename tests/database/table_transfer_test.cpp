// The Store, Load and Row routines one behaviour at a time: how a rewrite treats the other
// cursors and the hooks, how rows are read, normalised, resolved and skipped.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "database/colour_normalisation.h"
#include "model/colours.h"
#include "platform/dbf/dbf_error.h"
#include "platform/text/fixed_field.h"
#include "tests/database/table_transfer_fixture.h"
#include "tests/fakes/recording_services.h"

namespace zuriplan::testing {
namespace {

using Calls = std::vector<std::string>;

void PutTeacher(TimetableModel& m, int slot, const char* abbrev) {
  m.Teachers[slot].Id = slot;
  m.Teachers[slot].LineNumber = 10 * (slot + 1);
  SetFieldText(m.Teachers[slot].Abbrev, abbrev);
  m.Teachers.Count = slot + 1;
}

// --- Store routines.

TEST_F(TableTransferTest, StoreRunsUnderBulkWritingAndReopensEveryCursorItClosed) {
  PutTeacher(model, 0, "ANA");
  PutTeacher(model, 2, "LUIS");
  // Records BulkWriting as each row is added, showing the whole rewrite runs with it on.
  std::vector<bool> bulkAtEachRow;
  dataMod.TablaProf.Events().OnNewRecord = [&](dbf::Table&) {
    bulkAtEachRow.push_back(dataMod.BulkWriting);
    return true;
  };
  // A solution frame showing teachers must have its entity tables closed before the rewrite and
  // reopened after it.
  RecordingSolutionFrame solutionFrame(0, SolutionView::Teacher);
  frame.frames = {&solutionFrame};
  // This cursor is closed beforehand and must still be closed after the teacher store.
  dataMod.TablaGrupList.Close();  // another kind's cursor is none of the rewrite's business

  transfer.StoreTeachers();

  // Two rows, for slots 0 and 2: the free slot 1 writes none.
  EXPECT_EQ(bulkAtEachRow, (std::vector<bool>{true, true}));
  EXPECT_FALSE(dataMod.BulkWriting);
  EXPECT_EQ(solutionFrame.Log.Calls, (Calls{"CloseEntityTables", "ReopenEntityTables"}));
  ASSERT_TRUE(dataMod.TablaProfList.Active());
  EXPECT_EQ(dataMod.TablaProfList.RecordCount(), 2);
  EXPECT_FALSE(dataMod.TablaGrupList.Active());
  EXPECT_FALSE(dataMod.TablaProf.ControlsDisabled());
  // The table is back on its first row once the rewrite is done.
  EXPECT_EQ(dataMod.TablaProf.Position(), 0);
  EXPECT_EQ(TextAt(dataMod.TablaProf, 1, "ID"), "2");
  // The second row holds slot 2, and "N" carries its line number, 10 * 3 = 30.
  EXPECT_EQ(TextAt(dataMod.TablaProf, 1, "N"), "30");
}

TEST_F(TableTransferTest, StoreReplacesEveryRowAndAnErrorLeavesTheFlagsRestored) {
  // A leftover row with an empty model: the store must delete it and write nothing.
  AddRow(dataMod.TablaAsigProf, {{"ID", "7"}, {"ASIG", "OLD"}});
  transfer.StoreTeacherAssignments();
  EXPECT_EQ(dataMod.TablaAsigProf.RecordCount(), 0);

  PutTeacher(model, 0, "ANA");
  // Refusing every new row makes the store throw; the flags and cursors must still be restored
  // afterwards.
  dataMod.TablaProf.Events().OnNewRecord = [](dbf::Table&) { return false; };
  EXPECT_THROW(transfer.StoreTeachers(), dbf::DbfError);
  EXPECT_FALSE(dataMod.BulkWriting);
  EXPECT_FALSE(dataMod.TablaProf.ControlsDisabled());
  EXPECT_TRUE(dataMod.TablaProfList.Active());
}

TEST_F(TableTransferTest, StoreAssignmentsNumbersTheRowsAndTheirExtrasAndBindsTheLookups) {
  // Extras sized to capacity, so the store has somewhere to put each line's row number.
  model.AssignmentExtras.assign(kAssignmentCapacity, AssignmentExtra{});
  for (int slot : {0, 4}) {
    model.Assignments[slot].Id = slot;
    SetFieldText(model.Assignments[slot].SubjectAbbrev, "MAT");
  }
  model.Assignments[0].ConnectionNumber = 7;
  model.Assignments[0].ConnectionLevel = 10;  // outside 1..9: no text
  model.Assignments[4].Pupils = 0;
  // Slots 0 and 4 are used and 1 to 3 left free.
  model.AssignmentCount = 5;

  transfer.StoreAssignments();

  // Slot 4 is the second row written, so its line number is 2.
  EXPECT_EQ(model.AssignmentExtras[4].LineNumber, 2);
  // Ordered by "ID", row 0 is slot 0 and row 1 is slot 4.
  dataMod.TablaAsig.SetIndexName("ID");
  EXPECT_EQ(TextAt(dataMod.TablaAsig, 1, "N"), "2");
  // Connection numbers are written as three digits, 7 as "007"; an unset flexible number, a level
  // of 10 and zero pupils are all written as empty text.
  EXPECT_EQ(TextAt(dataMod.TablaAsig, 0, "NCON"), "007");
  EXPECT_EQ(TextAt(dataMod.TablaAsig, 0, "NCONFLEX"), "");
  EXPECT_EQ(TextAt(dataMod.TablaAsig, 0, "NIVELCON"), "");
  EXPECT_EQ(TextAt(dataMod.TablaAsig, 1, "NALUM"), "");
  EXPECT_TRUE(dataMod.TablaAsigEstruct.Active());
  // After writing, the store binds the assignment lookups on the frame exactly once.
  EXPECT_EQ(frame.Calls, Calls{"BindAssignmentLookups"});
}

TEST_F(TableTransferTest, StoreNormalisesTheColoursInMemoryBeforeWritingThem) {
  SubjectName& name = model.SubjectNames[5];
  name.Id = 5;
  SetFieldText(name.Abbrev, "MAT");
  // kNoColour, style 8 and font 0x7FFFFFFF are each replaced: the default colour for slot 5, style
  // 0 and font 0, both in memory and in the row.
  name.BackgroundColour = kNoColour;
  name.BackgroundStyle = 8;
  name.FontColour = 0x7FFFFFFF;
  model.SubjectNameCount = 6;

  transfer.StoreSubjectNames();

  EXPECT_EQ(name.BackgroundColour, DefaultColour(model, 5));
  EXPECT_EQ(name.BackgroundStyle, 0);
  EXPECT_EQ(name.FontColour, 0);
  EXPECT_EQ(TextAt(dataMod.TablaNomAsg, 0, "COLORFONDO"), std::to_string(DefaultColour(model, 5)));
  // Slot 5 is the only used slot, so it is written as row 1 and its line number in memory becomes
  // 1.
  EXPECT_EQ(TextAt(dataMod.TablaNomAsg, 0, "N"), "1");
  EXPECT_EQ(model.TableLineNumbers.SubjectNames[5], 1);
}

TEST_F(TableTransferTest, StoreConnectionsWritesTheNumbersInUseAndShowsTheGridOnlyWithRows) {
  frame.connectionGridVisible = true;
  // No connection has members, so no rows are written and the grid is hidden.
  transfer.StoreConnections();
  EXPECT_EQ(dataMod.TablaConex.RecordCount(), 0);
  EXPECT_FALSE(frame.connectionGridVisible);

  Connection& used = model.Connections[7];
  // Connection 7 has members; connection 8 below only has a font colour and no members, so only 7
  // gets a row.
  used.Members = {3, -1};
  used.BackgroundColour = kNoColour;
  used.BackgroundStyle = 9;
  model.Connections[8].FontColour = 0xFF;  // no members: no row
  transfer.StoreConnections();

  ASSERT_EQ(dataMod.TablaConex.RecordCount(), 1);
  // The connection number is the row's abbreviation, as three digits.
  EXPECT_EQ(TextAt(dataMod.TablaConex, 0, "ABREV"), "007");
  EXPECT_EQ(TextAt(dataMod.TablaConex, 0, "COLORFONDO"), std::to_string(DefaultColour(model, 7)));
  EXPECT_EQ(TextAt(dataMod.TablaConex, 0, "ESTILOFOND"), "0");
  EXPECT_EQ(used.BackgroundStyle, 0);
  // With a row written, the grid is shown again.
  EXPECT_TRUE(frame.connectionGridVisible);
}

// --- Slots named by "ID".

TEST_F(TableTransferTest, RowsWhoseIdNamesNoSlotAreSkippedAndABlankIdIsNoSlotZero) {
  // None of these texts names a slot: a blank "ID" in particular must not be read as slot 0.
  for (const char* id : {"", "-1", "1200", "2.5"})
    AddRow(dataMod.TablaNomAsg, {{"ID", id}, {"ABREV", "BAD"}});
  AddRow(dataMod.TablaNomAsg, {{"ID", "3"}, {"ABREV", "MAT"}});

  transfer.LoadSubjectNames();

  EXPECT_EQ(model.SubjectNames[0].Id, kNone);
  EXPECT_EQ(model.SubjectNames[3].Id, 3);
  // Four is the only taken slot, 3, plus one.
  EXPECT_EQ(model.SubjectNameCount, 4);
  EXPECT_EQ(checks.Calls, Calls{"CheckSubjectNames"});
  EXPECT_EQ(frame.Calls, Calls{"AdjustPanels"});

  // A row routine handed no slot touches nothing.
  const int32_t count = model.SubjectNameCount;
  // One below and one past the valid range for each row routine; none may write a record or move a
  // count.
  for (int bad : {-1, kSubjectNameCapacity}) transfer.LoadSubjectNameRow(bad);
  for (int bad : {-1, kResourceCapacity}) transfer.LoadResourceRow(ResourceKind::Teacher, bad);
  for (int bad : {-1, kAssignmentCapacity}) transfer.LoadAssignmentRow(bad);
  for (int bad : {-1, kTeacherAssignmentCapacity}) transfer.LoadTeacherAssignmentRow(bad);
  EXPECT_EQ(model.SubjectNameCount, count);
  EXPECT_EQ(model.AssignmentCount, 0);
}

// A walk past a row in edit that its hook refuses would see no row and empty the records: the
// load leaves them as they are, unchecked, and the row stays in edit as the hook left it.
TEST_F(TableTransferTest, ALoadPastARowItsHookRefusesLeavesTheRecordsAsTheyAre) {
  AddRow(dataMod.TablaNomAsg, {{"ID", "0"}, {"ABREV", "MAT"}});
  AddRow(dataMod.TablaProf, {{"ID", "0"}, {"ABREV", "ANA"}});
  AddRow(dataMod.TablaAsig, {{"ID", "0"}, {"ASIG", "MAT"}, {"PROF", "ANA"}});
  const struct {
    const char* Name;
    dbf::Table& Table;
    const char* Field;
    std::function<void()> Load;
    std::function<int32_t()> Count;
  } cases[] = {
      {"subject names", dataMod.TablaNomAsg, "ABREV", [&] { transfer.LoadSubjectNames(); },
       [&] { return model.SubjectNameCount; }},
      {"teachers", dataMod.TablaProf, "ABREV", [&] { transfer.LoadTeachers(); },
       [&] { return model.Teachers.Count; }},
      {"lines", dataMod.TablaAsig, "PROF", [&] { transfer.LoadAssignments(); },
       [&] { return model.AssignmentCount; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Load();
    ASSERT_EQ(c.Count(), 1);
    // A BeforePost hook that refuses keeps the row in edit, which the load cannot post.
    c.Table.Events().BeforePost = [](dbf::Table&) { return false; };
    ASSERT_TRUE(c.Table.Edit());
    c.Table.FieldByName(c.Field).SetString("X");
    // Checks called so far, so the second load can be shown to add none.
    const Calls checksRun = checks.Calls;
    c.Load();
    EXPECT_EQ(c.Count(), 1);
    EXPECT_EQ(checks.Calls, checksRun);  // nothing read, nothing to check
    EXPECT_EQ(c.Table.State(), dbf::TableState::Edit);
    EXPECT_EQ(c.Table.FieldByName(c.Field).AsString(), "X");
    // Hook removed and edit cancelled so the next case starts from a row in browse mode.
    c.Table.Events().BeforePost = nullptr;
    c.Table.Cancel();
  }
}

// --- Subject names.

struct ColourCase {
  const char* Background;
  const char* Style;
  const char* Font;
  // The slot's default is only known at run time, so the expectation is worked out per slot in the
  // test.
  int32_t WantBackground;  // kNone stands for the slot's default colour
  int32_t WantStyle;
  int32_t WantFont;
};

TEST_F(TableTransferTest, SubjectColoursAreReadAndNormalised) {
  // "2147483663" is read as unsigned and wraps into int32: 2147483663 - 4294967296 = -2147483633.
  // Text with no number gives the default colour, leading and trailing spaces are allowed, "12abc"
  // gives 0, and style 9 becomes 0 while 7, 3 and -1 stay.
  const ColourCase cases[] = {
      {"16777215", "9", "16777215", kNone, 0, 0},
      {"-5", "7", "255", -5, 7, 255},                   // negative colours are kept
      {"2147483663", "-1", "12", -2147483633, -1, 12},  // a system colour, unsigned
      {"abc", "", "", kNone, 0, 0},                     // no number: no colour
      {" 4210752 ", "3", "12abc", 4210752, 3, 0},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(c.Background);
    // Each case appends a row, loads slot 4 from it while it is still current, and cancels it, so
    // the table stays empty between cases.
    ASSERT_TRUE(dataMod.TablaNomAsg.Append());
    for (const auto& [field, text] : {std::pair{"ID", "4"},
                                      {"ABREV", "MAT"},
                                      {"COLORFONDO", c.Background},
                                      {"ESTILOFOND", c.Style},
                                      {"COLORFUENT", c.Font}})
      dataMod.TablaNomAsg.FieldByName(field).SetString(text);
    transfer.LoadSubjectNameRow(4);
    dataMod.TablaNomAsg.Cancel();
    const SubjectName& name = model.SubjectNames[4];
    EXPECT_EQ(name.BackgroundColour,
              c.WantBackground == kNone ? DefaultColour(model, 4) : c.WantBackground);
    EXPECT_EQ(name.BackgroundStyle, c.WantStyle);
    EXPECT_EQ(name.FontColour, c.WantFont);
  }
}

TEST_F(TableTransferTest, SubjectRowsSaturateTheWeightAndAnEmptyAbbreviationFreesTheSlot) {
  // "POND" values past the int8 range saturate: 300 becomes 127 and -300 becomes -128.
  AddRow(dataMod.TablaNomAsg, {{"N", "5"}, {"ID", "0"}, {"ABREV", "A"}, {"POND", "300"}});
  AddRow(dataMod.TablaNomAsg, {{"N", "6"}, {"ID", "1"}, {"ABREV", "B"}, {"POND", "-300"}});
  // An empty abbreviation frees slot 2 and clears its name, even though "NOMBRE" is given.
  AddRow(dataMod.TablaNomAsg, {{"N", "7"}, {"ID", "2"}, {"ABREV", ""}, {"NOMBRE", "x"}});
  // Slot 9 is set beforehand and must be freed, since the subject load starts every slot afresh.
  model.SubjectNames[9].Id = 9;  // a slot no row names: every subject name is read anew

  transfer.LoadSubjectNames();

  EXPECT_EQ(model.SubjectNames[0].Weight, 127);
  EXPECT_EQ(model.SubjectNames[1].Weight, -128);
  // Slot 1's line number is its row's "N", 6.
  EXPECT_EQ(model.TableLineNumbers.SubjectNames[1], 6);
  EXPECT_EQ(model.SubjectNames[2].Id, kNone);
  EXPECT_EQ(FieldText(model.SubjectNames[2].Name), "");
  EXPECT_EQ(model.SubjectNames[9].Id, kNone);
  // Two is the highest taken slot, 1, plus one; the freed slot 2 does not count.
  EXPECT_EQ(model.SubjectNameCount, 2);
}

// --- Teachers, groups and rooms.

TEST_F(TableTransferTest, ResourceLoadsKeepUnnamedSlotsAndNumberTheRowsInTableOrder) {
  // Unlike subject names, a teacher load keeps slot 5, which no row names.
  PutTeacher(model, 5, "OLD");
  AddRow(dataMod.TablaProf, {{"N", "20"}, {"ID", "1"}, {"ABREV", "LUIS"}});
  // "MAXHDIA" is loaded into MaxHours.
  AddRow(dataMod.TablaProf, {{"N", "10"}, {"ID", "3"}, {"ABREV", "ANA"}, {"MAXHDIA", "4"}});
  AddRow(dataMod.TablaProf, {{"N", "30"}, {"ID", "2"}, {"ABREV", ""}});

  transfer.LoadTeachers();

  EXPECT_EQ(FieldText(model.Teachers[5].Abbrev), "OLD");  // kept, beyond the count
  // The count is the highest named slot, 3, plus one.
  EXPECT_EQ(model.Teachers.Count, 4);
  EXPECT_EQ(model.TableLineNumbers.Teachers[3], 1);  // "N" orders the rows
  EXPECT_EQ(model.TableLineNumbers.Teachers[1], 2);
  // The row with an empty abbreviation still takes a line number, 3, though it leaves its slot
  // free.
  EXPECT_EQ(model.TableLineNumbers.Teachers[2], 3);
  // The record's own LineNumber takes "N" itself, 10, while the table line number is the position,
  // 1.
  EXPECT_EQ(model.Teachers[3].LineNumber, 10);
  EXPECT_EQ(model.Teachers[3].MaxHours, 4);
  EXPECT_EQ(model.Teachers[2].Id, kNone);  // no abbreviation: the slot is not taken
  EXPECT_EQ(checks.Calls, Calls{"CheckResources Prof"});
}

TEST_F(TableTransferTest, AvailabilityCellsTheRowDoesNotReachAreFree) {
  Resource& teacher = model.Teachers[0];
  // Every cell is preset to 'z' to tell cells the load writes from cells it leaves alone.
  std::fill(std::begin(teacher.Availability), std::end(teacher.Availability), 'z');
  AddRow(dataMod.TablaProf, {{"ID", "0"}, {"ABREV", "ANA"}, {"CUAD1", "ox"}, {"CUAD2", "xx"}});
  transfer.LoadTeachers();
  const std::string_view grid(teacher.Availability, kWeekCells);
  // "ox" fills cells 0 and 1 and the rest of the 60-cell week becomes '.'; "CUAD2" does not show
  // in these 60 cells, and cells past the week keep their 'z'.
  EXPECT_EQ(grid.substr(0, 3), "ox.");
  EXPECT_EQ(grid.substr(3, 57), std::string(57, '.'));
  EXPECT_EQ(grid.substr(60), std::string(kWeekCells - 60, 'z'));  // beyond the 5 x 6 week
}

TEST_F(TableTransferTest, AnEmptyGroupTableChangesNothingAndRunsNoCheck) {
  // With no group rows, the one group in memory and its count must stay.
  model.Groups[0].Id = 0;
  model.Groups.Count = 1;
  transfer.LoadGroups();
  EXPECT_EQ(model.Groups.Count, 1);
  EXPECT_TRUE(checks.Calls.empty());

  // Rooms behave differently: the empty table is read, the rooms are cleared, and the check runs.
  transfer.LoadRooms();  // an empty room table is read: no room left
  EXPECT_EQ(checks.Calls, Calls{"CheckResources Aula"});
}

TEST_F(TableTransferTest, GroupRowsReplaceTheWholeNameArea) {
  // A long name left in memory must not survive past the subfields the row fills.
  SetFieldText(model.Groups[0].Name, "a long name left from before");
  AddRow(dataMod.TablaGrup, {{"ID", "0"},
                             {"ABREV", "1A"},
                             {"TURNO", "M"},
                             {"NIVEL", "1ESO"},
                             {"CURSO", "2"},
                             {"GRUPO", "A"},
                             {"MAXALUM", "28"}});
  transfer.LoadGroups();
  const Resource& group = model.Groups[0];
  EXPECT_EQ(FieldText(group.Level(), Resource::kLevelSize), "1ESO");
  EXPECT_EQ(FieldText(group.GroupLetter(), Resource::kGroupLetterSize), "A");
  // Bytes 14 to 40 of the name area, 27 bytes, are zeroed by the load.
  EXPECT_EQ(std::string(group.Name + 14, group.Name + 41), std::string(27, '\0'));
  // "MAXALUM" is loaded into MaxHours for a group.
  EXPECT_EQ(group.MaxHours, 28);
}

// --- Assignment lines.

struct LineCase {
  const char* Field;
  const char* Text;
  int32_t Want;
  const char* TextAfter;  // the row's text once loaded
};

TEST_F(TableTransferTest, AssignmentRowsResolveReferencesAndConnectionNumbers) {
  PutTeacher(model, 0, "AB");
  model.Rooms[0].Id = 0;
  SetFieldText(model.Rooms[0].Abbrev, "A1");
  model.Rooms.Count = 1;
  // "NCON" and "NCONFLEX" numbers are rewritten as three digits, "0" and non-numbers leave no
  // connection, a level of 10 gives none while 3 is kept unpadded, and "*", "*AB" and "A*1" load
  // as kOpen while "AB*" and "1*" resolve to nothing.
  const LineCase cases[] = {
      {"NCON", "1", 1, "001"},       {"NCON", " 42", 42, "042"},
      {"NCON", "0", kNone, "0"},     {"NCON", "100", 100, "100"},
      {"NCON", "abc", kNone, "abc"}, {"NCON", "", kNone, ""},
      {"NCONFLEX", "9", 9, "009"},   {"NIVELCON", "10", kNone, "10"},
      {"NIVELCON", "3", 3, "3"},     {"PROF", "*", kOpen, "*"},
      {"PROF", "*AB", kOpen, "*AB"}, {"PROF", "AB*", kNone, "AB*"},
      {"PROF", "AB", 0, "AB"},       {"AULA", "A*1", kOpen, "A*1"},
      {"AULA", "A1", 0, "A1"},       {"GRUP", "1*", kNone, "1*"},
      {"NALUM", "", 0, ""},
  };
  // Maps the field under test to the member of slot 2 it loads into; any other field reads Pupils.
  const auto value = [&](const std::string& field) -> int32_t {
    const Assignment& line = model.Assignments[2];
    if (field == "NCON") return line.ConnectionNumber;
    if (field == "NCONFLEX") return line.FlexConnectionNumber;
    if (field == "NIVELCON") return line.ConnectionLevel;
    if (field == "PROF") return line.Teacher;
    if (field == "AULA") return line.Room;
    if (field == "GRUP") return line.Group;
    return line.Pupils;
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(std::string(c.Field) + "=" + c.Text);
    // Each case starts with the cursor in browse mode so that AddRow can append.
    dataMod.TablaAsig.First();
    ASSERT_TRUE(dataMod.TablaAsig.CheckBrowseMode());
    AddRow(dataMod.TablaAsig, {{"ID", "2"}, {c.Field, c.Text}});
    transfer.LoadAssignmentRow(2);
    EXPECT_EQ(value(c.Field), c.Want);
    // The loader writes its normalised text back into the row, which is checked before the edit is
    // cancelled.
    EXPECT_EQ(dataMod.TablaAsig.FieldByName(c.Field).AsString(), c.TextAfter);
    // No "ASIG" is given, yet slot 2 stays taken.
    EXPECT_EQ(model.Assignments[2].Id, 2);  // an empty subject does not free the slot
    dataMod.TablaAsig.Cancel();
    // The row is removed so the next case again has only one row.
    ASSERT_TRUE(dataMod.TablaAsig.Delete());
  }
  // Three is slot 2 plus one.
  EXPECT_EQ(model.AssignmentCount, 3);
}

TEST_F(TableTransferTest, LoadAssignmentsReadsEveryRowWhateverTheFilterAndGivesBackTwentyCriteria) {
  model.Flags.ConnectionsPending = 1;
  dataMod.TablaAsig.SetIndexName("NCON");
  // Loading rewrites " 1" as "001", which moves the row within the order being walked.
  const char* numbers[] = {" 1", " 2", "005", "007", "3"};
  for (int slot = 0; slot < 5; ++slot)
    AddRow(dataMod.TablaAsig, {{"N", std::to_string(slot + 11)},
                               {"ID", std::to_string(slot)},
                               {"ASIG", "MAT"},
                               {"NCON", numbers[slot]}});
  std::vector<dbf::FilterCriterion> criteria;
  // Twenty-five criteria are applied, but only the first twenty are expected back after the load.
  for (int i = 0; i < 25; ++i) criteria.push_back({"ASIG", "Z" + std::to_string(i)});
  frame.ApplyAssignmentFilter(criteria);
  // The tab shown is the subject table, which the load must leave as it is.
  frame.current = &dataMod.TablaNomAsg;

  transfer.LoadAssignments();

  EXPECT_EQ(model.AssignmentCount, 5);
  // " 1" and " 2" load as 1 and 2 even though their rewrite moves them within the "NCON" order
  // being walked, and "3" in slot 4 is still reached.
  EXPECT_EQ(model.Assignments[0].ConnectionNumber, 1);
  EXPECT_EQ(model.Assignments[1].ConnectionNumber, 2);
  EXPECT_EQ(model.Assignments[4].ConnectionNumber, 3);
  ASSERT_FALSE(model.AssignmentExtras.empty());        // AssignConnections ran
  // The first load reads the rows before AssignConnections creates the extras, so slot 3's line
  // number is still 0.
  EXPECT_EQ(model.AssignmentExtras[3].LineNumber, 0);  // built after the rows were read
  EXPECT_EQ(frame.criteria,
            std::vector<dbf::FilterCriterion>(criteria.begin(), criteria.begin() + 20));
  EXPECT_EQ(frame.current, &dataMod.TablaNomAsg);  // the tab shown keeps its own table
  EXPECT_TRUE(dataMod.TablaAsigEstruct.Active());
  EXPECT_EQ(checks.Calls, Calls{"AddMissingTeacherAssignments"});
  EXPECT_EQ(frame.Calls, Calls{"AdjustPanels"});
  // The filter and order are reset so the rows can be read back by slot.
  frame.ApplyAssignmentFilter({});
  dataMod.TablaAsig.SetIndexName("ID");
  EXPECT_EQ(TextAt(dataMod.TablaAsig, 0, "NCON"), "001");
  EXPECT_EQ(TextAt(dataMod.TablaAsig, 1, "NCON"), "002");

  transfer.LoadAssignments();  // now the extras exist and take the rows' line numbers
  // Slot 3's row has "N" 14, which now reaches its extra.
  EXPECT_EQ(model.AssignmentExtras[3].LineNumber, 14);
}

TEST_F(TableTransferTest, AnEmptyAssignmentTableLeavesTheLinesInMemory) {
  model.Assignments[0].Id = 0;
  model.AssignmentCount = 1;
  const std::vector<dbf::FilterCriterion> criteria = {{"ASIG", "MAT"}};
  frame.ApplyAssignmentFilter(criteria);
  // With no rows, the line in memory, the filter and the check list are all left as they were.
  transfer.LoadAssignments();
  EXPECT_EQ(model.AssignmentCount, 1);
  EXPECT_EQ(model.Assignments[0].Id, 0);
  EXPECT_EQ(frame.criteria, criteria);
  EXPECT_TRUE(checks.Calls.empty());
}

TEST_F(TableTransferTest, TheRowLoaderReadsTheAssignmentCursorTheFrameShows) {
  AddRow(dataMod.TablaAsig, {{"ID", "0"}, {"ASIG", "MAT"}, {"PROF", "ANA"}});
  AddRow(dataMod.TablaAsig, {{"ID", "1"}, {"ASIG", "LEN"}, {"PROF", "LUIS"}});
  // Ordered by "ASIG", the rows are LEN then MAT; ordered by "PROF", they are ANA then LUIS, so
  // each cursor's last row is a different line.
  dataMod.TablaAsig.SetIndexName("ASIG");  // LEN first
  dataMod.TablaAsigEstruct.SetIndexName("PROF");
  dataMod.TablaAsigEstruct.Last();  // LUIS
  dataMod.TablaAsig.Last();         // MAT

  frame.current = &dataMod.TablaAsigEstruct;
  // Slot 5 is filled from whichever row the shown cursor is on, whatever its "ID".
  transfer.LoadAssignmentRow(5);
  EXPECT_EQ(FieldText(model.Assignments[5].SubjectAbbrev), "LEN");
  frame.current = nullptr;
  // With no cursor shown, the row comes from TablaAsig.
  transfer.LoadAssignmentRow(5);
  EXPECT_EQ(FieldText(model.Assignments[5].SubjectAbbrev), "MAT");
}

// --- Teacher assignments.

TEST_F(TableTransferTest, ATeacherColumnNamingNoTeacherKeepsNoGroups) {
  PutTeacher(model, 1, "ANA");
  // "ANA" resolves to teacher 1, "ZZ" names no teacher, and "AN*" contains an asterisk, yet
  // neither the unknown column nor the asterisk one keeps a group count.
  AddRow(dataMod.TablaAsigProf, {{"N", "4"},
                                 {"ID", "3"},
                                 {"ASIG", "XX"},
                                 {"PR1", "ANA"},
                                 {"NGR1", "2"},
                                 {"PR2", "ZZ"},
                                 {"NGR2", "5"},
                                 {"PR3", "AN*"},
                                 {"NGR3", "1"}});
  transfer.LoadTeacherAssignments();
  const TeacherAssignment& record = model.TeacherAssignments[3];
  EXPECT_EQ(record.Id, 3);
  // An unknown subject leaves no reference but does not free the slot.
  EXPECT_EQ(record.Subject, kNone);
  EXPECT_EQ(record.Teachers[0], 1);
  EXPECT_EQ(record.GroupCounts[0], 2);
  for (int k : {1, 2}) {
    EXPECT_EQ(record.Teachers[k], kNone);
    EXPECT_EQ(record.GroupCounts[k], 0);
  }
  // The unresolved abbreviation is kept as text.
  EXPECT_EQ(FieldText(record.TeacherAbbrevs[1]), "ZZ");
  // The line number is the row's "N", 4.
  EXPECT_EQ(model.TableLineNumbers.TeacherAssignments[3], 4);
  EXPECT_EQ(model.TeacherAssignmentCount, 4);
  EXPECT_EQ(checks.Calls, Calls{"CheckTeacherAssignments"});
}

// --- Everything at once.

TEST_F(TableTransferTest, LoadAllTablesReadsInOrderAndTakesTheCommentMemo) {
  AddRow(dataMod.TablaGrup, {{"ID", "0"}, {"ABREV", "1A"}});
  AddRow(dataMod.TablaAsig, {{"ID", "0"}, {"ASIG", "MAT"}});
  // A UTF-8 em dash in the memo, followed by text far longer than the comment can hold.
  frame.memo = "Curso 2024 \xE2\x80\x94 " + std::string(2000, 'x');
  model.DataComment.assign(kCommentTextSize, 'z');

  transfer.LoadAllTables();

  // Checks run in table order: subjects, the three resource kinds, then the assignment-line step
  // and the teacher-assignment check.
  EXPECT_EQ(checks.Calls, (Calls{"CheckSubjectNames", "CheckResources Prof", "CheckResources Grup",
                                 "CheckResources Aula", "AddMissingTeacherAssignments",
                                 "CheckTeacherAssignments"}));
  const std::string comment(model.DataComment.begin(), model.DataComment.end());
  // The em dash is stored as the single Windows-1252 byte 0x97.
  EXPECT_EQ(comment.substr(0, 13), "Curso 2024 \x97 ");
  EXPECT_EQ(comment.find('\0'), 1190u);
  // The comment keeps at most 1190 bytes of text, and its last 10 bytes are zero.
  EXPECT_EQ(comment.substr(1190), std::string(10, '\0'));
  // Every hourglass the load shows is taken down again.
  EXPECT_EQ(host.HourglassDepth, 0);
}

// A memo the user did not edit holds nothing of the data comment: a run's reload leaves it as
// the file gave it, bare line feeds and all.
TEST_F(TableTransferTest, LoadAllTablesLeavesTheCommentWhenTheMemoWasNotEdited) {
  // Eight bytes of lines plus 1191 'z' bytes, padded with zeros to the comment size.
  const std::string given = std::string("uno\ndos\n") + std::string(1191, 'z');
  model.DataComment.assign(given.begin(), given.end());
  model.DataComment.resize(kCommentTextSize, '\0');
  const std::vector<char> before = model.DataComment;

  transfer.LoadAllTables();

  EXPECT_EQ(model.DataComment, before);
}

TEST_F(TableTransferTest, ImportedTablesAreReadWithTheChecksDisabled) {
  model.Flags.ChecksEnabled = 1;
  AddRow(dataMod.TablaAsigProf, {{"ID", "0"}, {"ASIG", "MAT"}});
  AddRow(dataMod.TablaAsig, {{"ID", "0"}, {"ASIG", "MAT"}});
  transfer.LoadImportedTables();
  // The checks flag is back to its earlier value once the import is done.
  EXPECT_EQ(model.Flags.ChecksEnabled, 1);
  EXPECT_EQ(model.TeacherAssignmentCount, 0);  // not read in this direction
  EXPECT_EQ(model.AssignmentCount, 1);
  // CheckSubjectNames is expected to run twice in an import.
  EXPECT_EQ(std::count(checks.Calls.begin(), checks.Calls.end(), "CheckSubjectNames"), 2);
}

}  // namespace
}  // namespace zuriplan::testing
