// The list of typed work: every holder writes, a typed value before the editors and the editors
// before the rows whatever the order they were made in; a refusal stops the rest; a holder gone
// is never asked, even when another frees it during a take.
#include "frames/pending_work.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zuriplan::testing {
namespace {

struct Holder {
  const char* Name;
  PendingWorkStage Stage;
  const char* Refusal;  // null: it writes
};

TEST(PendingWorkTest, HoldersWriteStageByStageAndARefusalStopsTheRest) {
  using enum PendingWorkStage;
  struct Case {
    std::vector<Holder> Holders;  // in the order they are made
    std::vector<std::string> Asked;
    std::optional<std::string> Result;
  };
  const Case cases[] = {
      {{{"rows", Rows, nullptr},
        {"memo", Editor, nullptr},
        {"cell", TypedValue, nullptr},
        {"pref", Editor, nullptr}},
       {"cell", "memo", "pref", "rows"},
       std::nullopt},
      {{{"rows", Rows, nullptr}, {"pref", Editor, "no cabe"}, {"cell", TypedValue, nullptr}},
       {"cell", "pref"},
       "no cabe"},
      {{}, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    PendingWorkList list;
    std::vector<std::string> asked;
    std::vector<std::unique_ptr<PendingWorkOf>> holders;
    for (const Holder& h : c.Holders)
      holders.push_back(std::make_unique<PendingWorkOf>(list, h.Stage, [&asked, h] {
        asked.emplace_back(h.Name);
        return h.Refusal ? std::optional<std::string>(h.Refusal) : std::nullopt;
      }));
    EXPECT_EQ(list.TakePendingWork(), c.Result);
    EXPECT_EQ(asked, c.Asked);
  }
}

TEST(PendingWorkTest, AHolderGoneIsNotAskedAndMayOutliveItsList) {
  std::vector<std::string> asked;
  const auto writes = [&asked](const char* name) {
    return [&asked, name] {
      asked.emplace_back(name);
      return std::optional<std::string>();
    };
  };
  auto list = std::make_unique<PendingWorkList>();
  auto freed = std::make_unique<PendingWorkOf>(*list, PendingWorkStage::Rows, writes("freed"));
  // Writing its value closes the box that held the rows (a panel reloaded).
  PendingWorkOf closing(*list, PendingWorkStage::Editor, [&] {
    freed.reset();
    return std::optional<std::string>();
  });
  auto left = std::make_unique<PendingWorkOf>(*list, PendingWorkStage::Rows, writes("left"));
  { PendingWorkOf gone(*list, PendingWorkStage::TypedValue, writes("gone")); }

  EXPECT_EQ(list->TakePendingWork(), std::nullopt);
  EXPECT_EQ(asked, std::vector<std::string>{"left"});

  list.reset();
  left.reset();  // a child widget freed after the window that owned the list
}

}  // namespace
}  // namespace zuriplan::testing
