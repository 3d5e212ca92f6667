#include "generation/ring_steps.h"

#include "model/ring_walk.h"
#include "model/timetable_model.h"

namespace zuriplan {

int PrevRing(const TimetableModel& model, int n) {
  if (n < 0) return n;
  const int sessions = SessionsInUse(model);
  if (n >= sessions) return sessions - 1;
  // A link that does not point below stops the step, so broken links cannot loop.
  while (n > 0 && model.Sessions[n].NextMember < n && model.Sessions[n].NextMember >= 0) --n;
  return n - 1;
}

int NextRing(const TimetableModel& model, int n) {
  if (n < 0) return n;
  const int sessions = SessionsInUse(model);
  while (n + 1 < sessions && model.Sessions[n + 1].NextMember == n) ++n;
  return n + 1;
}

}  // namespace zuriplan
