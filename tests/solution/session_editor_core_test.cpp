// The core the session editor and the information panel share: reassignment, the split, the cell
// texts' OK and the distribution grid, on a small school.
#include <gtest/gtest.h>

#include <tuple>

#include "database/work_table_schema.h"
#include "model/cell_texts.h"
#include "model/connection_grid_cells.h"
#include "model/placement.h"
#include "platform/dbf/session.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_operations.h"
#include "platform/text/fixed_field.h"
#include "solution/cell_text_store.h"
#include "solution/info_panel_commands.h"
#include "solution/reassignment.h"
#include "solution/session_distribution.h"
#include "solution/session_editor_commands.h"
#include "solution/session_load.h"
#include "solution/session_split.h"
#include "tests/solution/editing_fixture.h"
#include "tests/support/grid_consistency.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {
namespace {

// Connection 12: lines 1, 2 and 3 meet twice a week for two hours. Its grid has 3 rows and 4
// columns; the sessions of one column are consecutive, row 0 first, and columns 0-1 and 2-3 make
// one ring each.
class SessionEditorCoreTest : public EditingFixture {
 protected:
  static constexpr int kConnection = 12;

  // The grid has Rows + 1 rows: the extra row 3 holds a block-length mark for each column. Session
  // first + 3 * column + row belongs to line row + 1, and columns 0-1 and 2-3 each share one
  // BlockId per line.
  int Connection12() {
    Connection& connection = model.Connections[kConnection];
    connection.Rows = 3;
    connection.Columns = 4;
    connection.Grid.assign(
        4 * 4, ConnectionGridCell{kNone, 0, 0, 0, 0, static_cast<int16_t>(kNone), -1, -1});
    const int first = model.LastSession + 1;
    for (int column = 0; column < 4; ++column)
      for (int row = 0; row < 3; ++row) {
        const int line = row + 1;
        model.Assignments[line].ConnectionNumber = kConnection;
        const int s = AddSession(line, line, line, line, column % 2);
        Session& session = model.Sessions[s];
        session.BlockUnits = 2;
        session.BlockId = static_cast<int16_t>(10 * line + column / 2);
        session.ConnectionNumber = kConnection;
        session.GridRow = static_cast<uint8_t>(row);
        session.GridColumn = static_cast<uint8_t>(column);
      }
    // Each call rings the six sessions of two consecutive columns.
    Link(first, 6);
    Link(first + 6, 6);
    // The marks are written after the grid sync: 1 for columns 0 and 1, and 2 for columns 2 and 3.
    SyncConnectionGrid(model, kConnection, false);
    for (int column = 0; column < 4; ++column)
      model.ConnectionCellAt(kConnection, 3, column)->Length = static_cast<uint8_t>(column / 2 + 1);
    return first;
  }

  // A three-unit session of line 5 (block 7) sharing its ring with a unit of line 6 (block 8).
  int ThreeUnitsWithPartner(int partnerTeacher) {
    const int s = AddBlock(5, 5, 5, 5, 3);
    const int partner = AddSession(6, 6, partnerTeacher, 6);
    for (int u = 0; u < 3; ++u) {
      model.Sessions[s + u].BlockUnits = 3;
      model.Sessions[s + u].BlockId = 7;
    }
    model.Sessions[partner].BlockId = 8;
    Link(s, 4);
    return s;
  }

  bool Reassign(int s, std::string_view teacher, std::string_view group = "",
                std::string_view room = "") {
    return ApplyReassignment(context, s, {teacher, group, room, "T5", "G5", "R5"}, true,
                             std::nullopt);
  }
};

TEST_F(SessionEditorCoreTest, TheBlockTakesTheOverrideAndTheOtherLinesDoNot) {
  const int s = ThreeUnitsWithPartner(6);
  EXPECT_TRUE(Reassign(s, "T3", "G2"));
  for (int u = 0; u < 3; ++u) {
    EXPECT_EQ(model.Sessions[s + u].OverrideTeacher, 3);
    EXPECT_EQ(model.Sessions[s + u].OverrideGroup, 2);
  }
  EXPECT_EQ(model.Sessions[s + 3].OverrideTeacher, kNone);
  EXPECT_EQ(model.Sessions[s + 3].OverrideGroup, kNone);
  EXPECT_EQ(model.Flags.SolutionModified, 1);
  EXPECT_TRUE(host.Messages.empty());

  EXPECT_TRUE(Reassign(s, "T5", "")) << "the shown text and an empty one clear the override";
  for (int u = 0; u < 3; ++u) {
    EXPECT_EQ(model.Sessions[s + u].OverrideTeacher, kNone);
    EXPECT_EQ(model.Sessions[s + u].OverrideGroup, kNone);
  }
}

TEST_F(SessionEditorCoreTest, TheRoomFollowsTheEffectiveTeacher) {
  const int s = ThreeUnitsWithPartner(5);
  const int other = AddSession(7, 7, 7, 7);
  // Splicing the line-7 session into the ring after s + 3 makes a five-member ring. Its teacher 7
  // differs from the teacher 5 of the others.
  model.Sessions[s + 3].NextMember = other;
  model.Sessions[other].NextMember = s;
  EXPECT_TRUE(Reassign(s, "", "", "R2"));
  // Every member whose effective teacher is 5 takes the room override, the partner included; the
  // line-7 session keeps none.
  for (int u = 0; u < 4; ++u) EXPECT_EQ(model.Sessions[s + u].OverrideRoom, 2) << u;
  EXPECT_EQ(model.Sessions[other].OverrideRoom, kNone);
}

TEST_F(SessionEditorCoreTest, ANoLeavesTheBlockWithoutTheOverrideAndStopsTheLaterPasses) {
  // The partner, in the same ring, has teacher 3, so reassigning the block to T3 raises the Yes/No
  // question that names the partner's subject and group.
  const int s = ThreeUnitsWithPartner(3);
  for (int u = 0; u < 3; ++u) {
    model.Sessions[s + u].OverrideTeacher = 4;
    model.Sessions[s + u].OverrideGroup = 1;
  }
  host.Answers.push_back(MessageResult::No);
  // After a No the teacher override is cleared rather than left at 4, and the group and room
  // passes do not run.
  EXPECT_FALSE(Reassign(s, "T3", "G2", "R2"));
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(
      host.Messages[0].Text,
      "El profesor reasignado tiene S6 del grupo G6 en esa misma sesión. \n ¿Efectuar el cambio?.");
  EXPECT_EQ(host.Messages[0].Buttons, MessageButtons::YesNo);
  for (int u = 0; u < 3; ++u) {
    EXPECT_EQ(model.Sessions[s + u].OverrideTeacher, kNone);
    EXPECT_EQ(model.Sessions[s + u].OverrideGroup, 1) << "the group pass did not run";
    EXPECT_EQ(model.Sessions[s + u].OverrideRoom, kNone);
  }

  host.Messages.clear();
  host.Answers.push_back(MessageResult::Yes);
  EXPECT_TRUE(Reassign(s, "T3"));
  EXPECT_EQ(model.Sessions[s + 2].OverrideTeacher, 3);
}

TEST_F(SessionEditorCoreTest, RefusedTextsAndPlacedSessionsChangeNothing) {
  struct Case {
    const char* Name;
    const char *Teacher, *Group, *Room;
    bool Placed;
    const char* Message;
    int32_t GroupAfter;  // what the group pass gave before a later pass refused
  };
  // Passes run teacher, group, room. A refusal in a later pass keeps what the earlier passes
  // wrote: the unknown room still leaves group 2 from the group pass. For a placed session the
  // call returns true, shows no message and changes nothing.
  const Case cases[] = {
      {"teacher pattern", "T*", "G2", "R2", false, "Profesor desconocido.", kNone},
      {"unknown teacher", "T9", "G2", "R2", false, "Profesor desconocido.", kNone},
      {"group pattern", "T4", "G*", "", false, "Grupo desconocido.", kNone},
      {"unknown room", "T4", "G2", "R9", false, "Aula desconocida.", 2},
      {"placed session", "T3", "G2", "R2", true, "", kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    model.LastSession = -1;
    ClearSolution(model, 1);
    const int s = ThreeUnitsWithPartner(6);
    if (c.Placed) {
      ASSERT_EQ(PlaceRing(model, s, Cell(0, 1)), 0);
    }
    // The earlier teacher override of 4 means a T4 teacher pass leaves the teacher unchanged, so
    // only the group or room pass decides those cases.
    for (int u = 0; u < 3; ++u) model.Sessions[s + u].OverrideTeacher = 4;
    host.Messages.clear();
    // The modified flag is cleared so the snapshot comparison also covers it.
    model.Flags.SolutionModified = 0;
    // A refused pass keeps what the earlier ones gave; compare the passes that refused.
    const bool teacherRefused = std::string_view(c.Message) == "Profesor desconocido." || c.Placed;
    const ModelSnapshot before(model);
    const bool done = Reassign(s, c.Teacher, c.Group, c.Room);
    EXPECT_EQ(done, c.Placed);
    if (teacherRefused) {
      EXPECT_EQ(ModelSnapshot(model), before);
    }
    EXPECT_EQ(model.Sessions[s].OverrideGroup, c.GroupAfter);
    EXPECT_EQ(model.Sessions[s].OverrideRoom, kNone);
    EXPECT_EQ(host.Messages.empty() ? "" : host.Messages.back().Text, c.Message);
  }
}

TEST_F(SessionEditorCoreTest, TheClosingStepEmptiesADotDurationAndReadsTheTypeBack) {
  SetFieldText(model.Held.Buffer.Duration, ".1");
  SetFieldText(model.Held.Buffer.Type, "X");
  // Session -1 runs only the closing step. The duration ".1" comes out empty, and the type is read
  // back trimmed from the given text, replacing "X".
  ApplyReassignment(context, -1, {}, true, std::string_view("  G   "));
  EXPECT_EQ(FieldText(model.Held.Buffer.Duration), "");
  EXPECT_EQ(FieldText(model.Held.Buffer.Type), "G");
}

// Cerrar hands an undetermined teacher's ring the first teacher of its row with a group left.
TEST_F(SessionEditorCoreTest, CerrarGivesAnUndeterminedTeachersRingItsPoolTeacher) {
  struct Case {
    const char* Name;
    int32_t Chosen;     // the ring's list teacher before Cerrar
    uint8_t FirstUsed;  // groups of T3 already taken (T3 and T4 teach one each)
    int32_t Expected;
  };
  // Teachers 3 and 4 each have one group. A used count of 1 fills teacher 3, so the ring gets
  // teacher 4. A chosen teacher of 4 is kept and takes no extra group.
  const Case cases[] = {
      {"none yet: the first teacher", kNone, 0, 3},
      {"a negative choice counts as none", -1, 0, 3},
      {"the first teacher full: the next", kNone, 1, 4},
      {"a list teacher already chosen stays", 4, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    model.LastSession = -1;
    // kOpen leaves the ring's teacher undetermined, so Cerrar must choose one from row 0 of the
    // teacher assignments.
    const int s = Ring(2, 2, kOpen, 2, 2);
    model.TeacherAssignments.resize(1);
    TeacherAssignment& row = model.TeacherAssignments[0];
    std::fill(std::begin(row.Teachers), std::end(row.Teachers), kNone);
    row.Teachers[0] = 3;
    row.Teachers[1] = 4;
    row.GroupCounts[0] = row.GroupCounts[1] = 1;
    row.UseCounts[0] = c.FirstUsed;
    row.UseCounts[1] = 0;
    model.TeacherAssignmentCount = 1;
    for (int u = 0; u < 2; ++u) {
      model.Sessions[s + u].TeacherAssignmentLine = 0;
      model.Sessions[s + u].ChosenTeacher = c.Chosen;
    }
    // An empty subject makes Cerrar act on the session as it stands rather than on edited buffer
    // fields.
    SetFieldText(model.Held.Buffer.Subject, "");  // Cerrar on the session as it stands
    EXPECT_EQ(CloseEditedSession(context, s), s);
    for (int u = 0; u < 2; ++u) EXPECT_EQ(model.Sessions[s + u].ChosenTeacher, c.Expected);
    const int taken = c.Chosen == c.Expected ? 0 : 1;
    EXPECT_EQ(row.UseCounts[0] + row.UseCounts[1], c.FirstUsed + taken)
        << "the ring takes one group of its row";
  }
}

TEST_F(SessionEditorCoreTest, SplittingConnection12GivesFourRingsOfThree) {
  const int first = Connection12();
  // The block starts at day 1, hour 2, so its second-unit sessions (column 1) stand at hour 3.
  ASSERT_EQ(PlaceRing(model, first, Cell(1, 2)), 0);
  // Splitting through any member (first + 4 is column 1, row 1) splits the whole connection.
  EXPECT_TRUE(SplitSession(model, first + 4));
  for (int column = 0; column < 4; ++column) {
    std::vector<int> ring;
    ForEachRingMember(model, first + 3 * column, [&](int m) {
      ring.push_back(m);
      return true;
    });
    std::sort(ring.begin(), ring.end());
    EXPECT_EQ(ring, (std::vector<int>{first + 3 * column, first + 3 * column + 1,
                                      first + 3 * column + 2}));
    for (int row = 0; row < 3; ++row) {
      const Session& s = model.Sessions[first + 3 * column + row];
      EXPECT_EQ(s.UnitIndex, 0);
      EXPECT_EQ(s.BlockUnits, 1);
      EXPECT_EQ(s.Split, 1);
      EXPECT_EQ(s.UnitShift, 0);
      EXPECT_EQ(s.BlockId, kNone);
      EXPECT_EQ(model.ConnectionCellAt(kConnection, row, column)->BlockUnits, 1);
    }
  }
  // first + 3 is column 1, row 0: it was the block's second unit and stays at Cell(1, 3), one hour
  // after the block's start.
  EXPECT_EQ(model.Sessions[first + 3].StartCell, Cell(1, 3)) << "placed units stay where they are";
  EXPECT_EQ(model.Flags.SolutionModified, 1);
}

TEST_F(SessionEditorCoreTest, SplittingAnUnconnectedSessionMakesEachUnitItsOwnRing) {
  const int s = Ring(5, 3);
  // Splitting a plain three-unit ring through its middle unit leaves each unit as a one-member
  // ring.
  EXPECT_TRUE(SplitSession(model, s + 1));
  for (int u = 0; u < 3; ++u) {
    EXPECT_EQ(model.Sessions[s + u].NextMember, s + u);
    EXPECT_EQ(model.Sessions[s + u].BlockUnits, 1);
    EXPECT_EQ(model.Sessions[s + u].Split, 1);
  }
  const int flexible = Ring(6, 2);
  model.Sessions[flexible].FlexConnectionNumber = 3;
  // A session in a flexible connection is not split, and its BlockUnits stay at 2.
  EXPECT_FALSE(SplitSession(model, flexible));
  EXPECT_EQ(model.Sessions[flexible].BlockUnits, 2);
}

TEST_F(SessionEditorCoreTest, TheDistributionOfAConnectionAndOfALine) {
  const int first = Connection12();
  const SessionDistribution d = BuildDistribution(model, first, kConnection);
  // The distribution has one more row than the grid. Row 0 is the mark strip and row r shows line
  // r, which is grid row r - 1.
  ASSERT_EQ(d.Rows, 4);
  ASSERT_EQ(d.Columns, 4);
  EXPECT_EQ(d.At(0, 0).Fill, 0xFFFFFF) << "mark 1 is odd";
  EXPECT_TRUE(d.At(0, 0).Widened);
  EXPECT_FALSE(d.At(0, 1).Widened);
  // Mark 2 is even, and its column gets the black fill, where odd mark 1 got white.
  EXPECT_EQ(d.At(0, 2).Fill, 0x000000);
  EXPECT_FALSE(d.At(0, 3).Widened) << "the grid's last column is not widened";
  EXPECT_EQ(d.At(2, 0).Fill, model.SubjectNames[2].BackgroundColour);
  EXPECT_EQ(d.At(2, 0).Text, "S2");
  EXPECT_TRUE(d.At(2, 0).Widened);
  EXPECT_FALSE(d.At(2, 1).Widened);
  // Distribution row 2 at column 3 is grid row 1, so the session is first + 3 * 3 + 1 = first +
  // 10. Row 0 is the strip, which holds no session.
  EXPECT_EQ(DistributionCellSession(model, first, kConnection, 2, 3), first + 10);
  EXPECT_EQ(DistributionCellSession(model, first, kConnection, 0, 3), -1);
  // A column without a block mark holds the grids' unset length: grey, and no ring goes on.
  model.ConnectionCellAt(kConnection, 3, 3)->Length = kUnsetLength;
  const SessionDistribution unmarked = BuildDistribution(model, first, kConnection);
  EXPECT_EQ(unmarked.At(0, 3).Fill, kStripGrey);
  // Once column 3 carries no mark, column 2 is not widened either.
  EXPECT_FALSE(unmarked.At(0, 2).Widened);

  SetFieldText(model.Assignments[5].Hours, "4");
  const int line = Ring(5, 3);
  const int fourth = Ring(5);
  const SessionDistribution units = BuildDistribution(model, line, kNone);
  ASSERT_EQ(units.Rows, 1);
  ASSERT_EQ(units.Columns, 4);
  EXPECT_TRUE(units.At(0, 0).Widened);
  model.Sessions[line].UnitIndex = 0;
  model.Sessions[line + 1].UnitIndex = 1;
  model.Sessions[line + 2].UnitIndex = 2;
  // With unit indices 0 to 2 set on the ring's units, column 2 loses its widening.
  EXPECT_FALSE(BuildDistribution(model, line, kNone).At(0, 2).Widened);
  EXPECT_EQ(DistributionCellSession(model, line, kNone, 0, 3), fourth)
      << "column 3 is the fourth session";
}

// A session of flexible connection 9 (lines 1 and 2; line 1 is also in fixed connection 4): the
// editor's rows are those of its NCONFLEX, stopped on the buffer's line, and the grid first
// follows where the sessions stand.
TEST_F(SessionEditorCoreTest, AFlexibleConnectionsRowsAndGridAreLoaded) {
  constexpr int kFlexible = 9;
  Connection& connection = model.Connections[kFlexible];
  connection.Flexible = 1;
  connection.Rows = 2;
  connection.Columns = 1;
  // Two rows and one column need 3 grid cells, including the mark row.
  connection.Grid.assign(
      3, ConnectionGridCell{kNone, 0, 0, 0, 0, static_cast<int16_t>(kNone), -1, -1});
  connection.Grid[0].Assignment = 2;  // stale: the lines the other way round
  connection.Grid[1].Assignment = 1;
  const int first = Ring(1), second = Ring(2);
  for (int s : {first, second}) {
    model.Sessions[s].FlexConnectionNumber = kFlexible;
    model.Sessions[s].GridRow = static_cast<uint8_t>(s == first ? 0 : 1);
    model.Sessions[s].GridColumn = 0;
  }
  // The first session also belongs to fixed connection 4, but the flexible one is expected below.
  model.Sessions[first].ConnectionNumber = 4;
  ASSERT_EQ(PlaceRing(model, second, Cell(2, 4)), 0);

  TempDir dir;
  dbf::Session files;
  const WorkTableDef* asig = FindTableDef("asig.DBF");
  ASSERT_NE(asig, nullptr);
  // The table is built from the "asig.DBF" work-table definition, with its indexes, in a temporary
  // folder.
  dbf::CreateTable(files, dir.Path().string(), asig->Name, asig->Fields, asig->Indexes);
  dbf::Table rows(files);
  rows.SetDatabaseName(dir.Path().string());
  rows.SetTableName(asig->Name);
  rows.SetIndexDefs(asig->Indexes);
  rows.Open();
  // Rows 1 and 2 carry NCONFLEX "009" and row 3 only NCON "004", so only rows 1 and 2 belong to
  // the flexible connection's range.
  for (const auto& [id, room, fixed, flexible] :
       {std::tuple{1, "R1", "004", "009"}, std::tuple{2, "R*", "", "009"},
        std::tuple{3, "R3", "004", ""}}) {
    ASSERT_TRUE(rows.Append());
    rows.FieldByName("ID").SetInteger(id);
    rows.FieldByName("ASIG").SetString("S" + std::to_string(id));
    rows.FieldByName("GRUP").SetString("G" + std::to_string(id));
    rows.FieldByName("PROF").SetString("T" + std::to_string(id));
    rows.FieldByName("AULA").SetString(room);
    rows.FieldByName("NCON").SetString(fixed);
    rows.FieldByName("NCONFLEX").SetString(flexible);
    ASSERT_TRUE(rows.Post());
  }
  EditBuffer& buffer = model.Held.Buffer;
  SetFieldText(buffer.Subject, "S2");
  SetFieldText(buffer.Group, "G2");
  SetFieldText(buffer.Teacher, "T2");
  SetFieldText(buffer.Room, "R2");  // the row's room list "R*" fits it

  // After loading, the table stands on the buffer's row, and its range holds just the flexible
  // connection's rows 1 and 2.
  EXPECT_EQ(LoadSessionRows(model, rows, first), kFlexible);
  EXPECT_EQ(rows.FieldByName("ID").AsFloat(), 2) << "the buffer's row";
  std::vector<double> ranged;
  for (bool more = rows.First(); more; more = rows.Next())
    ranged.push_back(rows.FieldByName("ID").AsFloat());
  EXPECT_EQ(ranged, (std::vector<double>{1, 2}));
  for (int row = 0; row < 2; ++row) {
    const int s = row == 0 ? first : second;
    const ConnectionGridCell* cell = model.ConnectionCellAt(kFlexible, row, 0);
    // Loading rewrites the stale grid: row r now holds line r + 1, its built session and the cell
    // where that session stands.
    EXPECT_EQ(cell->Assignment, row + 1);
    EXPECT_EQ(cell->BuiltSession, s);
    EXPECT_EQ(cell->PlacedCell, model.Sessions[s].StartCell);
  }
  // ShownConnectionOf gives the flexible connection, though the session's own connection number is
  // 4.
  EXPECT_EQ(ShownConnectionOf(model, first), kFlexible);
}

// The OK of the texts tab at day 1, hour 2.
class CellTextStoreTest : public SessionEditorCoreTest {
 protected:
  int Store(int record, const char* teacher, const char* group, const char* room,
            std::string first = "Hola") {
    CellTextEntry entry{teacher, group, room, {first, "", "", "", ""}};
    // Each entry holds five text lines, of which only the first is filled.
    return StoreCellTexts(context, record, 1, 2, entry);
  }
  // Cells are numbered day * 12 + hour here, so day 1, hour 2 is 14.
  const int cell = 1 * 12 + 2;
};

TEST_F(CellTextStoreTest, OwnersAreCheckedAndTextsStored) {
  // The trailing space of "G2 " still finds group 2, and an empty room leaves the room owner
  // kNone.
  const int stored = Store(-1, "T1", "G2 ", "", std::string(30, 'x'));
  ASSERT_GE(stored, 0);
  const CellText& text = model.CellTexts[stored];
  EXPECT_EQ(text.CellPosition, cell);
  EXPECT_EQ(text.OwnerTeacher, 1);
  EXPECT_EQ(text.OwnerGroup, 2);
  EXPECT_EQ(text.OwnerRoom, kNone);
  EXPECT_EQ(FieldText(text.Lines[0]), std::string(25, 'x')) << "30 typed characters store 25";
  EXPECT_EQ(model.Held.HeldCellText, stored);
  EXPECT_EQ(FindCellTextAt(model, 1, 2, ResourceKind::Group, 2), stored);

  // Storing onto an existing record with no owner frees the record: its cell, owners and text are
  // cleared.
  EXPECT_EQ(Store(stored, "", "", ""), stored) << "no owner frees the record";
  EXPECT_EQ(model.CellTexts[stored].CellPosition, -1);
  EXPECT_EQ(model.CellTexts[stored].OwnerTeacher, kNone);
  EXPECT_EQ(FieldText(model.CellTexts[stored].Lines[0]), "");
}

TEST_F(CellTextStoreTest, RefusalsAsATable) {
  Placed(3, cell);
  model.Rooms.Grids[4][cell] = -2;  // freed by a removal
  struct Case {
    const char *Teacher, *Group, *Room;
    const char* Message;
  };
  // Each refusal leaves the model unchanged and shows one message. The accepted R4 case comes
  // last, so its record cannot affect the other cases.
  const Case cases[] = {
      {"T3", "", "", "El profesor tiene la celda ocupada por una sesión normal"},
      {"", "G3", "", "El grupo tiene la celda ocupada por una sesión normal"},
      {"", "", "R3", "El aula tiene la celda ocupada por una sesión normal"},
      {"T*", "", "", "Profesor desconocido."},
      {"", "G9", "", "Grupo desconocido."},
      {"", "", "R9", "Aula desconocida."},
      {"", "", "R4", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Teacher) + c.Group + c.Room);
    host.Messages.clear();
    const ModelSnapshot before(model);
    const int stored = Store(-1, c.Teacher, c.Group, c.Room);
    if (*c.Message == 0) {
      EXPECT_GE(stored, 0) << "a room cell at -2 accepts";
      EXPECT_TRUE(host.Messages.empty());
    } else {
      EXPECT_EQ(stored, -1);
      EXPECT_EQ(ModelSnapshot(model), before);
      ASSERT_EQ(host.Messages.size(), 1u);
      EXPECT_EQ(host.Messages[0].Text, c.Message);
    }
  }
}

TEST_F(CellTextStoreTest, The3000thTextIsStoredAndTheNextRefused) {
  // Every record but the last is given a cell, an owner and text, so the first Store can only take
  // the last one.
  for (int i = 0; i < kCellTextCapacity - 1; ++i) {
    CellText& text = model.CellTexts[i];
    text.CellPosition = 0;
    text.OwnerTeacher = 0;
    SetFieldText(text.Lines[0], "x");
  }
  EXPECT_EQ(Store(-1, "T1", "", ""), kCellTextCapacity - 1);
  host.Messages.clear();
  // The held text is reset between the two calls, so the second Store starts from -1 as the first
  // did, and with every record in use it is refused with the capacity message.
  model.Held.HeldCellText = -1;
  EXPECT_EQ(Store(-1, "T2", "", ""), -1);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Se ha alcanzado el límite de textos libres disponible (3000)");
}

}  // namespace
}  // namespace zuriplan::testing

namespace zuriplan::testing {
namespace {

// The panel's Poner at day 2, hour 3 of teacher 1's timetable.
class PanelPasteTest : public SessionEditorCoreTest {
 protected:
  int Paste(int s, const char* teacher) {
    return PanelPaste(context, s, {teacher, "", "", "T1", "G1", "R1"},
                      {ResourceKind::Teacher, 1, 2, 4});
  }
};

TEST_F(PanelPasteTest, RefusalsPutEverythingBack) {
  struct Case {
    const char* Name;
    const char* Teacher;
    int Report;
    int Result;
    const char* Message;
  };
  // "none" means the message is not checked. In every case the model equals its snapshot, s stays
  // at Cell(0, 1), and the grids agree with the sessions. A refused report returns its own result,
  // and the fixed ring at the target cell turns a place result into a refusal.
  const Case cases[] = {
      {"a look-up naming no teacher stops first", "T*", kReportPlace, -1, "Profesor desconocido."},
      {"the report refused after the ring came out", "T3", kReportRefuse, kReportRefuse, ""},
      {"blocked by a fixed session", "T3", kReportPlace, kReportRefuse, "none"},
      {"unchanged look-ups: every identical session placed", "", kReportPlace, 0, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    model.LastSession = -1;
    ClearSolution(model, 1);
    const int s = PlacedRing(1, Cell(0, 1));
    const int fixed = PlacedRing(3, Cell(2, 3));
    model.Sessions[fixed].Flags = std::string_view(c.Name).starts_with("blocked") ? kFixedFlag : 0;
    // The report stub answers with the case's result instead of asking a user.
    reports.Result = c.Report;
    reports.Shown.clear();
    host.Messages.clear();
    const ModelSnapshot before(model);
    EXPECT_EQ(Paste(s, c.Teacher), c.Result);
    EXPECT_TRUE(ModelSnapshot(model) == before);
    EXPECT_EQ(model.Sessions[s].StartCell, Cell(0, 1));
    if (std::string_view(c.Message) != "none") {
      EXPECT_EQ(host.Messages.empty() ? "" : host.Messages.back().Text, c.Message);
    }
    ExpectGridsMatchSessions(model, true);
  }
}

TEST_F(PanelPasteTest, AChangedLookUpTakesThePlacedRingOutFirst) {
  const int s = PlacedRing(1, Cell(0, 1));
  // The changed teacher look-up takes the ring out of Cell(0, 1) before placing it. Teacher 3's
  // grid then holds s at the new cell, and teacher 1's old cell is free.
  EXPECT_EQ(Paste(s, "T3"), kReportPlace);
  EXPECT_EQ(model.Sessions[s].OverrideTeacher, 3);
  EXPECT_EQ(model.Sessions[s].StartCell, Cell(2, 3));
  EXPECT_EQ(model.Teachers.Grids[3][Cell(2, 3)], s);
  EXPECT_LT(model.Teachers.Grids[1][Cell(0, 1)], 0) << "the old place is free";
  ExpectGridsMatchSessions(model, true);
}

}  // namespace
}  // namespace zuriplan::testing
