// Whether a grid cell's occupant belongs to the ring of the session being judged, so that a check
// of a placed session does not count the session against itself.
#pragma once

#include <cstdint>

#include "model/rings.h"

namespace zuriplan {

class TimetableModel;

class OwnRing {
 public:
  // session -1 stands for none: no occupant belongs to it.
  OwnRing(const TimetableModel& model, int session) : model_(model), session_(session) {}

  // Neighbouring cells mostly hold the same occupant: the last answer is kept.
  bool Holds(int32_t occupant) {
    if (occupant != asked_) {
      asked_ = occupant;
      held_ = session_ >= 0 && occupant >= 0 && SameRing(model_, occupant, session_) == 1;
    }
    return held_;
  }

 private:
  const TimetableModel& model_;
  int session_;
  int32_t asked_ = -1;
  bool held_ = false;
};

}  // namespace zuriplan
