#include "frames/pending_work.h"

#include <algorithm>
#include <array>

namespace zuriplan {

PendingWork::PendingWork(PendingWorkList& list, PendingWorkStage stage)
    : holders_(list.holders_), stage_(stage) {
  holders_->push_back(this);
}

PendingWork::~PendingWork() { std::erase(*holders_, this); }

std::optional<std::string> PendingWorkList::TakePendingWork() {
  constexpr std::array kStages = {PendingWorkStage::TypedValue, PendingWorkStage::Editor,
                                  PendingWorkStage::Rows};
  for (const PendingWorkStage stage : kStages) {
    // A holder's writing may make or free another (a row posted reloads a panel): each round
    // works on the holders as they stand when it begins, and skips those gone meanwhile.
    const std::vector<PendingWork*> round = *holders_;
    for (PendingWork* holder : round) {
      if (holder->Stage() != stage || std::ranges::find(*holders_, holder) == holders_->end())
        continue;
      if (std::optional<std::string> refusal = holder->WritePendingWork()) return refusal;
    }
  }
  return std::nullopt;
}

}  // namespace zuriplan
