// A flag of the data module (BulkWriting, CheckRunning, SyncingFrames) set for the lifetime of a
// scope and given back its former value on every way out.
#pragma once

namespace zuriplan {

class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = before_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool before_;
};

}  // namespace zuriplan
