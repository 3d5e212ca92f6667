// "Generar" > "Poner" > "Todas las sesiones" on the solved sample whose data the checks refuse
// with warnings only: the findings are listed and the timetable stays as it was.
#include <QAction>
#include <algorithm>
#include <utility>
#include <vector>

#include "model/ring_walk.h"
#include "tests/solution/solution_frame_fixture.h"
#include "tests/support/pressing_services.h"

namespace zuriplan::testing {
namespace {

class RefusedRunTest : public SolutionFrameTest {
 protected:
  std::unique_ptr<ProgramServices> MakeServices(TDataMod& data) override {
    return std::make_unique<PressingServices>(data);
  }
  TimetableModel& Model() { return form->Model(); }

  // Each session's line and cell.
  std::vector<std::pair<int, int>> Places() {
    std::vector<std::pair<int, int>> places;
    for (int s = 0; s < SessionsInUse(Model()); ++s)
      places.emplace_back(Model().Sessions[s].Assignment, Model().Sessions[s].StartCell);
    return places;
  }

  // Group 1EA's week open on three cells only: fewer than its hours of class, which the checks
  // warn of, naming the group's row.
  void CloseMostOf1EA() {
    dbf::Table& groups = dataMod->TablaGrup;
    groups.SetIndexName("ABREV");
    ASSERT_TRUE(groups.FindKey({dbf::Value("1EA")}));
    ASSERT_TRUE(groups.Edit());
    const std::string week = groups.FieldByName("CUAD1").AsString();
    groups.FieldByName("CUAD1").SetString("..." + std::string(week.size() - 3, 'x'));
    ASSERT_TRUE(groups.Post());
  }
};

TEST_F(RefusedRunTest, ARunTheChecksRefuseKeepsTheSolutionAndItsModifiedFlag) {
  CloseMostOf1EA();
  for (const uint8_t modified : {1, 0}) {
    SCOPED_TRACE(static_cast<int>(modified));
    Model().Flags.SolutionModified = modified;
    const auto before = Places();
    ASSERT_GT(std::count_if(before.begin(), before.end(),
                            [](const auto& place) { return place.second >= 0; }),
              0);
    host.Messages.clear();
    if (modified) host.Answers.push_back(MessageResult::No);  // the current solution not saved
    host.Answers.push_back(MessageResult::Yes);                // " ¿ HACER COMPROBACIONES ? "
    form->findChild<QAction*>("MPonerTodas")->trigger();
    QApplication::processEvents();

    EXPECT_TRUE(host.Answers.empty()) << "every question was asked";
    EXPECT_EQ(Model().Flags.ErrorsFound, 1) << "the warnings refused the run";
    EXPECT_EQ(Places(), before);
    EXPECT_EQ(Model().Flags.SolutionPresent, 1);
    EXPECT_EQ(Model().Flags.SolutionModified, modified);
  }
}

}  // namespace
}  // namespace zuriplan::testing
