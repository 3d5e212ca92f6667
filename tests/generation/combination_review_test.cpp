/*
 * Tests for the combination chooser, the view of a combination's moves, the cell helpers behind
 * that view, the grid layout of the view, and the incidents list. Every chooser test goes through
 * Choose, which builds a CombinationReview whose dialog runner hands the chooser to one lambda and
 * any other dialog to a second, then returns the dialog's result. The number
 * ChooseCombinationDialog answers is what the tests check: the index of the combination applied,
 * -1 for nothing applied, -2 for a stop. The incidents tests create an empty incidents table in a
 * temporary folder, fill it, and build the list form from the texts read back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <vector>

#include "database/data_module.h"
#include "database/work_table_schema.h"
#include "generation/combination_chooser_form.h"
#include "generation/combination_moves_form.h"
#include "generation/incidents_form.h"
#include "model/cell_texts.h"
#include "model/messages.h"
#include "model/settings.h"
#include "platform/dbf/table_operations.h"
#include "platform/host/scripted_host.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "tests/model/model_builders.h"
#include "tests/support/keyboard_reach.h"
#include "tests/support/screenshot.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// A school of two teachers, one group and one room, whose table holds two combinations: the first
// moves a one-hour session within Monday and places a two-unit ring on Wednesday, passing over a
// cell-text move; the second moves the session by half an hour.
class CombinationReviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(AllocateModel(model), 1);
    PutSubjectName(model, 0, "MAT");
    PutSubjectName(model, 1, "LEN");
    PutResource(model.Groups, 0, "1A");
    PutResource(model.Teachers, 0, "ANA");
    PutResource(model.Teachers, 1, "LUIS");
    PutResource(model.Teachers, 2, "EVA");
    // The teacher keeps its name, so only the Id marks the slot as free.
    model.Teachers[2].Id = kNone;  // freed: the slots in use are two, their high-water mark three
    PutResource(model.Rooms, 0, "LAB");
    PutAssignment(model, 0, 0, 0, 0);
    // The 7 is what the chooser grid later shows in its eighth column, beside the session kind 'B'
    // set below.
    PutAssignment(model, 1, 1, 0, 1, 7);
    AddSession(0, 0, 0, 1, 0);
    AddSession(1, 1, 2, 2, 0);
    AddSession(2, 1, 1, 2, 1);
    // Only session 0 has a room, so only the first grid row shows LAB.
    model.Sessions[0].ChosenRoom = 0;
    model.Sessions[1].Kind = 'B';
    model.LastSession = 2;
    SetFieldText(settings.DayNames[0], "Lunes");
    SetFieldText(settings.DayNames[1], "Martes");
    // Day names are kept in Windows-1252; the grid shows them back as UTF-8, as "Miércoles" in the
    // expected rows.
    SetFieldText(settings.DayNames[2], Utf8ToCp1252("Miércoles"));

    CombinationTable& table = model.Combinations;
    table.Count = 2;
    Combination& best = table.Rows[0];
    // Shown with one decimal, so 6.04 reads "6.0" in labValor.
    best.Score = 6.04f;
    best.Gaps = 3;
    best.Prohibited = 1;
    best.NotDesired = 2;
    best.Alternation = 0.5f;
    best.WeightingFailures = 4;
    // Four moves are counted, yet the chooser grid lists only two rows from them.
    const CombinationMove moves[] = {{0, 12, 0}, {20000, 3, 4}, {1, 25, -1}, {-1, -1, -1}};
    std::copy(std::begin(moves), std::end(moves), best.Moves);
    best.MoveCount = 4;
    // The second combination's single move, which the browsing test sees as Lunes(1.0) to
    // Lunes(1.5).
    table.Rows[1].Moves[0] = {0, 1, 0};
    table.Rows[1].MoveCount = 1;
  }

  // Session s of line `line` in a ring that goes on to next.
  void AddSession(int s, int line, int next, int blockUnits, int unitIndex) {
    Session& session = model.Sessions[s];
    // Reset first so fields left from an earlier session in the same slot do not carry over.
    session = EmptySession();
    session.Assignment = line;
    // Copied from the line, so the line must be put before its sessions are added.
    session.Subject = model.Assignments[line].Subject;
    session.Group = model.Assignments[line].Group;
    session.Teacher = model.Assignments[line].Teacher;
    session.NextMember = next;
    session.Length = 2;
    session.BlockUnits = static_cast<int16_t>(blockUnits);
    session.UnitIndex = static_cast<int16_t>(unitIndex);
  }

  // Runs the chooser; act plays the user on the chooser, view on the view of its moves.
  int Choose(const std::function<void(TFormCambios&)>& act,
             const std::function<void(TFormVerCambios&)>& view = {}) {
    // The first callback counts saved states and the second ignores the widget it is handed. The
    // third runs the tests' actions, with the dialog already built.
    CombinationReview review{model,
                             settings,
                             host,
                             texts,
                             [this] { ++statesSaved; },
                             [](QWidget&) {},
                             [&act, &view](QDialog& dialog) {
                               // Any dialog that is not the chooser is taken to be the view of
                               // moves and cast without a check.
                               if (auto* chooser = qobject_cast<TFormCambios*>(&dialog))
                                 act(*chooser);
                               else
                                 view(static_cast<TFormVerCambios&>(dialog));
                               // Read after the actions ran, so a click that closes the dialog
                               // decides what is returned.
                               return dialog.result();
                             }};
    return ChooseCombinationDialog(review);
  }

  static QString Text(QDialog& form, const char* label) {
    return form.findChild<QLabel*>(label)->text();
  }
  // A click on a button of the shown dialog.
  static void Click(QDialog& form, const char* button) {
    // Shows the dialog and lets pending events run first, so the button is on screen when the
    // click arrives.
    if (!form.isVisible()) {
      form.show();
      QApplication::processEvents();
    }
    QTest::mouseClick(form.findChild<QPushButton*>(button), Qt::LeftButton);
  }
  // The grid's filled rows below the header.
  static Rows GridRows(QDialog& form) {
    auto* grid = form.findChild<QTableWidget*>("StringGridCambios");
    Rows rows;
    // Row 0 is the header; the loop stops at the first row without an item in column 0, so rows
    // the grid keeps but leaves empty are not returned.
    for (int row = 1; row < grid->rowCount() && grid->item(row, 0) != nullptr; ++row) {
      rows.emplace_back();
      for (int column = 0; column < grid->columnCount(); ++column) {
        const QTableWidgetItem* item = grid->item(row, column);
        // A missing item in a filled row counts as an empty string, as in the room column of the
        // second row.
        rows.back().push_back(item != nullptr ? item->text().toStdString() : "");
      }
    }
    return rows;
  }

  TimetableModel model;
  Settings settings;
  ScriptedHost host;
  Messages texts;
  int statesSaved = 0;
};

TEST_F(CombinationReviewTest, ListsTheBestCombinationWithItsFiguresAndMovedBlocks) {
  int result = Choose([](TFormCambios& form) {
    EXPECT_EQ(Text(form, "LCombinaciones"), "Combinaciones: 2");
    EXPECT_EQ(Text(form, "LActual"), "Actual: 1");
    EXPECT_EQ(Text(form, "labValor"), "6.0");
    EXPECT_EQ(Text(form, "labHuecosp"), "3.0");
    EXPECT_EQ(Text(form, "labHuecospm"), "1.50");  // over two teachers
    EXPECT_EQ(Text(form, "labxp"), "1.0");
    EXPECT_EQ(Text(form, "labpp"), "2.0");
    EXPECT_EQ(Text(form, "labAlter"), "0.5");
    EXPECT_EQ(Text(form, "labPonder"), "4.0");
    auto* grid = form.findChild<QTableWidget*>("StringGridCambios");
    EXPECT_EQ(grid->item(0, 0)->text(), "Nº");
    EXPECT_EQ(grid->item(0, 9)->text(), "Destino");
    // The cell-text move is passed over; the ring's second unit is no row of its own.
    EXPECT_EQ(GridRows(form),
              (Rows{{"  1", "MAT", "1A", "ANA", "LAB", "1.0", "", "", "Lunes(1.0)", "Martes(1.0)"},
                    {"  2", "LEN", "1A", "LUIS", "", "2.0", "B", "7", "", "Miércoles(1.5)"}}));
    // Closing this way applies nothing, hence the -1 below.
    form.done(kResultClosed);
  });
  EXPECT_EQ(result, -1);
  // The working text is shown and then cleared, leaving exactly these two entries in the log.
  EXPECT_EQ(host.StatusTexts[0], (std::vector<std::string>{" - Trabajando . . .", ""}));
  // Back at zero means each hourglass the chooser showed was taken away again.
  EXPECT_EQ(host.HourglassDepth, 0);
}

TEST_F(CombinationReviewTest, BrowsesWithinTheTableAndAppliesTheRowShown) {
  int result = Choose([](TFormCambios& form) {
    // On the first combination already, "previous" leaves the index at 0.
    Click(form, "BAnterior");
    EXPECT_EQ(form.CurrentCombination(), 0);
    Click(form, "BUltima");
    // On the last combination, "next" leaves the index at 1.
    Click(form, "BSiguiente");
    EXPECT_EQ(form.CurrentCombination(), 1);
    EXPECT_EQ(Text(form, "LActual"), "Actual: 2");
    EXPECT_EQ(GridRows(form).size(), 1u);
    EXPECT_EQ(GridRows(form)[0][8], "Lunes(1.0)");
    EXPECT_EQ(GridRows(form)[0][9], "Lunes(1.5)");
    Click(form, "BPrimera");
    Click(form, "BSiguiente");
    // Applies the shown row, which is the second one after First and Next, so the result is 1.
    Click(form, "BPoner");
  });
  EXPECT_EQ(result, 1);
}

TEST_F(CombinationReviewTest, DecisionsOtherThanApplyingApplyNothing) {
  // Not applying and closing the dialog give -1; stopping gives -2.
  EXPECT_EQ(Choose([](TFormCambios& form) { Click(form, "BNoPoner"); }), -1);
  EXPECT_EQ(Choose([](TFormCambios& form) { Click(form, "BParar"); }), -2);
  EXPECT_EQ(Choose([](TFormCambios& form) { form.reject(); }), -1);
}

TEST_F(CombinationReviewTest, SavingTheStateAppliesNoCombination) {
  const int result = Choose([](TFormCambios& form) {
    Click(form, "BSiguiente");
    // Saving runs the save callback once and closes with nothing applied.
    Click(form, "BSalvarEstado");
  });
  EXPECT_EQ(statesSaved, 1);
  EXPECT_EQ(result, -1);
}

TEST_F(CombinationReviewTest, TheViewDrawsATimetablePerResourceTouchedColouredByMove) {
  // Cell 12 is the move's destination, which Ana's grid shows at row 0, column 1; the 'p' set here
  // reappears there as the cell's code.
  model.Teachers[0].Availability[12] = 'p';
  int views = 0;
  auto look = [&views](TFormVerCambios& view) {
    ++views;
    EXPECT_FALSE(view.findChild<QPushButton*>("BPonerDesplazadas")->isVisibleTo(&view));
    auto grids = [&view](const char* box) {
      return view.findChild<QWidget*>(box)->findChildren<QTableWidget*>().size();
    };
    // Only the two teachers in use get a grid; the freed third slot gets none.
    EXPECT_EQ(grids("ScrollBoxProf"), 2);
    EXPECT_EQ(grids("ScrollBoxGrup"), 1);
    EXPECT_EQ(grids("ScrollBoxAula"), 1);
    auto* ana = view.findChild<QTableWidget*>("Grid1000");
    ASSERT_NE(ana, nullptr);
    EXPECT_EQ(ana->horizontalHeaderItem(2)->text(), "Miér");              // cut to four characters
    EXPECT_EQ(ana->item(0, 0)->background().color(), QColor(Qt::green));  // origin only
    EXPECT_EQ(ana->item(0, 0)->text(), "");
    EXPECT_EQ(ana->item(0, 1)->background().color(), QColor(Qt::cyan));  // destination only
    EXPECT_EQ(ana->item(0, 1)->text(), "MAT");
    EXPECT_EQ(ana->item(0, 1)->data(kRoleCode).toString(), "p");  // the availability strip
    EXPECT_EQ(ana->item(1, 1)->background().style(), Qt::NoBrush);
    // "&No poner" goes back to the chooser, which stays open.
    view.findChild<QPushButton*>("BNoPoner")->click();
  };
  const int result = Choose(
      [](TFormCambios& form) {
        // Opens the view through the same runner; the view's "No poner" returns here, so the
        // chooser's result is still 0.
        form.BVerCambiosClick();
        EXPECT_EQ(form.result(), 0);
        // Applying the first combination returns its index, 0.
        Click(form, "BPoner");
      },
      look);
  EXPECT_EQ(views, 1);
  EXPECT_EQ(result, 0);

  // A ring moved within its own cells: origin and destination at once.
  model.Combinations.Rows[0].Moves[0] = {0, 0, 0};
  const Combination& row = model.Combinations.Rows[0];
  const CellMove move = CellMoveAt(model, row, ResourceKind::Teacher, 0, 0);
  EXPECT_EQ(move.State, 0);
  EXPECT_TRUE(move.Origin && move.Destination);
  // A cell no move touches answers -1.
  EXPECT_EQ(CellMoveAt(model, row, ResourceKind::Teacher, 1, 0).State, -1);
  EXPECT_EQ(CellMoveAt(model, row, ResourceKind::Group, 0, 25).State, 1);
}

TEST_F(CombinationReviewTest, TheChooserAndTheViewShowEveryControlWhole) {
  Choose(
      [](TFormCambios& form) {
        ExpectShownWhole(form, "FormCambios");
        form.BVerCambiosClick();
        Click(form, "BNoPoner");
      },
      [](TFormVerCambios& view) {
        // Where no window manager maximises it, it fills the screen itself.
        EXPECT_EQ(view.geometry(), view.screen()->availableGeometry());
        ExpectShownWhole(view, "FormVerCambios");
        EXPECT_TRUE(view.isMaximized());
        Click(view, "BNoPoner");
      });
}

// The grids, which keep Tab, are left by Ctrl+Tab and Ctrl+Shift+Tab for the controls either
// side, in the chooser and on every page of the view.
TEST_F(CombinationReviewTest, CtrlTabLeavesTheChoosersAndTheViewsGridsEitherWay) {
  // Shown, activated and given its events before the check, so focus can be moved among the grids;
  // at least one grid must be checked.
  const auto walked = [](QDialog& window) {
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    EXPECT_GT(CheckShownGrids(window), 0) << window.objectName().toStdString();
  };
  Choose(
      [&walked](TFormCambios& form) {
        walked(form);
        form.BVerCambiosClick();
        Click(form, "BNoPoner");
      },
      [&walked](TFormVerCambios& view) {
        walked(view);
        Click(view, "BNoPoner");
      });
}

TEST_F(CombinationReviewTest, AViewCellShowsItsCodeAndTheSessionOrElseTheCellText) {
  // A negative slot means no cell text could be allocated.
  const int slot = AllocCellText(model);
  ASSERT_GE(slot, 0);
  model.CellTexts[slot].CellPosition = 2;  // Monday, second hour
  model.CellTexts[slot].OwnerTeacher = 0;
  SetFieldText(model.CellTexts[slot].Lines[0], "Guardia");
  SetFieldText(model.CellTexts[slot].Lines[1], "patio");
  model.Teachers[0].Availability[2] = 'x';
  const Combination& row = model.Combinations.Rows[0];

  const ViewCell text = ViewCellAt(model, row, ResourceKind::Teacher, 0, 2);
  EXPECT_EQ(text.Code, 'x');
  EXPECT_EQ(text.Session, -1);
  EXPECT_EQ(text.Text, "Guardia");  // first line only
  // Another owner's timetable does not show the text.
  EXPECT_EQ(ViewCellAt(model, row, ResourceKind::Teacher, 1, 2).Text, "");
  // The destination shows the moved session's subject, the emptied origin nothing.
  const ViewCell destination = ViewCellAt(model, row, ResourceKind::Teacher, 0, 12);
  EXPECT_EQ(destination.Session, 0);
  EXPECT_EQ(destination.Text, "MAT");
  // The destination cell keeps the teacher's own code, which is '.' in this cell.
  EXPECT_EQ(destination.Code, '.');
  EXPECT_EQ(ViewCellAt(model, row, ResourceKind::Teacher, 0, 0).Text, "");
}

TEST_F(CombinationReviewTest, TheLowerHalfHourHasItsOwnContentOnlyForAnotherRingOrACellText) {
  model.Sessions[0].StartCell = 2;
  model.Sessions[1].StartCell = 3;
  model.Sessions[2].StartCell = 3;
  // Both cells start from a default ViewCell, with only the fields each case needs set by hand.
  ViewCell upper, lower;
  upper.Session = 0;
  lower.Session = 0;
  EXPECT_FALSE(LowerHalfOwnContent(model, upper, lower, 2));  // the same session runs on
  lower.Session = 1;
  EXPECT_TRUE(LowerHalfOwnContent(model, upper, lower, 2));  // another line's ring
  upper.Session = 2;
  EXPECT_FALSE(LowerHalfOwnContent(model, upper, lower, 2));  // same ring
  lower.Session = -1;
  EXPECT_FALSE(LowerHalfOwnContent(model, upper, lower, 2));
  lower.Text = "Guardia";
  EXPECT_TRUE(LowerHalfOwnContent(model, upper, lower, 2));
}

TEST(CombinationViewLayout, FitsAsManyGridsPerLineAsThePageWidthTakes) {
  // 188 pixels for five days; the divisor 198 in the comment below is this width plus 10. At 812
  // the width less 20 leaves 792, exactly four grids; at 811 it leaves 791, so only three fit.
  const int fiveDays = 5 * 32 + 28;
  EXPECT_EQ(GridsPerLine(1000, fiveDays), 4);  // (1000 - 20) / 198
  EXPECT_EQ(GridsPerLine(812, fiveDays), 4);
  EXPECT_EQ(GridsPerLine(811, fiveDays), 3);
  EXPECT_EQ(GridsPerLine(100, fiveDays), 1);  // a narrow page still shows one per line
}

class IncidentsListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The incidents table is created empty from the work-table layout, so each test starts without
    // incidents.
    const WorkTableDef* layout = FindTableDef("inciden.dbf");
    ASSERT_NE(layout, nullptr);
    dbf::CreateTable(dataMod.Session(), "Vemora", "inciden.dbf", layout->Fields, layout->Indexes);
  }

  // The lists shown by ShowIncidentsWhenAny.
  int ListsShown() {
    int shown = 0;
    ShowIncidentsWhenAny(
        dataMod, nullptr, [] {}, [](QWidget&) {},
        [&shown](QDialog& dialog) {
          EXPECT_EQ(dialog.objectName(), "FormIncidencias");
          return ++shown;
        });
    return shown;
  }

  TempDir dir;
  TDataMod dataMod{dir.Path()};
};

TEST_F(IncidentsListTest, ShowsTheTableRowsByLineAndPrintsThroughTheMainWindow) {
  EXPECT_EQ(ListsShown(), 0);  // a run without incidents shows no list
  {
    dbf::Table table(dataMod.Session());
    table.SetDatabaseName("Vemora");
    table.SetTableName("inciden.dbf");
    table.Open();
    for (const auto& [line, text] : {std::pair{9, "Compruebe el profesor de LEN"},
                                     std::pair{2, "Compruebe la sesión de MAT"}}) {
      ASSERT_TRUE(table.Append());
      table.FieldByName("NASIG").SetInteger(line);
      // Stored in Windows-1252 and shown back as UTF-8, as the grid's "sesión" shows.
      table.FieldByName("TEXTO").SetString(Utf8ToCp1252(text));
      ASSERT_TRUE(table.Post());
    }
    table.Close();
  }

  int printed = 0;
  // Built from the texts read back from the table; the print callback is what BImprimir runs.
  TFormIncidencias form(ReadIncidentTexts(dataMod), [&printed] { ++printed; });
  EXPECT_EQ(form.objectName(), "FormIncidencias");
  auto* grid = form.findChild<QTableWidget*>("DBGridIncidencias");
  ASSERT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(grid->item(0, 0)->text().trimmed(), "Compruebe la sesión de MAT");
  EXPECT_EQ(grid->item(1, 0)->text().trimmed(), "Compruebe el profesor de LEN");
  form.findChild<QPushButton*>("BImprimir")->click();
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(ListsShown(), 1);
}

// The list, which keeps Tab, is left by Ctrl+Tab and Ctrl+Shift+Tab for the buttons.
TEST_F(IncidentsListTest, CtrlTabLeavesTheListEitherWay) {
  // Built straight from texts, with no table behind it.
  TFormIncidencias form({"Compruebe el profesor de LEN", "Compruebe la sesión de MAT"}, [] {});
  form.show();
  form.activateWindow();
  QApplication::processEvents();
  EXPECT_GT(CheckShownGrids(form), 0);
}

TEST_F(IncidentsListTest, TheListShowsEveryControlWhole) {
  // A single long text, so the check covers a list wider than its usual contents.
  TFormIncidencias form(
      {"Compruebe el profesor de LEN del grupo 1ESO-A, que no tiene horas libres bastantes"},
      [] {});
  ExpectShownWhole(form, "FormIncidencias");
}

}  // namespace
}  // namespace zuriplan::testing
