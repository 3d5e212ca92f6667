// Results a caller must act on: a save, a post or a write that can fail and whose failure must
// stop what it was for. Functions mark theirs [[nodiscard]]; a seam (a virtual function, which
// the compiler does not hold to its attribute) answers Done, a type no call may drop.
#pragma once

namespace zuriplan {

class [[nodiscard]] Done {
 public:
  constexpr Done(bool done) : done_(done) {}
  constexpr explicit operator bool() const { return done_; }

 private:
  bool done_;
};

// A result its caller lets go on purpose: the callee has told the user of its failure, and the
// caller has nothing to stop or undo because of it. Saying so by name keeps every other such
// result one the compiler will not let a caller drop.
template <typename Result>
constexpr void NothingToStop(const Result& /*result*/) {}

}  // namespace zuriplan
