/*
 * Tests of reshaping the week: ResizeModelGrids carries sessions, cell texts, occupancy grids and
 * availability marks into a new count of days and hours, and the general-parameters dialog
 * validates and accepts entries around that resize. The fixture lays out five days of twelve
 * cells, two cells to an hour, with two placed sessions of length two, one unplaced session,
 * teacher marks under the placed ones and three cell texts. Each test reshapes that week and
 * recomputes the expected cells by hand from the new day length. The acceptance tests drive a
 * scripted host that records every message and plays back answers in order. They check that a
 * refused or cancelled change leaves the parameters and the modified flag untouched.
 */
#include "model/week_reshape.h"

#include <gtest/gtest.h>

#include <string>

#include "allocated_model_fixture.h"
#include "model/availability_grid.h"
#include "model/cell_texts.h"
#include "model/day_bands.h"
#include "model/messages.h"
#include "model_builders.h"
#include "platform/host/scripted_host.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// A week of 5 days of 6 hours (12 cells a day) with a group, a teacher and a room, two placed
// sessions and cell texts; Cell(day, position) names a cell of that week.
class WeekReshapeTest : public AllocatedModel {
 protected:
  // Cells run day by day at twelve to a day, e.g. Cell(2, 10) = 2 * 12 + 10 = 34. After a reshape,
  // tests compute cells with the new day length instead.
  static constexpr int Cell(int day, int position) { return day * 12 + position; }

  void SetUp() override {
    AllocatedModel::SetUp();
    model.Parameters.DaysPerWeek = 5;
    model.Parameters.HoursPerDay = 6;
    testing::PutResource(model.Groups, 0, "1A");
    testing::PutResource(model.Teachers, 0, "ANA");
    testing::PutResource(model.Rooms, 0, "LAB");
    model.LastSession = 2;
    // Session 0 covers positions 10 and 11, so any day shorter than six hours drops it; session 1
    // covers positions 4 and 5, the third hour, and survives every shrink tested here.
    PlaceSession(0, Cell(2, 10));  // the sixth hour of day 2
    PlaceSession(1, Cell(2, 4));
    model.Sessions[2].StartCell = kFreeCell;
    // Marks under the two placed sessions, so a test can see each one move with its cell or vanish
    // with its position.
    model.Teachers[0].Availability[Cell(2, 4)] = kProhibitedCode;
    model.Teachers[0].Availability[Cell(2, 10)] = kNotDesiredCode;
    // Text 1 at position 11 falls out with session 0 when hours shrink; text 0 on day 4 falls out
    // when days drop to four.
    PlaceText(0, Cell(4, 2));
    PlaceText(1, Cell(2, 11));
    PlaceText(2, Cell(3, 1));
  }

  // Writes the session number straight into both cells of the first grid of groups, teachers and
  // rooms, without placement, so the reshape starts from matching occupancy.
  void PlaceSession(int s, int cell) {
    model.Sessions[s].StartCell = cell;
    model.Sessions[s].Length = 2;
    for (ResourceTable* table : {&model.Groups, &model.Teachers, &model.Rooms})
      table->Grids[0][cell] = table->Grids[0][cell + 1] = s;
  }

  // The slot is cleared before it is filled, so nothing from an earlier use of it survives.
  void PlaceText(int slot, int cell) {
    ClearCellText(model.CellTexts[slot]);
    model.CellTexts[slot].CellPosition = static_cast<int16_t>(cell);
    model.CellTexts[slot].OwnerTeacher = 0;
    SetFieldText(model.CellTexts[slot].Lines[0], "Guardia");
  }

  // Entries start as a read of the current parameters, so each test changes only the fields it
  // names and the rest match the model.
  GeneralParameterEntries Entries() const { return ReadGeneralParameters(model.Parameters); }

  Settings settings;
  ScriptedHost host;
  Messages messages;
};

TEST_F(WeekReshapeTest, FewerHoursMoveEveryPositionAndDropWhatFallsOutside) {
  // Five hours make ten cells a day: session 1 at 2 * 12 + 4 = 28 moves to 2 * 10 + 4 = 24,
  // keeping its day and position, while position 10 no longer exists.
  ResizeModelGrids(model, 5, 5);
  constexpr int kNewCell = 2 * 10 + 4;  // day 2, position 4 of a 10-cell day
  EXPECT_EQ(model.Sessions[0].StartCell, kFreeCell) << "the sixth hour is gone";
  EXPECT_EQ(model.Sessions[1].StartCell, kNewCell);
  EXPECT_EQ(model.Sessions[2].StartCell, kFreeCell);
  // Text 0 keeps day 4, position 2: 4 * 10 + 2 = 42.
  EXPECT_EQ(model.CellTexts[0].CellPosition, 4 * 10 + 2);
  EXPECT_EQ(model.CellTexts[1].CellPosition, kFreeCell);
  EXPECT_EQ(model.CellTexts[1].Lines[0][0], '\0') << "a dropped text is freed whole";
  EXPECT_EQ(model.CellTexts[2].CellPosition, 3 * 10 + 1);

  const Resource& teacher = model.Teachers[0];
  EXPECT_EQ(teacher.Availability[kNewCell], kProhibitedCode);
  for (ResourceTable* table : {&model.Groups, &model.Teachers, &model.Rooms}) {
    const OccupancyGrid& grid = table->Grids[0];
    EXPECT_EQ(grid[kNewCell], 1);
    EXPECT_EQ(grid[kNewCell + 1], 1);
    // Nothing of the unplaced session stays anywhere, inside the new week or beyond it.
    for (int cell = 0; cell < kWeekCells; ++cell)
      if (cell != kNewCell && cell != kNewCell + 1) {
        // The loop covers the whole week array up to kWeekCells, not just the 50 cells of the new
        // shape, so stale marks beyond it fail too.
        ASSERT_EQ(grid[cell], kFreeCell) << cell;
      }
  }
  // Only session 1's prohibited mark survives; the not-desired mark at position 10 is dropped with
  // its position.
  for (int cell = 0; cell < kWeekCells; ++cell)
    if (cell != kNewCell) {
      ASSERT_EQ(teacher.Availability[cell], kFreeCode) << cell;
    }
}

TEST_F(WeekReshapeTest, AnotherDayKeepsEveryPositionAndIsFreeEverywhere) {
  // Six hours still make twelve cells a day, so no position moves; the added day 5 holds cells 60
  // to 71 and must come up empty.
  ResizeModelGrids(model, 6, 6);
  EXPECT_EQ(model.Sessions[0].StartCell, Cell(2, 10));
  EXPECT_EQ(model.Sessions[1].StartCell, Cell(2, 4));
  EXPECT_EQ(model.CellTexts[0].CellPosition, Cell(4, 2));
  EXPECT_EQ(model.Teachers[0].Availability[Cell(2, 10)], kNotDesiredCode);
  for (int cell = Cell(5, 0); cell < Cell(6, 0); ++cell) {
    EXPECT_EQ(model.Teachers[0].Availability[cell], kFreeCode);
    for (ResourceTable* table : {&model.Groups, &model.Teachers, &model.Rooms})
      EXPECT_EQ(table->Grids[0][cell], kFreeCell);
  }
}

TEST_F(WeekReshapeTest, FewerDaysFreeTheTextsOfTheLostDay) {
  // Four days drop day 4 and text 0 with it, while days 0 to 3 keep their cells.
  ResizeModelGrids(model, 4, 6);
  EXPECT_EQ(model.CellTexts[0].CellPosition, kFreeCell);
  EXPECT_EQ(model.CellTexts[2].CellPosition, Cell(3, 1));
  EXPECT_EQ(model.Sessions[1].StartCell, Cell(2, 4));
}

TEST_F(WeekReshapeTest, ShapeOutsideTheLimitsChangesNothing) {
  // Each shape lies outside the limits the resize accepts, so it returns without touching anything
  // and the fixture placements stay.
  for (const auto& [days, hours] : {std::pair{0, 6}, {8, 6}, {5, 0}, {5, 21}}) {
    ResizeModelGrids(model, days, hours);
    EXPECT_EQ(model.Sessions[0].StartCell, Cell(2, 10)) << days << " x " << hours;
    EXPECT_EQ(model.CellTexts[0].CellPosition, Cell(4, 2));
    EXPECT_EQ(model.Teachers.Grids[0][Cell(2, 4)], 1);
  }
}

TEST_F(WeekReshapeTest, ValidateRefusesTheFirstBadEntry) {
  struct Case {
    const char* what;
    void (*change)(GeneralParameterEntries&);
    const char* key;  // null: accepted
    GeneralParametersResult result;
  };
  constexpr auto kAgain = GeneralParametersResult::ShowAgain;
  // Cuts must be packed to the left: 3, 5, 0 passes, while a zero before a nonzero cut is refused
  // with SCortesAcumulados. A cut of 9, beyond the six-hour day, is not refused here. Every
  // refusal asks for the dialog again.
  const Case cases[] = {
      {"cuts 3, 5, 0", [](GeneralParameterEntries& e) { e.Cuts = {3, 5, 0, 0, 0, 0}; }, nullptr,
       kAgain},
      {"cuts 3, 0, 5", [](GeneralParameterEntries& e) { e.Cuts = {3, 0, 5, 0, 0, 0}; },
       "SCortesAcumulados", kAgain},
      {"cuts 0 .. 0, 1", [](GeneralParameterEntries& e) { e.Cuts = {0, 0, 0, 0, 0, 1}; },
       "SCortesAcumulados", kAgain},
      {"cuts beyond the day", [](GeneralParameterEntries& e) { e.Cuts = {9, 2, 0, 0, 0, 0}; },
       nullptr, kAgain},
      {"0 days", [](GeneralParameterEntries& e) { e.DaysPerWeek = 0; }, "SParamFueraLimites",
       kAgain},
      {"8 days", [](GeneralParameterEntries& e) { e.DaysPerWeek = 8; }, "SParamFueraLimites",
       kAgain},
      {"21 hours", [](GeneralParameterEntries& e) { e.HoursPerDay = 21; }, "SParamFueraLimites",
       kAgain},
      {"cut 21", [](GeneralParameterEntries& e) { e.Cuts[0] = 21; }, "SParamFueraLimites", kAgain},
      {"maximum -1", [](GeneralParameterEntries& e) { e.TeacherMaxHours = -1; },
       "SParamFueraLimites", kAgain},
      {"minimum 21", [](GeneralParameterEntries& e) { e.TeacherMinHours = 21; },
       "SParamFueraLimites", kAgain},
  };
  for (const Case& c : cases) {
    GeneralParameterEntries entries = Entries();
    c.change(entries);
    // An empty result means the entries were accepted; otherwise it carries the message key and
    // the dialog result.
    const auto refusal = ValidateGeneralParameters(entries, model);
    if (c.key == nullptr) {
      EXPECT_FALSE(refusal) << c.what;
      continue;
    }
    ASSERT_TRUE(refusal) << c.what;
    EXPECT_EQ(refusal->Key, c.key) << c.what;
    EXPECT_EQ(refusal->Result, c.result) << c.what;
  }
}

TEST_F(WeekReshapeTest, HalfHoursStayWhileSomethingUsesThem) {
  model.Parameters.HalfHourMode = 1;
  // With a solution present and session 1 starting at position 5, the second half of hour 3,
  // turning half-hours off is refused and none of the entries, not even the cuts, is applied.
  model.Flags.SolutionPresent = 1;
  model.Sessions[1].StartCell = Cell(2, 5);  // on a half hour
  GeneralParameterEntries entries = Entries();
  entries.HalfHourMode = false;
  entries.Cuts = {2, 0, 0, 0, 0, 0};

  EXPECT_EQ(AcceptGeneralParameters(entries, model, settings, host, messages),
            GeneralParametersResult::Cancelled);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text,
            "Se han encontrado sesiones puestas en medias horas. \n No se puede cambiar esta "
            "opción.");
  EXPECT_EQ(host.Messages[0].Icon, MessageIcon::Exclamation);
  EXPECT_EQ(model.Parameters.HalfHourMode, 1);
  EXPECT_EQ(model.Parameters.Cuts[0], 0) << "a cancelled dialog applies nothing";
  EXPECT_EQ(model.Flags.DataModified, 0);

  // Once session 1 is back on position 4 and text 2 is moved from position 1 to 2, the same
  // entries are accepted and the mode goes off.
  model.Sessions[1].StartCell = Cell(2, 4);
  model.CellTexts[2].CellPosition = Cell(3, 2);  // the free text on a half hour goes too
  EXPECT_EQ(AcceptGeneralParameters(entries, model, settings, host, messages),
            GeneralParametersResult::Ok);
  EXPECT_EQ(model.Parameters.HalfHourMode, 0);
}

TEST_F(WeekReshapeTest, RefusedCutsApplyNothing) {
  GeneralParameterEntries entries = Entries();
  // Cuts 3, 0, 5 are not packed, so the valid maximum of 7 is not applied either; 5 is the value
  // the fixture started with.
  entries.Cuts = {3, 0, 5, 0, 0, 0};
  entries.TeacherMaxHours = 7;
  EXPECT_EQ(AcceptGeneralParameters(entries, model, settings, host, messages),
            GeneralParametersResult::ShowAgain);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Los cortes deben estar acumulados a la izquierda");
  EXPECT_EQ(model.Parameters.Cuts, (std::array<int32_t, 6>{}));
  EXPECT_EQ(model.Parameters.TeacherMaxHours, 5);
  EXPECT_EQ(model.Flags.DataModified, 0);
}

TEST_F(WeekReshapeTest, ShrinkingAsksBeforeUnplacingAndCancelKeepsEverything) {
  GeneralParameterEntries entries = Entries();
  entries.HoursPerDay = 5;
  entries.Cuts = {3, 0, 0, 0, 0, 0};
  // Answers are consumed in order: the first call's question gets Cancel, the second call's gets
  // Ok.
  host.Answers = {MessageResult::Cancel, MessageResult::Ok};

  EXPECT_EQ(AcceptGeneralParameters(entries, model, settings, host, messages),
            GeneralParametersResult::Cancelled);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "Se han quitarán algunas sesiones.");
  EXPECT_EQ(host.Messages[0].Buttons, MessageButtons::OkCancel);
  EXPECT_EQ(model.Parameters.HoursPerDay, 6);
  EXPECT_EQ(model.Parameters.Cuts[0], 0);
  EXPECT_EQ(model.Sessions[0].StartCell, Cell(2, 10));

  // With Ok the shrink applies: session 0 at position 10 is unplaced, session 1 moves to 2 * 10 +
  // 4 = 24, the bands are rebuilt and the data is marked modified.
  EXPECT_EQ(AcceptGeneralParameters(entries, model, settings, host, messages),
            GeneralParametersResult::Ok);
  EXPECT_EQ(model.Parameters.HoursPerDay, 5);
  EXPECT_EQ(model.Sessions[0].StartCell, kFreeCell);
  EXPECT_EQ(model.Sessions[1].StartCell, 24);
  EXPECT_EQ(model.Bands, BuildDayBands(model.Parameters));
  EXPECT_EQ(model.Flags.DataModified, 1);
}

TEST_F(WeekReshapeTest, MoreHoursResetTheLayoutsAndRebuildTheBands) {
  settings.CellLayouts[3].FirstHour = 2;
  settings.CellLayouts[3].LastHour = 4;
  GeneralParameterEntries entries = Entries();
  entries.HoursPerDay = 8;
  entries.Cuts = {3, 0, 0, 0, 0, 0};

  // Eight hours make sixteen cells a day: every layout now shows hours 1 to 8, a cut after hour 3
  // bounds the first band at cell 6 and the day at 16, and session 0 lands at 2 * 16 + 10 = 42.
  EXPECT_EQ(AcceptGeneralParameters(entries, model, settings, host, messages),
            GeneralParametersResult::Ok);
  EXPECT_TRUE(host.Messages.empty()) << "nothing falls outside a longer day";
  for (const CellLayout& layout : settings.CellLayouts) {
    EXPECT_EQ(layout.FirstHour, 1);
    EXPECT_EQ(layout.LastHour, 8);
  }
  EXPECT_EQ(model.Bands.Count, 2);
  EXPECT_EQ(model.Bands.Bounds[1], 6);
  EXPECT_EQ(model.Bands.Bounds[2], 16);
  EXPECT_EQ(model.Sessions[0].StartCell, 2 * 16 + 10);
}

TEST_F(WeekReshapeTest, SameShapeKeepsPositionsAndOnlyAChangeMarksTheData) {
  // Accepting the unchanged entries must not mark the data modified.
  EXPECT_EQ(AcceptGeneralParameters(Entries(), model, settings, host, messages),
            GeneralParametersResult::Ok);
  EXPECT_EQ(model.Flags.DataModified, 0) << "nothing changed";

  GeneralParameterEntries entries = Entries();
  entries.PreferenceMacros = true;
  entries.Cuts = {4, 0, 0, 0, 0, 0};
  // A cut after hour 4 gives bound 8; the day length is unchanged, so sessions and texts keep
  // their cells and nothing is asked.
  EXPECT_EQ(AcceptGeneralParameters(entries, model, settings, host, messages),
            GeneralParametersResult::Ok);
  EXPECT_EQ(model.Flags.DataModified, 1);
  EXPECT_EQ(model.Parameters.PreferenceMacros, 1);
  EXPECT_EQ(model.Bands.Bounds[1], 8);
  EXPECT_EQ(model.Sessions[0].StartCell, Cell(2, 10));
  EXPECT_EQ(model.CellTexts[1].CellPosition, Cell(2, 11));
  EXPECT_TRUE(host.Messages.empty());
}

}  // namespace
}  // namespace zuriplan
