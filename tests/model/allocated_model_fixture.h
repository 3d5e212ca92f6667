// A freshly allocated and cleared model for each test.
#pragma once

#include <gtest/gtest.h>

#include "model/timetable_model.h"

namespace zuriplan {

class AllocatedModel : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(AllocateModel(model), 1); }

  TimetableModel model;
};

}  // namespace zuriplan
