// Expects every occupancy grid cell to agree with the sessions (the model's own recount), and with
// checkClashes also that no two rings book one cell. Each finding is reported with its place.
#pragma once

#include <gtest/gtest.h>

#include "model/grid_recount.h"

namespace zuriplan::testing {

inline const char* KindName(ResourceKind kind) {
  return kind == ResourceKind::Group ? "group" : kind == ResourceKind::Teacher ? "teacher" : "room";
}

inline void ExpectGridsMatchSessions(const TimetableModel& model, bool checkClashes) {
  const GridRecount recount = RecountGrids(model);
  EXPECT_TRUE(recount.Mismatches.empty()) << recount.Mismatches.size() << " grid cells disagree";
  for (const GridFinding& f : recount.Mismatches)
    ADD_FAILURE() << "cell " << f.Cell << " of " << KindName(f.Kind) << " " << f.Resource
                  << " holds " << f.Held << ", the sessions put " << f.Booked << " there";
  if (!checkClashes) return;
  for (const GridFinding& f : recount.Clashes)
    ADD_FAILURE() << "cell " << f.Cell << " of " << KindName(f.Kind) << " " << f.Resource
                  << " booked by " << f.Held << " and " << f.Booked;
}

}  // namespace zuriplan::testing
