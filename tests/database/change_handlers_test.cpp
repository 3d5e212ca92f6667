// The change handlers of the data-entry tables, reached as the grids reach them: by moving the
// tables and setting fields of their rows.
#include <string>
#include <vector>

#include "solution/solution_frame_commands.h"
#include "tests/database/row_hooks_fixture.h"

namespace zuriplan::testing {
namespace {

using Texts = std::vector<std::string>;

// A RowHooksTest that puts entry and frame into the state a data-entry tab leaves them in, so the
// handlers run as they do behind the grids.
class ChangeHandlersTest : public RowHooksTest {
 protected:
  // The teachers, groups or rooms tab: its entity table over the detail view of lines.
  void ShowEntityTab(ResourceKind kind, dbf::Table& master, DataEntryGrid grid) {
    // Entity tabs always show the lines detail table, TablaAsigEstruct, as their current grid
    // table.
    entry.Entities = kind;
    entry.Master = &master;
    ShowGrid(grid, dataMod.TablaAsigEstruct);
  }
  void ShowGrid(DataEntryGrid grid, dbf::Table& table) {
    entry.Grid = grid;
    entry.Current = &table;
    frame.current = &table;
  }
  static void SetField(dbf::Table& table, const char* field, const std::string& text) {
    // ASSERT in a void helper ends only the helper; the test goes on after a failed Edit.
    ASSERT_TRUE(table.Edit());
    table.FieldByName(field).SetString(text);
  }
  int Count(const char* call) const {
    // How many times the entry's log recorded the named call.
    return static_cast<int>(std::count(entry.Log.Calls.begin(), entry.Log.Calls.end(), call));
  }

  // The only member added here, built after the base fixture's model, tables and recorders that it
  // refers to.
  DataEntryChangeHandlers handlers{model, dataMod, host, messages, transfer, entry};
};

// --- Abbreviation cascades.

TEST_F(ChangeHandlersTest, ARenamedTeacherReachesEveryLineAndTeacherAssignmentColumn) {
  // ANA's lines are 0 and 2, so those are the lines whose teacher abbreviation must follow the
  // rename.
  ShowEntityTab(ResourceKind::Teacher, dataMod.TablaProf, DataEntryGrid::DBGridAsigProf);
  GoTo(dataMod.TablaProf, "ABREV", "ANA");

  SetField(dataMod.TablaProf, "ABREV", "ANX");
  ASSERT_TRUE(dataMod.TablaProf.Post());

  EXPECT_EQ(FieldText(model.Teachers[kAna].Abbrev), "ANX");
  EXPECT_EQ(FieldText(model.Assignments[0].TeacherAbbrev), "ANX");
  EXPECT_EQ(FieldText(model.Assignments[2].TeacherAbbrev), "ANX");
  EXPECT_EQ(FieldText(model.TeacherAssignments[0].TeacherAbbrevs[1]), "ANX");
  EXPECT_EQ(model.Flags.DataModified, 1);
  dataMod.TablaAsig.SetIndexName("ID");
  EXPECT_EQ(Column(dataMod.TablaAsig, "PROF"), (Texts{"ANX", "LUIS", "ANX"}));
  EXPECT_EQ(Column(dataMod.TablaAsigProf, "PR2"), (Texts{"ANX"}));
  // The detail view kept its filter through the rewrite.
  EXPECT_EQ(Column(dataMod.TablaAsigEstruct, "PROF"), (Texts{"ANX", "ANX"}));
}

// Rooms and groups appear in the lines only; the teacher assignments keep their teachers
// untouched.
TEST_F(ChangeHandlersTest, ARenamedGroupOrRoomReachesTheLinesOnly) {
  ShowEntityTab(ResourceKind::Room, dataMod.TablaAula, DataEntryGrid::DBGridAsigAula);
  SetField(dataMod.TablaAula, "ABREV", "AU9");
  ASSERT_TRUE(dataMod.TablaAula.Post());
  EXPECT_EQ(Column(dataMod.TablaAsig, "AULA"), (Texts{"AU9", "AU9", "AU9"}));
  EXPECT_TRUE(AssignmentsRewritten());
  EXPECT_EQ(Column(dataMod.TablaAsigProf, "PR1"), (Texts{"LUIS"}));

  ShowEntityTab(ResourceKind::Group, dataMod.TablaGrup, DataEntryGrid::DBGridAsigGrup);
  SetField(dataMod.TablaGrup, "ABREV", "1B");
  ASSERT_TRUE(dataMod.TablaGrup.Post());
  EXPECT_EQ(FieldText(model.Assignments[1].GroupAbbrev), "1B");
  EXPECT_EQ(Column(dataMod.TablaAsig, "GRUP"), (Texts{"1B", "1B", "1B"}));
}

TEST_F(ChangeHandlersTest, ASubjectNameRewritesTheTablesThatUseItAndRebuildsConnectionsForTheirs) {
  // Set beforehand so the effect of renaming a subject with connections pending is what gets
  // checked.
  model.Flags.ConnectionsPending = 1;
  GoTo(dataMod.TablaNomAsg, "ABREV", "MAT");
  SetField(dataMod.TablaNomAsg, "ABREV", "MTM");
  ASSERT_TRUE(dataMod.TablaNomAsg.Post());

  EXPECT_EQ(FieldText(model.SubjectNames[kMat].Abbrev), "MTM");
  dataMod.TablaAsig.SetIndexName("ID");
  EXPECT_EQ(Column(dataMod.TablaAsig, "ASIG"), (Texts{"MTM", "LEN", "MTM"}));
  // MAT appears in no teacher assignment, so no extra rows are built for it.
  EXPECT_TRUE(model.AssignmentExtras.empty());  // no teacher assignment uses it
  EXPECT_EQ(model.Flags.DataModified, 1);

  // Only the name changes, yet a subject of the teacher assignments rewrites both tables.
  frame.Calls.clear();
  GoTo(dataMod.TablaNomAsg, "ABREV", "LEN");
  SetField(dataMod.TablaNomAsg, "NOMBRE", "Lengua");
  ASSERT_TRUE(dataMod.TablaNomAsg.Post());
  EXPECT_TRUE(AssignmentsRewritten());
  EXPECT_EQ(Column(dataMod.TablaAsigProf, "ASIG"), (Texts{"LEN"}));
  EXPECT_FALSE(model.AssignmentExtras.empty());
  EXPECT_GE(Count("ShowSubjectColourPanel"), 2);
}

// --- The detail view and the solution frame.

TEST_F(ChangeHandlersTest, TheDetailShowsTheCurrentTeachersLinesNumberedForDisplayOnly) {
  ShowEntityTab(ResourceKind::Teacher, dataMod.TablaProf, DataEntryGrid::DBGridAsigProf);
  GoTo(dataMod.TablaProf, "ABREV", "ANA");
  dbf::Table& detail = dataMod.TablaAsigEstruct;
  // Moving to ANA leaves the detail on its first row.
  EXPECT_EQ(detail.Position(), 0);
  EXPECT_EQ(Column(detail, "ID"), (Texts{"0", "2"}));
  // N numbers the rows as shown, 1 and 2, while ID keeps the lines' own numbers 0 and 2.
  EXPECT_EQ(Column(detail, "N"), (Texts{"1", "2"}));

  GoTo(dataMod.TablaProf, "ABREV", "LUIS");
  EXPECT_EQ(Column(detail, "ID"), (Texts{"1"}));
  EXPECT_EQ(Column(detail, "N"), (Texts{"1"}));
  // Changing rows alone neither marks the data modified nor reports a structure change.
  EXPECT_EQ(model.Flags.DataModified, 0);
  EXPECT_EQ(Count("SetStructureChanged"), 0);

  // With no teacher at all, no line.
  for (Resource& teacher : model.Teachers.Records) teacher.Id = kNone;
  transfer.StoreTeachers();
  EXPECT_EQ(detail.RecordCount(), 0);
}

TEST_F(ChangeHandlersTest, SidePanelsFollowAChangeOfRowOnly) {
  ShowEntityTab(ResourceKind::Teacher, dataMod.TablaProf, DataEntryGrid::DBGridAsigProf);
  GoTo(dataMod.TablaProf, "ABREV", "LUIS");
  // Refresh stands in for a change of row, and each side panel follows once.
  dataMod.TablaProf.Refresh();
  EXPECT_EQ(Count("DBGridAsigEstructExit"), 1);
  EXPECT_EQ(Count("RefreshPrefPanel"), 1);
  EXPECT_EQ(Count("FillTeacherWorkload"), 1);
  EXPECT_EQ(Count("RepaintNavigator"), 1);

  ShowEntityTab(ResourceKind::Room, dataMod.TablaAula, DataEntryGrid::DBGridAsigAula);
  dataMod.TablaAula.Refresh();
  // A room tab refreshes the pref panel but not the teacher workload, which stays at one call.
  EXPECT_EQ(Count("RefreshPrefPanel"), 2);
  EXPECT_EQ(Count("FillTeacherWorkload"), 1);

  // Another tab's entities: nothing.
  entry.Log.Calls.clear();
  // The teacher table moves while the room tab is shown, so no handler call is logged.
  GoTo(dataMod.TablaProf, "ABREV", "ANA");
  EXPECT_TRUE(entry.Log.Calls.empty());
}

TEST_F(ChangeHandlersTest, TheSolutionFrameFollowsTheCurrentTeacherWhileSynchronised) {
  dbf::Table cursor(dataMod.Session());
  cursor.SetDatabaseName("Vemora");
  cursor.SetTableName("prof.dbf");
  cursor.Open();
  std::vector<bool> syncingAtMove;
  // Records SyncingFrames at each data change of the cursor, so the test can check the flag was
  // set through the whole move and cleared after.
  cursor.AddDataChangeHandler(
      [&](dbf::Table&, const dbf::FieldDef*) { syncingAtMove.push_back(dataMod.SyncingFrames); });
  RecordingSolutionFrame single(0, SolutionView::Teacher);
  RecordingSolutionFrame all(1, SolutionView::AllTeachers);
  // Both frames share one cursor, so any move of it shows in the single cursor checked.
  single.Cursor = all.Cursor = &cursor;
  ShowEntityTab(ResourceKind::Teacher, dataMod.TablaProf, DataEntryGrid::DBGridAsigProf);

  entry.SyncFrame = &single;
  GoTo(dataMod.TablaProf, "ABREV", "LUIS");
  EXPECT_EQ(cursor.FieldByName("ABREV").AsString(), "LUIS");
  EXPECT_EQ(cursor.IndexName(), "ABREV");
  EXPECT_FALSE(syncingAtMove.empty());
  EXPECT_EQ(std::count(syncingAtMove.begin(), syncingAtMove.end(), false), 0);
  EXPECT_FALSE(dataMod.SyncingFrames);

  // Not synchronised, or a frame on another page: the cursor stays.
  for (RecordingSolutionFrame* frameToSync :
       {static_cast<RecordingSolutionFrame*>(nullptr), &all}) {
    entry.SyncFrame = frameToSync;
    GoTo(dataMod.TablaProf, "ABREV", "ANA");
    EXPECT_EQ(cursor.FieldByName("ABREV").AsString(), "LUIS");
    GoTo(dataMod.TablaProf, "ABREV", "LUIS");
  }

  // Reached while a frame is being synchronised: the detail follows, nothing else.
  entry.SyncFrame = &single;
  entry.Log.Calls.clear();
  // Set by hand to mimic a move reached from inside a synchronisation; the detail still follows,
  // yet no call is logged and the cursor stays.
  dataMod.SyncingFrames = true;
  GoTo(dataMod.TablaProf, "ABREV", "ANA");
  EXPECT_EQ(cursor.FieldByName("ABREV").AsString(), "LUIS");
  EXPECT_TRUE(entry.Log.Calls.empty());
  EXPECT_EQ(Column(dataMod.TablaAsigEstruct, "PROF"), (Texts{"ANA", "ANA"}));
}

TEST_F(ChangeHandlersTest, TheConnectionsTabShowsTheLinesOfTheConnectionByItsKind) {
  model.Assignments[0].FlexConnectionNumber = 5;
  model.Assignments[1].ConnectionNumber = 5;
  model.Assignments[2].ConnectionNumber = 7;
  model.Connections[5].Flexible = 1;
  transfer.StoreAssignments();
  AddRawRow(dataMod.TablaConex, {{"ABREV", "005"}});
  AddRawRow(dataMod.TablaConex, {{"ABREV", "007"}});
  ShowGrid(DataEntryGrid::DBGridConex, dataMod.TablaAsigEstruct);

  GoTo(dataMod.TablaConex, "ABREV", "005");
  EXPECT_EQ(Column(dataMod.TablaAsigEstruct, "ID"), (Texts{"0"}));
  GoTo(dataMod.TablaConex, "ABREV", "007");
  EXPECT_EQ(Column(dataMod.TablaAsigEstruct, "ID"), (Texts{"2"}));
  EXPECT_EQ(Count("ShowConnectionPanel"), 2);
  EXPECT_EQ(Count("DBGridAsigEstructExit"), 2);
  EXPECT_EQ(model.Flags.DataModified, 0);
}

// An edit that reached the model and a save wrote it, then a cancel: the model takes the old
// values back and differs from the file again, so the save question must come.
TEST_F(ChangeHandlersTest, ACancelAfterASaveMarksTheDataModified) {
  const struct {
    dbf::Table& Rows;
    const char* Abbrev;
    // A reference to the model's name array, so the checks below see what the handlers write into
    // the model.
    const char (&Name)[41];  // the model's name of the row
  } cases[] = {{dataMod.TablaProf, "ANA", model.Teachers[kAna].Name},
               {dataMod.TablaNomAsg, "LEN", model.SubjectNames[kLen].Name}};
  ShowEntityTab(ResourceKind::Teacher, dataMod.TablaProf, DataEntryGrid::DBGridAsigProf);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Abbrev);
    GoTo(c.Rows, "ABREV", c.Abbrev);
    SetField(c.Rows, "NOMBRE", "Zzprueba");
    ASSERT_EQ(FieldText(c.Name), "Zzprueba");
    // Clearing the flag stands in for the save.
    model.Flags.DataModified = 0;  // the save

    c.Rows.Cancel();

    // Cancel gives the model back the row's old name, here empty.
    EXPECT_EQ(FieldText(c.Name), "");
    EXPECT_EQ(model.Flags.DataModified, 1);
  }
}

// --- Lines and teacher assignments.

TEST_F(ChangeHandlersTest, AnEditedLineIsLoadedIntoItsSlotWhicheverGridIsCurrent) {
  ShowGrid(DataEntryGrid::DBGridAsig, dataMod.TablaAsig);
  GoTo(dataMod.TablaAsig, "ASIG", "LEN");
  SetField(dataMod.TablaAsig, "NHORAS", "3");
  // The edited line is loaded into the model while still being edited, before Post.
  EXPECT_EQ(FieldText(model.Assignments[1].Hours), "3");
  EXPECT_EQ(model.Flags.DataModified, 1);
  EXPECT_EQ(Count("SetStructureChanged"), 1);
  EXPECT_EQ(Count("FocusCurrentGrid"), 1);
  ASSERT_TRUE(dataMod.TablaAsig.Post());

  // An edit that ends after another grid became current (its tab left) is loaded all the same,
  // and that grid does not take the focus.
  ShowGrid(DataEntryGrid::DBGridNomAsg, dataMod.TablaAsig);
  SetField(dataMod.TablaAsig, "NHORAS", "4");
  EXPECT_EQ(FieldText(model.Assignments[1].Hours), "4");
  EXPECT_EQ(Count("FocusCurrentGrid"), 1);
  ASSERT_TRUE(dataMod.TablaAsig.Post());

  ShowGrid(DataEntryGrid::DBGridAsigDeProf, dataMod.TablaAsigProf);
  SetField(dataMod.TablaAsigProf, "PR1", "ANA");
  EXPECT_EQ(model.TeacherAssignments[0].Teachers[0], kAna);
}

TEST_F(ChangeHandlersTest, TheFirstLineOfAnEmptyTableIsLoadedWhileItIsTyped) {
  // Every line cleared and stored, so the table starts empty.
  for (Assignment& line : model.Assignments) ClearAssignment(line);
  model.AssignmentCount = 0;
  transfer.StoreAssignments();
  ShowGrid(DataEntryGrid::DBGridAsig, dataMod.TablaAsig);

  ASSERT_TRUE(dataMod.TablaAsig.Append());
  dataMod.TablaAsig.FieldByName("ASIG").SetString("MAT");

  EXPECT_EQ(model.Assignments[0].Id, 0);
  EXPECT_EQ(model.Assignments[0].Subject, kMat);
  EXPECT_EQ(model.AssignmentCount, 1);
}

TEST_F(ChangeHandlersTest, RowsWithoutAValidIdTouchNoRecord) {
  // One teacher row has an empty ID and one line row an ID beyond the capacity; neither may reach
  // a record.
  AddRawRow(dataMod.TablaProf, {{"ID", ""}, {"ABREV", "ZZ"}, {"N", "99"}});
  AddRawRow(dataMod.TablaAsig, {{"ID", "9999"}, {"ASIG", "ZZ"}});
  ShowEntityTab(ResourceKind::Teacher, dataMod.TablaProf, DataEntryGrid::DBGridAsigProf);
  GoTo(dataMod.TablaProf, "ABREV", "ZZ");
  SetField(dataMod.TablaProf, "NOMBRE", "Sin slot");
  ASSERT_TRUE(dataMod.TablaProf.Post());
  ShowGrid(DataEntryGrid::DBGridAsig, dataMod.TablaAsig);
  GoTo(dataMod.TablaAsig, "ASIG", "ZZ");
  SetField(dataMod.TablaAsig, "NHORAS", "2");
  ASSERT_TRUE(dataMod.TablaAsig.Post());

  for (const Resource& teacher : model.Teachers.Records)
    EXPECT_NE(FieldText(teacher.Name), "Sin slot");
  EXPECT_EQ(model.Teachers.Count, 2);
  EXPECT_EQ(model.AssignmentCount, 3);
  // Slot 3 stays unused and the counts unchanged after both edits.
  EXPECT_EQ(model.Assignments[3].Id, kNone);
}

}  // namespace
}  // namespace zuriplan::testing
