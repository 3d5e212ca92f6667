#include "solution/entity_statistics.h"

#include <gtest/gtest.h>

#include "model/day_bands.h"
#include "solution/statistics_line.h"
#include "tests/solution/timetable_fixture.h"

namespace zuriplan::testing {
namespace {

class EntityStatisticsTest : public TimetableFixture {
 protected:
  void SetUp() override {
    TimetableFixture::SetUp();
    // Bands come from Parameters.Cuts, so they are rebuilt here and again whenever a test changes
    // a cut.
    RebuildDayBands(model);
    SetFieldText(model.Assignments[1].Hours, "4");
  }
};

TEST_F(EntityStatisticsTest, FirstAndLastHourOfAnUncutDay) {
  Placed(1, Cell(0, 1));
  Placed(1, Cell(0, 6));
  EXPECT_EQ(EntityStatistics(model, ResourceKind::Teacher, 1), (EntityFigures{12, 8, 4, 4}));

  model.Parameters.Cuts[0] = 3;  // two bands: each holds one class and no gap
  RebuildDayBands(model);
  EXPECT_EQ(EntityStatistics(model, ResourceKind::Teacher, 1), (EntityFigures{4, 0, 4, 4}));
}

TEST_F(EntityStatisticsTest, FreeSlotsAndIndicesOutsideTheTableGiveZeros) {
  Placed(1, Cell(0, 1));
  // An Id of kNone makes teacher 1 a free slot, which gives zeros like the indices -1 and 400.
  model.Teachers[1].Id = kNone;
  for (int entity : {1, -1, 400})
    EXPECT_EQ(EntityStatistics(model, ResourceKind::Teacher, entity), EntityFigures{}) << entity;
}

TEST_F(EntityStatisticsTest, StatisticsLinesOfEachView) {
  Placed(1, Cell(0, 1));
  Placed(1, Cell(0, 3));
  const int reassigned = AddSession(1, 1, 1, 1);
  model.Sessions[reassigned].OverrideTeacher = 2;
  model.Sessions[reassigned].OverrideRoom = 2;
  Messages texts;

  EXPECT_EQ(StatisticsLine(model, texts, SolutionView::Teacher, 1),
            "Profesor: Teacher 1\nPuestas: 2.0    Sin poner: 2.0 \nHuecos: 1.0    Reasig : 1.0 \n"
            "Permanencia: 3.0 ");
  EXPECT_EQ(StatisticsLine(model, texts, SolutionView::AllTeachers, 1),
            "Profesor: Teacher 1\nPuestas: 2.0 \nSin poner :2.0 \nHuecos: 1.0 \nPermanencia :3.0 \n"
            "Reasig : 1.0 ");
  EXPECT_EQ(StatisticsLine(model, texts, SolutionView::Room, 1),
            "Aula: R1\nPuestas: 2.0 \nSin poner: 2.0 \nReasig: 1.0 ");
  EXPECT_EQ(StatisticsLine(model, texts, SolutionView::AllGroups, 1),
            "Grupo: G1\nPuestas: 2.0 \nSin poner: 2.0 \nReasig: 0.0 ");

  // With no groups, the Group view gives an empty text but AllGroups still writes G0 with zeros.
  model.Groups.Count = 0;
  EXPECT_EQ(StatisticsLine(model, texts, SolutionView::Group, 0), "");
  EXPECT_EQ(StatisticsLine(model, texts, SolutionView::AllGroups, 0),
            "Grupo: G0\nPuestas: 0.0 \nSin poner: 0.0 \nReasig: 0.0 ");
}

}  // namespace
}  // namespace zuriplan::testing
