// Recounts from the sessions alone which group, teacher and room cells are booked, and expects
// every occupancy grid cell to agree; with checkClashes also that no two rings book one cell.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/effective_resources.h"
#include "model/ring_walk.h"
#include "model/rings.h"

namespace zuriplan::testing {

inline void ExpectGridsMatchSessions(const TimetableModel& model, bool checkClashes) {
  const int week = model.Parameters.CellsInUse();
  const int perDay = model.Parameters.CellsPerDay();
  for (ResourceKind kind : {ResourceKind::Group, ResourceKind::Teacher, ResourceKind::Room}) {
    const ResourceTable& table = model.Resources(kind);
    std::vector<std::vector<int>> booked(table.Count, std::vector<int>(week, -1));
    for (int s = 0; s < SessionsInUse(model); ++s) {
      const Session& session = model.Sessions[s];
      if (session.Assignment >= kAssignmentCapacity || session.StartCell < 0) continue;
      const int32_t r = kind == ResourceKind::Group     ? EffectiveGroup(session)
                        : kind == ResourceKind::Teacher ? EffectiveTeacher(session)
                                                        : EffectiveRoom(session);
      if (r < 0 || r >= table.Count) continue;
      const int end =
          std::min(session.StartCell + session.Length, (session.StartCell / perDay + 1) * perDay);
      for (int cell = session.StartCell; cell < end; ++cell) {
        int& holder = booked[r][cell];
        if (checkClashes) {
          EXPECT_TRUE(holder < 0 || SameRing(model, holder, s))
              << "cell " << cell << " of resource " << r << " booked by " << holder << " and " << s;
        }
        holder = s;
      }
    }
    for (int r = 0; r < table.Count; ++r)
      for (int cell = 0; cell < week; ++cell) {
        const int held = table.Grids[r][cell];
        if (booked[r][cell] < 0)
          EXPECT_LT(held, 0) << "cell " << cell << " of resource " << r << " holds " << held;
        else
          EXPECT_TRUE(held >= 0 && SameRing(model, held, booked[r][cell]))
              << "cell " << cell << " of resource " << r << " misses " << booked[r][cell];
      }
  }
}

}  // namespace zuriplan::testing
