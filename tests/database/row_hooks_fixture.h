// The small school in the model and in the work tables, with the data-entry row hooks and change
// handlers bound and the data-entry frame a recording fake.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "database/change_handlers.h"
#include "database/row_hooks.h"
#include "tests/database/small_school_fixture.h"
#include "tests/fakes/recording_services.h"

namespace zuriplan::testing {

class RowHooksTest : public SmallSchoolTest {
 protected:
  void SetUp() override {
    SmallSchoolTest::SetUp();
    transfer.StoreAllTables();
    frame.Calls.clear();
    entry.Log.Calls.clear();
  }

  bool Logged(const char* call) const {
    return std::count(entry.Log.Calls.begin(), entry.Log.Calls.end(), call) > 0;
  }
  // StoreAssignments rebinds the look-ups of the assignments tab: it rewrote "asig.dbf".
  bool AssignmentsRewritten() const {
    return std::count(frame.Calls.begin(), frame.Calls.end(), "BindAssignmentLookups") > 0;
  }

  RecordingDataEntry entry;
  DataEntryRowHooks hooks{model, dataMod, host, transfer, entry};
};

}  // namespace zuriplan::testing
