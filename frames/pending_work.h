// What the user typed and the program has not yet taken: a value in an open cell or field, a row
// in edit, a memo, the preference editor's grid and text, the cross table's side fields. Every
// form that may hold such work is a PendingWork, registered with its window's list for as long as
// it lives; every command that writes the data set, reads it for the user or leaves it asks the
// whole list first, so that what was typed is what it writes, prints or leaves behind.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zuriplan {

class PendingWorkList;

// The order in which the holders write: a typed value into its field first, then the editors
// that write into rows and the model, last the rows still in edit.
enum class PendingWorkStage { TypedValue, Editor, Rows };

class PendingWork {
 public:
  PendingWork(PendingWorkList& list, PendingWorkStage stage);
  virtual ~PendingWork();
  PendingWork(const PendingWork&) = delete;
  PendingWork& operator=(const PendingWork&) = delete;

  // Writes what it holds from the data set it shows, and nothing it did not hold: a holder never
  // filled, or not touched since, leaves the model as it is. The reason, in the user's words,
  // when it could not.
  virtual std::optional<std::string> WritePendingWork() = 0;

  PendingWorkStage Stage() const { return stage_; }

 private:
  // Shared, so that a holder freed after its list (a child widget of the window that owns the
  // list) still finds where to unregister.
  std::shared_ptr<std::vector<PendingWork*>> holders_;
  PendingWorkStage stage_;
};

// A holder whose writing is a function of its owner, for the owners that hold several kinds.
class PendingWorkOf final : public PendingWork {
 public:
  using Write = std::function<std::optional<std::string>()>;
  PendingWorkOf(PendingWorkList& list, PendingWorkStage stage, Write write)
      : PendingWork(list, stage), write_(std::move(write)) {}
  std::optional<std::string> WritePendingWork() override { return write_(); }

 private:
  Write write_;
};

class PendingWorkList {
 public:
  PendingWorkList() = default;
  PendingWorkList(const PendingWorkList&) = delete;
  PendingWorkList& operator=(const PendingWorkList&) = delete;

  // Every holder writes, stage by stage and in the order they were made; the first refusal stops
  // there and is returned, and the command that asked must stop too.
  [[nodiscard]] std::optional<std::string> TakePendingWork();

 private:
  friend class PendingWork;
  std::shared_ptr<std::vector<PendingWork*>> holders_ =
      std::make_shared<std::vector<PendingWork*>>();
};

}  // namespace zuriplan
