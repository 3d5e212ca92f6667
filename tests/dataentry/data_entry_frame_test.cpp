// The data-entry frame on the small school: its two start directions, the tab protocol, the
// detail views and the jumps from the error list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>

#include "database/error_table.h"
#include "model/organising_tables.h"
#include "platform/text/cp1252.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/field_widgets.h"
#include "tests/dataentry/data_entry_frame_fixture.h"
#include "tests/support/user_input.h"

namespace zuriplan::testing {
namespace {

// Moves the error list's cursor to its first finding of the table; false when it holds none.
bool MoveToFirstFinding(dbf::Table& errors, std::string_view tabla) {
  // An empty table gives false at once. Otherwise rows of other tables are skipped, and so are
  // rows of this table whose LINEA is negative, so only a finding that names a row counts; false
  // when the end is reached.
  if (!errors.First()) return false;
  while (!errors.Eof() && (errors.FieldByName("TABLA").AsString() != tabla ||
                           errors.FieldByName("LINEA").AsInteger() < 0))
    errors.Next();
  return !errors.Eof();
}

TEST_F(DataEntryFrameTest, StartingFromTheModelWritesItIntoTheTablesWithNoFindings) {
  // Cleared first, so a zero afterwards shows that the checks run while the frame is built found
  // nothing.
  model.Flags.ErrorsFound = 0;
  // The font is set before the frame is made, and the loop at the end expects each grid and the
  // comment to start in it.
  settings.GridFont.Name = "Courier New";
  settings.GridFont.Size = 13;
  // Direction 0 writes the model into the tables, as the columns below show.
  TMarcoDatos& frame = MakeFrame(0);
  // The status line says the program works while the frame is made, and then nothing.
  EXPECT_EQ(host.StatusTexts[0], (std::vector<std::string>{" - Trabajando . . .", ""}));
  // Zero means every hourglass raised while building was taken down again.
  EXPECT_EQ(host.HourglassDepth, 0);

  EXPECT_EQ(Column(dataMod.TablaNomAsg, "ABREV"), (std::vector<std::string>{"MAT", "LEN"}));
  EXPECT_EQ(Column(dataMod.TablaNomAsg, "ID"), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(Column(dataMod.TablaNomAsg, "N"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Column(dataMod.TablaProf, "ABREV"), (std::vector<std::string>{"ANA", "LUIS"}));
  EXPECT_EQ(Column(dataMod.TablaProf, "N"), (std::vector<std::string>{"10", "20"}));
  EXPECT_EQ(Column(dataMod.TablaAsig, "PROF"),
            (std::vector<std::string>{"LUIS", "ANA", "ANA"}));  // by subject
  // Up to one row is allowed in the error table; the flag below is what says nothing was found.
  EXPECT_LE(dataMod.TablaErrores.RecordCount(), 1);
  EXPECT_EQ(model.Flags.ErrorsFound, 0);

  EXPECT_EQ(frame.objectName(), "MarcoDatos");
  EXPECT_EQ(frame.ActivePage(), DataEntryPage::TabNomAsg);
  EXPECT_EQ(frame.CurrentGrid(), DataEntryGrid::DBGridNomAsg);
  EXPECT_EQ(frame.CurrentTable(), &dataMod.TablaNomAsg);
  // The subject-names grid stands alone; the entity tabs in the next test show their lines under a
  // master table.
  EXPECT_EQ(frame.MasterTable(), nullptr);
  // The frame starts with the structure marked changed, so the first tab left runs its checks.
  EXPECT_TRUE(frame.StructureChanged());
  for (const char* name :
       {"SplitErrores", "PageControl", "gridErrores", "DBGridNomAsg", "DBGridAsigProf",
        "DBGridAsigGrup", "DBGridAsigAula", "DBGridAsig", "DBGridAsigDeProf", "DBGridConex",
        "MemoComent", "LBAsigProf", "wwDBEditAbrevProf", "wwDBNavigator1", "CBConexFiltro"})
    EXPECT_NE(frame.findChild<QWidget*>(name), nullptr) << name;
  // Ten tabs; a later test walks the pages 0 to 9 by casting the index.
  EXPECT_EQ(frame.findChild<QTabWidget*>("PageControl")->count(), 10);
  // The grids and the comment start in the grid font, titles included.
  for (const char* name : {"DBGridNomAsg", "DBGridAsigProf", "DBGridAsigGrup", "DBGridAsigAula",
                           "DBGridAsig", "DBGridAsigDeProf", "DBGridConex", "MemoComent"}) {
    SCOPED_TRACE(name);
    auto* widget = frame.findChild<QWidget*>(name);
    EXPECT_EQ(widget->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(widget->font().pointSize(), 13);
    // Only the DataGrids have a header to check; MemoComent is a plain text edit.
    if (auto* grid = qobject_cast<DataGrid*>(widget)) {
      EXPECT_EQ(grid->horizontalHeader()->font().pointSize(), 13);
    }
  }
}

TEST_F(DataEntryFrameTest, StartingFromImportedTablesReadsThemWithoutChecking) {
  // The model is written into the tables first, so the frame has tables to read.
  transfer.StoreAllTables();
  dataMod.BulkWriting = true;
  // The abbreviation is changed in the table only; the model still holds LUIS until the frame
  // reads the tables.
  ASSERT_TRUE(dataMod.TablaProf.Locate("ABREV", dbf::Value(std::string("LUIS"))));
  dataMod.TablaProf.Edit();
  dataMod.TablaProf.FieldByName("ABREV").SetString("EVA");
  ASSERT_TRUE(dataMod.TablaProf.Post());
  dataMod.BulkWriting = false;
  // A teacher assignment the tables do not hold: this direction does not read them.
  model.TeacherAssignments[0].Id = 0;
  SetFieldText(model.TeacherAssignments[0].TeacherAbbrevs[0], "ANA");
  model.TeacherAssignmentCount = 1;

  // Direction 1 reads the tables into the model.
  MakeFrame(1);

  // The table's EVA reached the model, so the tables were read.
  EXPECT_EQ(FieldText(model.Teachers[kLuis].Abbrev), "EVA");
  EXPECT_EQ(model.Flags.ChecksEnabled, 1);
  EXPECT_LE(dataMod.TablaErrores.RecordCount(), 1);
  EXPECT_EQ(model.TeacherAssignmentCount, 1);
  EXPECT_EQ(FieldText(model.TeacherAssignments[0].TeacherAbbrevs[0]), "ANA");
}

TEST_F(DataEntryFrameTest, LeavingEachTabChecksItAndMarksTheSessionsStaleNotTheDataUnchanged) {
  // What each tab must leave behind once entered: its page, its grid, the table that grid shows
  // and the master that table follows (null where there is none).
  struct Case {
    DataEntryPage Page;
    DataEntryGrid Grid;
    dbf::Table* Current;
    dbf::Table* Master;
  };
  TMarcoDatos& frame = MakeFrame(0);
  // TabPGA has no grid, and TabComent keeps the connections grid and tables.
  const Case cases[] = {
      {DataEntryPage::TabProfes, DataEntryGrid::DBGridAsigProf, &dataMod.TablaAsigEstruct,
       &dataMod.TablaProf},
      {DataEntryPage::TabGrupos, DataEntryGrid::DBGridAsigGrup, &dataMod.TablaAsigEstruct,
       &dataMod.TablaGrup},
      {DataEntryPage::TabAulas, DataEntryGrid::DBGridAsigAula, &dataMod.TablaAsigEstruct,
       &dataMod.TablaAula},
      {DataEntryPage::TabPGA, DataEntryGrid::None, nullptr, nullptr},
      {DataEntryPage::TabAsig, DataEntryGrid::DBGridAsig, &dataMod.TablaAsig, nullptr},
      {DataEntryPage::TabAsigProf, DataEntryGrid::DBGridAsigDeProf, &dataMod.TablaAsigProf,
       nullptr},
      {DataEntryPage::TabConex, DataEntryGrid::DBGridConex, &dataMod.TablaAsigEstruct,
       &dataMod.TablaConex},
      {DataEntryPage::TabComent, DataEntryGrid::DBGridConex, &dataMod.TablaAsigEstruct,
       &dataMod.TablaConex},
      {DataEntryPage::TabNomAsg, DataEntryGrid::DBGridNomAsg, &dataMod.TablaNomAsg, nullptr},
  };
  // The frame starts on TabNomAsg and the cases end there, so each tab is left exactly once.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Page));
    // Each round clears the data flag, marks the sessions current and the structure changed, so
    // the expectations show what leaving the previous tab did.
    model.Flags.DataModified = 0;
    model.Flags.SessionsCurrent = 1;
    frame.SetStructureChanged();
    frame.ChangePage(c.Page);
    EXPECT_EQ(model.Flags.ErrorsFound, 0)
        << ::testing::PrintToString(Column(dataMod.TablaErrores, "TEXTO"));
    // The checks repaired nothing, so the data flag stays clear.
    EXPECT_EQ(model.Flags.DataModified, 0);  // the checks repaired nothing
    // Leaving the tab marked the sessions stale.
    EXPECT_EQ(model.Flags.SessionsCurrent, 0);
    EXPECT_FALSE(frame.StructureChanged());
    EXPECT_EQ(frame.ActivePage(), c.Page);
    EXPECT_EQ(frame.CurrentGrid(), c.Grid);
    EXPECT_EQ(frame.CurrentTable(), c.Current);
    EXPECT_EQ(frame.MasterTable(), c.Master);
  }

  // The error list is usable whenever a tab left finds something, however often it went empty.
  auto* errorList = frame.findChild<QWidget*>("gridErrores");
  // Nothing was found so far, so the list starts disabled.
  EXPECT_FALSE(errorList->isEnabled());
  // A finding, then none, then a finding again: the list must come back after it went empty.
  for (const bool finding : {true, false, true}) {
    SCOPED_TRACE(finding);
    frame.ChangePage(DataEntryPage::TabAsig);
    dataMod.TablaAsig.First();
    dataMod.TablaAsig.Edit();
    // "x" is not an hour count and gives a finding; "4" is the fixture's value and clears it.
    dataMod.TablaAsig.FieldByName("NHORAS").SetString(finding ? "x" : "4");
    ASSERT_TRUE(dataMod.TablaAsig.Post());
    // Leaving the lines tab runs its checks.
    frame.ChangePage(DataEntryPage::TabNomAsg);
    EXPECT_EQ(model.Flags.ErrorsFound != 0, finding);
    EXPECT_EQ(errorList->isEnabled(), finding);
  }
}

TEST_F(DataEntryFrameTest, EntityTabsShowTheLinesOfTheCurrentRowOrNoneWhenEmpty) {
  TMarcoDatos& frame = MakeFrame(0);
  frame.ChangePage(DataEntryPage::TabProfes);
  // The first teacher's lines: the two MAT lines, numbered 1 and 2.
  dataMod.TablaProf.First();
  EXPECT_EQ(Column(dataMod.TablaAsigEstruct, "ASIG"), (std::vector<std::string>{"MAT", "MAT"}));
  EXPECT_EQ(Column(dataMod.TablaAsigEstruct, "N"), (std::vector<std::string>{"1", "2"}));

  frame.ChangePage(DataEntryPage::TabNomAsg);
  // The rooms are deleted while another tab is shown; entering the rooms tab with no room must
  // leave the detail table empty.
  DeleteEveryRow(dataMod.TablaAula);
  frame.ChangePage(DataEntryPage::TabAulas);
  EXPECT_EQ(dataMod.TablaAsigEstruct.RecordCount(), 0);
}

TEST_F(DataEntryFrameTest, TheTeacherAssignmentTabNeedsSubjectNamesAndTeachers) {
  TMarcoDatos& frame = MakeFrame(0);
  // With no teachers, asking for the teacher-assignment tab lands on the teachers tab.
  DeleteEveryRow(dataMod.TablaProf);
  frame.ChangePage(DataEntryPage::TabAsigProf);
  EXPECT_EQ(frame.ActivePage(), DataEntryPage::TabProfes);

  // Now subject names are gone too; with both empty, the subject-names tab is the one shown.
  DeleteEveryRow(dataMod.TablaNomAsg);
  frame.ChangePage(DataEntryPage::TabAsigProf);
  EXPECT_EQ(frame.ActivePage(), DataEntryPage::TabNomAsg);
}

TEST_F(DataEntryFrameTest, ALineTypedInTheAssignmentGridIsInTheModelAfterLeavingTheTab) {
  TMarcoDatos& frame = MakeFrame(0);
  frame.ChangePage(DataEntryPage::TabAsig);
  auto* teachers = frame.findChild<QComboBox*>("CBProfFiltro");
  // An empty first entry, then the teachers.
  ASSERT_EQ(teachers->count(), 3);
  EXPECT_EQ(teachers->itemText(0), "");
  EXPECT_EQ(teachers->itemText(1), "ANA");
  dbf::Table& lines = dataMod.TablaAsig;
  ASSERT_TRUE(lines.Append());
  // The fields are set as a user types them into a new row of the lines grid.
  for (const auto& [field, text] : std::vector<std::pair<const char*, const char*>>{
           {"ASIG", "LEN"}, {"GRUP", "1A"}, {"PROF", "ANA"}, {"AULA", "AU1"}, {"SESI", "2"}})
    lines.FieldByName(field).SetString(text);
  ASSERT_TRUE(lines.Post());

  // The new line reaches the model only when the tab is left.
  frame.ChangePage(DataEntryPage::TabNomAsg);

  // The three fixture lines plus the new one at index 3, its teacher found from the abbreviation
  // ANA.
  ASSERT_EQ(model.AssignmentCount, 4);
  EXPECT_EQ(FieldText(model.Assignments[3].SubjectAbbrev), "LEN");
  EXPECT_EQ(model.Assignments[3].Teacher, kAna);
}

TEST_F(DataEntryFrameTest, AnAbbreviationTypedInTheTeacherEditReachesTheLines) {
  TMarcoDatos& frame = MakeFrame(0);
  frame.ChangePage(DataEntryPage::TabProfes);
  dataMod.TablaProf.First();
  auto* edit = frame.findChild<FieldEdit*>("wwDBEditAbrevProf");
  ASSERT_NE(edit, nullptr);
  // setText alone marks nothing; setting the modified flag and emitting editingFinished do what
  // leaving the field after typing does.
  edit->setText("ANX");
  edit->setModified(true);
  edit->editingFinished();
  // CheckBrowseMode posts any edit still pending in the teacher table.
  ASSERT_TRUE(dataMod.TablaProf.CheckBrowseMode());

  EXPECT_EQ(FieldText(model.Teachers[kAna].Abbrev), "ANX");
  // The new abbreviation reaches the teacher, the lines shown under him and the model's lines.
  EXPECT_EQ(Column(dataMod.TablaAsigEstruct, "PROF"), (std::vector<std::string>{"ANX", "ANX"}));
  EXPECT_EQ(FieldText(model.Assignments[0].TeacherAbbrev), "ANX");
}

TEST_F(DataEntryFrameTest, TheErrorListJumpsToTheTabRowAndColumnOfAFinding) {
  TMarcoDatos& frame = MakeFrame(0);
  CheckContext context{model, dataMod, messages};
  // Three findings: a line of the lines table with a column, a teacher row with -1, and a notice
  // naming no table.
  AddError(context, "line", kAssignmentsTabla, 2, 2);
  AddError(context, "teacher", kTeachersTabla, 1, -1);
  AddError(context, "notice", "", 0, -1);
  // The frame is shown and events processed so the error grid has cells to double-click.
  frame.resize(900, 600);
  frame.show();
  frame.activateWindow();
  QApplication::processEvents();
  auto* errors = frame.findChild<DataGrid*>("gridErrores");
  // Leaving the tab for a jump checks it again, which moves the list: each finding is sought,
  // then its row double-clicked.
  auto jumpTo = [&](const char* text) {
    // The finding is located by its text, and its position becomes the row clicked.
    ASSERT_TRUE(dataMod.TablaErrores.Locate("TEXTO", dbf::Value(std::string(text))));
    ASSERT_TRUE(errors->isVisible());
    DoubleClickAt(CellSpot(*errors, dataMod.TablaErrores.Position(), 0));
  };

  jumpTo("line");
  EXPECT_EQ(frame.ActivePage(), DataEntryPage::TabAsig);
  EXPECT_EQ(dataMod.TablaAsig.Position(), 2);
  // The jump also chose the grid column, here PROF.
  EXPECT_EQ(frame.Grid(DataEntryGrid::DBGridAsig)->CurrentField(), "PROF");

  jumpTo("teacher");
  EXPECT_EQ(frame.ActivePage(), DataEntryPage::TabProfes);
  EXPECT_EQ(dataMod.TablaProf.Position(), 1);

  // A finding that names no table leaves the frame on the tab it was on.
  jumpTo("notice");
  EXPECT_EQ(frame.ActivePage(), DataEntryPage::TabProfes);
}

// Each jump leaves a tab, whose checks run again: the list keeps one row per finding, the ones of
// every table, however often the user goes back and forth.
TEST_F(DataEntryFrameTest, JumpsBackAndForthListEachFindingOnce) {
  // These two values give findings of the subject names and of the lines, the two tables the loop
  // jumps between.
  model.SubjectNames[kLen].Weight = 9;
  SetFieldText(model.Assignments[1].Hours, "x");
  TMarcoDatos& frame = MakeFrame(0);
  frame.resize(900, 600);
  frame.show();
  frame.activateWindow();
  // 1 here, with the findings listed before any jump.
  ASSERT_EQ(frame.CheckAllData(), 1);
  QApplication::processEvents();
  auto* errors = frame.findChild<DataGrid*>("gridErrores");
  // Reads the first column of every grid row and sorts it, so a re-check that reorders rows still
  // compares equal while a duplicate row would not.
  auto rowsOfList = [&] {
    std::vector<std::string> rows;
    for (int row = 0; row < errors->model()->rowCount(); ++row)
      rows.push_back(errors->model()->index(row, 0).data().toString().toStdString());
    std::ranges::sort(rows);
    return rows;
  };
  const std::vector<std::string> listed = rowsOfList();
  auto jumpTo = [&](std::string_view tabla) {
    ASSERT_TRUE(MoveToFirstFinding(dataMod.TablaErrores, tabla)) << tabla;
    DoubleClickAt(CellSpot(*errors, dataMod.TablaErrores.Position(), 0));
    QApplication::processEvents();
  };

  // The lines table comes up twice in a row, so one jump leaves the lines tab for the lines tab
  // itself.
  for (const std::string_view tabla :
       {kAssignmentsTabla, kSubjectNamesTabla, kAssignmentsTabla, kAssignmentsTabla}) {
    SCOPED_TRACE(tabla);
    jumpTo(tabla);
    EXPECT_EQ(frame.ActivePage(),
              tabla == kAssignmentsTabla ? DataEntryPage::TabAsig : DataEntryPage::TabNomAsg);
    EXPECT_EQ(rowsOfList(), listed);
    EXPECT_EQ(model.Flags.ErrorsFound, 1);
    EXPECT_TRUE(errors->isEnabled());
  }
}

// Findings that arrive while a tab is shown (the checks of a generation run) make the list usable
// at once, from every tab, and a double click on one jumps to it.
TEST_F(DataEntryFrameTest, FindingsOfARunMakeTheErrorListUsableFromEveryTab) {
  TMarcoDatos& frame = MakeFrame(0);
  frame.resize(900, 600);
  frame.show();
  frame.activateWindow();
  auto* errors = frame.findChild<DataGrid*>("gridErrores");
  // Each of the ten pages in turn, by index.
  for (int tab = 0; tab < 10; ++tab) {
    const auto page = static_cast<DataEntryPage>(tab);
    SCOPED_TRACE(tab);
    // Nothing is found on leaving, so the list is disabled again before each round.
    frame.ChangePage(page);  // no finding: the list is left disabled
    QApplication::processEvents();
    ASSERT_EQ(model.Flags.ErrorsFound, 0);
    EXPECT_FALSE(errors->isEnabled());

    // The bad value is set only for the run's checks and put back, so leaving the next tab finds
    // nothing.
    SetFieldText(model.Assignments[1].Hours, "x");
    OrganisingTables tables;
    PriorityTerms terms;
    EXPECT_EQ(dataChecks.CheckData(tables, terms), 0);
    SetFieldText(model.Assignments[1].Hours, "4");
    QApplication::processEvents();
    // The list is usable as soon as events are processed, with no tab left.
    EXPECT_TRUE(errors->isEnabled());

    dbf::Table& found = dataMod.TablaErrores;
    ASSERT_TRUE(MoveToFirstFinding(found, kAssignmentsTabla));
    // The row the jump must land on in the lines table.
    const int linea = static_cast<int>(found.FieldByName("LINEA").AsInteger());
    DoubleClickAt(CellSpot(*errors, dataMod.TablaErrores.Position(), 0));
    EXPECT_EQ(frame.ActivePage(), DataEntryPage::TabAsig);
    EXPECT_EQ(dataMod.TablaAsig.Position(), linea);
  }
}

// "Coment." shows the data comment's lines; leaving it takes the memo back only when a key was
// typed there, so a comment shown and not touched stays as the file gave it, byte for byte.
struct CommentCase {
  // Also the suffix of each instantiated test's name.
  const char* Name;
  const char* Stored;  // Windows-1252
  const char* Typed;   // at the end of the memo; null for none
  const char* Left;    // the data comment once the tab is left
};

class CommentTabTest : public DataEntryFrameTest,
                       public ::testing::WithParamInterface<CommentCase> {};

TEST_P(CommentTabTest, LeavingTheTabTakesOnlyWhatWasTyped) {
  const CommentCase& c = GetParam();
  // The stored bytes are written into the fixed comment buffer.
  SetFieldText(model.DataComment.data(), model.DataComment.size(), c.Stored);
  // A copy of the whole buffer, so an untouched comment can be compared byte for byte, beyond its
  // text.
  const std::vector<char> stored = model.DataComment;
  TMarcoDatos& frame = MakeFrame(0);
  frame.ChangePage(DataEntryPage::TabComent);
  auto* memo = frame.findChild<QPlainTextEdit*>("MemoComent");
  // All three stored forms show the same two lines: CRLF, bare LF and a trailing break all become
  // "uno\ndos".
  EXPECT_EQ(memo->toPlainText().toStdString(), "uno\ndos");
  if (c.Typed != nullptr) {
    // The typing goes after "dos", at the end of the memo.
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, QString::fromUtf8(c.Typed));
  }

  frame.ChangePage(DataEntryPage::TabNomAsg);

  EXPECT_EQ(FieldText(model.DataComment.data(), model.DataComment.size()), c.Left);
  // Untouched: the whole buffer must be unchanged.
  if (c.Typed == nullptr) {
    EXPECT_EQ(model.DataComment, stored);
  }
}

// For the typed case: the memo shows "uno\ndos", " tres" follows "dos", giving "uno\ndos tres",
// which is stored with CRLF as "uno\r\ndos tres"; the stored trailing break is not kept.
INSTANTIATE_TEST_SUITE_P(
    Comments, CommentTabTest,
    ::testing::Values(
        CommentCase{"UntouchedKeepsATrailingBreak", "uno\r\ndos\r\n", nullptr, "uno\r\ndos\r\n"},
        CommentCase{"UntouchedKeepsBareLineFeeds", "uno\ndos", nullptr, "uno\ndos"},
        CommentCase{"TypedIsStoredWithItsBreaks", "uno\ndos\n", " tres", "uno\r\ndos tres"}),
    [](const ::testing::TestParamInfo<CommentCase>& info) { return std::string(info.param.Name); });

TEST_F(DataEntryFrameTest, TheWorkloadListCountsHalfHoursOfTheLevelAndCourse) {
  TMarcoDatos& frame = MakeFrame(0);
  // A fourth line, of LEN, made open below with "*" and kOpen.
  PutLine(3, kLen, kAna);
  Assignment& open = model.Assignments[3];
  SetFieldText(open.TeacherAbbrev, "*");
  open.Teacher = kOpen;
  SetFieldText(open.Hours, "3\xBD");  // 7 half-hours
  // A teacher-assignment record giving ANA two groups of LEN at level ESO, course 1.
  TeacherAssignment& record = model.TeacherAssignments[0];
  record.Id = 0;
  record.Subject = kLen;
  SetFieldText(record.SubjectAbbrev, "LEN");
  SetFieldText(record.Level, "ESO");
  SetFieldText(record.Course, "1");
  SetFieldText(record.TeacherAbbrevs[0], "ANA");
  record.Teachers[0] = kAna;
  record.GroupCounts[0] = 2;
  model.TeacherAssignmentCount = 1;
  // The list is filled for the teacher the table's cursor is on.
  ASSERT_TRUE(dataMod.TablaProf.Locate("ABREV", dbf::Value(std::string("ANA"))));

  frame.FillTeacherWorkload();

  auto* list = frame.findChild<QListWidget*>("LBAsigProf");
  ASSERT_EQ(list->count(), 1);
  // One entry for the one record: groups, subject, level, course and hours to one decimal.
  EXPECT_EQ(list->item(0)->text().toStdString(), "2 grups de LEN niv ESO cur 1 (7.0 h)");
}

TEST_F(DataEntryFrameTest, TheCommentTakesNoMoreThanItsBytes) {
  TMarcoDatos& frame = MakeFrame(0);
  frame.ChangePage(DataEntryPage::TabComent);
  auto* memo = frame.findChild<QPlainTextEdit*>("MemoComent");
  // "é" is one byte stored, a line break two.
  // As a paste would put it there: the memo holds what the user gave it.
  const auto given = [memo, &frame](const QString& text) {
    memo->setPlainText(text);
    memo->document()->setModified(true);
    return frame.EditedCommentMemo().value_or("");
  };
  // 1180 "é" of one byte, a break of two and 8 digits: 1180 + 2 + 8 = 1190 bytes, which all fit.
  EXPECT_EQ(Utf8ToCp1252(given(QString(1180, QChar(0x00E9)) + "\n12345678")).size(), 1190u);
  EXPECT_TRUE(given(QString(1180, QChar(0x00E9)) + "\n12345678").ends_with("\r\n12345678"));
  // A ninth digit goes past 1190 bytes and is cut, leaving the eight.
  EXPECT_TRUE(given(QString(1180, QChar(0x00E9)) + "\n123456789").ends_with("\r\n12345678"));
}

// A long line typed into the data comment stays one line, which the horizontal scroll bar
// brings into view; the vertical one is there beside it.
TEST_F(DataEntryFrameTest, TheCommentScrollsALongLineAcross) {
  TMarcoDatos& frame = MakeFrame(0);
  // Shown at a fixed size so the memo is laid out and its scroll bars exist.
  frame.resize(700, 500);
  frame.show();
  frame.ChangePage(DataEntryPage::TabComent);
  auto* memo = frame.findChild<QPlainTextEdit*>("MemoComent");
  memo->setFocus();
  memo->moveCursor(QTextCursor::End);
  // Return starts a new block, so the typed line is the document's last block.
  QTest::keyClick(memo, Qt::Key_Return);
  // 18 characters repeated 12 times: 216 characters on one line.
  const QString line = QString("Revisar el martes ").repeated(12);
  QTest::keyClicks(memo, line);
  QApplication::processEvents();

  const QTextBlock typed = memo->document()->lastBlock();
  EXPECT_EQ(typed.text(), line);
  ASSERT_NE(typed.layout(), nullptr);
  // One layout line: the text is not wrapped.
  EXPECT_EQ(typed.layout()->lineCount(), 1);
  QScrollBar* across = memo->horizontalScrollBar();
  EXPECT_TRUE(across->isVisible());
  EXPECT_GT(across->maximum(), 0);
  EXPECT_TRUE(memo->verticalScrollBar()->isVisible());
}

TEST_F(DataEntryFrameTest, EditsInTheGridsAreTidiedAsTyped) {
  QChar quote('"');
  // A double quote is taken and turned into "½".
  EXPECT_TRUE(TMarcoDatos::wwDBEditSesionesKeyPress(quote));
  EXPECT_EQ(quote, QChar(0x00BD));

  TMarcoDatos& frame = MakeFrame(0);
  frame.ChangePage(DataEntryPage::TabAsig);
  dbf::Table& lines = dataMod.TablaAsig;
  lines.First();
  lines.Edit();
  lines.FieldByName("ASIG").SetString(".");
  ASSERT_TRUE(lines.Post());
  // Called as the grid calls it after a cell change: the "." typed for the subject becomes "-".
  frame.DBGridAsigCellChanged();
  EXPECT_EQ(lines.FieldByName("ASIG").AsString(), "-");
  // The line's N is kept as the last new number.
  EXPECT_EQ(dataMod.LastNewN, lines.FieldByName("N").AsInteger());

  // A department typed for a teacher becomes a choice.
  frame.ChangePage(DataEntryPage::TabProfes);
  // Cleared so that the posted department shows as a modification.
  model.Flags.DataModified = 0;
  dataMod.TablaProf.First();
  dataMod.TablaProf.Edit();
  dataMod.TablaProf.FieldByName("DEPART").SetString("CIENCIAS");
  ASSERT_TRUE(dataMod.TablaProf.Post());
  EXPECT_EQ(model.Flags.DataModified, 1);
  // The new department is added to the department table, where it can be chosen.
  EXPECT_TRUE(dataMod.TablaDepart.FindKey({dbf::Value(std::string("CIENCIAS"))}));
}

TEST_F(DataEntryFrameTest, ASortButtonOrdersTheTeachersAndNumbersTheChecksThatWay) {
  TMarcoDatos& frame = MakeFrame(0);
  frame.ChangePage(DataEntryPage::TabProfes);
  // The name button orders both the teacher table and its list table by NOMBRE.
  frame.findChild<QPushButton*>("BNombreProf")->click();
  EXPECT_EQ(dataMod.TablaProf.IndexName(), "NOMBRE");
  EXPECT_EQ(dataMod.TablaProfList.IndexName(), "NOMBRE");
  // The number button puts the teacher table back in N order.
  frame.findChild<QPushButton*>("BNumProf")->click();
  EXPECT_EQ(dataMod.TablaProf.IndexName(), "N");
}

TEST_F(DataEntryFrameTest, ActivationTranslatesOnceAndAllowsPlacingOnlyWithASolution) {
  TMarcoDatos& frame = MakeFrame(0);
  struct Case {
    uint8_t SolutionPresent;
    uint8_t ErrorsFound;
    bool ByActivation;
    bool Placement;
  };
  // On activation a solution allows placing even with findings; on entering the tabs a finding
  // blocks it, and no solution blocks it in both.
  const Case cases[] = {
      {1, 1, true, true},   {0, 0, true, false},  {1, 0, false, true},
      {1, 1, false, false}, {0, 0, false, false},
  };
  for (const Case& c : cases) {
    model.Flags.SolutionPresent = c.SolutionPresent;
    model.Flags.ErrorsFound = c.ErrorsFound;
    if (c.ByActivation)
      frame.FormActivate();
    else
      frame.PageControlEnter();
    EXPECT_EQ(window.PlacementEnabled, c.Placement);
  }
  // Two activations and three entries, yet the frame is translated once.
  EXPECT_EQ(std::count(window.Calls.begin(), window.Calls.end(), "TranslateFrame"), 1);
  EXPECT_EQ(frame.CurrentEntities(), ResourceKind::Teacher);

  model.Flags.ErrorsFound = 0;
  // Leaving the tabs with no findings asks for the solution-only layout.
  frame.PageControlExit();
  EXPECT_TRUE(window.SolutionOnlyLayout);
  model.Flags.DataModified = 0;
  frame.FormDeactivate();
  EXPECT_EQ(frame.CurrentEntities(), std::nullopt);
  // The tabs are left with the flag still clear.
  EXPECT_EQ(model.Flags.DataModified, 0);  // the tab was left, changing nothing
}

}  // namespace
}  // namespace zuriplan::testing
