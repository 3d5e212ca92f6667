// The data-entry row hooks through the tables' own Append and Delete, as the grids call them.
#include <optional>
#include <string>
#include <vector>

#include "model/colours.h"
#include "model/resource_comments.h"
#include "tests/database/row_hooks_fixture.h"

namespace zuriplan::testing {
namespace {

using Texts = std::vector<std::string>;

// --- New rows.

TEST_F(RowHooksTest, NewSubjectNameTakesTheFirstSlotNoRowNamesWithItsDefaults) {
  model.SubjectNames[3].Id = 3;  // used in the model, though no row names it
  // A row without an abbreviation leaves its slot free in the model; it is still taken.
  AddRawRow(dataMod.TablaNomAsg, {{"ID", "2"}, {"NOMBRE", "Sin abreviatura"}});

  // Slots 0 and 1 hold MAT and LEN, slot 2 is taken by the raw row even though it has no
  // abbreviation, and slot 3 is taken in the model, so the new row gets slot 4.
  ASSERT_TRUE(dataMod.TablaNomAsg.Append());

  dbf::Table& table = dataMod.TablaNomAsg;
  EXPECT_EQ(table.State(), dbf::TableState::Insert);
  // The defaults the hook writes do not mark the row as modified.
  EXPECT_FALSE(table.Modified());
  EXPECT_EQ(table.FieldByName("ID").AsString(), "4");
  EXPECT_EQ(dataMod.LastNewN, 4);
  EXPECT_EQ(table.FieldByName("N").AsString(), "4");
  EXPECT_EQ(table.FieldByName("POND").AsString(), "1");
  // The background colour is whatever DefaultColour gives for the new slot, here 4.
  EXPECT_EQ(table.FieldByName("COLORFONDO").AsString(), std::to_string(DefaultColour(model, 4)));
  EXPECT_EQ(table.FieldByName("ESTILOFOND").AsString(), "4");
  EXPECT_EQ(table.FieldByName("COLORFUENT").AsString(), "0");
  // The slot being filled is only recorded while the hook runs; it is back at -1 once Append
  // returns.
  EXPECT_EQ(dataMod.NewRecordSlot, -1);
  EXPECT_TRUE(Logged("SetStructureChanged"));
  EXPECT_EQ(model.SubjectNames[4].Id, kNone);  // loaded only once the user types
}

// The fixture's lines fill slots 0 to 2, so a new line takes slot 3; its one teacher assignment
// fills slot 0, so the next one takes slot 1.
TEST_F(RowHooksTest, NewLineAndTeacherAssignmentTakeTheNextSlotAndCount) {
  ASSERT_TRUE(dataMod.TablaAsig.Append());
  EXPECT_EQ(dataMod.TablaAsig.FieldByName("ID").AsString(), "3");
  EXPECT_EQ(dataMod.TablaAsig.FieldByName("N").AsString(), "4");
  EXPECT_EQ(dataMod.TablaAsig.FieldByName("ASIG").AsString(), ".");
  EXPECT_EQ(dataMod.TablaAsig.IndexName(), "N");
  // Each append is cancelled, so no pending insert is left open when the next table appends.
  dataMod.TablaAsig.Cancel();

  ASSERT_TRUE(dataMod.TablaAsigProf.Append());
  EXPECT_EQ(dataMod.TablaAsigProf.FieldByName("ID").AsString(), "1");
  EXPECT_EQ(dataMod.TablaAsigProf.FieldByName("N").AsString(), "2");
  EXPECT_EQ(dataMod.TablaAsigProf.FieldByName("ASIG").AsString(), ".");
  // LastNewN follows the N most recently handed out, here the teacher assignment's 2.
  EXPECT_EQ(dataMod.LastNewN, 2);
}

// Every slot is taken: names and lines all hold Id 0, and each room holds its own slot number.
TEST_F(RowHooksTest, WithoutAFreeSlotTheNewRowIsDroppedOnTheFirstRow) {
  for (SubjectName& name : model.SubjectNames) name.Id = 0;
  for (Assignment& line : model.Assignments) line.Id = 0;
  for (int slot = 0; slot < kResourceCapacity; ++slot) model.Rooms[slot].Id = slot;
  // Starting from the last row shows that a refused Append leaves the cursor on row 0.
  ASSERT_TRUE(dataMod.TablaAsig.Last());
  entry.Log.Calls.clear();

  for (dbf::Table* table : {&dataMod.TablaNomAsg, &dataMod.TablaAsig, &dataMod.TablaAula}) {
    const int rows = table->RecordCount();
    EXPECT_FALSE(table->Append()) << table->TableName();
    EXPECT_EQ(table->State(), dbf::TableState::Browse);
    EXPECT_EQ(table->RecordCount(), rows);
    EXPECT_EQ(table->Position(), 0);
  }
  // A refused row logs nothing and shows no message.
  EXPECT_TRUE(entry.Log.Calls.empty());
  EXPECT_EQ(dataMod.NewRecordSlot, -1);
  EXPECT_TRUE(host.Messages.empty());
}

// The teachers' N values go up by ten from the last teacher's 20, and each new row is also
// abbreviated with its number.
TEST_F(RowHooksTest, NewTeachersArePostedNumberedByTensAndLoadedWithTheDailyLimits) {
  model.Parameters.TeacherMaxHours = 6;
  model.Parameters.TeacherMinHours = 1;
  int changesSeen = 0;
  // Counts only the data-change notifications that arrive once the hook has cleared NewRecordSlot.
  dataMod.DataSourceProf.SetOnDataChange([&](DataSource&, const dbf::FieldDef*) {
    if (dataMod.NewRecordSlot == -1) ++changesSeen;
  });

  for (const char* expected : {"30", "40"}) {
    ASSERT_TRUE(dataMod.TablaProf.Append());
    dbf::Table& table = dataMod.TablaProf;
    EXPECT_EQ(table.State(), dbf::TableState::Browse);  // posted at once
    EXPECT_EQ(table.FieldByName("N").AsString(), expected);
    EXPECT_EQ(table.FieldByName("ABREV").AsString(), expected);
  }
  EXPECT_EQ(dataMod.TablaProf.RecordCount(), 4);
  // The first new teacher goes to slot 2, takes the limits from the parameters and is available in
  // every cell of the week.
  const Resource& teacher = model.Teachers[2];
  EXPECT_EQ(teacher.Id, 2);
  EXPECT_EQ(FieldText(teacher.Abbrev), "30");
  EXPECT_EQ(teacher.LineNumber, 30);
  EXPECT_EQ(teacher.MaxHours, 6);
  EXPECT_EQ(teacher.MinHours, 1);
  EXPECT_EQ(std::string(teacher.Availability, kWeekCells), std::string(kWeekCells, '.'));
  EXPECT_EQ(model.Teachers.Count, 4);
  EXPECT_EQ(model.Flags.DataModified, 1);
  EXPECT_TRUE(Logged("RefreshPrefPanel"));
  EXPECT_TRUE(Logged("SetStructureChanged"));
  EXPECT_EQ(changesSeen, 2);  // once per new row, after the hook
}

TEST_F(RowHooksTest, TheFirstRoomOfAnEmptyTableIsNumberedTen) {
  // With no room in the model or in the table, numbering starts at 10, and every one of the 200
  // cells of CUAD1 is free.
  for (Resource& room : model.Rooms.Records) room.Id = kNone;
  model.Rooms.Count = 0;
  transfer.StoreRooms();
  ASSERT_TRUE(dataMod.TablaAula.Append());
  EXPECT_EQ(dataMod.TablaAula.FieldByName("ID").AsString(), "0");
  EXPECT_EQ(dataMod.TablaAula.FieldByName("N").AsString(), "10");
  EXPECT_EQ(dataMod.TablaAula.FieldByName("ABREV").AsString(), "10");
  EXPECT_EQ(dataMod.TablaAula.FieldByName("MAXALUM").AsString(), "0");
  EXPECT_EQ(dataMod.TablaAula.FieldByName("CUAD1").AsString(), std::string(200, '.'));
}

TEST_F(RowHooksTest, ANewLineTakesWhatTheFilterBoxesHold) {
  // Connection 7 is marked flexible and 12 is not, so the typed number goes to NCONFLEX or to
  // NCON, zero-padded to three digits.
  model.Connections[7].Flexible = 1;
  struct Case {
    AssignmentFilterTexts filters;
    Texts expected;  // ASIG, PROF, GRUP, AULA, NCON, NCONFLEX
  };
  // A blank subject gives "." and a blank teacher box gives nothing. Texts that are not whole
  // numbers, and 1000, give no connection, and Ñ is stored as its Windows-1252 byte.
  const Case cases[] = {
      {{}, {".", "", "", "", "", ""}},
      {{"MAT", "  ", "1A", "AU1", " 7 "}, {"MAT", "", "1A", "AU1", "", "007"}},
      {{"", "ANA", "", "", "12"}, {".", "ANA", "", "", "012", ""}},
      {{"", "", "", "", "siete"}, {".", "", "", "", "", ""}},
      {{"", "", "", "", "1000"}, {".", "", "", "", "", ""}},
      {{"Ñ", "", "", "", "2.5"}, {"\xD1", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    entry.Filters = c.filters;
    ASSERT_TRUE(dataMod.TablaAsig.Append());
    Texts got;
    for (const char* field : {"ASIG", "PROF", "GRUP", "AULA", "NCON", "NCONFLEX"})
      got.push_back(dataMod.TablaAsig.FieldByName(field).AsString());
    EXPECT_EQ(got, c.expected) << c.filters.Subject << "|" << c.filters.Connection;
    dataMod.TablaAsig.Cancel();
  }
}

TEST_F(RowHooksTest, ANewDetailLineTakesTheEntityShownAndTheCurrentNumber) {
  // Connection 5 is flexible, and its row on the connections tab is the one the connection page
  // shows.
  model.Connections[5].Flexible = 1;
  AddRawRow(dataMod.TablaConex, {{"ABREV", "005"}});
  GoTo(dataMod.TablaProf, "ABREV", "LUIS");
  // Detail lines take N from LastNewN rather than from the next free number.
  dataMod.LastNewN = 9;
  struct Case {
    DataEntryPage page;
    const char* field;
    const char* expected;
  };
  // Each page puts the entity it shows (LUIS, found above, or the only group, room or connection)
  // into its own field; the ID is the next free line slot, 3.
  for (const Case& c :
       {Case{DataEntryPage::TabProfes, "PROF", "LUIS"},
        Case{DataEntryPage::TabGrupos, "GRUP", "1A"}, Case{DataEntryPage::TabAulas, "AULA", "AU1"},
        Case{DataEntryPage::TabConex, "NCONFLEX", "005"}}) {
    entry.Page = c.page;
    ASSERT_TRUE(dataMod.TablaAsigEstruct.Append());
    EXPECT_EQ(dataMod.TablaAsigEstruct.FieldByName(c.field).AsString(), c.expected);
    EXPECT_EQ(dataMod.TablaAsigEstruct.FieldByName("N").AsString(), "9");
    EXPECT_EQ(dataMod.TablaAsigEstruct.FieldByName("ID").AsString(), "3");
    EXPECT_EQ(dataMod.TablaAsigEstruct.IndexName(), "N");
    dataMod.TablaAsigEstruct.Cancel();
  }
}

TEST_F(RowHooksTest, HooksStandAsideWhileATableIsWrittenInBulk) {
  // While BulkWriting is set, the hook leaves the new row untouched and calls nothing on the
  // data-entry frame.
  dataMod.BulkWriting = true;
  ASSERT_TRUE(dataMod.TablaNomAsg.Append());
  EXPECT_EQ(dataMod.TablaNomAsg.FieldByName("ID").AsString(), "");
  EXPECT_TRUE(entry.Log.Calls.empty());
}

// --- Deletions.

TEST_F(RowHooksTest, AnInUseTeacherStaysWhenTheAnswerIsNo) {
  // The comment is set so the test can show that a refused deletion keeps it.
  SetResourceComment(model, ResourceKind::Teacher, kAna, "nota");
  GoTo(dataMod.TablaProf, "ABREV", "ANA");
  host.Answers = {MessageResult::No};

  // Answering No makes Delete return false; the row, the model's slot, its lines and sessions, the
  // comment and the modified flag all stay as they were.
  EXPECT_FALSE(dataMod.TablaProf.Delete());

  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Caption, MessageCaption::Attention);
  EXPECT_EQ(host.Messages[0].Text,
            "Hay asignaturas que usan este nombre.Si lo borra, será eliminado de ellas. Puede "
            "cambiar la abreviatura. ¿Borrar?");
  EXPECT_EQ(host.Messages[0].Icon, MessageIcon::Question);
  EXPECT_EQ(host.Messages[0].Buttons, MessageButtons::YesNo);
  EXPECT_EQ(dataMod.TablaProf.RecordCount(), 2);
  EXPECT_EQ(model.Teachers[kAna].Id, kAna);
  EXPECT_EQ(model.Assignments[0].Teacher, kAna);
  EXPECT_EQ(model.Sessions[0].Teacher, kAna);
  EXPECT_TRUE(GetResourceComment(model, ResourceKind::Teacher, kAna).has_value());
  EXPECT_EQ(model.Flags.DataModified, 0);
  EXPECT_FALSE(Logged("SetStructureChanged"));
}

TEST_F(RowHooksTest, AnInUseTeacherDeletedOnYesLeavesEveryLineAndSession) {
  SetResourceComment(model, ResourceKind::Teacher, kAna, "nota");
  // An unavailable cell, a taken cell and an override on another session are set so that their
  // reset can be seen after the deletion.
  model.Teachers[kAna].Availability[0] = 'N';
  model.Teachers[kAna].Occupancy[3] = 0;
  model.Sessions[2].OverrideTeacher = kAna;
  GoTo(dataMod.TablaProf, "ABREV", "ANA");
  host.Answers = {MessageResult::Yes};

  EXPECT_TRUE(dataMod.TablaProf.Delete());

  const Resource& freed = model.Teachers[kAna];
  EXPECT_EQ(freed.Id, kNone);
  EXPECT_EQ(FieldText(freed.Abbrev), "");
  EXPECT_EQ(freed.Availability[0], '.');
  // The freed slot's Occupancy points back at its own grid in the table, with the taken cell free
  // again.
  EXPECT_EQ(freed.Occupancy, model.Teachers.Grids[kAna].data());
  EXPECT_EQ(freed.Occupancy[3], kFreeCell);
  EXPECT_EQ(model.Teachers.Count, 2);  // LUIS in slot 1 keeps it
  EXPECT_FALSE(GetResourceComment(model, ResourceKind::Teacher, kAna).has_value());
  EXPECT_EQ(model.Flags.DataModified, 1);
  EXPECT_TRUE(Logged("SetStructureChanged"));
  for (int line : {0, 2}) {
    EXPECT_EQ(model.Assignments[line].Teacher, kNone);
    EXPECT_EQ(FieldText(model.Assignments[line].TeacherAbbrev), "");
  }
  EXPECT_EQ(model.Assignments[1].Teacher, kLuis);
  // In the teacher assignment only ANA's place is cleared; LUIS keeps his.
  EXPECT_EQ(model.TeacherAssignments[0].Teachers[1], kNone);
  EXPECT_EQ(model.TeacherAssignments[0].Teachers[0], kLuis);
  EXPECT_EQ(model.Sessions[0].Teacher, kNone);
  EXPECT_EQ(model.Sessions[2].OverrideTeacher, kNone);
  // Both tables were rewritten from the model.
  EXPECT_TRUE(AssignmentsRewritten());
  // Ordering by ID lists the lines in slot order 0, 1, 2.
  dataMod.TablaAsig.SetIndexName("ID");
  EXPECT_EQ(Column(dataMod.TablaAsig, "PROF"), (Texts{"", "LUIS", ""}));
  EXPECT_EQ(Column(dataMod.TablaAsigProf, "PR2"), (Texts{""}));
  EXPECT_EQ(Column(dataMod.TablaAsigProf, "PR1"), (Texts{"LUIS"}));
}

TEST_F(RowHooksTest, AResourceUsedByASessionFieldAloneIsInUse) {
  // Only the last session refers to the room, by one field at a time.
  for (Assignment& line : model.Assignments) line.Room = kNone;
  for (int32_t Session::*field :
       {&Session::Room, &Session::ChosenRoom, &Session::SavedRoom, &Session::OverrideRoom}) {
    // Resetting the session before each pass leaves just one room field pointing at slot 0, AU1.
    model.Sessions[2] = EmptySession();
    model.Sessions[2].*field = 0;
    GoTo(dataMod.TablaAula, "ABREV", "AU1");
    host.Answers = {MessageResult::No};
    EXPECT_FALSE(dataMod.TablaAula.Delete());
    // The No answer has been used up, which shows the question was asked for each field on its
    // own.
    EXPECT_TRUE(host.Answers.empty());
  }
  // A room's question uses the feminine wording.
  EXPECT_NE(host.Messages.back().Text.find("Si la borra, será eliminada"), std::string::npos);
}

TEST_F(RowHooksTest, AGroupNobodyUsesGoesWithoutAQuestionAndNoTableIsRewritten) {
  // The 2B row is added to the table and to the model, but no line or session refers to it.
  AddRawRow(dataMod.TablaGrup, {{"ID", "1"}, {"ABREV", "2B"}, {"N", "20"}});
  model.Groups[1].Id = 1;
  model.Groups.Count = 2;
  GoTo(dataMod.TablaGrup, "ABREV", "2B");

  EXPECT_TRUE(dataMod.TablaGrup.Delete());

  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(model.Groups[1].Id, kNone);
  EXPECT_EQ(model.Groups.Count, 1);
  EXPECT_EQ(model.Flags.DataModified, 1);
  // Nothing referred to the group, so the assignments table is not rewritten.
  EXPECT_FALSE(AssignmentsRewritten());
}

TEST_F(RowHooksTest, ASubjectNameGoesFromLinesTeacherAssignmentsAndSessionsWithoutAQuestion) {
  GoTo(dataMod.TablaNomAsg, "ABREV", "MAT");
  // A subject name is deleted without a question even though lines, a teacher assignment and a
  // session use it.
  EXPECT_TRUE(dataMod.TablaNomAsg.Delete());

  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(model.SubjectNames[kMat].Id, kNone);
  // The count stays at 2 while LEN in slot 1 remains; it drops to 0 once LEN goes as well.
  EXPECT_EQ(model.SubjectNameCount, 2);
  for (int line : {0, 2}) {
    EXPECT_EQ(model.Assignments[line].Subject, kNone);
    EXPECT_EQ(FieldText(model.Assignments[line].SubjectAbbrev), "");
  }
  EXPECT_EQ(model.Sessions[0].Subject, kNone);
  EXPECT_EQ(model.Flags.DataModified, 1);
  dataMod.TablaAsig.SetIndexName("ID");
  EXPECT_EQ(Column(dataMod.TablaAsig, "ASIG"), (Texts{"", "LEN", ""}));

  GoTo(dataMod.TablaNomAsg, "ABREV", "LEN");
  EXPECT_TRUE(dataMod.TablaNomAsg.Delete());
  EXPECT_EQ(model.SubjectNameCount, 0);
  EXPECT_EQ(model.TeacherAssignments[0].Subject, kNone);
  EXPECT_EQ(Column(dataMod.TablaAsigProf, "ASIG"), (Texts{""}));
}

TEST_F(RowHooksTest, DeletedLinesAndTeacherAssignmentsFreeTheirSlots) {
  // Lines are deleted from the last ID, first through the lines tab and then through the detail
  // tab; both free slots in the same model array, so one line is left afterwards.
  for (dbf::Table* table : {&dataMod.TablaAsig, &dataMod.TablaAsigEstruct}) {
    dbf::Table& lines = *table;
    lines.SetIndexName("ID");
    ASSERT_TRUE(lines.Last());
    const int slot = static_cast<int>(lines.FieldByName("ID").AsInteger());
    EXPECT_TRUE(lines.Delete());
    EXPECT_EQ(model.Assignments[slot].Id, kNone);
    EXPECT_EQ(model.Assignments[slot].Subject, kNone);
    EXPECT_EQ(model.Assignments[slot].ConnectionNumber, kNone);
  }
  EXPECT_EQ(model.AssignmentCount, 1);
  EXPECT_EQ(model.Sessions[0].Subject, kMat);  // sessions stay

  // This deletes the only teacher assignment row, the one in slot 0.
  EXPECT_TRUE(dataMod.TablaAsigProf.Delete());
  EXPECT_EQ(model.TeacherAssignments[0].Id, kNone);
  EXPECT_EQ(model.TeacherAssignments[0].Teachers[0], kNone);
  EXPECT_EQ(model.TeacherAssignmentCount, 0);
  EXPECT_EQ(model.Flags.DataModified, 1);
}

TEST_F(RowHooksTest, ARowWithoutAValidIdIsDeletedWithoutTouchingTheModel) {
  // An empty ID, a negative one and 9999 name no used slot, so each row is removed from the table
  // alone.
  for (const char* id : {"", "-1", "9999"}) {
    AddRawRow(dataMod.TablaProf, {{"ID", id}, {"ABREV", "ZZ"}, {"N", "99"}});
    GoTo(dataMod.TablaProf, "ABREV", "ZZ");
    EXPECT_TRUE(dataMod.TablaProf.Delete()) << id;
    AddRawRow(dataMod.TablaAsig, {{"ID", id}, {"ASIG", "ZZ"}});
    GoTo(dataMod.TablaAsig, "ASIG", "ZZ");
    EXPECT_TRUE(dataMod.TablaAsig.Delete()) << id;
  }
  EXPECT_TRUE(host.Messages.empty());
  EXPECT_EQ(model.Teachers[kAna].Id, kAna);
  EXPECT_EQ(model.Assignments[0].Id, 0);
  EXPECT_EQ(model.Teachers.Count, 2);
  EXPECT_EQ(model.AssignmentCount, 3);
  EXPECT_EQ(model.Flags.DataModified, 0);
  EXPECT_FALSE(Logged("SetStructureChanged"));
}

}  // namespace
}  // namespace zuriplan::testing
